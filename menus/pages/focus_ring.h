// The one keyboard focus of a menu page: the controls that take keys, in
// frame, block and control order. Tab, Shift+Tab, the arrows, a click and the
// mouse all move this focus, and Enter uses it.
#pragma once

#include <vector>

namespace menus {

class Control;
class Page;
class Stm;

class FocusRing {
 public:
  // The focused control, the ring rebuilt first when the page's content has
  // changed since it was built; null when nothing on the page takes focus.
  Control* Focused(const Page& page);
  // The block that holds the focused control; null when nothing is focused.
  Stm* FocusedBlock(const Page& page);
  // Moves the focus to `control` when it is in the ring; whether it was.
  bool Focus(const Page& page, const Control* control);
  // Steps to the next control that takes focus now (backwards when `back`),
  // wrapping round; the control focused then.
  Control* Step(const Page& page, bool back);
  // Forgets the ring; the next question builds it again.
  void Invalidate() { built_ = false; }
  // The page's blocks were read again: the next ring keeps the focus at the
  // same place (`index`), as the old controls are gone.
  void KeepPlace(int index) {
    built_ = false;
    keep_ = index;
  }
  // Index of the focused control in the ring, -1 when none.
  int Index(const Page& page);

 private:
  void Sync(const Page& page);

  std::vector<Control*> controls_;
  // The block of each control of `controls_`.
  std::vector<Stm*> blocks_;
  int index_ = -1;
  int keep_ = -1;
  bool built_ = false;
  unsigned version_ = 0;
};

}  // namespace menus
