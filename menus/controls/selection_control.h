// The chosen item of one inventory kind ("rifle", "pistol", "item", "ammo",
// "misc", "grenade", the first word): the picture the cvar names, drawn over
// "backimage" and kept in shape with "proportional". A page holds one
// selection of each kind; a second one is refused with an error line.
#pragma once

#include <string>

#include "menus/controls/control.h"

namespace menus {

class SelectionControl : public Control {
 public:
  explicit SelectionControl(Stm& stm);
  ~SelectionControl() override;
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  const std::string& Type() const { return type_; }

 private:
  std::string type_;
  int back_ = 0;
  bool proportional_ = false;
  bool registered_ = false;
};

}  // namespace menus
