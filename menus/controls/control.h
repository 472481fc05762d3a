// The control base: what the blocks hold, draw and send keys to. The concrete
// controls come later; until then every control keyword makes a base control
// that reads past its block, so that scripts with controls load.
#pragma once

#include <cstdint>
#include <memory>

namespace menus {

class ScriptReader;
class Stm;

// Kind codes of the controls, stored in every control.
enum class ControlKind : std::uint8_t {
  kSetKey = 0,
  kSlider = 1,
  kTicker = 2,
  kModel = 3,
  kImage = 4,
  kText = 5,
  kCText = 6,
  kList = 7,
  kInput = 8,
  kFileBox = 9,
  kFileRequester = 10,
  kLoadBox = 11,
  kLoadList = 12,
  kBlank = 14,
  kLine = 15,
  kHBar = 17,
  kVBar = 18,
  kSelection = 19,
  kMeter = 20,
};

class Control {
 public:
  Control(Stm& owner, ControlKind kind) : owner_(&owner), kind_(kind) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Reads the control's block after its keyword, closing bracket included.
  virtual void ReadKeywords(ScriptReader& reader);
  // Whether the control is complete after reading; incomplete ones are dropped.
  virtual bool IsValid() const { return true; }
  // Whether it stays once the whole block is read.
  virtual bool Stays() const { return true; }
  // Size wanted in the flow, in screen pixels; 0 wide takes the rest of the line.
  virtual int FlowWidth() const { return 1; }
  virtual int FlowHeight() const { return 0; }
  virtual bool TakesFocus() const { return false; }
  virtual void Draw(int /*x*/, int /*y*/, float /*alpha*/) {}
  virtual void Key(int /*key*/, bool /*release*/) {}
  // The page became the top page again.
  virtual void PageEntered() {}

  ControlKind Kind() const { return kind_; }
  Stm& Owner() const { return *owner_; }
  // Index of the control's rectangle in its block's layout; -1 before placing.
  int box = -1;

 private:
  Stm* owner_;
  ControlKind kind_;
};

// One creation function per kind, called by the command table.
std::unique_ptr<Control> MakeControl(Stm& owner, ControlKind kind);

}  // namespace menus
