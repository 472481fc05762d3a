// A slider: moves the cvar between 0 and "cvarmax" (1 by default) in steps of
// "step" (a tenth of the range by default), stopping at the maximum too.
// Drawn as the bar picture with a cap at each end and the "button" picture
// (the knob) at the value; "vertical" stands it up with the vertical
// pictures. A click puts the knob under the mouse; the arrow keys step;
// Enter's click moves nothing.
#pragma once

#include <string>

#include "menus/pages/control.h"

namespace menus {

class SliderControl : public Control {
  friend struct SliderWords;

 public:
  explicit SliderControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;
  void Step(int code) override;
  // While the button that clicked it is held, it follows the mouse.
  void Update() override;

  float Fraction() const;

 private:
  float NearestStop(float value) const;
  void SetFraction(float fraction);
  float FractionAtMouse() const;
  void StepBy(int direction);
  void DrawPictures(float x0, float y0, float w, float h, float f) const;

  float max_ = 1.0f;
  float step_ = 0.0f;
  // The knob picture "button" named; registered when the block is read.
  std::string buttonName_;
  bool vertical_ = false;
  bool dragging_ = false;
  int cap_ = 0;
  int button_ = 0;
  int bar_ = 0;
};

}  // namespace menus
