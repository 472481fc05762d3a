/*
 * Builds one control from script keywords, then works out its place, its look and its answers to
 * keys. A word found in the common table has its values read first and is then passed to a handler
 * that writes into the control's records. Sizes are kept twice: `place` holds what the script
 * asked for, and `screen` the pixels that ScaleToScreen and PlaceAtCursor derive. Key handling and
 * colours both go through IsGrayed, and drawing goes through ScreenPosition. Page factors,
 * scrolling, frame and focus are asked of the block, held by pointer, which must outlive these
 * calls.
 */
#include "menus/pages/control.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "menus/core/engine.h"
#include "menus/core/keyword_table.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_number.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/block_checks.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/defines.h"
#include "menus/pages/styled_text.h"

namespace menus {

namespace {

// Saturates instead of wrapping: 40000 becomes 32767.
std::int16_t ToInt16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

std::int16_t Truncated(float value) {
  // NaN and infinity give 0. Other values are clamped while still a float, as converting one out
  // of range to an integer is undefined; the fraction is then dropped, so -2.7 gives -2.
  if (!std::isfinite(value)) {
    return 0;
  }
  return ToInt16(static_cast<long>(std::clamp(value, -32768.0f, 32767.0f)));
}

// A plain decimal conversion, without defines.
float Atof(const std::string& text) {
  return FloatLiteral(text);
}

std::string CvarString64(const std::string& name) {
  // The result has at most 63 characters, and the last byte is set to zero again whatever the
  // engine wrote. The text conditions of the "if" words therefore compare no more than that.
  char buffer[64] = {};
  engine::CvarString(name.c_str(), buffer, static_cast<int>(sizeof buffer));
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

// Bit `bit` of `value`, the bit number taken modulo 32.
bool Bit(int value, int bit) {
  // The second remainder brings negative numbers into 0 to 31, since shifting by a negative count
  // is undefined: bit 33 becomes 1 and bit -1 becomes 31.
  const int n = ((bit % 32) + 32) % 32;
  return ((static_cast<unsigned>(value) >> n) & 1u) != 0;
}

// The comparisons of the "if" and "grayif" words.
bool Compares(GrayKind kind, float v, float value) {
  switch (kind) {
    case kGrayLt:
      return v < value;
    case kGrayGt:
      return v > value;
    case kGrayLe:
      return v <= value;
    case kGrayGe:
      return v >= value;
    case kGrayNe:
      return v != value;
    // kGrayEq lands here, as does any kind without a case of its own.
    default:
      return v == value;
  }
}

}  // namespace

Control::Control(ControlBlock& block, ControlKind k)
    : kind(static_cast<std::uint8_t>(k)),
      align(static_cast<std::uint8_t>(block.FlowAlign())),
      block_(&block) {
  // The control takes its own copy of the block's border, so a later "border" or "noborder"
  // changes this control alone. SizeChanged then records the room the border needs.
  if (const Border* fromBlock = block.DefaultBorder(); fromBlock != nullptr) {
    border = *fromBlock;
    SizeChanged();
  }
}

Control::~Control() {
  border.reset();
  tip.items.clear();
  tip.lines.clear();
  greyIf.text.clear();
}

ControlHost& Control::Host() const {
  return block_->Host();
}

void Control::PlaceAtCursor() {
  // A control without a box keeps the `screen` position it had.
  if (box >= 0) {
    const LayoutRect r = block_->PlacedBox(box);
    screen.x = ToInt16(r.x);
    screen.y = ToInt16(r.y);
    if (place.restOfLine) {
      // The layout chose the width; later size changes start from it.
      screen.width = ToInt16(r.width);
      // Reverses ScaleToScreen: the border comes off both sides, then the scale is divided out.
      // With 300 pixels, a border of 2 pixels and a scale of 2 the width becomes 148, which scales
      // back to 300. A border wider than the line gives 0, and a scale that is not positive counts
      // as 1.
      const float scale = PixelScaleX();
      place.width =
          ToInt16(std::lround(static_cast<float>(std::max(0, r.width - 2 * BorderPixels())) /
                              (scale > 0.0f ? scale : 1.0f)));
    }
  }
}

std::string Control::CvarText() const {
  // No cvar, a null string and an empty string all give the same empty text.
  const engine::CvarRecord* cvar = cvarLink.cvar;
  return cvar != nullptr && cvar->string != nullptr ? std::string(cvar->string) : std::string();
}
float Control::CvarValue() const {
  return cvarLink.cvar != nullptr ? cvarLink.cvar->value : 0.0f;
}
int Control::CvarIntegerValue() const {
  return cvarLink.cvar != nullptr ? cvarLink.cvar->integer : 0;
}
void Control::SetCvarText(const std::string& text) {
  // The change goes through the engine by the cvar's name and is not written into the record.
  // Without a cvar nothing happens.
  if (cvarLink.cvar != nullptr) {
    engine::CvarSet(cvarLink.cvar->name, text.c_str());
  }
}
void Control::SetCvarValue(float value) {
  if (cvarLink.cvar != nullptr) {
    engine::CvarSetValue(cvarLink.cvar->name, value);
  }
}

void Control::SizeChanged() {
  // Kept in script units. ScaleToScreen and WidthGain read this number and not the border itself.
  place.borderRoom = border ? border->thickness : 0;
}

void Control::ScaleToScreen() {
  const int thickness = BorderPixels(place.borderRoom);
  // Rounds to the nearest pixel, then adds the border on both sides. A width of 100 at a scale of
  // 1.5 with a border of 1 gives 150 plus twice 2, so 154.
  screen.width =
      ToInt16(static_cast<long>(std::floor(place.width * PixelScaleX() + 0.5f)) + 2L * thickness);
  screen.height =
      ToInt16(static_cast<long>(std::floor(place.height * PixelScaleY() + 0.5f)) + 2L * thickness);
  // Offsets take the page's factor alone, because the control's own scale was multiplied in when
  // the keyword was read.
  const float fx = PageFactorX();
  const float fy = PageFactorY();
  screen.xoff = Truncated(place.xoff * fx);
  screen.yoff = Truncated(place.yoff * fy);
  screen.boltx = Truncated(place.boltx * fx);
  screen.bolty = Truncated(place.bolty * fy);
  // An offset on either axis turns the alignment off for both. The test is on whole pixels, so an
  // offset that truncates to 0 counts as none.
  if (flags.overlay && screen.xoff == 0 && screen.yoff == 0) {
    // An overlay without offsets stands on its point by its alignment.
    if (align == 1) {
      // The minus applies before the shift, and shifting a negative number rounds down: a width of
      // 101 gives -51.
      screen.xoff = ToInt16(-screen.width >> 1);
      screen.yoff = ToInt16(-screen.height >> 1);
    } else if (align == 3) {
      screen.xoff = ToInt16(-screen.width);
      screen.yoff = ToInt16(-screen.height);
    }
  }
}

// Tells how many pixels rounding added to the exact width; the result is negative when rounding
// took some away. An exact 49.5 becomes 50 and gains 0.5. A border of 1 at a page factor of 1.5 is
// drawn 2 thick and gains 0.5 on each side, so the total is 1.5.
float Control::WidthGain() const {
  const float exact = place.width * PixelScaleX();
  // Written as a negated comparison so that NaN is turned away too, before the conversion to an
  // integer.
  if (!(std::abs(exact) < 32768.0f)) {
    return 0.0f;
  }
  const long rounded = static_cast<long>(std::floor(exact + 0.5f));
  const int thickness = BorderPixels(place.borderRoom);
  if (screen.width != rounded + 2L * thickness) {
    return 0.0f;  // clamped, not rounded
  }
  // A border follows the height and is at least a pixel: its rounding and
  // that minimum count as gained too.
  return static_cast<float>(rounded) - exact +
         2.0f * (static_cast<float>(thickness) - place.borderRoom * PageFactorY());
}

float Control::PageFactorX() const {
  return place.inPixels || place.noscale ? 1.0f : block_->PageScaleX();
}
float Control::PageFactorY() const {
  return place.inPixels || place.noscale ? 1.0f : block_->PageScaleY();
}

float Control::PixelScaleX() const {
  return place.scalex * PageFactorX();
}
float Control::PixelScaleY() const {
  return place.scaley * PageFactorY();
}

// Rounds to the nearest pixel. Unlike PageFactorX this looks at `noscale` alone, so a control with
// `inPixels` still gets the page's factor here.
int Control::PagePxX(float v) const {
  return static_cast<int>(std::lround(v * (place.noscale ? 1.0f : block_->PageScaleX())));
}
int Control::PagePxY(float v) const {
  return static_cast<int>(std::lround(v * (place.noscale ? 1.0f : block_->PageScaleY())));
}

// Text drawn smaller than the box's vertical scale is moved down by half the difference in height,
// which centres it where the full-size text would stand. Heights of 24 and 16 give a drop of 4.
// Text at full scale or larger is not moved.
int Control::TextDrop(int font) const {
  const float s = TextScale();
  const float full = PixelScaleY();
  if (!(s < full)) {
    return 0;
  }
  return static_cast<int>((engine::FontHeight(font, full) - engine::FontHeight(font, s)) / 2.0f);
}

int Control::BorderPixels() const {
  return border ? BorderPixels(border->thickness) : 0;
}

int Control::BorderPixels(int thickness) const {
  if (thickness == 0) {
    return 0;
  }
  // The vertical factor serves all four sides, so they come out equally thick. A border other than
  // 0 stays at least a pixel: 1 at a factor of 0.25 would otherwise round to nothing.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(thickness) * PageFactorY())));
}

// Applies the control's factors to the offsets read so far; an offset read later takes them in its
// own handler. Each call multiplies again, so it is not to be repeated without cause.
void Control::Rescale() {
  SizeChanged();
  place.xoff *= place.scalex;
  place.yoff *= place.scaley;
}

// The codes are 1 for center, 2 for left and 3 for right. A wrong word is reported, falls back to
// left and marks the control's parsing as ended.
void Control::AlignFromWord(ScriptReader& reader, const std::string& word) {
  if (EqualsNoCase(word, "left")) {
    align = 2;
  } else if (EqualsNoCase(word, "right")) {
    align = 3;
  } else if (EqualsNoCase(word, "center")) {
    align = 1;
  } else {
    reader.ReportError(true, "Invalid align parameter");
    align = 2;
    ended_ = true;
  }
}

// ReadArgs returns true when the values ran out, so the result is turned round: true here means
// all `count` values are in Arg(0) onwards.
bool Control::ReadValues(ScriptReader& reader, int count) {
  ended_ = reader.ReadArgs(count);
  // The reader is silent when the bracket comes first; the keyword still
  // went without its values.
  if (ended_ && count > 0 && (reader.Arg(0) == ">" || reader.Arg(0) == "<")) {
    reader.ReportNotEnough(count);
  }
  return !ended_;
}

const std::string& Control::Value(ScriptReader& reader, int index) const {
  return reader.Arg(index);
}

// Goes through the block, so a script may give a defined name where a number is expected.
int Control::IntValue(const std::string& text) const {
  return block_->LookUpConstInteger(text);
}
float Control::FloatValue(const std::string& text) const {
  const float v = block_->LookUpConstFloat(text);
  // NaN and infinity become 0, which keeps them out of the size arithmetic.
  return std::isfinite(v) ? v : 0.0f;
}
engine::Colour Control::ColourValue(const std::string& text) const {
  return block_->LookUpTint(text);
}

bool Control::Parse(ScriptReader& reader) {
  // Copied, because the keyword's values are read into the same slots, starting at Arg(0).
  const std::string word = reader.Arg(0);
  return CommonKeyword(reader, word);
}

// The common keywords' handlers; the table reads their values first.
struct CommonWords {
  using C = Control;
  using R = ScriptReader;

  // A keyword without values that sets a flag of one of the control's records.
  template <auto Record, auto Field>
  static void Flag(C& c, R& /*r*/) {
    (c.*Record).*Field = true;
  }

  static void Key(C& c, R& r) {
    // A refused command leaves the control without this action and does not make it active. The
    // key check further down only warns: the action is added even when another control has the
    // key.
    if (r.RefusedCommandText(r.Arg(1))) {
      return;
    }
    CheckCommandFiles(r, r.Arg(1));
    const int key = ScriptKeyNumber(r, r.Arg(0));
    CheckControlKey(r, *c.block_, c, key, r.Arg(0));
    c.keyActions.Add({key, nullptr, r.Arg(1), {}});
    c.flags.active = true;
  }
  static void CKey(C& c, R& r) {
    if (r.RefusedCommandText(r.Arg(2)) || r.RefusedCommandText(r.Arg(3))) {
      return;
    }
    // Created as "0" when missing, which selects the first command; KeyEvent takes the second once
    // the value is not 0.
    engine::CvarRecord* sw = engine::CvarGet(r.Arg(1).c_str(), "0", 0);
    CheckCommandFiles(r, r.Arg(2));
    CheckCommandFiles(r, r.Arg(3));
    const int key = ScriptKeyNumber(r, r.Arg(0));
    CheckControlKey(r, *c.block_, c, key, r.Arg(0));
    c.keyActions.Add({key, sw, r.Arg(2), r.Arg(3)});
    c.flags.active = true;
  }
  static void IKey(C& c, R& r) {
    if (r.RefusedCommandText(r.Arg(1))) {
      return;
    }
    const std::string binding = r.Arg(0);
    const std::string command = r.Arg(1);
    // Walks all keys bound to the command, starting each search one past the last find. Only a
    // higher number continues the loop, so it ends even if the search were to come back to an
    // earlier key. The keys are those bound while the script is read; a later rebinding does not
    // change them.
    int key = engine::FindKeyForCommand(0, binding.c_str());
    while (key > 0 && key < engine::kKeyCount) {
      c.keyActions.Add({key, nullptr, command, {}});
      c.flags.active = true;
      const int nextKey = engine::FindKeyForCommand(key + 1, binding.c_str());
      key = nextKey > key ? nextKey : 0;
    }
  }
  // Sets the hover colour as well, so an "atint" has to come after "tint" to keep its own.
  static void Tint(C& c, R& r) { c.colours.tint = c.colours.atint = c.ColourValue(r.Arg(0)); }
  template <engine::Colour ControlColours::*Field>
  static void OtherTint(C& c, R& r) {
    c.colours.*Field = c.ColourValue(r.Arg(0));
  }
  static void DTint(C& c, R& r) {
    c.colours.dtint = c.ColourValue(r.Arg(0));
    // Tells TextColour to use this colour as it is instead of a dimmed `tint`.
    c.colours.greyTint = true;
  }
  static void NoScale(C& c, R& /*r*/) {
    c.place.noscale = true;
    c.SizeChanged();
  }
  static void BorderWord(C& c, R& r) {
    Border b;
    // Limited to 0 to 256 before it is narrowed to 16 unsigned bits, where a negative number would
    // turn into a huge one.
    b.thickness = static_cast<std::uint16_t>(std::clamp(c.IntValue(r.Arg(0)), 0, 256));
    b.second = c.IntValue(r.Arg(1));
    b.colour = c.ColourValue(r.Arg(2));
    c.border = b;
    c.SizeChanged();
  }
  template <std::int16_t ControlBox::*Field>
  static void Size(C& c, R& r) {
    // A negative size counts as 0, so a negative width also asks for the rest of the line, which
    // PlaceAtCursor fills in later.
    c.place.*Field = ToInt16(std::max(0, c.IntValue(r.Arg(0))));
    if constexpr (Field == &ControlBox::width) {
      c.place.restOfLine = c.place.width == 0;
    }
    c.SizeChanged();
  }
  template <bool Next>
  static void OpenPage(C& c, R& /*r*/) {
    c.keyActions.Add({engine::KeyNameToNumber("mouse1"),
                      nullptr,
                      Next ? "menu $menu_next" : "menu $menu_prev",
                      {}});
    c.flags.active = true;
  }
  static void Cvar(C& c, R& r) { c.cvarLink.cvar = engine::CvarGet(r.Arg(0).c_str(), "", 0); }
  static void CvarAlpha(C& c, R& r) {
    // The default of "1" leaves the control at full strength until something lowers the cvar.
    c.cvarLink.alpha = engine::CvarGet(r.Arg(0).c_str(), "1", 0);
  }
  static void Inc(C& c, R& r) {
    c.cvarLink.inc = c.FloatValue(r.Arg(0));
    c.flags.active = true;
  }
  // Takes a plain number only, while "inc" also accepts a defined name.
  static void Mod(C& c, R& r) { c.cvarLink.mod = Atof(r.Arg(0)); }
  static void Tip(C& c, R& r) {
    c.WrapTip(r.Arg(0), c.tip.lines);
    c.flags.active = true;
  }
  static void ItemTip(C& c, R& r) {
    // More items than any list shows are refused rather than allocated.
    const int index = c.IntValue(r.Arg(0));
    if (index >= 0 && index < 1024) {
      // The list grows to the index and leaves empty entries before it: "itip 5" given first makes
      // six entries, of which 0 to 4 have no lines.
      if (c.tip.items.size() < static_cast<std::size_t>(index) + 1) {
        c.tip.items.resize(static_cast<std::size_t>(index) + 1);
      }
      c.WrapTip(r.Arg(1), c.tip.items[static_cast<std::size_t>(index)]);
      c.flags.active = true;
    }
  }
  // In the control's own factors as they are now; the page's come at layout.
  template <float ControlBox::*Field, bool Across>
  static void Offset(C& c, R& r) {
    const float v = static_cast<float>(c.IntValue(r.Arg(0)));
    c.place.*Field = v * (Across ? c.place.scalex : c.place.scaley);
  }
  static void Tab(C& c, R& /*r*/) { c.tab = ToInt16(c.block_->NextTabStop()); }
  static void NoBorder(C& c, R& r) {
    if (!c.border) {
      r.ReportError(false, "warning: 'noborder' has no effect: the control has no border");
    }
    c.border.reset();
  }
  static void Align(C& c, R& r) { c.AlignFromWord(r, r.Arg(0)); }
  template <bool Across, bool Down>
  static void Scale(C& c, R& r) {
    // A factor that is not positive would turn the control inside out.
    const float f = c.FloatValue(r.Arg(0));
    if (f > 0.0f && f < 1000.0f) {
      if (Across) {
        c.place.scalex *= f;
      }
      if (Down) {
        c.place.scaley *= f;
      }
      c.SizeChanged();
    }
  }
  static void Overlay(C& c, R& r) {
    Control* last = c.block_->LastControl();
    int depth = 0;
    // Counts the controls already stacked below, the last one included.
    for (const Control* o = last; o != nullptr; o = o->overlayControl) {
      ++depth;
    }
    if (depth >= Control::kMaxOverlayDepth) {
      // Every draw walks the stack of overlays under a control.
      r.ReportError(false, "Overlays stacked too deep (at most %d)", Control::kMaxOverlayDepth);
    } else if (last != nullptr) {
      // Stacks on the control before it, which may be an overlay itself. This is a plain pointer,
      // so that control must live as long as it is used. Its factors are multiplied in before
      // Rescale, which needs the combined ones for the offsets.
      c.overlayControl = last;
      c.flags.overlay = true;
      c.place.scalex *= c.overlayControl->place.scalex;
      c.place.scaley *= c.overlayControl->place.scaley;
      c.Rescale();
    } else {
      r.ReportError(false, "warning: 'overlay' has no effect: no control before it to sit on");
    }
  }
  static void BackOverlay(C& c, R& r) {
    if (c.block_->HasBackdrop()) {
      c.flags.backOverlay = true;
      c.flags.overlay = true;
      // The screen's factors are the page's, which every control has.
      c.Rescale();
    } else {
      r.ReportError(false, "warning: 'backoverlay' has no effect: the block has no backdrop yet");
    }
  }
  static void Link(C& c, R& r) {
    if (c.cvarLink.link != nullptr) {
      r.ReportError(false, "warning: a second 'link' has no effect");
      return;
    }
    // Only the first link is kept; the block is told to watch it once the engine has given a
    // record.
    c.cvarLink.link = engine::CvarGet(r.Arg(0).c_str(), "", 0);
    if (c.cvarLink.link != nullptr) {
      c.block_->WatchLink(*c.cvarLink.link);
    }
  }

  // The creation conditions: the last one decides.
  template <GrayKind Kind>
  static void If(C& c, R& r) {
    c.flags.valid = Holds<Kind>(c, r);
  }
  template <GrayKind Kind>
  static bool Holds(C& c, R& r) {
    if constexpr (Kind == kGraySame || Kind == kGrayNotSame) {
      const bool same = EqualsNoCase(CvarString64(r.Arg(0)), r.Arg(1));
      return Kind == kGraySame ? same : !same;
    } else if constexpr (Kind == kGrayBlank || Kind == kGrayNotBlank) {
      const bool blank = CvarString64(r.Arg(0)).empty();
      return Kind == kGrayBlank ? blank : !blank;
    } else if constexpr (Kind == kGraySet || Kind == kGrayClr) {
      const bool set = Bit(engine::CvarInteger(r.Arg(0).c_str()), c.IntValue(r.Arg(1)));
      return Kind == kGraySet ? set : !set;
    } else {
      // The cvar is read as an integer although the script's value may have a fraction. IsGrayed
      // compares the cvar's float value instead, so the two families of words can differ on the
      // same numbers.
      const float v = static_cast<float>(engine::CvarInteger(r.Arg(0).c_str()));
      return Compares(Kind, v, c.FloatValue(r.Arg(1)));
    }
  }
  template <GrayKind Kind>
  static void GrayIf(C& c, R& r) {
    // A control has one grey condition, so a later "grayif" word replaces an earlier one. It is
    // only stored here; IsGrayed tests it anew on each call, while the "if" words decide once.
    c.greyIf.kind = Kind;
    c.greyIf.cvar = engine::CvarGet(r.Arg(0).c_str(), "", 0);
    if constexpr (Kind == kGraySame || Kind == kGrayNotSame) {
      c.greyIf.text = r.Arg(1);
    } else if constexpr (Kind == kGrayBlank || Kind == kGrayNotBlank) {
      c.greyIf.text.clear();
    } else {
      c.greyIf.value = Atof(r.Arg(1));
    }
  }
  static void Name(C& c, R& r) { c.controlName = r.Arg(0); }
  static void Change(C& c, R& r) {
    // Item pictures keep inventory class bits here: the wide range.
    c.cvarLink.change = ClampScriptBits(std::strtod(r.Arg(0).c_str(), nullptr));
  }
};

namespace {

using CommonHandler = void (*)(Control&, ScriptReader&);
using K = ArgKind;
using W = CommonWords;

// Each row gives the word, the kinds of its values, the handler and a help text. The number of
// values read before the handler runs comes from the row, so it must cover every Arg the handler
// uses. The array size has to follow the rows: too small does not compile, and too large leaves
// blank rows at the end.
constexpr std::array<KeywordRow<CommonHandler>, 62> kCommon{{
    {"key", Args(K::kName, K::kText), W::Key, "runs the command when the key is pressed on it"},
    {"ckey", Args(K::kName, K::kCvar, K::kText, K::kText), W::CKey,
     "the first command while the cvar is 0, else the second"},
    {"ikey", Args(K::kText, K::kText), W::IKey, "key for every key bound to a command"},
    {"tint", Args(K::kTint), W::Tint, "the main colour, and the hover colour too"},
    {"atint", Args(K::kTint), W::OtherTint<&ControlColours::atint>,
     "the colour while hovered or focused"},
    {"btint", Args(K::kTint), W::OtherTint<&ControlColours::btint>, "the back colour"},
    {"ctint", Args(K::kTint), W::OtherTint<&ControlColours::ctint>, "a fourth colour"},
    {"dtint", Args(K::kTint), W::DTint, "the colour of its text while greyed"},
    {"noshade", Args(), W::Flag<&Control::flags, &ControlFlags::noshade>,
     "no drop shadow for its text"},
    {"noscale", Args(), W::NoScale, "keeps its size and offsets in screen pixels"},
    {"border", Args(K::kConstant, K::kConstant, K::kTint), W::BorderWord,
     "a border round the box, with a second value other than 0 only while hovered"},
    {"width", Args(K::kConstant), W::Size<&ControlBox::width>,
     "the width (0: the rest of the line)"},
    {"height", Args(K::kConstant), W::Size<&ControlBox::height>, "the height"},
    {"next", Args(), W::OpenPage<true>, "a click opens the page menu_next names"},
    {"prev", Args(), W::OpenPage<false>, "a click opens the page menu_prev names"},
    {"cvar", Args(K::kCvar), W::Cvar, "the cvar it shows or sets"},
    {"cvaralpha", Args(K::kCvar), W::CvarAlpha, "a cvar whose value fades it"},
    {"inc", Args(K::kConstant), W::Inc, "a click adds the number to the cvar"},
    {"mod", Args(K::kNumber), W::Mod, "and wraps it round at this number"},
    {"archive", Args(), W::Flag<&Control::cvarLink, &CvarLink::archive>,
     "the cvar is saved with the settings"},
    {"tip", Args(K::kText), W::Tip, "the tip shown while it is hovered"},
    {"itip", Args(K::kConstant, K::kText), W::ItemTip, "the tip of one item of a list"},
    {"xoff", Args(K::kConstant), W::Offset<&ControlBox::xoff, true>, "moves it right"},
    {"yoff", Args(K::kConstant), W::Offset<&ControlBox::yoff, false>, "moves it down"},
    {"boltx", Args(K::kConstant), W::Offset<&ControlBox::boltx, true>,
     "how far right an overlay on it sits"},
    {"bolty", Args(K::kConstant), W::Offset<&ControlBox::bolty, false>,
     "how far down an overlay on it sits"},
    {"tab", Args(), W::Tab, "moves it to the block's next tab stop"},
    {"noborder", Args(), W::NoBorder, "no border"},
    {"align", Args(K::kName), W::Align, "left, right or center: its text in its box"},
    {"scale", Args(K::kConstant), W::Scale<true, true>, "scales width and height"},
    {"scalex", Args(K::kConstant), W::Scale<true, false>, "scales the width"},
    {"scaley", Args(K::kConstant), W::Scale<false, true>, "scales the height"},
    {"overlay", Args(), W::Overlay, "sits over the control before it"},
    {"backoverlay", Args(), W::BackOverlay, "sits over the block's backdrop"},
    {"link", Args(K::kCvar), W::Link, "the block is built again when the cvar changes"},
    {"iflt", Args(K::kCvar, K::kConstant), W::If<kGrayLt>, "made only when the cvar is less"},
    {"ifgt", Args(K::kCvar, K::kConstant), W::If<kGrayGt>, "made only when the cvar is greater"},
    {"ifle", Args(K::kCvar, K::kConstant), W::If<kGrayLe>, "made only when the cvar is at most"},
    {"ifge", Args(K::kCvar, K::kConstant), W::If<kGrayGe>, "made only when the cvar is at least"},
    {"ifne", Args(K::kCvar, K::kConstant), W::If<kGrayNe>, "made only when the cvar is not equal"},
    {"ifeq", Args(K::kCvar, K::kConstant), W::If<kGrayEq>, "made only when the cvar is equal"},
    {"ifsame", Args(K::kCvar, K::kText), W::If<kGraySame>, "made only when the text is the same"},
    {"ifnotsame", Args(K::kCvar, K::kText), W::If<kGrayNotSame>,
     "made only when the text is not the same"},
    {"ifblank", Args(K::kCvar), W::If<kGrayBlank>, "made only when the text is empty"},
    {"ifnotblank", Args(K::kCvar), W::If<kGrayNotBlank>, "made only when the text is not empty"},
    {"ifset", Args(K::kCvar, K::kConstant), W::If<kGraySet>, "made only when the bit is 1"},
    {"ifclr", Args(K::kCvar, K::kConstant), W::If<kGrayClr>, "made only when the bit is 0"},
    {"grayiflt", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayLt>, "greyed while less"},
    {"grayifgt", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayGt>, "greyed while greater"},
    {"grayifle", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayLe>, "greyed while at most"},
    {"grayifge", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayGe>, "greyed while at least"},
    {"grayifne", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayNe>, "greyed while not equal"},
    {"grayifeq", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayEq>, "greyed while equal"},
    {"grayifset", Args(K::kCvar, K::kNumber), W::GrayIf<kGraySet>, "greyed while the bit is 1"},
    {"grayifclr", Args(K::kCvar, K::kNumber), W::GrayIf<kGrayClr>, "greyed while the bit is 0"},
    {"grayifsame", Args(K::kCvar, K::kText), W::GrayIf<kGraySame>, "greyed while the same"},
    {"grayifnotsame", Args(K::kCvar, K::kText), W::GrayIf<kGrayNotSame>,
     "greyed while not the same"},
    {"grayifblank", Args(K::kCvar), W::GrayIf<kGrayBlank>, "greyed while empty"},
    {"grayifnotblank", Args(K::kCvar), W::GrayIf<kGrayNotBlank>, "greyed while not empty"},
    {"name", Args(K::kName), W::Name, "what the console command select finds it by"},
    {"clickable", Args(), W::Flag<&Control::flags, &ControlFlags::clickable>,
     "keys still work while greyed"},
    {"change", Args(K::kNumber), W::Change, "a value the control uses for itself"},
}};
static_assert(WellFormed(kCommon));

}  // namespace

constexpr KeywordTableView kCommonKeywords = ViewOf<kCommon>("common");

void Control::ReportUnknownWord(ScriptReader& reader, engine::Format unknown,
                                const std::string& word, const std::string& suggestion) {
  // `unknown` must be a format that takes exactly one string. A long word is cut to fit the
  // buffer.
  char message[256];
  std::snprintf(message, sizeof message, unknown.text, word.c_str());
  reader.ReportMessage(true, message, suggestion.empty() ? nullptr : suggestion.c_str());
}

// False means the word is not a common one, and nothing has been read. A known word whose values
// are missing still returns true: its handler is skipped, and ReadValues has set `ended_`.
bool Control::CommonKeyword(ScriptReader& reader, const std::string& word) {
  const auto* row = FindKeyword<CommonHandler>(kCommon, word);
  if (row == nullptr) {
    return false;
  }
  if (TakeValues(reader, row->args)) {
    row->handler(*this, reader);
  }
  return true;
}

bool Control::TakeValues(ScriptReader& reader, const KeywordArgs& args) {
  // A word without values leaves the reader and `ended_` untouched.
  return args.count == 0 || ReadValues(reader, args.count);
}

bool Control::IsGrayed(bool ignoreConditions) const {
  // A cvar that the engine or the server holds fixed greys the control from the moment a
  // connection starts. This comes before `ignoreConditions` is looked at, so "clickable" does not
  // lift it.
  if (const engine::CvarRecord* cvar = cvarLink.cvar;
      cvar != nullptr &&
      (cvar->flags & (engine::kCvarFixedByEngine | engine::kCvarFixedByServer)) != 0 &&
      engine::ConnectionState() >= engine::connection::kConnecting) {
    return true;
  }
  if (greyIf.kind == kGrayNever) {
    return false;
  }
  if (greyIf.kind == kGrayAlways) {
    return true;
  }
  // `ignoreConditions` skips the cvar conditions only; kGrayAlways has already returned.
  if (greyIf.cvar == nullptr || ignoreConditions) {
    return false;
  }
  const float v = greyIf.cvar->value;
  const std::string t = greyIf.cvar->string != nullptr ? greyIf.cvar->string : "";
  switch (greyIf.kind) {
    case kGrayLt:
    case kGrayGt:
    case kGrayLe:
    case kGrayGe:
    case kGrayNe:
    case kGrayEq:
      return Compares(static_cast<GrayKind>(greyIf.kind), v, greyIf.value);
    case kGraySet:
      // Both numbers lose their fraction first. A value of 5 has bits 0 and 2 set, so kGraySet
      // with 2 greys the control and with 1 does not.
      return Bit(static_cast<int>(v), static_cast<int>(greyIf.value));
    case kGrayClr:
      return !Bit(static_cast<int>(v), static_cast<int>(greyIf.value));
    case kGraySame:
      return EqualsNoCase(t, greyIf.text);
    case kGrayNotSame:
      return !EqualsNoCase(t, greyIf.text);
    case kGrayBlank:
      return t.empty();
    case kGrayNotBlank:
      return !t.empty();
    default:
      return false;
  }
}

void Control::RunCommand(const std::string& command) const {
  if (!command.empty()) {
    // The newline ends the command, keeping it apart from whatever is queued after it.
    Host().QueueCommand(command + "\n");
  }
}

void Control::KeyEvent(int key, bool released) {
  // `clickable` is passed as `ignoreConditions`, so such a control keeps its keys while a cvar
  // condition greys it.
  if (released || IsGrayed(flags.clickable)) {
    return;
  }
  // Does not stop at the first match: every action for this key runs, in the order of the list,
  // and an action with key 0 answers to any key.
  for (const KeyAction& action : keyActions) {
    if (action.key != key && action.key != 0) {
      continue;
    }
    Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
    const bool alt = action.cvar != nullptr && action.cvar->value != 0.0f;
    RunCommand(alt ? action.altCommand : action.command);
  }
}

void Control::Step(int code) {
  // An increment of 0 means the script gave none, so the cvar is left alone.
  if (code != key::kMouse1 || IsGrayed(flags.clickable) || cvarLink.inc == 0.0f) {
    return;
  }
  SetCvarValue(cvarLink.Stepped(CvarValue()));
}

void Control::FinishParse() {
  // Done after all words are read, so "archive" may stand before or after "cvar". Asking for the
  // cvar again is what passes the archive flag to the engine.
  if (cvarLink.archive && cvarLink.cvar != nullptr) {
    engine::CvarGet(cvarLink.cvar->name, "", engine::kCvarArchive);
  }
}

bool Control::Layout(ScriptReader* /*reader*/) {
  if (border) {
    // Stores the box without scrolling or offsets; DrawBorder asks ScreenPosition for the place it
    // draws at.
    const FrameBox frame = block_->FrameOnScreen();
    border->x = frame.x + screen.x;
    border->y = frame.y + screen.y;
    border->width = screen.width;
    border->height = screen.height;
  }
  return true;
}

void Control::ScreenPosition(int& sx, int& sy) const {
  if (overlayControl != nullptr) {
    // On the point the control under it gives ("boltx", "bolty"), down a
    // stack of overlays without recursion.
    int dx = 0;
    int dy = 0;
    // Adds up the offsets on the way down to the control that stands on no other. That one is
    // asked once and takes the path below. With it at 100, a `boltx` of 10 and an offset of 3 put
    // the overlay at 113.
    const Control* at = this;
    for (; at->overlayControl != nullptr; at = at->overlayControl) {
      dx += at->overlayControl->screen.boltx + at->screen.xoff;
      dy += at->overlayControl->screen.bolty + at->screen.yoff;
    }
    at->ScreenPosition(sx, sy);
    sx += dx;
    sy += dy;
    return;
  }
  const FrameBox frame = block_->FrameOnScreen();
  sx = frame.x + screen.xoff;
  sy = frame.y + screen.yoff;
  // A back overlay stays at its offsets from the frame's corner: neither its place in the layout
  // nor scrolling moves it.
  if (!flags.backOverlay) {
    sx += screen.x - block_->ScrollOffsetX();
    sy += screen.y - block_->ScrollOffset();
  }
}

bool Control::IsInView() const {
  // Overlays count as in view even when the control under them does not, and without overflow
  // nothing can be scrolled away.
  if (flags.overlay || !block_->Overflows()) {
    return true;
  }
  const FrameBox frame = block_->FrameOnScreen();
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int top = frame.y;
  const int left = frame.x;
  // Sideways a control may be wider than the frame: it is in view while it
  // shows at all, and is clipped.
  return sy >= top && sy + screen.height <= top + frame.height && sx + screen.width > left &&
         sx < left + frame.width;
}

bool Control::Contains(int px, int py) const {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  // The right and bottom edges are left out, so two controls side by side do not both hold the
  // pixel where they meet.
  return px >= sx && py >= sy && px < sx + screen.width && py < sy + screen.height;
}

bool Control::Highlighted() const {
  // A cursor at rest moves no focus, but still lights what it is over.
  return block_->IsFocused(*this) || block_->IsHovered(*this);
}

bool Control::UsesArrow(int k) const {
  return keyActions.Has(k);
}

void Control::WrapTip(const std::string& text, std::vector<std::string>& lines) const {
  lines.clear();
  // Half the screen, measured as the page draws its tips: a tip then fits
  // above or below its control as well as beside it.
  const int maxWidth = block_->ScreenWidth() / 2;
  const float scale = std::min(block_->PageScaleX(), block_->PageScaleY());
  const int font = block_->Font().Handle();
  const auto measure = [font, scale](const std::string& s) {
    return static_cast<int>(engine::StringWidth(s.c_str(), font, scale));
  };
  const int space = measure(" ");
  ScriptReader words;
  // The tip is split by the script reader, so its rules decide what a word is.
  words.OpenScriptText(text, block_->WordPerCharacter());
  std::string line;
  int lineWidth = 0;
  while (words.HasMore()) {
    if (words.ReadArgs(1) || words.Arg(0).empty()) {
      continue;
    }
    const std::string& word = words.Arg(0);
    const int w = measure(word);
    const int gap = line.empty() ? 0 : space;
    // The line must stay below the limit: with 320 allowed, a line of 300, a gap of 5 and a word
    // of 15 make exactly 320 and start a new line. A word too wide by itself is not split but gets
    // its own line.
    if (lineWidth + gap + w < maxWidth) {
      if (!line.empty()) {
        line += ' ';
      }
      line += word;
      lineWidth += gap + w;
    } else {
      if (!line.empty()) {
        lines.push_back(line);
      }
      line = word;
      lineWidth = w;
    }
    // Caps a line at 2047 bytes, whatever its measured width.
    if (line.size() > 2047) {
      line.resize(2047);
    }
  }
  // Pushed even when empty, so a tip without words still yields one line.
  lines.push_back(line);
}

engine::Colour Control::Faded(engine::Colour colour) const {
  // The block's fade and the cvar's multiply. Only the top byte, the alpha, changes: 128 at a half
  // becomes 64. A product of 1 or more returns the colour as it came, so nothing is made stronger.
  float a = block_->DrawAlpha();
  if (cvarLink.alpha != nullptr) {
    a *= std::clamp(cvarLink.alpha->value, 0.0f, 1.0f);
  }
  if (a >= 1.0f) {
    return colour;
  }
  const float alpha = static_cast<float>(colour >> 24) * std::max(0.0f, a);
  return (colour & 0x00ffffffu) | (static_cast<engine::Colour>(std::lround(alpha)) << 24);
}

// Sets the grey for as long as this object lives, so pictures must be drawn inside its scope. The
// answer is remembered in `grey_`, so the destructor undoes what was done here even if the
// condition has changed since.
Control::GreyPictures::GreyPictures(const Control& control) : grey_(control.IsGrayed(false)) {
  if (grey_) {
    constexpr float kGrey[4] = {0.5f, 0.5f, 0.5f, 0.75f};
    engine::SetColor(kGrey);
  }
}

Control::GreyPictures::~GreyPictures() {
  if (grey_) {
    engine::SetColor(nullptr);
  }
}

engine::Colour Control::TextColour() const {
  if (IsGrayed(false)) {
    if (colours.greyTint) {
      return Faded(colours.dtint);
    }
    // Half the brightness and a little see-through.
    const engine::Colour c = colours.tint;
    // Each channel is taken out of its byte and halved on its own, so no bit spills into the next:
    // 200 becomes 100, and an alpha of 255 becomes 191.
    const engine::Colour r = (c & 0xffu) / 2;
    const engine::Colour g = ((c >> 8) & 0xffu) / 2;
    const engine::Colour b = ((c >> 16) & 0xffu) / 2;
    const engine::Colour a = ((c >> 24) & 0xffu) * 3 / 4;
    return Faded(r | (g << 8) | (b << 16) | (a << 24));
  }
  // The hover colour needs an active control; a plain label keeps its tint under the cursor.
  return Faded(Highlighted() && flags.active ? colours.atint : colours.tint);
}

void Control::DrawBorder() const {
  // A second value other than 0 makes the border show only while the control is focused or
  // hovered.
  if (BorderPixels() == 0 || (border->second != 0 && !Highlighted())) {
    return;
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int t = BorderPixels();
  const int w = screen.width;
  const int h = screen.height;
  const engine::Colour c = Faded(border->colour);
  engine::DrawBox(sx, sy, w, t, c);
  engine::DrawBox(sx, sy + h - t, w, t, c);
  // The sides leave out the rows already drawn at top and bottom, so a see-through colour is not
  // laid twice in the corners.
  engine::DrawBox(sx, sy + t, t, h - 2 * t, c);
  engine::DrawBox(sx + w - t, sy + t, t, h - 2 * t, c);
}

bool Control::PreDraw(int& sx, int& sy) const {
  // On false `sx` and `sy` are not set, so the caller must not draw with them.
  if (!IsInView()) {
    return false;
  }
  ScreenPosition(sx, sy);
  if ((colours.btint >> 24) != 0) {
    engine::DrawBox(sx, sy, screen.width, screen.height, Faded(colours.btint));
  }
  return true;
}

void Control::DrawStyledText(float tx, float ty, const std::string& text, engine::Colour colour,
                             int font, float scale, std::uint32_t style) const {
  // The namespace is needed: without it the name would find this method instead of the free
  // function.
  menus::DrawStyledText(tx, ty, text.c_str(), colour, font, scale,
                        flags.noshade ? style & ~kFontDropShadow : style);
}

void Control::DrawLabelAndValue(const std::string& label, const std::string& value, int font,
                                engine::Colour valueColour, std::uint32_t style) const {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int t = BorderPixels();
  const float tx = static_cast<float>(sx + t);
  const float ty = static_cast<float>(sy + t + TextDrop(font));
  const float s = TextScale();
  int valueX = 0;
  if (!label.empty()) {
    DrawStyledText(tx, ty, label, TextColour(), font, s, style);
    // The value follows the label by the width of one space: a label of 80 and a space of 6 put it
    // at 86. Without a label it starts at the inner left edge.
    valueX = static_cast<int>(engine::StringWidth(label.c_str(), font, s)) +
             static_cast<int>(engine::StringWidth(" ", font, s));
  }
  // A tab stop replaces that distance, so values line up whatever their labels measure; 0 means no
  // tab.
  if (tab != 0) {
    valueX = tab;
  }
  if (!value.empty()) {
    // While greyed the value takes the label's colour and the caller's `valueColour` is ignored.
    DrawStyledText(tx + static_cast<float>(valueX), ty, value,
                   IsGrayed(false) ? TextColour() : Faded(valueColour), font, s, style);
  }
}

}  // namespace menus
