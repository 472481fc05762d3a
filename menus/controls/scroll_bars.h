// Scroll bars of their block's frame. Both sit over the frame, outside the
// flow and unmoved by the scroll, and move the block's content.
#pragma once

#include "menus/pages/control.h"

namespace menus {

// Down the frame's right edge: an arrow at each end ("misc/scroll_arrow",
// the lower one mirrored) and the track with its thumb ("misc/scroll_bar").
// The arrows scroll a line, a click on the track puts the thumb there, the
// up and down arrow keys scroll a line. The flow of its block keeps clear of
// it.
class VBarControl : public Control {
 public:
  explicit VBarControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;
  void Step(int code) override;
  // A thumb grabbed with the button follows the mouse while it is held.
  void Update() override;

 private:
  // The arrows' length along the bar, in pixels.
  int ArrowLength() const;
  void ScrollToMouse();
  bool dragging_ = false;
  int arrow_ = 0;
  int bar_ = 0;
};

// Along the frame's bottom edge: a thin track whose thumb shows how far
// content wider than the frame is scrolled sideways; a click scrolls to that
// point, the left and right arrow keys by a line's height. "invert" runs it
// from right to left; "invisible" keeps the clicks and keys but draws
// nothing. The content gets room below it, so the bar covers no line.
class HBarControl : public Control {
  friend struct BarWords;

 public:
  explicit HBarControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;
  void Step(int code) override;
  // A thumb grabbed with the button follows the mouse while it is held.
  void Update() override;

 private:
  void ScrollToMouse();
  bool dragging_ = false;
  bool invert_ = false;
  bool invisible_ = false;
};

}  // namespace menus
