/*
 * Steps a cvar through the picture items of one kind on the page and draws the picture that cvar
 * names. The kind word read by Parse is claimed from the block in FinishParse and given back by
 * the destructor. Items handed in through ChooseItem and items picked by StepItems both end in
 * Choose, the one place that writes the cvar. The control keeps no copy of the item, so Draw and
 * StepItems read the cvar afresh.
 */
#include "menus/controls/selection_control.h"

#include <algorithm>
#include <array>

#include "menus/controls/image_control.h"
#include "menus/core/engine.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/selection_type.h"

namespace menus {

namespace {

// The order matters: TypeIndex returns the position here, StepItems compares it with
// SelectionType's result, and the keyword table picks a word by the same index.
constexpr const char* kTypes[] = {"rifle", "pistol", "item", "ammo", "misc", "grenade"};

}  // namespace

SelectionControl::SelectionControl(ControlBlock& block) : Control(block, ControlKind::kSelection) {
  place.width = 64;
  place.height = 64;
  flags.active = true;
}

int SelectionControl::TypeIndex() const {
  for (int i = 0; i < 6; ++i) {
    if (type_ == kTypes[i]) {
      return i;
    }
  }
  return -1;
}

// A false return leaves the cvar untouched and plays no sound.
bool SelectionControl::ChooseItem(int type, const std::string& item) {
  if (TypeIndex() != type) {
    return false;
  }
  Choose(item);
  return true;
}

void SelectionControl::Choose(const std::string& item) {
  SetCvarText(item);
  Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
}

void SelectionControl::StepItems(int direction) {
  std::vector<std::string> items;
  Block().ForEachPageControl([&](const Control& control) {
    const auto* image = dynamic_cast<const ImageControl*>(&control);
    // A picture without class bits is no item, so that is tested before its kind is worked out.
    if (image != nullptr && image->ClassBits() != 0 &&
        SelectionType(image->ClassBits()) == TypeIndex()) {
      items.push_back(image->Name());
    }
  });
  if (items.empty()) {
    Host().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
    return;
  }
  const auto n = static_cast<int>(items.size());
  const auto at = std::find(items.begin(), items.end(), CvarText());
  // From no item the first step forward is the first item, back the last.
  const int current =
      at == items.end() ? (direction > 0 ? -1 : n) : static_cast<int>(at - items.begin());
  // The remainder of a negative number is negative in C++, hence the second + n. With three items,
  // back from index 0 gives -1, then 2, the last; with no current item, forward gives -1 + 1 = 0.
  Choose(items[static_cast<std::size_t>(((current + direction) % n + n) % n)]);
}

void SelectionControl::KeyEvent(int k, bool released) {
  if (!released && !IsGrayed(flags.clickable)) {
    if (k == key::kMouse1 || k == key::kRight) {
      StepItems(1);
    } else if (k == key::kLeft) {
      StepItems(-1);
    }
  }
  Control::KeyEvent(k, released);
}

bool SelectionControl::UsesArrow(int k) const {
  return k == key::kLeft || k == key::kRight || Control::UsesArrow(k);
}

// A selection refused as a duplicate never set registered_, so its end does not free the kind the
// first one still holds.
SelectionControl::~SelectionControl() {
  // The kind is free again once the block that held it is gone.
  if (registered_) {
    Block().ReleaseSelectionType(type_);
  }
}

// The selection's own keywords; the table reads their values first.
struct SelectionWords {
  template <std::size_t Type>
  static void Kind(SelectionControl& c, ScriptReader& /*r*/) {
    c.type_ = kTypes[Type];
  }
  static void BackImage(SelectionControl& c, ScriptReader& r) {
    c.back_ = ScriptPicture(r, r.Arg(0));
  }
  static void Proportional(SelectionControl& c, ScriptReader& /*r*/) { c.proportional_ = true; }
};

namespace {

using W = SelectionWords;

constexpr std::array<ControlKeyword<SelectionControl>, 8> kSelection{{
    {"rifle", Args(), W::Kind<0>, "the rifle kind"},
    {"pistol", Args(), W::Kind<1>, "the pistol kind"},
    {"item", Args(), W::Kind<2>, "the item kind"},
    {"ammo", Args(), W::Kind<3>, "the ammo kind"},
    {"misc", Args(), W::Kind<4>, "the misc kind"},
    {"grenade", Args(), W::Kind<5>, "the grenade kind"},
    {"backimage", Args(ArgKind::kName), W::BackImage, "drawn under the item"},
    {"proportional", Args(), W::Proportional, "keeps the item's shape"},
}};
static_assert(WellFormed(kSelection));

}  // namespace

constexpr KeywordTableView kSelectionKeywords = ViewOf<kSelection>("selection");

bool SelectionControl::Parse(ScriptReader& reader) {
  return ParseBlock<SelectionControl>(reader, kSelection, "Unrecognised selection keyword '%s'");
}

void SelectionControl::FinishParse() {
  Control::FinishParse();
  if (!flags.valid || type_.empty()) {
    return;
  }
  // The claim comes after the validity test, so a control already marked invalid takes no kind
  // from a later one.
  if (!Block().ClaimSelectionType(type_)) {
    engine::Print("Error : Only one selection allowed per type per page\n");
    flags.valid = false;
    return;
  }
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
    // This lives to the end of the inner block: both pictures are drawn under it, the border after
    // it is gone.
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
      // A picture without a known size would divide by zero here, so it is stretched over the
      // whole area instead.
      if (proportional_ && pw > 0 && ph > 0) {
        // The smaller ratio keeps both sides inside the area. A 128 by 64 picture in a 64 by 64
        // area gets min(0.5, 1) = 0.5, so it is drawn 64 by 32, centred 16 down.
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
