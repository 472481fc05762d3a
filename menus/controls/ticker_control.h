// A line of text that runs from right to left through its box, again and
// again: the first word, or the cvar's text when it has one. "delay" waits
// that many seconds before it starts (and between runs), "speed" is pixels a
// second (40 by default).
#pragma once

#include <string>

#include "menus/pages/control.h"

namespace menus {

class TickerControl : public Control {
  friend struct TickerWords;

 public:
  explicit TickerControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  // Pixels the text has moved in at time `now` (seconds).
  int Offset(float now) const;
  std::string Text() const;

 private:
  int font_ = 0;
  std::string text_;
  float delay_ = 0.0f;
  float speed_ = 40.0f;
  float start_ = -1.0f;
};

}  // namespace menus
