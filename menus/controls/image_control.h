// A picture ("image"): the first word names it. Beyond its keywords:
// "setimage NAME" is shown instead while the cvar is not 0 (a check box),
// "baseimage NAME" is drawn under it, "saving" shows the shot of the saved game
// the cvar names ("save/<name>"). Without a size it takes the
// picture's own; "proportional" keeps its shape inside the box, "hflip" and
// "vflip" mirror it. A missing picture is "Unable to find" and no control.
// With inventory class bits as its "change" value it is an item: a click on
// it hands its picture to the page's selection of that kind.
#pragma once

#include <cstdint>
#include <string>

#include "menus/pages/control.h"

namespace menus {

class ImageControl : public Control {
  friend struct ImageWords;

 public:
  explicit ImageControl(ControlBlock& block) : Control(block, ControlKind::kImage) {}
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  int Shader() const { return shader_; }
  const std::string& Name() const { return name_; }
  // The inventory class bits of an item picture; 0 for other pictures.
  std::uint32_t ClassBits() const;
  void KeyEvent(int key, bool released) override;

 private:
  void DrawPicture(int shader, int sx, int sy) const;

  std::string name_;
  int shader_ = 0;
  int setShader_ = 0;
  int baseShader_ = 0;
  bool proportional_ = false;
  bool hflip_ = false;
  bool vflip_ = false;
  bool saving_ = false;
  bool missing_ = false;
};

}  // namespace menus
