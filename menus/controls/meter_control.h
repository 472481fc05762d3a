// A bar that shows the cvar's value as a share of "change" (100 by default):
// the back colour is the empty part, the tint the full part. With "timed" it
// fills by itself over "change" seconds from when the page shows it (a
// loading bar) and needs no cvar. Without a cvar and not timed it is "Unable
// to create meter".
#pragma once

#include "menus/pages/control.h"

namespace menus {

class MeterControl : public Control {
  friend struct MeterWords;

 public:
  explicit MeterControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void Draw() override;

  float Fraction() const;

 private:
  bool timed_ = false;
  float start_ = -1.0f;
};

}  // namespace menus
