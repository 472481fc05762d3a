#include "menus/controls/slider_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"

namespace menus {

SliderControl::SliderControl(ControlBlock& block) : Control(block, ControlKind::kSlider) {
  flags.active = true;
  place.width = 120;
  place.height = 16;
}

// The slider's own keywords; the table reads their values first.
struct SliderWords {
  static void Button(SliderControl& c, ScriptReader& r) {
    c.buttonName_ = r.Arg(0);
    ScriptPicture(r, c.buttonName_);
  }
  template <bool Vertical>
  static void Direction(SliderControl& c, ScriptReader& /*r*/) {
    c.vertical_ = Vertical;
  }
  static void Step(SliderControl& c, ScriptReader& r) {
    c.step_ = std::fabs(c.FloatValue(r.Arg(0)));
  }
  static void Max(SliderControl& c, ScriptReader& r) { c.max_ = c.FloatValue(r.Arg(0)); }
};

namespace {

using K = ArgKind;
using W = SliderWords;

constexpr std::array<ControlKeyword<SliderControl>, 5> kSlider{{
    {"button", Args(K::kName), W::Button, "another knob picture"},
    {"horizontal", Args(), W::Direction<false>, "lies along the line"},
    {"vertical", Args(), W::Direction<true>, "stands up"},
    {"step", Args(K::kConstant), W::Step, "one step"},
    {"cvarmax", Args(K::kConstant), W::Max, "the top of the range"},
}};
static_assert(WellFormed(kSlider));

}  // namespace

constexpr KeywordTableView kSliderKeywords = ViewOf<kSlider>("slider");

bool SliderControl::Parse(ScriptReader& reader) {
  const bool read = ParseBlock<SliderControl>(reader, kSlider, "Unrecognised slider keyword '%s'");
  // A range of nothing has no place for the knob.
  if (!(max_ > 0.0f)) {
    max_ = 1.0f;
  }
  if (step_ <= 0.0f || step_ > max_) {
    step_ = max_ / 10.0f;
  }
  cap_ = engine::RegisterShader(vertical_ ? "misc/capv" : "misc/cap");
  bar_ = engine::RegisterShader(vertical_ ? "misc/barv" : "misc/bar");
  button_ = engine::RegisterShader(
      !buttonName_.empty() ? buttonName_.c_str() : (vertical_ ? "misc/buttonv" : "misc/button"));
  return read;
}

float SliderControl::Fraction() const {
  return std::clamp(CvarValue() / max_, 0.0f, 1.0f);
}

// The knob stops at every whole step and at the maximum, which a range that
// is no multiple of the step would otherwise never reach.
float SliderControl::NearestStop(float value) const {
  value = std::clamp(value, 0.0f, max_);
  const float stepped = std::min(max_, std::round(value / step_) * step_);
  return max_ - value < std::fabs(stepped - value) ? max_ : stepped;
}

void SliderControl::SetFraction(float fraction) {
  SetCvarValue(NearestStop(std::clamp(fraction, 0.0f, 1.0f) * max_));
}

void SliderControl::StepBy(int direction) {
  const float from = NearestStop(CvarValue());
  float to = NearestStop(from + static_cast<float>(direction) * step_);
  // From the maximum the first step down lands on the last whole step.
  if (direction < 0 && from == max_) {
    to = std::max(0.0f, std::ceil(max_ / step_ - 1.0f) * step_);
    if (to >= max_) {
      to = std::max(0.0f, max_ - step_);
    }
  }
  SetCvarValue(to);
}

void SliderControl::Step(int code) {
  // Enter's click has no place on the bar: the arrows move the knob.
  if (code != key::kMouse1 || IsGrayed(flags.clickable) || Host().ClickFromKeyboard()) {
    return;
  }
  SetFraction(FractionAtMouse());
  dragging_ = key::Held(key::kMouse1);
}

float SliderControl::FractionAtMouse() const {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const ControlBlock& block = Block();
  // Where the knob's middle would stand, over the run it is drawn along: a
  // click on the knob at either end leaves it there.
  const auto [x0, y0, w, h] = OuterArea(sx, sy);
  if (vertical_) {
    const float knobH = std::max(6.0f, w * 0.6f);
    return (y0 + h - knobH / 2.0f - static_cast<float>(block.MouseY())) / std::max(1.0f, h - knobH);
  }
  const float knobW = std::max(6.0f, h * 0.6f);
  return (static_cast<float>(block.MouseX()) - x0 - knobW / 2.0f) / std::max(1.0f, w - knobW);
}

void SliderControl::Update() {
  if (!dragging_) {
    return;
  }
  dragging_ = key::Held(key::kMouse1) && !IsGrayed(flags.clickable);
  // Only a change is written: the cvar is not marked modified every frame.
  const float value = NearestStop(std::clamp(FractionAtMouse(), 0.0f, 1.0f) * max_);
  if (dragging_ && value != CvarValue()) {
    SetCvarValue(value);
  }
}

void SliderControl::KeyEvent(int key, bool released) {
  if (!released && !IsGrayed(flags.clickable)) {
    const bool up = vertical_ ? key == key::kUp : key == key::kRight;
    const bool down = vertical_ ? key == key::kDown : key == key::kLeft;
    if (up || down) {
      StepBy(up ? 1 : -1);
      Host().PlayFeedback(Sound::kHilite, Effect::kHilite);
    }
  }
  Control::KeyEvent(key, released);
}

bool SliderControl::UsesArrow(int k) const {
  const bool axis =
      vertical_ ? k == key::kUp || k == key::kDown : k == key::kLeft || k == key::kRight;
  return axis || Control::UsesArrow(k);
}

void SliderControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const auto [x0, y0, w, h] = OuterArea(sx, sy);
  const float f = Fraction();
  {
    const GreyPictures grey(*this);
    DrawPictures(x0, y0, w, h, f);
  }
  DrawBorder();
}

void SliderControl::DrawPictures(float x0, float y0, float w, float h, float f) const {
  // The end caps are 4 virtual units long.
  const float capX = static_cast<float>(PagePxX(4));
  const float capY = static_cast<float>(PagePxY(4));
  if (!vertical_) {
    const float barH = std::max(2.0f, h / 4.0f);
    const float barY = y0 + (h - barH) / 2.0f;
    engine::DrawPic(x0, barY, capX, barH, cap_);
    engine::DrawPic(x0 + capX, barY, w - 2.0f * capX, barH, bar_);
    engine::DrawPic(x0 + w, barY, -capX, barH, cap_);
    const float knobW = std::max(6.0f, h * 0.6f);
    engine::DrawPic(x0 + f * (w - knobW), y0, knobW, h, button_);
  } else {
    const float barW = std::max(2.0f, w / 4.0f);
    const float barX = x0 + (w - barW) / 2.0f;
    engine::DrawPic(barX, y0, barW, capY, cap_);
    engine::DrawPic(barX, y0 + capY, barW, h - 2.0f * capY, bar_);
    engine::DrawPic(barX, y0 + h, barW, -capY, cap_);
    const float knobH = std::max(6.0f, w * 0.6f);
    engine::DrawPic(x0, y0 + (1.0f - f) * (h - knobH), w, knobH, button_);
  }
}

}  // namespace menus
