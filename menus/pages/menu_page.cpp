#include "menus/pages/menu_page.h"

#include <algorithm>
#include <cmath>

#include "menus/controls/control.h"
#include "menus/core/engine.h"
#include "menus/core/menu_system.h"
#include "menus/core/module_state.h"
#include "menus/core/safe_name.h"
#include "menus/pages/frame.h"
#include "menus/pages/stm.h"

namespace menus {

MenuPage::MenuPage(std::string name, MenuSystem& owner) : Page(std::move(name)), owner_(&owner) {
  tipFont_ = engine::RegisterFont("small", 0, 1.0f);
  SetCursor("basic");
  dragX_ = MouseX() - offsetX_;
  dragY_ = MouseY() - offsetY_;
}

MenuPage::~MenuPage() {
  focusList_.clear();
}

int MenuPage::MouseX() const {
  return static_cast<int>(owner_->mouseX->value);
}
int MenuPage::MouseY() const {
  return static_cast<int>(owner_->mouseY->value);
}

void MenuPage::SetExitConfig(const std::string& name, engine::CvarRecord* cvar) {
  exitConfig_ = name;
  exitCvar_ = cvar;
}

std::string MenuPage::ExitConfig() const {
  if (exitCvar_ == nullptr || exitCvar_->integer == 0 || exitConfig_.empty()) {
    return {};
  }
  // Used once per request: the config decides whether to ask again.
  engine::CvarSet(exitCvar_->name, "0");
  return exitConfig_;
}

void MenuPage::SetTipFont(const std::string& font) {
  tipFont_ = engine::RegisterFont(font.c_str(), 0, 1.0f);
}

void MenuPage::SetCursor(const std::string& name) {
  for (const CursorDefinition& cursor : Module().cursors) {
    if (cursor.name == name) {
      cursorShader_ = engine::RegisterShader(cursor.material.c_str());
      cursor_ = cursor;
      return;
    }
  }
}

void MenuPage::SendMenuLine(const std::string& block, const std::string& frame) {
  if (!IsSafeName(block) || !IsSafeName(frame)) {
    return;
  }
  Module().queue.Add(std::string("menu ") + block + " " + frame + "\n", true);
}

void MenuPage::Activate() {
  // Its config runs at once: it may not pull this page away meanwhile.
  const BuildScope scope(Module().menuBuilds);
  if (!configName_.empty() && IsSafeName(configName_)) {
    RunMenuConfig(configName_);
  }
  focusBuilt_ = false;
  RefreshFrames();
}

bool MenuPage::CoversScreen() const {
  if (covers) {
    return true;
  }
  return below != nullptr && below->CoversScreen();
}

float MenuPage::TimeNow() const {
  return static_cast<float>(engine::Milliseconds()) * 0.001f;
}

engine::Colour MenuPage::LookUpTint(std::string_view name) const {
  return owner_->tables.Tint(name);
}
float MenuPage::LookUpConstFloat(std::string_view name) const {
  return owner_->tables.ConstFloat(name);
}
int MenuPage::LookUpConstInteger(std::string_view name) const {
  return owner_->tables.ConstInteger(name);
}

void MenuPage::StartDrag() {
  dragX_ = MouseX() - offsetX_;
  dragY_ = MouseY() - offsetY_;
}

void MenuPage::KeyEvent(int key, bool release) {
  if (!InputEnabled()) {
    return;
  }
  if (key == 142) {
    if (!release) {
      StartDrag();
    }
    owner_->dragging = draggable_ && !release;
  }
  for (const auto& frame : Frames()) {
    frame->Key(key, release);
  }
}

void MenuPage::BuildFocusList() {
  focusList_.clear();
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->stack) {
      for (const auto& control : block->controls) {
        if (control->TakesFocus()) {
          focusList_.push_back(control.get());
        }
      }
    }
  }
  focusBuilt_ = true;
}

Control* MenuPage::NextFocus() {
  if (!focusBuilt_) {
    BuildFocusList();
  }
  if (focusList_.empty()) {
    return nullptr;
  }
  const engine::KeyRecord* keys = engine::KeyStates();
  const bool back = keys != nullptr && (keys[1].down & 0xff) != 0;
  const int n = static_cast<int>(focusList_.size());
  focusIndex_ = back ? (focusIndex_ <= 0 ? n - 1 : focusIndex_ - 1) : (focusIndex_ + 1) % n;
  return focusList_[static_cast<std::size_t>(focusIndex_)];
}

void MenuPage::MoveCursorToFocus() {
  Control* control = NextFocus();
  if (control == nullptr || control->box < 0) {
    return;
  }
  for (const auto& frame : Frames()) {
    for (const auto& block : frame->stack) {
      for (const auto& c : block->controls) {
        if (c.get() != control) {
          continue;
        }
        const LayoutRect& r = block->layout.Boxes()[static_cast<std::size_t>(control->box)];
        owner_->mouseX->value = static_cast<float>(frame->x + offsetX_ + r.x + r.width / 2);
        owner_->mouseY->value =
            static_cast<float>(frame->y + offsetY_ + r.y + r.height / 2 - block->ScrollOffset());
        return;
      }
    }
  }
}

void MenuPage::Scroll(float amount) {
  // The wheel moves by lines of the block's text.
  for (const auto& frame : Frames()) {
    if (Stm* top = frame->Top()) {
      top->ScrollBy(
          static_cast<int>(std::lround(amount * static_cast<float>(top->layout.LineHeight()))));
    }
  }
}

void MenuPage::UpdateTip() {
  if (hover == lastHover_) {
    if (!tipLines_.empty() && TimeNow() > tipUntil_) {
      tipLines_.clear();
    }
    return;
  }
  lastHover_ = hover;
  tipLines_.clear();
  if (hover == nullptr) {
    return;
  }
  PlayFeedback(Sound::kHilite1, Effect::kMouseover);
  if (!hover->HasTip()) {
    return;
  }
  tipLines_ = hover->GetTip();
  tipUntil_ = TimeNow() + static_cast<float>(TipMilliseconds(tipLines_)) * 0.001f;
  PlayFeedback(Sound::kHilite, Effect::kHilite);
  int width = 0;
  for (const std::string& line : tipLines_) {
    width = std::max(width, static_cast<int>(engine::StringWidth(line.c_str(), tipFont_, 1.0f)));
  }
  const int height =
      static_cast<int>(engine::FontHeight(tipFont_, 1.0f)) * static_cast<int>(tipLines_.size());
  if (hover->TipBelowControl()) {
    int sx = 0;
    int sy = 0;
    hover->ScreenPosition(sx, sy);
    tipX_ = sx + hover->outerWidth / 2 - width / 2;
    tipY_ = sy + hover->outerHeight + 4;
  } else {
    // The page's own place: centred near the bottom of its main frame.
    const Frame& frame = DefaultFrame();
    tipX_ = frame.x + offsetX_ + frame.width / 2 - width / 2;
    tipY_ = frame.y + offsetY_ + frame.height - height - 12;
  }
  tipX_ = std::clamp(tipX_, 4, std::max(4, engine::ScreenWidth() - width - 4));
  tipY_ = std::clamp(tipY_, 2, std::max(2, engine::ScreenHeight() - height - 2));
}

void MenuPage::DrawTip() const {
  if (tipLines_.empty()) {
    return;
  }
  const int lineHeight = static_cast<int>(engine::FontHeight(tipFont_, 1.0f));
  int width = 0;
  for (const std::string& line : tipLines_) {
    width = std::max(width, static_cast<int>(engine::StringWidth(line.c_str(), tipFont_, 1.0f)));
  }
  const int height = lineHeight * static_cast<int>(tipLines_.size());
  engine::DrawBox(tipX_ - 4, tipY_ - 2, width + 8, height + 4, tipBack_);
  int y = tipY_;
  for (const std::string& line : tipLines_) {
    engine::DrawString(static_cast<float>(tipX_), static_cast<float>(y), line.c_str(), tipText_,
                       tipFont_, 1.0f);
    y += lineHeight;
  }
}

void MenuPage::Draw(bool isTop) {
  if (!focusBuilt_) {
    BuildFocusList();
  }
  if (draggable_) {
    if (owner_->dragging) {
      offsetX_ += (MouseX() - offsetX_) - dragX_;
      offsetY_ += (MouseY() - offsetY_) - dragY_;
    }
  }
  if ((draggable_ || !covers) && below != nullptr) {
    below->Draw(false);
  }
  engine::BeginPageBatch();
  hover = ControlAt(MouseX() - offsetX_, MouseY() - offsetY_);
  DrawFrames(isTop);
  engine::EndPageBatch();
  if (isTop) {
    UpdateTip();
    DrawTip();
    if (cursorShader_ != 0) {
      engine::DrawPic(
          static_cast<float>(MouseX() - cursor_.hotX), static_cast<float>(MouseY() - cursor_.hotY),
          static_cast<float>(cursor_.width), static_cast<float>(cursor_.height), cursorShader_);
    }
  }
}

}  // namespace menus
