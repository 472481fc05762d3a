// The records a control is made of: its box as written and on the screen,
// its colours and border, its key actions, its grey-out condition, its
// cvars, its flags and its tip. `Control` holds one of each.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "menus/core/engine_api.h"

namespace menus {

// One key action: the command a key runs on the control.
struct KeyAction {
  int key = 0;  // 0: any key
  // "ckey": while this cvar is not 0, `altCommand` runs instead.
  engine::CvarRecord* cvar = nullptr;
  std::string command;
  std::string altCommand;
};

// A control's key actions ("key", "ckey", "ikey", "next", "prev"), newest
// first: a key runs every action that answers to it, in that order.
class KeyActions {
 public:
  void Add(KeyAction action) { actions_.push_back(std::move(action)); }
  auto begin() const { return actions_.rbegin(); }
  auto end() const { return actions_.rend(); }
  std::size_t Count() const { return actions_.size(); }
  // An action for exactly this key ("any" does not count).
  bool Has(int key) const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [key](const KeyAction& action) { return action.key == key; });
  }

 private:
  // Oldest first: a new action goes at the end.
  std::vector<KeyAction> actions_;
};

// Where a control sits and how big it is, in the script's virtual 640x480
// units, or in pixels already for what is sized from a frame (`inPixels`).
struct ControlBox {
  std::int16_t width = 0;
  std::int16_t height = 0;
  // The control's own factors at the time an offset was read are in it.
  float xoff = 0.0f;
  float yoff = 0.0f;
  float boltx = 0.0f;
  float bolty = 0.0f;
  float scalex = 1.0f;
  float scaley = 1.0f;
  // Kept in pixels at every screen size: the page's factors are not applied.
  bool noscale = false;
  // `width 0` written: the control takes the rest of its line when placed.
  bool restOfLine = false;
  bool inPixels = false;
  // The border thickness the box has room for, taken when its size was last
  // set: "noborder" after it takes the border, not its room.
  std::uint16_t borderRoom = 0;
};

// A control's box on the screen in pixels. The size is the outer one, the
// border in it; x and y are where the block's layout put it.
struct ScreenBox {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t xoff = 0;
  std::int16_t yoff = 0;
  std::int16_t boltx = 0;
  std::int16_t bolty = 0;
};

// A control's colours.
struct ControlColours {
  engine::Colour tint = 0xffffffffu;
  // While hovered or focused.
  engine::Colour atint = 0xffffffffu;
  // The back colour; 0: none.
  engine::Colour btint = 0x00000000u;
  // A fourth colour (a ctext's value).
  engine::Colour ctint = 0xffffffffu;
  // Greyed text, when `greyTint`; without it the tint is dimmed.
  engine::Colour dtint = 0xffffffffu;
  bool greyTint = false;
};

// A control's own copy of a border. A non-zero `second` draws it only while
// the control is hovered or focused (a highlight frame).
struct Border {
  std::uint16_t thickness = 0;
  int second = 0;
  engine::Colour colour = 0xffffffffu;
  float scale = 1.0f;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Grey-out condition kinds.
enum GrayKind : std::uint8_t {
  kGrayNever = 0,
  kGrayAlways = 1,
  kGrayLt = 2,
  kGrayGt,
  kGrayLe,
  kGrayGe,
  kGrayNe,
  kGrayEq,
  kGraySet,
  kGrayClr,
  kGraySame,
  kGrayNotSame,
  kGrayBlank,
  kGrayNotBlank,
};

// When a control is greyed: a comparison of a cvar with a number or a text.
struct GreyCondition {
  std::uint8_t kind = kGrayNever;
  engine::CvarRecord* cvar = nullptr;
  float value = 0.0f;
  std::string text;
};

// The cvars a control's keywords bind it to, and what a click does to its
// cvar.
struct CvarLink {
  // "cvar": what the control shows or sets.
  engine::CvarRecord* cvar = nullptr;
  // "cvaralpha": its value, 0 to 1, fades the control.
  engine::CvarRecord* alpha = nullptr;
  // "link": the block is built again when this cvar changes.
  engine::CvarRecord* link = nullptr;
  // "archive": the cvar is saved with the settings.
  bool archive = false;
  // "inc": a click adds this to the cvar; "mod": wrapped round at this
  // (0: never).
  float inc = 0.0f;
  float mod = 0.0f;
  // "change": a number the control reads for itself (a meter's full value,
  // an item picture's class bits).
  float change = 0.0f;

  // What a click steps the cvar's `value` to.
  float Stepped(float value) const {
    float stepped = value + inc;
    if (mod != 0.0f) {
      stepped = std::fmod(stepped, mod);
      if (stepped < 0.0f) {
        stepped += mod;
      }
    }
    return stepped;
  }
};

// What a control is and does, as its kind and keywords set it.
struct ControlFlags {
  // Takes the mouse and keys: its kind, a key action, a tip or a step made
  // it so.
  bool active = false;
  // Sits on another control ("overlay") or on the backdrop ("backoverlay"),
  // out of the flow.
  bool overlay = false;
  // On the backdrop, fixed to the frame: the content scrolls under it.
  bool backOverlay = false;
  // "noshade": its text has no drop shadow.
  bool noshade = false;
  // Its creation conditions held and it read its block: the block keeps it.
  bool valid = true;
  // "clickable": keys still work while it is greyed.
  bool clickable = false;
};

// A control's tip, and those of a list's items, wrapped into lines.
struct ControlTip {
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> items;
};

}  // namespace menus
