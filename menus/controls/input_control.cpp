/*
 * Edits one line of UTF-8 text and keeps it in the control's cvar. A click starts it: Begin loads
 * the cvar's text and captures the keyboard, KeyEvent then changes text_ and caret_, and End lets
 * the keyboard go and stores the result. Loaded, typed and pasted text goes in through Insert, so
 * the length limit and the one-line rule hold for all three. An edit counts as running only while
 * editing_ is set and the host still gives this line the keyboard; Draw cleans up when the capture
 * was lost elsewhere. caret_ is a byte offset and has to stay at a character's first byte.
 */
#include "menus/controls/input_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/input/us_layout.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

namespace {

// Bytes of the UTF-8 character that starts with `first` (1 for a byte that
// starts none).
std::size_t CharacterLength(char first) {
  const auto b = static_cast<unsigned char>(first);
  // A stray continuation byte or an invalid lead byte counts as one byte, so a walk over broken
  // text still moves forward.
  if (b < 0xc0u || b >= 0xf8u) {
    return 1;
  }
  return b < 0xe0u ? 2 : b < 0xf0u ? 3 : 4;
}

// The start of the character before `at`, and the end of the one at `at`.
std::size_t PreviousCharacter(const std::string& text, std::size_t at) {
  while (at > 0) {
    --at;
    // Continuation bytes have the top bits 10. In "a€" (61 e2 82 ac) a start at 4 passes ac and 82
    // and stops at e2, offset 1; a start at 0 stays at 0.
    if ((static_cast<unsigned char>(text[at]) & 0xc0u) != 0x80u) {
      break;
    }
  }
  return at;
}

std::size_t NextCharacter(const std::string& text, std::size_t at) {
  // A text cut in the middle of its last character promises more bytes than it has, so the result
  // is held to the end.
  return at >= text.size() ? text.size() : std::min(text.size(), at + CharacterLength(text[at]));
}

// Counts the characters in the first `end` bytes by leaving out continuation bytes; `end` may not
// be larger than the text.
std::size_t Characters(const std::string& text, std::size_t end) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.begin() + static_cast<long>(end),
                    [](char c) { return (static_cast<unsigned char>(c) & 0xc0u) != 0x80u; }));
}

}  // namespace

InputControl::InputControl(ControlBlock& block) : Control(block, ControlKind::kInput) {
  font_ = block.Font().Handle();
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  flags.active = true;
}

InputControl::~InputControl() {
  // A page can close during an edit, and the host must not go on holding a control that is gone.
  Host().Release(*this);
}

// The input line's own keywords; the table reads their values first.
struct InputWords {
  // The fields the table names.
  static constexpr auto kHidden = &InputControl::hidden_;
  static constexpr auto kGlobal = &InputControl::global_;

  static void MaxChars(InputControl& c, ScriptReader& r) {
    // The limit counts bytes, not characters. Clamping comes before the cast, so -7 becomes 1 and
    // not a huge unsigned number.
    c.maxChars_ = static_cast<std::size_t>(std::clamp(c.IntValue(r.Arg(0)), 1, 1023));
  }
  static void History(InputControl& c, ScriptReader& r) {
    c.historySize_ = static_cast<std::size_t>(std::clamp(c.IntValue(r.Arg(0)), 0, 64));
  }
};

namespace {

using W = InputWords;

constexpr std::array<ControlKeyword<InputControl>, 4> kInput{{
    {"maxchars", Args(ArgKind::kConstant), W::MaxChars, "the longest text"},
    {"history", Args(ArgKind::kConstant), W::History,
     "how many earlier texts the arrows bring back"},
    {"hidden", Args(), SetFlag<W::kHidden>, "shows stars"},
    {"global", Args(), SetFlag<W::kGlobal>, "stores the text at every key"},
}};
static_assert(WellFormed(kInput));

}  // namespace

constexpr KeywordTableView kInputKeywords = ViewOf<kInput>("input");

bool InputControl::Parse(ScriptReader& reader) {
  return ParseBlock<InputControl>(reader, kInput, "Unrecognised input keyword '%s'");
}

void InputControl::FinishParse() {
  if (place.width == 0) {
    // One "M" for each allowed byte, at most 400: at 8 units a letter, 5 bytes give 40 and 63 give
    // 400 instead of 504. The floor of 1 keeps a font without a width from leaving the box at 0.
    place.width = static_cast<std::int16_t>(std::min<std::size_t>(
        400, maxChars_ *
                 static_cast<std::size_t>(std::max(1.0f, engine::StringWidth("M", font_, 1.0f)))));
  }
  if (place.height == 0) {
    // Draw starts the text 2 units below the border; the 4 leaves as much under it.
    place.height = static_cast<std::int16_t>(std::lround(engine::FontHeight(font_, 1.0f)) + 4);
  }
  SizeChanged();
  Control::FinishParse();
}

bool InputControl::Editing() const {
  // editing_ alone is not enough: it stays set from the moment the host takes the keyboard back
  // until the next Draw.
  return editing_ && Host().Captures(*this);
}

void InputControl::Begin() {
  // Text and caret are reset before Insert, which adds at the caret and measures against what is
  // already there. original_ keeps the cvar's text uncut, even when the limit shortens the edited
  // copy.
  text_.clear();
  caret_ = 0;
  original_ = CvarText();
  Insert(original_);
  editing_ = true;
  // One past the newest entry stands for the line that is not in the history, so the first Up
  // brings the newest.
  historyAt_ = history_.size();
  Host().Capture(*this);
}

void InputControl::End(bool store) {
  editing_ = false;
  Host().Release(*this);
  if (store) {
    SetCvarText(text_);
    // An empty text is stored in the cvar but not remembered. The oldest entry goes once there are
    // more than historySize_.
    if (historySize_ > 0 && !text_.empty()) {
      history_.push_back(text_);
      if (history_.size() > historySize_) {
        history_.erase(history_.begin());
      }
    }
  }
}

void InputControl::Insert(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = std::min(CharacterLength(text[i]), text.size() - i);
    // One line: control characters (line breaks of a pasted text) are left out.
    if (static_cast<unsigned char>(text[i]) >= 32) {
      // Characters go in whole or not at all: with a limit of 4, "hhhé" stops at "hhh" because é
      // would make 5 bytes. Stopping, not skipping, keeps later shorter characters from closing up
      // over the gap.
      if (text_.size() + length > maxChars_) {
        break;
      }
      text_.insert(caret_, text, i, length);
      caret_ += length;
    }
    i += length;
  }
}

void InputControl::KeyEvent(int key, bool released) {
  if (released || IsGrayed(flags.clickable)) {
    Control::KeyEvent(key, released);
    return;
  }
  if (!Editing()) {
    if (key == key::kMouse1) {
      Begin();
      Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
    }
    Control::KeyEvent(key, released);
    return;
  }
  const bool ctrl = key::Held(key::kCtrl);
  if (key::IsEnter(key)) {
    End(true);
    return;
  }
  if (key == key::kMouse1) {
    // A click during the edit is swallowed; it neither ends the edit nor moves the caret.
    return;
  }
  // Tested before the typed characters, or Ctrl+V would put in a plain "v".
  if (ctrl && (key == 'v' || key == 'V')) {
    char clip[1024] = {};
    engine::GetClipboardText(clip, static_cast<int>(sizeof clip));
    clip[sizeof clip - 1] = '\0';
    Insert(clip);
  } else if (key == key::kBackspace) {
    // The whole character: its continuation bytes and its first byte.
    const std::size_t from = PreviousCharacter(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
  } else if (key == key::kDelete) {
    // At the end of the text the next character is the caret itself, so nothing is erased.
    text_.erase(caret_, NextCharacter(text_, caret_) - caret_);
  } else if (key == key::kLeft || key == key::kRight || key == key::kHome || key == key::kEnd) {
    // Moving plays no sound and changes nothing.
    caret_ = key == key::kLeft    ? PreviousCharacter(text_, caret_)
             : key == key::kRight ? NextCharacter(text_, caret_)
             : key == key::kHome  ? 0
                                  : text_.size();
    return;
  } else if ((key == key::kUp || key == key::kDown) && !history_.empty()) {
    if (key == key::kUp && historyAt_ > 0) {
      --historyAt_;
    } else if (key == key::kDown && historyAt_ < history_.size()) {
      ++historyAt_;
    }
    // With two entries, positions 0 and 1 recall them and 2 gives an empty line. What was being
    // typed is replaced, not kept.
    text_ = historyAt_ < history_.size() ? history_[historyAt_] : std::string();
    caret_ = text_.size();
  } else if (const char typed = key::Typed(key, key::Held(key::kShift), Host().CapsLock())) {
    Insert(std::string(1, typed));
  } else {
    // Other keys stop here and do not reach the base class, so they cannot set off anything on the
    // page during an edit.
    return;
  }
  Host().PlaySound(Sound::kClick);
  if (global_) {
    SetCvarText(text_);
  }
}

bool InputControl::UsesArrow(int k) const {
  // While typing, the arrows edit the line; otherwise they move on.
  return Editing() || Control::UsesArrow(k);
}

void InputControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const bool editing = Editing();
  if (editing_ && !editing) {
    editing_ = false;  // Escape took the keyboard back
    if (global_) {
      // Every key stored the text: giving up puts back what was there.
      SetCvarText(original_);
    }
  }
  std::string shown = editing ? text_ : CvarText();
  if (hidden_) {
    // A star a character, not a byte.
    shown.assign(static_cast<std::size_t>(std::count_if(
                     shown.begin(), shown.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xc0u) != 0x80u; })),
                 '*');
  }
  const int t = BorderPixels();
  const float tx = static_cast<float>(sx + t + PagePxX(2));
  const float ty = static_cast<float>(sy + t + PagePxY(2) + TextDrop(font_));
  const float room = static_cast<float>(screen.width - 2 * t - 2 * PagePxX(2));
  const float scale = TextScale();
  // At the caret: what is drawn before it (stars for a hidden line).
  float caretX = 0.0f;
  if (editing) {
    const std::string before =
        hidden_ ? std::string(Characters(text_, caret_), '*') : text_.substr(0, caret_);
    caretX = engine::StringWidth(before.c_str(), font_, scale);
  }
  // A text longer than the box moves left so that the caret stays in it, and
  // is cut at the box's edges.
  const float caretW = editing ? engine::StringWidth("_", font_, scale) : 0.0f;
  // With a room of 100, a caret at 120 and a "_" 8 wide, the text moves left by 28 and the cursor
  // ends right at the edge. Outside an edit the shift is 0 and the start of the text shows.
  const float shift = std::max(0.0f, caretX + caretW - room);
  const bool clipped = shift > 0.0f || engine::StringWidth(shown.c_str(), font_, scale) > room;
  if (clipped) {
    Block().ClipTo({sx + t, sy + t, screen.width - 2 * t, screen.height - 2 * t});
  }
  engine::DrawString(tx - shift, ty, shown.c_str(), TextColour(), font_, scale);
  const int blink = Host().CursorBlinkMilliseconds();
  // Even intervals show the cursor: at a speed of 200, 100 ms gives 0 (shown), 300 gives 1
  // (hidden) and 450 gives 2 (shown).
  if (editing && (engine::Milliseconds() / blink) % 2 == 0) {
    engine::DrawString(tx - shift + caretX, ty, "_", Faded(colours.atint), font_, scale);
  }
  // The clip lies inside the border, so it has to be lifted before the border is drawn.
  if (clipped) {
    Block().RestoreClip();
  }
  DrawBorder();
}

}  // namespace menus
