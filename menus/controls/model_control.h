// A model view ("vazov"): draws the model "models/<first word>/<name>.glm"
// in its box, the name being the cvar's text when it has a cvar and the
// first word otherwise. "rotation", "pitch" and "roll" set its angles,
// "rotate" turns it that many degrees a second, "gscale" sizes it, "anim
// FIRST LAST" and "animate FPS" play frames ("oneshot": once; never past the
// model's own frames), "time" waits
// that many seconds before they start; "mousex"/"mousey" turn it after the
// mouse, "control" lets a click stop and start the turning; "cvar2" is given
// the angle it shows. A model the engine cannot give is "Invalid vazov model".
// A greyed view is drawn dimmed.
//
// The same words make a block's background model ("rovuzo"): it fills the
// frame behind the text and controls, unmoved by scrolling, and its messages
// name "rovuzo".
#pragma once

#include <string>

#include "menus/pages/control.h"

namespace menus {

class ModelControl : public Control {
  friend struct ModelWords;

 public:
  enum class Role { kView, kBackground };
  explicit ModelControl(ControlBlock& block, Role role = Role::kView);
  ~ModelControl() override;
  bool Parse(ScriptReader& reader) override;
  void Update() override;
  void Draw() override;
  void Step(int code) override;

  float Yaw() const { return yaw_; }
  int Frame() const { return frame_; }
  int Model() const { return model_; }

 private:
  bool Load();
  void FitToFrame();

  Role role_;

  std::string folder_;
  int model_ = 0;
  int frameCount_ = 0;  // asked once a model is loaded; 0: not known
  std::string loadedName_;
  engine::CvarRecord* cvar2_ = nullptr;
  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
  float roll_ = 0.0f;
  float rotate_ = 0.0f;
  float scale_ = 1.0f;
  int firstFrame_ = 0;
  int lastFrame_ = 0;
  float fps_ = 0.0f;
  float wait_ = 0.0f;
  bool oneshot_ = false;
  bool mouseX_ = false;
  bool mouseY_ = false;
  bool control_ = false;
  bool turning_ = true;
  int frame_ = 0;
  float start_ = -1.0f;
  float last_ = -1.0f;
};

}  // namespace menus
