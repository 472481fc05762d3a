#include "menus/controls/selection_control.h"

#include <algorithm>

#include "menus/core/engine.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

namespace {

constexpr const char* kTypes[] = {"rifle", "pistol", "item", "ammo", "misc", "grenade"};

}  // namespace

SelectionControl::SelectionControl(Stm& stm) : Control(stm, ControlKind::kSelection) {
  width = 64;
  height = 64;
  RecomputeOuterSize();
}

SelectionControl::~SelectionControl() {
  // The kind is free again once the block that held it is gone.
  if (registered_) {
    std::erase(OwnerPage().selectionTypes, type_);
  }
}

bool SelectionControl::Parse(ScriptReader& reader) {
  return ParseBlock(
      reader,
      [&](const std::string& word) {
        for (const char* type : kTypes) {
          if (EqualsNoCase(word, type)) {
            type_ = type;
            return true;
          }
        }
        if (EqualsNoCase(word, "backimage")) {
          if (ReadValues(reader, 1)) {
            back_ = ScriptPicture(reader, Value(reader, 0));
          }
          return true;
        }
        if (EqualsNoCase(word, "proportional")) {
          proportional_ = true;
          return true;
        }
        return false;
      },
      "Unrecognised selection keyword '%s'");
}

void SelectionControl::FinishParse() {
  Control::FinishParse();
  if (!valid || type_.empty()) {
    return;
  }
  std::vector<std::string>& taken = OwnerPage().selectionTypes;
  if (std::find(taken.begin(), taken.end(), type_) != taken.end()) {
    engine::Print("Error : Only one selection allowed per type per page\n");
    valid = false;
    return;
  }
  taken.push_back(type_);
  registered_ = true;
}

void SelectionControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const auto [x0, y0, w, h] = OuterArea(sx, sy);
  {
    const GreyPictures grey(*this);
    if (back_ != 0) {
      engine::DrawPic(x0, y0, w, h, back_);
    }
    const std::string name = CvarText();
    if (!name.empty()) {
      const int shader = engine::RegisterShader(name.c_str());
      std::int16_t pw = 0;
      std::int16_t ph = 0;
      engine::GetShaderSize(&pw, &ph, shader);
      float dw = w;
      float dh = h;
      if (proportional_ && pw > 0 && ph > 0) {
        const float fit = std::min(w / static_cast<float>(pw), h / static_cast<float>(ph));
        dw = static_cast<float>(pw) * fit;
        dh = static_cast<float>(ph) * fit;
      }
      engine::DrawPic(x0 + (w - dw) / 2.0f, y0 + (h - dh) / 2.0f, dw, dh, shader);
    }
  }
  DrawBorder();
}

}  // namespace menus
