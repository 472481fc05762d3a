// The module's side of what controls may ask: the keyboard capture lives in
// the menu system, sounds and the queue in the module's state.
#pragma once

#include "menus/pages/control_host.h"

namespace menus {

class ModuleControls final : public ControlHost {
 public:
  void Capture(Control& control) override;
  void Release(const Control& control) override;
  bool Captures(const Control& control) const override;
  bool ClickFromKeyboard() const override;
  void PlayFeedback(Sound sound, Effect effect) override;
  void PlaySound(Sound sound) override;
  void QueueCommand(const std::string& line) override;
  bool CapsLock() const override;
  bool RedrawRequested() const override;
  void RequestRedraw() override;
  bool KeySymbols() const override;
  int CursorBlinkMilliseconds() const override;
};

}  // namespace menus
