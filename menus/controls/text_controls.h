// Text shown by a block as one control: a caption or a button ("text"), and a
// caption with a cvar's value ("ctext").
#pragma once

#include <cstdint>
#include <string>

#include "menus/pages/control.h"

namespace menus {

// Draws its text in the block's font, tint and style. With key actions it is
// a button: "atext" is then the text shown while it is hovered or focused,
// "regular" drops the style flags of the font. A typematic font types the
// text out (the printout sound plays as it starts).
class TextControl : public Control {
  friend struct TextWords;

 public:
  explicit TextControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  const std::string& Text() const { return text_; }
  bool Animating() const override;

 private:
  std::uint32_t font_ = 0;
  std::string text_;
  std::string hoverText_;
  // Seconds a character of a typematic font, of the font the text is in.
  float speed_ = 0.0f;
  float startTime_ = -1.0f;
};

// A label ("atext") and the cvar's text, or its integer with "integer";
// "invisible" keeps the room but shows only the label. The value is drawn in
// `ctint` at the tab stop, or after the label. Both take the drop shadow and
// the blink of the block's font (a value is never typed out: it changes).
// When the value changes it is measured again: a control sized by its text
// grows into the free room to its right, up to the next thing on its line (or
// the end of the line); a value longer than that room, or than a width the
// script gave, shows only the whole characters that fit.
class CTextControl : public Control {
  friend struct TextWords;

 public:
  explicit CTextControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void FinishParse() override;
  void Draw() override;

  std::string ValueText() const;
  // The part of the value drawn now.
  const std::string& ShownValue() const { return shown_; }

 private:
  void Fit(const std::string& value);
  // Pixels from the box's left edge to the next item of its line, or the
  // end of the line; at least the box's own width.
  int Room() const;
  int ValueX() const;

  int font_ = 0;
  std::uint32_t style_ = 0;
  std::string label_;
  bool invisible_ = false;
  bool integer_ = false;
  bool sizedByText_ = false;
  bool fitted_ = false;
  std::string fittedValue_;
  std::string shown_;
};

// Room in the flow of `width` by `height`, drawn as its back colour and
// border; with key actions it is an invisible hot spot.
class BlankControl : public Control {
 public:
  explicit BlankControl(ControlBlock& block) : Control(block, ControlKind::kBlank) {}
  bool Parse(ScriptReader& reader) override;
  void Draw() override;
};

// A rule ("hr"): a line of "line" pixels across its width (the rest of its
// line by default, up to a scroll bar), in its tint, in the middle of its
// height.
class LineControl : public Control {
  friend struct TextWords;

 public:
  explicit LineControl(ControlBlock& block);
  bool Parse(ScriptReader& reader) override;
  void Draw() override;

 private:
  int line_ = 1;
};

}  // namespace menus
