#include "menus/system/router.h"

#include <cmath>

#include "menus/input/keys.h"
#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/hit_test.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

// Marks the module's click as the keyboard's for as long as it lives. The
// mark is the module's, not the menu system's: the click may close menus.
class KeyboardClick {
 public:
  explicit KeyboardClick(bool keyboard) : before_(Module().keyboardClick) {
    Module().keyboardClick = keyboard;
  }
  ~KeyboardClick() { Module().keyboardClick = before_; }
  KeyboardClick(const KeyboardClick&) = delete;
  KeyboardClick& operator=(const KeyboardClick&) = delete;

 private:
  bool before_;
};

}  // namespace

bool Router::Key(int k, bool release, bool decline) {
  MenuSystem& menu = *menu_;
  if (!menu.Ready()) {
    return true;
  }
  if (k == key::kCapsLock && !release) {
    Module().capsLock = !Module().capsLock;
  }
  if (Control* captured = menu.Captured(); captured != nullptr && !release) {
    if (k == key::kEscape) {
      menu.ReleaseCapture();
    } else {
      captured->KeyEvent(k, false);
    }
    return true;
  }
  if (decline) {
    return false;
  }
  if (release) {
    Send(k, true);
    return true;
  }
  // What a key of this page queued (often the way to another page) runs at
  // the next frame: presses before it would act on the page being left.
  // Moving the cursor acts on no page, as the mouse does not.
  const bool keyLineWaits = Module().queue.KeyLineWaits();
  if (key::Held(key::kAlt)) {
    if (key::IsArrow(k)) {
      menu.KeyStep(k - key::kUp);
    } else if (k == key::kCtrl && !keyLineWaits) {
      SendTo(key::kMouse1, Target::kCursor);
    }
    return true;
  }
  if (keyLineWaits) {
    return true;
  }
  // A cursor moved in this frame has not been drawn yet: the key acts where
  // it is.
  if (MenuPage* top = menu.Top()) {
    top->FollowCursor();
  }
  switch (k) {
    case key::kTab:
      if (MenuPage* top = menu.Top()) {
        top->MoveCursorToFocus();
      }
      Send(k, false);
      break;
    case key::kEnter:
    case key::kKeypadEnter: {
      // Enter selects the focused control, then arrives as itself.
      const MenuPage* before = menu.Top();
      SendTo(key::kMouse1, Target::kFocus);
      if (Module().menu.get() == &menu && menu.Top() == before) {
        Send(k, false);
      }
      break;
    }
    case key::kEscape:
      PopMenu();
      break;
    case key::kWheelUp:
      Wheel(-1.0f);
      break;
    case key::kWheelDown:
      Wheel(1.0f);
      break;
    case key::kUp:
    case key::kDown:
      if (key::Held(key::kShift)) {
        Wheel(k == key::kUp ? -1.0f : 1.0f);
      } else {
        Arrow(k);
      }
      break;
    case key::kLeft:
    case key::kRight:
      Arrow(k);
      break;
    default:
      Send(k, false);
      break;
  }
  return true;
}

void Router::Send(int k, bool release) {
  if (MenuPage* top = menu_->Top()) {
    Deliver(*top, k, release, key::IsMouseButton(k) ? Target::kCursor : Target::kFocus);
  }
}

void Router::SendTo(int k, Target target) {
  if (MenuPage* top = menu_->Top()) {
    Deliver(*top, k, false, target);
  }
}

// An arrow the focused control has no use for moves the focus.
void Router::Arrow(int k) {
  MenuPage* top = menu_->Top();
  if (top == nullptr) {
    return;
  }
  Control* focused = top->FocusedControl();
  if (focused != nullptr && focused->UsesArrow(k)) {
    Deliver(*top, k, false, Target::kFocus);
    return;
  }
  if (top->InputEnabled()) {
    top->StepFocus(k == key::kUp || k == key::kLeft);
    top->CentreCursorOnFocus();
  }
  Deliver(*top, k, false, Target::kBlocks);
}

// The wheel scrolls the frame under the cursor, or every frame when the
// cursor is over none.
void Router::Wheel(float sign) {
  MenuPage* top = menu_->Top();
  if (top == nullptr) {
    return;
  }
  const Hit hit = HitTest(*top, top->MouseX(), top->MouseY());
  const float lines = sign * menu_->WheelLines();
  if (hit.control != nullptr && top->InputEnabled() &&
      !hit.control->IsGrayed(hit.control->flags.clickable)) {
    const int whole = static_cast<int>(std::lround(lines));
    if (hit.control->Wheel(whole != 0 ? whole : (sign > 0 ? 1 : -1))) {
      return;
    }
  }
  top->Scroll(lines, hit.frame);
}

void Router::Deliver(MenuPage& page, int k, bool release, Target target) {
  // A control that took the keyboard with the first half of a key (Enter
  // arrives as a click, then as itself) gets the rest from the capture.
  if (!page.InputEnabled() || (menu_->Captured() != nullptr && !release)) {
    return;
  }
  // What the key does may take the page, or the whole menu system, away:
  // nothing of theirs is touched after that.
  MenuSystem* menu = menu_;
  const unsigned version = page.ContentVersion();
  const auto alive = [&] {
    return Module().menu.get() == menu && menu->Top() == &page && page.ContentVersion() == version;
  };
  if (k == key::kMouse2) {
    if (!release) {
      page.StartDrag();
    }
    menu->SetDragging(page.IsDraggable() && !release);
  }
  for (const auto& frame : page.Frames()) {
    if (Stm* block = frame->Top()) {
      block->NoteKey(k, release);
    }
  }
  Control* control = nullptr;
  if (target == Target::kCursor && !release) {
    control = HitTest(page, page.MouseX(), page.MouseY()).control;
    page.FocusOn(control);
  } else if (target != Target::kBlocks) {
    control = page.FocusedControl();
  }
  if (control != nullptr) {
    // A click sent to the focus is Enter's: the control is told, so that it
    // acts on what the keyboard chose and not on the cursor.
    const KeyboardClick keyboard(k == key::kMouse1 && !release && target == Target::kFocus);
    control->KeyEvent(k, release);
    if (!release && k == key::kMouse1 && alive()) {
      control->Step(k);
    }
  }
  // By index: a hot key's line may build a block that adds frames.
  for (std::size_t i = 0; i < page.Frames().size(); ++i) {
    if (!alive()) {
      return;
    }
    if (Stm* block = page.Frames()[i]->Top()) {
      block->FireHotKeys(k, release);
    }
  }
}

}  // namespace menus
