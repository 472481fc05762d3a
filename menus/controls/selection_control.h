// The chosen item of one inventory kind ("rifle", "pistol", "item", "ammo",
// "misc", "grenade", the first word): the picture the cvar names, drawn over
// "backimage" and kept in shape with "proportional". A page holds one
// selection of each kind; a second one is refused with an error line.
//
// The items are the pictures of the page that carry inventory class bits
// (an image's "change" value, the bits of the inventory listings). A click on
// such an item hands it to the selection of its kind; a click on the
// selection, or the left and right arrows while it has the focus, step its
// cvar through the items of its kind in page order.
#pragma once

#include <string>

#include "menus/pages/control.h"

namespace menus {

class SelectionControl : public Control {
  friend struct SelectionWords;

 public:
  explicit SelectionControl(ControlBlock& block);
  ~SelectionControl() override;
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  const std::string& Type() const { return type_; }
  // 0 rifle ... 5 grenade, as the page's selection types; -1 without one.
  int TypeIndex() const;
  // Takes an item: the cvar names its picture.
  void Choose(const std::string& item);
  bool ChooseItem(int type, const std::string& item) override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;

 private:
  // Moves to the next (or previous) item of its kind.
  void StepItems(int direction);

  std::string type_;
  int back_ = 0;
  bool proportional_ = false;
  bool registered_ = false;
};

}  // namespace menus
