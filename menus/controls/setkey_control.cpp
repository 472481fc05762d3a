/*
 * Shows which keys are bound to a console command and lets the player bind another. Parse reads
 * the command and gathers the key names, and FinishParse sizes the control to its label and keys.
 * A click starts a wait that is registered with both the block and the host; the next new press
 * goes to Bind, which ends the wait and runs a bind line. The names are a copy of the engine's
 * bindings, so they must be read again after a change.
 */
#include "menus/controls/setkey_control.h"

#include <array>
#include <cstring>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

namespace {

int Measure(const std::string& text, int font) {
  return static_cast<int>(engine::StringWidth(text.c_str(), font, 1.0f));
}

// Texts that would end or split a quoted argument of a console line.
bool Quotable(const char* text) {
  // Null and empty texts are refused as well, so a bind line never carries an empty argument.
  return text != nullptr && *text != '\0' && std::strpbrk(text, "\"\r\n") == nullptr;
}

}  // namespace

SetKeyControl::SetKeyControl(ControlBlock& block) : Control(block, ControlKind::kSetKey) {
  font_ = block.Font().Handle();
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  flags.active = true;
  noBind_ = false;
}

SetKeyControl::~SetKeyControl() {
  // The block and the host were given this object when a wait began, so the wait has to end before
  // the object does.
  StopWaiting();
}

// The key binder's own keywords; the table reads their values first.
struct SetKeyWords {
  static void Label(SetKeyControl& c, ScriptReader& r) { c.label_ = r.Arg(0); }
  static void NoBind(SetKeyControl& c, ScriptReader& /*r*/) {
    c.noBind_ = true;
    c.flags.active = false;
  }
};

namespace {

constexpr std::array<ControlKeyword<SetKeyControl>, 2> kSetKey{{
    {"atext", Args(ArgKind::kText), SetKeyWords::Label, "the label"},
    {"nobind", Args(), SetKeyWords::NoBind, "only shows the keys"},
}};
static_assert(WellFormed(kSetKey));

}  // namespace

constexpr KeywordTableView kSetKeyKeywords = ViewOf<kSetKey>("setkey");

bool SetKeyControl::Parse(ScriptReader& reader) {
  // The command has to be set before ReadKeys, which compares every binding with it.
  if (ReadValues(reader, 1)) {
    command_ = Value(reader, 0);
  }
  // The label is not read yet, so this width covers the keys alone; SizeToText replaces it in
  // FinishParse.
  place.width = static_cast<std::int16_t>(ReadKeys());
  place.height = static_cast<std::int16_t>(engine::FontHeight(font_, 1.0f));
  return ParseBlock<SetKeyControl>(reader, kSetKey, "Unrecognised setkey keyword '%s'");
}

int SetKeyControl::ReadKeys() {
  keyNames_.clear();
  keyCount_ = 0;
  int measured = 0;
  const engine::KeyRecord* keys = engine::KeyStates();
  const bool symbols = Host().KeySymbols();
  // The count is tested before each key, so the search stops after two matches, in key number
  // order. Further keys bound to the command are not shown.
  for (int key = 0; keys != nullptr && key < engine::kKeyCount && keyCount_ <= 1; ++key) {
    const char* binding = keys[key].binding;
    if (binding == nullptr || !EqualsNoCase(binding, command_)) {
      continue;
    }
    std::string name;
    if (!symbols) {
      const char* text = engine::KeyNumberToName(key);
      name = text != nullptr ? text : "";
      if (engine::KeyNameIsLocalised(key)) {
        // The plain name becomes part of the lookup, SPACE giving KEYS_SPACE, and stays in use
        // when the package has no such string.
        const char* reference = engine::FormatTemp("KEYS_%s", name.c_str());
        const char* localised = reference ? engine::GetPackageString(reference) : nullptr;
        if (localised != nullptr) {
          name = localised;
        }
      }
    } else {
      const char* text = engine::KeySymbol(key);
      name = text != nullptr ? text : "";
    }
    keyNames_.push_back(name);
    ++keyCount_;
    measured = static_cast<int>(static_cast<float>(measured) +
                                engine::StringWidth(name.c_str(), font_, 1.0f));
  }
  // The separator and the question marks must match those in DisplayText, or the width returned
  // here would not fit the text shown.
  if (keyCount_ == 2) {
    measured += Measure(" / ", font_);
  } else if (keyCount_ == 0) {
    measured = Measure("???", font_);
  }
  return measured;
}

std::string SetKeyControl::DisplayText() const {
  if (keyCount_ == 0 || keyNames_.empty()) {
    return "???";
  }
  std::string text = keyNames_[0];
  if (keyCount_ == 2 && keyNames_.size() == 2) {
    text += " / " + keyNames_[1];
  }
  return text;
}

void SetKeyControl::SizeToText() {
  const int labelWidth = Measure(label_, font_);
  int valueX = label_.empty() ? 0 : labelWidth + Measure(" ", font_);
  // A tab replaces the label's width as the start of the value. With a label of 40, a blank of 4
  // and keys of 30 the width is 74; with a tab at 100 it is 130.
  if (tab != 0) {
    valueX = TabInUnits();
  }
  // The width is stored in 16 bits, so it is capped at the largest value they hold rather than
  // wrapping to a negative one.
  place.width = static_cast<std::int16_t>(std::min(32767, valueX + Measure(DisplayText(), font_)));
  SizeChanged();
  ScaleToScreen();
}

void SetKeyControl::FinishParse() {
  SizeToText();
  Control::FinishParse();
}

void SetKeyControl::Update() {
  // KeysChanged in another binder asks for this redraw, which is how a key taken over there
  // disappears here.
  if (Host().RedrawRequested()) {
    ReadKeys();
  }
}

void SetKeyControl::Draw() {
  const std::string display = DisplayText();
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const engine::Colour valueColour =
      Waiting() ? colours.atint : (Highlighted() ? colours.atint : colours.ctint);
  DrawLabelAndValue(label_, Waiting() ? "..." : display, font_, valueColour);
  if (tab != 0) {
    SizeToText();
  }
  DrawBorder();
}

// Both sides must agree: once either the block or the host has let go, the next key is no longer
// taken as a binding.
bool SetKeyControl::Waiting() const {
  return Block().WaitsFor(*this) && Host().Captures(*this);
}

void SetKeyControl::StartWaiting() {
  Block().WaitForKey(*this);
  Host().Capture(*this);
}

void SetKeyControl::StopWaiting() {
  Block().EndWait(*this);
  Host().Release(*this);
}

void SetKeyControl::ClearKeys() {
  const engine::KeyRecord* keys = engine::KeyStates();
  // Unlike ReadKeys, this does not stop at two, so keys that were not shown are unbound too.
  for (int key = 0; keys != nullptr && key < engine::kKeyCount; ++key) {
    if (keys[key].binding != nullptr && EqualsNoCase(keys[key].binding, command_)) {
      engine::SetKeyBinding(key, nullptr);
    }
  }
  KeysChanged();
}

void SetKeyControl::ShowKeys() {
  ReadKeys();
  SizeToText();
}

void SetKeyControl::KeysChanged() {
  ShowKeys();
  // Other binders on the page may show a key that was rebound or cleared.
  Host().RequestRedraw();
}

void SetKeyControl::Bind(int key) {
  // The wait ends first, so a refused key also leaves the control idle.
  StopWaiting();
  const char* name = engine::KeyNumberToName(key);
  static constexpr int kLine = 64;
  // bind, two blanks, four quotes and the line feed round the two texts.
  const std::size_t needed =
      (name ? std::strlen(name) : 0) + command_.size() + std::strlen("bind  \"\"\"\"\n");
  // The fixed part of the line is 11 characters, so F1 with +attack needs 2 + 7 + 11 = 20. A total
  // of 64 is refused because the buffer also holds the terminating zero, which leaves 52 for the
  // two texts together.
  if (!Quotable(name) || !Quotable(command_.c_str()) || needed >= kLine) {
    Host().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
    // The keys may have changed while it waited.
    ShowKeys();
    return;
  }
  char line[kLine] = {};
  engine::FormatString(line, kLine, "bind \"%s\" \"%s\"\n", name, command_.c_str());
  engine::ExecuteCommandText(0, line);
  KeysChanged();
}

void SetKeyControl::KeyEvent(int key, bool released) {
  if (IsGrayed(flags.clickable)) {
    return;
  }
  if (!released) {
    // The wait is tested before the other keys, so Backspace or the mouse button pressed during it
    // is bound instead of clearing keys or starting a new wait.
    if (Waiting()) {
      // A held key (the Enter that started the wait, as it repeats) is no
      // new press: only one waits to be bound.
      if (key::Repeated(key)) {
        return;
      }
      Bind(key);
    } else if (noBind_) {
      Host().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
      return;
    } else if (key == key::kBackspace) {
      ClearKeys();
    } else if (key == key::kMouse1) {
      // A single key is kept and the new one joins it. With two already shown, all are cleared at
      // the click, before the new key is known.
      if (keyCount_ > 1) {
        ClearKeys();
      }
      StartWaiting();
      Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
    }
  }
  Control::KeyEvent(key, released);
}

}  // namespace menus
