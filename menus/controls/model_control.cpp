/*
 * Holds one engine model and draws it in the control's box, with angles and an animation frame
 * worked out from the clock, the mouse and the script's values. Parse reads the folder and
 * keywords and then loads the model. Update follows a change of the cvar, moves the angles and
 * picks the frame; Draw uses what Update left behind. The object owns its engine handle and gives
 * it back when another model takes its place or the control is destroyed.
 */
#include "menus/controls/model_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "menus/core/engine.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_parse.h"

namespace menus {

ModelControl::ModelControl(ControlBlock& block, Role role)
    : Control(block, ControlKind::kModel), role_(role) {
  place.width = 128;
  place.height = 128;
}

void ModelControl::FitToFrame() {
  // Fixed to the frame, as the backdrop is: the content scrolls over it.
  const FrameBox frame = Block().FrameOnScreen();
  flags.backOverlay = true;
  flags.overlay = true;
  place.scalex = place.scaley = 1.0f;
  // Its box is the frame's, in pixels; offsets the script gave it go with it.
  place.xoff *= PageFactorX();
  place.yoff *= PageFactorY();
  place.inPixels = true;
  place.width = static_cast<std::int16_t>(frame.width);
  place.height = static_cast<std::int16_t>(frame.height);
  SizeChanged();
  ScaleToScreen();
}

ModelControl::~ModelControl() {
  if (model_ != 0) {
    engine::FreeModel(model_);
  }
}

// Returns at once when the wanted name is already held, so Update can call it on each run. When it
// fails, model_ and loadedName_ stay as they were: the old model is still shown and the new name
// is tried again next time.
bool ModelControl::Load() {
  const std::string fromCvar = CvarText();
  const std::string name = fromCvar.empty() ? folder_ : fromCvar;
  if (name == loadedName_ && model_ != 0) {
    return true;
  }
  // The name can come from a cvar that changes while the page is open, so the check belongs here
  // and not in Parse.
  if (!IsSafeName(folder_) || !IsSafeName(name)) {
    return false;
  }
  const std::string path = "models/" + folder_ + "/" + name + ".glm";
  const int model = engine::RegisterModel(path.c_str());
  if (model == 0) {
    return false;
  }
  // The old handle is given back after the new one is known to be good; freeing it earlier would
  // leave nothing to draw when the load fails.
  if (model_ != 0) {
    engine::FreeModel(model_);
  }
  model_ = model;
  frameCount_ = engine::ModelFrameCount(model);
  loadedName_ = name;
  return true;
}

// The model's own keywords (a view's and a background's); the table reads
// their values first.
struct ModelWords {
  static void Cvar2(ModelControl& c, ScriptReader& r) {
    c.cvar2_ = engine::CvarGet(r.Arg(0).c_str(), "0", 0);
  }
  template <float ModelControl::*Field>
  static void Number(ModelControl& c, ScriptReader& r) {
    c.*Field = c.FloatValue(r.Arg(0));
  }
  // The bounds in hundredths: not every compiler takes a float as a
  // template argument.
  template <float ModelControl::*Field, int LowHundredths, int HighHundredths>
  static void Clamped(ModelControl& c, ScriptReader& r) {
    // Bounds of 1 and 10000 hundredths keep the value between 0.01 and 100.
    c.*Field = std::clamp(c.FloatValue(r.Arg(0)), static_cast<float>(LowHundredths) / 100.0f,
                          static_cast<float>(HighHundredths) / 100.0f);
  }
  static void Anim(ModelControl& c, ScriptReader& r) {
    c.firstFrame_ = std::max(0, c.IntValue(r.Arg(0)));
    // The last frame is raised to the first if it is lower, so "anim 5 2" plays frame 5 alone.
    c.lastFrame_ = std::max(c.firstFrame_, c.IntValue(r.Arg(1)));
  }
  // The fields the table names.
  static constexpr auto kYaw = &ModelControl::yaw_;
  static constexpr auto kPitch = &ModelControl::pitch_;
  static constexpr auto kRoll = &ModelControl::roll_;
  static constexpr auto kRotate = &ModelControl::rotate_;
  static constexpr auto kScale = &ModelControl::scale_;
  static constexpr auto kFps = &ModelControl::fps_;
  static constexpr auto kWait = &ModelControl::wait_;
  static constexpr auto kOneshot = &ModelControl::oneshot_;
  static constexpr auto kMouseX = &ModelControl::mouseX_;
  static constexpr auto kMouseY = &ModelControl::mouseY_;

  static void Control(ModelControl& c, ScriptReader& /*r*/) {
    c.control_ = true;
    c.flags.active = true;
  }
};

namespace {

using K = ArgKind;
using W = ModelWords;

constexpr std::array<ControlKeyword<ModelControl>, 13> kModel{{
    {"cvar2", Args(K::kCvar), W::Cvar2, "is given the angle it shows"},
    {"rotation", Args(K::kConstant), W::Number<W::kYaw>, "the turn it shows"},
    {"pitch", Args(K::kConstant), W::Number<W::kPitch>, "the tilt forward"},
    {"roll", Args(K::kConstant), W::Number<W::kRoll>, "the tilt sideways"},
    {"rotate", Args(K::kConstant), W::Number<W::kRotate>, "turns it that many degrees a second"},
    {"gscale", Args(K::kConstant), W::Clamped<W::kScale, 1, 10000>, "its size"},
    {"animate", Args(K::kConstant), W::Clamped<W::kFps, 0, 100000>, "frames a second"},
    {"time", Args(K::kConstant), W::Clamped<W::kWait, 0, 360000>, "waits before playing"},
    {"anim", Args(K::kConstant, K::kConstant), W::Anim, "plays those frames"},
    {"oneshot", Args(), SetFlag<W::kOneshot>, "plays them once"},
    {"mousex", Args(), SetFlag<W::kMouseX>, "turns it after the mouse, left and right"},
    {"mousey", Args(), SetFlag<W::kMouseY>, "turns it after the mouse, up and down"},
    {"control", Args(), W::Control, "a click stops and starts the turning"},
}};
static_assert(WellFormed(kModel));

}  // namespace

constexpr KeywordTableView kModelKeywords = ViewOf<kModel>("vazov");

bool ModelControl::Parse(ScriptReader& reader) {
  const bool background = role_ == Role::kBackground;
  if (ReadValues(reader, 1)) {
    folder_ = Value(reader, 0);
  }
  const bool read =
      ParseBlock<ModelControl>(reader, kModel,
                               background ? engine::Format("Unrecognised rovuzo keyword '%s'")
                                          : engine::Format("Unrecognised vazov keyword '%s'"));
  // Loading waits for the end of the block, because the cvar that names the model is set by a
  // keyword inside it.
  if (read && !Load()) {
    if (background) {
      reader.ReportError(false, "Invalid rovuzo model");
    } else {
      reader.ReportError(false, "Invalid vazov model");
    }
    return false;
  }
  if (background) {
    // Done after the keywords, so the frame's size replaces a width or height from the script.
    FitToFrame();
  }
  frame_ = firstFrame_;
  return read;
}

void ModelControl::Update() {
  const float now = Block().TimeNow();
  if (start_ < 0.0f) {
    // Both clocks start at the first Update, so dt is 0 there and the model is first seen at its
    // scripted angle.
    start_ = last_ = now;
  }
  const float dt = std::max(0.0f, now - last_);
  // Moves on even while the turning is stopped; otherwise a restart would jump by the whole pause.
  last_ = now;
  Load();
  if (turning_) {
    // From 10 degrees, 90 a second for 4 seconds makes 370, which comes back to 10.
    yaw_ = std::fmod(yaw_ + rotate_ * dt, 360.0f);
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const ControlBlock& block = Block();
  if (mouseX_ && screen.width > 0) {
    // Replaces the turned angle. In a box 100 wide the middle gives 0 and the right edge 180 * 50
    // / 100 = 90.
    yaw_ = 180.0f * static_cast<float>(block.MouseX() - sx - screen.width / 2) /
           static_cast<float>(screen.width);
  }
  if (mouseY_ && screen.height > 0) {
    pitch_ = 90.0f * static_cast<float>(block.MouseY() - sy - screen.height / 2) /
             static_cast<float>(screen.height);
  }
  // The script's range, within the frames the model has.
  const int lastFrame = frameCount_ > 0 ? std::min(lastFrame_, frameCount_ - 1) : lastFrame_;
  // The first frame is bounded by the last, so the clamp below gets its bounds in order and span
  // is at least 1.
  const int firstFrame = std::min(firstFrame_, lastFrame);
  frame_ = std::clamp(frame_, firstFrame, lastFrame);
  if (fps_ > 0.0f && now - start_ >= wait_) {
    // Wide enough for any frame numbers and hours of play.
    const std::int64_t span = std::int64_t{lastFrame} - firstFrame + 1;
    // The cap of 1e15 is applied while the number is still a double, so the cast cannot overflow
    // 64 bits.
    const auto steps =
        static_cast<std::int64_t>(std::min(static_cast<double>(now - start_ - wait_) * fps_, 1e15));
    // With frames 2 to 5, span is 4: five steps give 2 + 5 % 4 = 3, or with oneshot 2 + 3 = 5.
    frame_ = firstFrame + static_cast<int>(oneshot_ ? std::min(steps, span - 1) : steps % span);
  }
  if (cvar2_ != nullptr) {
    // Comes after the turning and the mouse, so the cvar gets the angle that will be drawn.
    engine::CvarSetValue(cvar2_->name, yaw_);
  }
}

void ModelControl::Step(int code) {
  if (code == key::kMouse1 && control_ && !IsGrayed(flags.clickable)) {
    turning_ = !turning_;
  }
  Control::Step(code);
}

void ModelControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy) || model_ == 0) {
    return;
  }
  const float angles[3] = {pitch_, yaw_, roll_};
  engine::DrawModel(model_, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(screen.width), static_cast<float>(screen.height), angles,
                    scale_ * place.scalex, frame_);
  if (IsGrayed(false)) {
    // Engines draw models in their own colours: a shade over it dims it.
    engine::DrawBox(sx, sy, screen.width, screen.height, Faded(0x80000000u));
  }
  DrawBorder();
}

}  // namespace menus
