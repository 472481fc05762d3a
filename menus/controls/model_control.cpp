#include "menus/controls/model_control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "menus/core/engine.h"
#include "menus/core/safe_name.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"

namespace menus {

ModelControl::ModelControl(Stm& stm, Role role) : Control(stm, ControlKind::kModel), role_(role) {
  width = 128;
  height = 128;
  RecomputeOuterSize();
}

void ModelControl::FitToFrame() {
  // Fixed to the frame, as the backdrop is: the content scrolls over it.
  const menus::Frame& frame = OwnerFrame();
  backOverlay = owner;
  overlay = true;
  scalex = scaley = 1.0f;
  inPixels = true;
  width = static_cast<std::int16_t>(frame.width);
  height = static_cast<std::int16_t>(frame.height);
  RecomputeOuterSize();
}

ModelControl::~ModelControl() {
  if (model_ != 0) {
    engine::FreeModel(model_);
  }
}

bool ModelControl::Load() {
  const std::string fromCvar = CvarText();
  const std::string name = fromCvar.empty() ? folder_ : fromCvar;
  if (name == loadedName_ && model_ != 0) {
    return true;
  }
  if (!IsSafeName(folder_) || !IsSafeName(name)) {
    return false;
  }
  const std::string path = "models/" + folder_ + "/" + name + ".glm";
  const int model = engine::RegisterModel(path.c_str());
  if (model == 0) {
    return false;
  }
  if (model_ != 0) {
    engine::FreeModel(model_);
  }
  model_ = model;
  frameCount_ = engine::ModelFrameCount(model);
  loadedName_ = name;
  return true;
}

bool ModelControl::Parse(ScriptReader& reader) {
  const bool background = role_ == Role::kBackground;
  if (ReadValues(reader, 1)) {
    folder_ = Value(reader, 0);
  }
  const bool read = ParseBlock(
      reader,
      [&](const std::string& word) {
        const auto is = [&](const char* k) { return EqualsNoCase(word, k); };
        const auto number = [&](float& into) {
          if (ReadValues(reader, 1)) {
            into = FloatValue(Value(reader, 0));
          }
        };
        if (is("cvar2")) {
          if (ReadValues(reader, 1)) {
            cvar2_ = engine::CvarGet(Value(reader, 0).c_str(), "0", 0);
          }
        } else if (is("rotation")) {
          number(yaw_);
        } else if (is("pitch")) {
          number(pitch_);
        } else if (is("roll")) {
          number(roll_);
        } else if (is("rotate")) {
          number(rotate_);
        } else if (is("gscale")) {
          number(scale_);
          scale_ = std::clamp(scale_, 0.01f, 100.0f);
        } else if (is("animate")) {
          number(fps_);
          fps_ = std::clamp(fps_, 0.0f, 1000.0f);
        } else if (is("time")) {
          number(wait_);
          wait_ = std::clamp(wait_, 0.0f, 3600.0f);
        } else if (is("anim")) {
          if (ReadValues(reader, 2)) {
            firstFrame_ = std::max(0, IntValue(Value(reader, 0)));
            lastFrame_ = std::max(firstFrame_, IntValue(Value(reader, 1)));
          }
        } else if (is("oneshot")) {
          oneshot_ = true;
        } else if (is("mousex")) {
          mouseX_ = true;
        } else if (is("mousey")) {
          mouseY_ = true;
        } else if (is("control")) {
          control_ = true;
          active = true;
        } else {
          return false;
        }
        return true;
      },
      background ? engine::Format("Unrecognised rovuzo keyword '%s'")
                 : engine::Format("Unrecognised vazov keyword '%s'"));
  if (read && !Load()) {
    if (background) {
      reader.ReportError(false, "Invalid rovuzo model");
    } else {
      reader.ReportError(false, "Invalid vazov model");
    }
    return false;
  }
  if (background) {
    FitToFrame();
  }
  frame_ = firstFrame_;
  return read;
}

void ModelControl::Update() {
  const float now = OwnerPage().TimeNow();
  if (start_ < 0.0f) {
    start_ = last_ = now;
  }
  const float dt = std::max(0.0f, now - last_);
  last_ = now;
  Load();
  if (turning_) {
    yaw_ = std::fmod(yaw_ + rotate_ * dt, 360.0f);
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const Page& page = OwnerPage();
  if (mouseX_ && outerWidth > 0) {
    yaw_ = 180.0f * static_cast<float>(page.MouseX() - sx - outerWidth / 2) /
           static_cast<float>(outerWidth);
  }
  if (mouseY_ && outerHeight > 0) {
    pitch_ = 90.0f * static_cast<float>(page.MouseY() - sy - outerHeight / 2) /
             static_cast<float>(outerHeight);
  }
  // The script's range, within the frames the model has.
  const int lastFrame = frameCount_ > 0 ? std::min(lastFrame_, frameCount_ - 1) : lastFrame_;
  const int firstFrame = std::min(firstFrame_, lastFrame);
  frame_ = std::clamp(frame_, firstFrame, lastFrame);
  if (fps_ > 0.0f && now - start_ >= wait_) {
    // Wide enough for any frame numbers and hours of play.
    const std::int64_t span = std::int64_t{lastFrame} - firstFrame + 1;
    const auto steps =
        static_cast<std::int64_t>(std::min(static_cast<double>(now - start_ - wait_) * fps_, 1e15));
    frame_ = firstFrame + static_cast<int>(oneshot_ ? std::min(steps, span - 1) : steps % span);
  }
  if (cvar2_ != nullptr) {
    engine::CvarSetValue(cvar2_->name, yaw_);
  }
}

void ModelControl::Step(int code) {
  if (code == key::kMouse1 && control_ && !IsGrayed(clickable)) {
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
                    static_cast<float>(outerWidth), static_cast<float>(outerHeight), angles,
                    scale_ * scalex, frame_);
  if (IsGrayed(false)) {
    // Engines draw models in their own colours: a shade over it dims it.
    engine::DrawBox(sx, sy, outerWidth, outerHeight, Faded(0x80000000u));
  }
  DrawBorder();
}

}  // namespace menus
