// A line where the player types a cvar's text. A click (or Enter) starts the
// editing: the line then holds the keyboard; Enter stores the text, Escape
// gives up. Typing goes in at the caret (Shift and Caps Lock as on a US
// keyboard); Left, Right, Home and End move the caret, Backspace and Delete
// delete before and after it. Typed characters play the click sound; Ctrl+V
// (key 2 held) pastes the clipboard. "maxchars" limits the length, "hidden"
// shows stars, "history" keeps the texts entered before for the up and down
// arrows, "global" stores the text at every key. The cursor blinks at the
// pace of "cursor_blink_speed".
#pragma once

#include <string>
#include <vector>

#include "menus/pages/control.h"

namespace menus {

class InputControl : public Control {
  friend struct InputWords;

 public:
  explicit InputControl(ControlBlock& block);
  ~InputControl() override;
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  bool UsesArrow(int key) const override;

  bool Editing() const;
  const std::string& Text() const { return text_; }
  // Where typing goes: a byte offset into the text, at a character's start.
  std::size_t Caret() const { return caret_; }

 private:
  void Begin();
  void End(bool store);
  void Insert(const std::string& text);

  int font_ = 0;
  std::string text_;
  // The cvar's text when editing began, put back when a `global` edit is
  // given up.
  std::string original_;
  std::size_t maxChars_ = 63;
  bool hidden_ = false;
  bool global_ = false;
  std::size_t historySize_ = 0;
  std::vector<std::string> history_;
  std::size_t historyAt_ = 0;
  bool editing_ = false;
  std::size_t caret_ = 0;
};

}  // namespace menus
