// What a control may ask of the module it lives in, and no more: the keyboard
// capture, feedback, the command queue and the few module settings controls
// read. The module implements it once; pages hand it to their controls, so a
// control never reaches the module's state or its menu system.
#pragma once

#include <string>

namespace menus {

class Control;

// Feedback sounds, in registration order.
enum class Sound { kClick, kInvalid, kSelect, kHilite, kHilite1, kPrintout, kCount };
// Force-feedback effects, in registration order.
enum class Effect { kClick, kInvalid, kSelect, kHilite, kMouseover, kCount };

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // Every key goes to `control` first until it lets go (an input line being
  // edited, a key binding waiting for its key). Nothing captures while no
  // menu is up.
  virtual void Capture(Control& control) = 0;
  // Lets go of the keyboard when `control` holds it.
  virtual void Release(const Control& control) = 0;
  virtual bool Captures(const Control& control) const = 0;

  // The click being delivered is Enter's on the focused control: it lands on
  // no point of it, so a control that acts where a click lands (a row, a
  // slider's knob, a bar's track) must not read the mouse for it.
  virtual bool ClickFromKeyboard() const = 0;

  // A sound on the menu channel, then its paired effect.
  virtual void PlayFeedback(Sound sound, Effect effect) = 0;
  // A sound alone.
  virtual void PlaySound(Sound sound) = 0;
  // Runs a console line on a later frame, after what is queued now; until it
  // has run, the key presses that follow act on nothing.
  virtual void QueueCommand(const std::string& line) = 0;

  virtual bool CapsLock() const = 0;
  // The engine asked for a redraw this frame (bindings may have changed).
  virtual bool RedrawRequested() const = 0;
  // A control changed key bindings: every control that shows them reads
  // them again on the next frame drawn.
  virtual void RequestRedraw() = 0;
  // Key names as symbols ("ui_symbols").
  virtual bool KeySymbols() const = 0;
  // The caret's blink period.
  virtual int CursorBlinkMilliseconds() const = 0;

 protected:
  ControlHost() = default;
  ControlHost(const ControlHost&) = default;
  ControlHost& operator=(const ControlHost&) = default;
};

}  // namespace menus
