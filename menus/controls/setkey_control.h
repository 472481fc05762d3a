// The key binding control: shows the keys bound to one console command and,
// when clicked, binds the next key pressed to it.
//
// Beyond its keywords: while waiting it holds the keyboard (Escape gives up
// without binding); a key whose name or command would not make one whole
// quoted "bind" line is refused with the invalid sound; its box spans the
// label and the key names, so that the mouse finds it.
#pragma once

#include <string>
#include <vector>

#include "menus/pages/control.h"

namespace menus {

class SetKeyControl : public Control {
  friend struct SetKeyWords;

 public:
  explicit SetKeyControl(ControlBlock& block);
  ~SetKeyControl() override;

  bool Parse(ScriptReader& reader) override;
  void Draw() override;
  void KeyEvent(int key, bool released) override;
  void FinishParse() override;
  void Update() override;
  // A binder that only shows its keys still takes the click, to refuse it.
  bool TakesClicks() const override { return flags.active || noBind_; }

  // "???" when no key is bound, else one or two names joined by " / ".
  std::string DisplayText() const;
  bool Waiting() const;

 private:
  // Re-reads the keys bound to the command; their measured width.
  int ReadKeys();
  // Unbinds every key of the command (then as KeysChanged).
  void ClearKeys();
  // Reads the keys and sizes the box to them.
  void ShowKeys();
  // After this binder changed bindings: shows them, and has every binder read
  // its keys on the next frame.
  void KeysChanged();
  void StartWaiting();
  void StopWaiting();
  void Bind(int key);
  void SizeToText();

  int font_ = 0;
  std::string command_;
  std::vector<std::string> keyNames_;
  int keyCount_ = 0;
  std::string label_;
  bool noBind_ = false;
};

}  // namespace menus
