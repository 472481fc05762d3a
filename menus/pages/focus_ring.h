// The one keyboard focus of a menu page: the controls that take keys, in
// frame, block and control order. Tab, Shift+Tab, the arrows, a click and the
// mouse all move this focus, and Enter uses it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace menus {

class Control;
struct Frame;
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
  // `block` is about to go with its controls: the ring lets go of them. A
  // focus among them is kept as its place, so that the block read again in
  // that frame (a `link`, a reload) has the focus on its control there.
  void BlockGoing(const Stm& block);
  // Index of the focused control in the ring, -1 when none.
  int Index(const Page& page);

 private:
  // Where a focus stood whose block went: which of the block's controls that
  // take focus it was.
  struct Place {
    const Frame* frame = nullptr;
    std::string block;
    int nth = 0;
  };

  void Sync(const Page& page);

  // Only controls that are alive: a block's leave before it goes.
  std::vector<Control*> controls_;
  // The block of each control of `controls_`.
  std::vector<Stm*> blocks_;
  int index_ = -1;
  // The focus while the ring is dropped, a block of the page having gone.
  Control* kept_ = nullptr;
  std::optional<Place> place_;
  bool built_ = false;
  unsigned version_ = 0;
};

}  // namespace menus
