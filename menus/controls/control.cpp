/*
 * Gives menu controls their shared behaviour: reading keywords from a script block, finding their
 * place on screen, answering keys and drawing. Parse hands each word to CommonKeyword, which fills
 * in the fields, and FinishParse settles what depends on several keywords together. ScreenPosition
 * supplies the coordinates for view checks, mouse tests and drawing, so overlays and scrolled
 * controls agree among them. outerWidth and outerHeight are kept in screen pixels and must be
 * recomputed whenever the width, height, scale factors or border change. Cvars are held as
 * pointers to engine records, and a null pointer counts as having no cvar.
 */
#include "menus/controls/control.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "menus/core/engine.h"
#include "menus/core/module_state.h"
#include "menus/core/script_checks.h"
#include "menus/core/script_number.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/defines.h"
#include "menus/pages/frame.h"
#include "menus/pages/page.h"
#include "menus/pages/screen_space.h"
#include "menus/pages/stm.h"
#include "menus/pages/styled_text.h"

namespace menus {

namespace {

// Values out of range stick at the limit instead of wrapping: 40000 becomes 32767.
std::int16_t ToInt16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

// Drops the fraction towards zero, so 3.9 gives 3 and -3.9 gives -3; NaN and infinities give 0,
// because converting them to an integer is undefined.
std::int16_t Truncated(float value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  return ToInt16(static_cast<long>(std::clamp(value, -32768.0f, 32767.0f)));
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
std::int16_t Rounded(float value) {
  return Truncated(std::floor(value + 0.5f));
}

// A plain decimal conversion, without defines.
float Atof(const std::string& text) {
  return FloatLiteral(text);
}

// At most 63 characters come back; the last byte is forced to zero so the string ends whatever the
// engine wrote.
std::string CvarString64(const std::string& name) {
  char buffer[64] = {};
  engine::CvarString(name.c_str(), buffer, static_cast<int>(sizeof buffer));
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

// Bit `bit` of `value`, the bit number taken modulo 32.
bool Bit(int value, int bit) {
  // The second modulo brings negative numbers into range: -1 becomes 31, and 33 becomes 1.
  const int n = ((bit % 32) + 32) % 32;
  return ((static_cast<unsigned>(value) >> n) & 1u) != 0;
}

}  // namespace

// Alignment and default border are taken from the block as they stand now; keywords read later
// change only the control's own copies.
Control::Control(Stm& stm, ControlKind k)
    : owner(&stm),
      kind(static_cast<std::uint8_t>(k)),
      align(static_cast<std::uint8_t>(stm.layout.GetAlign())) {
  if (stm.defaultBorder) {
    border = stm.defaultBorder;
    RecomputeOuterSize();
  }
}

Control::~Control() {
  // Long key lists are let go one by one, not by recursion.
  while (keyLinks) {
    // The move detaches the next link before the old head is deleted, so each deletion finds an
    // empty next pointer.
    keyLinks = std::move(keyLinks->next);
  }
  border.reset();
  itemTips.clear();
  tipLines.clear();
  grayText.clear();
}

Page& Control::OwnerPage() const {
  return owner->GetPage();
}

Frame& Control::OwnerFrame() const {
  return owner->GetFrame();
}

void Control::PlaceAtCursor() {
  // A negative index means the layout has given no rectangle yet, and x and y then keep their
  // values.
  if (box >= 0) {
    const LayoutRect& r = owner->layout.Boxes()[static_cast<std::size_t>(box)];
    x = ToInt16(r.x);
    y = ToInt16(r.y);
  }
}

std::string Control::CvarText() const {
  return cvar != nullptr && cvar->string != nullptr ? std::string(cvar->string) : std::string();
}
float Control::CvarValue() const {
  return cvar != nullptr ? cvar->value : 0.0f;
}
int Control::CvarIntegerValue() const {
  return cvar != nullptr ? cvar->integer : 0;
}
// Goes through the engine by name instead of writing the record, unlike ClearCvarModified, which
// resets the flag in the record itself.
void Control::SetCvarText(const std::string& text) {
  if (cvar != nullptr) {
    engine::CvarSet(cvar->name, text.c_str());
  }
}
void Control::SetCvarValue(float value) {
  if (cvar != nullptr) {
    engine::CvarSetValue(cvar->name, value);
  }
}
bool Control::CvarModified() const {
  return cvar != nullptr && cvar->modified != 0;
}
void Control::ClearCvarModified() {
  if (cvar != nullptr) {
    cvar->modified = 0;
  }
}

void Control::RecomputeOuterSize() {
  const int thickness = BorderPixels();
  outerWidth =
      ToInt16(static_cast<long>(std::floor(width * PixelScaleX() + 0.5f)) + 2L * thickness);
  outerHeight =
      ToInt16(static_cast<long>(std::floor(height * PixelScaleY() + 0.5f)) + 2L * thickness);
}

// The control's own factor applies in both cases; only the page's factor is left out for sizes
// already in pixels or marked noscale.
float Control::PixelScaleX() const {
  return inPixels || noscale ? scalex : scalex * OwnerPage().scaleX;
}
float Control::PixelScaleY() const {
  return inPixels || noscale ? scaley : scaley * OwnerPage().scaleY;
}

// Converts page units only: the control's scalex and inPixels play no part here.
int Control::PagePxX(float v) const {
  return static_cast<int>(std::lround(v * (noscale ? 1.0f : OwnerPage().scaleX)));
}
int Control::PagePxY(float v) const {
  return static_cast<int>(std::lround(v * (noscale ? 1.0f : OwnerPage().scaleY)));
}

// The vertical page factor serves all four sides, so they come out equally thick. A border that
// exists is at least one pixel: thickness 1 at factor 0.4 rounds to 0 and is raised to 1.
int Control::BorderPixels() const {
  if (!border || border->thickness == 0) {
    return 0;
  }
  const float factor = inPixels || noscale ? 1.0f : OwnerPage().scaleY;
  return std::max(1, static_cast<int>(std::lround(border->thickness * factor)));
}

// For use after the overlay keywords have settled the factors: it multiplies the offsets already
// stored, so each further call would scale them again.
void Control::Rescale() {
  RecomputeOuterSize();
  xoff = Rounded(xoff * scalex);
  yoff = Rounded(yoff * scaley);
}

// The codes are 1 for center, 2 for left and 3 for right. An unknown word falls back to left and
// raises ended_, the same flag ReadValues sets when the arguments run out.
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

// Returns true only when all the values were read; callers must leave their fields alone
// otherwise. The values replace the keyword in the reader, starting at Arg(0).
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

int Control::IntValue(const std::string& text) const {
  return OwnerPage().LookUpConstInteger(text);
}
// NaN and infinities become 0 here, so they can't spread into scale factors or steps.
float Control::FloatValue(const std::string& text) const {
  const float v = OwnerPage().LookUpConstFloat(text);
  return std::isfinite(v) ? v : 0.0f;
}
engine::Colour Control::ColourValue(const std::string& text) const {
  return OwnerPage().LookUpTint(text);
}

// New links go to the front, so KeyEvent meets the last one read first. A null switchCvar means
// the plain command always runs, and key 0 answers to every key.
void Control::AddKeyLink(int key, engine::CvarRecord* switchCvar, std::string command,
                         std::string altCommand) {
  auto entry = std::make_unique<KeyLink>();
  entry->key = key;
  entry->cvar = switchCvar;
  entry->command = std::move(command);
  entry->altCommand = std::move(altCommand);
  entry->next = std::move(keyLinks);
  keyLinks = std::move(entry);
}

bool Control::Parse(ScriptReader& reader) {
  // This has to be a copy: reading values overwrites Arg(0), and CommonKeyword still compares the
  // word afterwards.
  const std::string word = reader.Arg(0);
  return CommonKeyword(reader, word);
}

// True means the word was a condition, not that it holds; the outcome goes into valid. The cvar is
// tested once, while parsing, and a later condition replaces the result of an earlier one.
bool Control::Condition(ScriptReader& reader, const std::string& w) {
  static constexpr const char* kCompare[] = {"iflt", "ifgt", "ifle", "ifge", "ifne", "ifeq"};
  for (int i = 0; i < 6; ++i) {
    if (!EqualsNoCase(w, kCompare[i])) {
      continue;
    }
    if (ReadValues(reader, 2)) {
      // The cvar side is a whole number while the other side keeps its fraction: a cvar of 1
      // passes "iflt" against 1.5.
      const float v = static_cast<float>(engine::CvarInteger(Value(reader, 0).c_str()));
      const float value = FloatValue(Value(reader, 1));
      // The results stand in the same order as kCompare, since i indexes both; change the two
      // lists together.
      const bool results[] = {v<value, v> value, v <= value, v >= value, v != value, v == value};
      valid = results[i];
    }
    return true;
  }
  if (EqualsNoCase(w, "ifsame") || EqualsNoCase(w, "ifnotsame")) {
    if (ReadValues(reader, 2)) {
      // Case is ignored, and only the first 63 characters of the cvar take part, so a longer value
      // never equals a longer text.
      const bool same = EqualsNoCase(CvarString64(Value(reader, 0)), Value(reader, 1));
      valid = EqualsNoCase(w, "ifsame") ? same : !same;
    }
    return true;
  }
  if (EqualsNoCase(w, "ifblank") || EqualsNoCase(w, "ifnotblank")) {
    if (ReadValues(reader, 1)) {
      const bool blank = CvarString64(Value(reader, 0)).empty();
      valid = EqualsNoCase(w, "ifblank") ? blank : !blank;
    }
    return true;
  }
  // Tests one bit of the cvar: with a value of 5, binary 101, bit 2 is set and bit 1 is clear.
  if (EqualsNoCase(w, "ifset") || EqualsNoCase(w, "ifclr")) {
    if (ReadValues(reader, 2)) {
      const bool set =
          Bit(engine::CvarInteger(Value(reader, 0).c_str()), IntValue(Value(reader, 1)));
      valid = EqualsNoCase(w, "ifset") ? set : !set;
    }
    return true;
  }
  return false;
}

// Unlike Condition this only stores the test, and IsGrayed evaluates it on each call, so the
// control can gray and recover while the page is open. There is room for one test; a later one
// replaces it.
bool Control::GrayCondition(ScriptReader& reader, const std::string& w) {
  static constexpr const char* kNumeric[] = {"grayiflt", "grayifgt", "grayifle",  "grayifge",
                                             "grayifne", "grayifeq", "grayifset", "grayifclr"};
  for (int i = 0; i < 8; ++i) {
    if (EqualsNoCase(w, kNumeric[i])) {
      if (ReadValues(reader, 2)) {
        // The code is computed from the table position, so kNumeric must keep the order of the
        // gray codes from kGrayLt up.
        grayKind = static_cast<std::uint8_t>(kGrayLt + i);
        grayCvar = engine::CvarGet(Value(reader, 0).c_str(), "", 0);
        // The number is taken as written, whereas Condition looks its value up among the page's
        // constants.
        grayValue = Atof(Value(reader, 1));
      }
      return true;
    }
  }
  if (EqualsNoCase(w, "grayifsame") || EqualsNoCase(w, "grayifnotsame")) {
    if (ReadValues(reader, 2)) {
      grayKind = EqualsNoCase(w, "grayifsame") ? kGraySame : kGrayNotSame;
      grayCvar = engine::CvarGet(Value(reader, 0).c_str(), "", 0);
      grayText = Value(reader, 1);
    }
    return true;
  }
  if (EqualsNoCase(w, "grayifblank") || EqualsNoCase(w, "grayifnotblank")) {
    if (ReadValues(reader, 1)) {
      grayKind = EqualsNoCase(w, "grayifblank") ? kGrayBlank : kGrayNotBlank;
      grayCvar = engine::CvarGet(Value(reader, 0).c_str(), "", 0);
      grayText.clear();
    }
    return true;
  }
  return false;
}

// Returns true for every keyword known here, even when its values were missing or refused, and
// false only for an unknown word. Keywords take effect in the order read, which matters for tints,
// offsets, scales and overlays.
bool Control::CommonKeyword(ScriptReader& reader, const std::string& w) {
  const auto is = [&](const char* name) { return EqualsNoCase(w, name); };
  if (is("key")) {
    // A refused command leaves no link behind and doesn't make the control active.
    if (ReadValues(reader, 2) && !reader.RefusedCommandText(Value(reader, 1))) {
      CheckCommandFiles(reader, Value(reader, 1));
      AddKeyLink(ScriptKeyNumber(reader, Value(reader, 0)), nullptr, Value(reader, 1), {});
      active = true;
    }
  } else if (is("ckey")) {
    if (ReadValues(reader, 4) && !reader.RefusedCommandText(Value(reader, 2)) &&
        !reader.RefusedCommandText(Value(reader, 3))) {
      // The values are key, switch cvar, the command for a switch at 0 and the command for any
      // other value; KeyEvent chooses at the press.
      engine::CvarRecord* sw = engine::CvarGet(Value(reader, 1).c_str(), "0", 0);
      CheckCommandFiles(reader, Value(reader, 2));
      CheckCommandFiles(reader, Value(reader, 3));
      AddKeyLink(ScriptKeyNumber(reader, Value(reader, 0)), sw, Value(reader, 2), Value(reader, 3));
      active = true;
    }
  } else if (is("ikey")) {
    if (ReadValues(reader, 2) && !reader.RefusedCommandText(Value(reader, 1))) {
      const std::string binding = Value(reader, 0);
      const std::string command = Value(reader, 1);
      int key = engine::FindKeyForCommand(0, binding.c_str());
      // Adds one link for each key bound to the command. The search must move upwards: a result
      // not above the current key becomes 0 and ends the loop, so it can't run forever.
      while (key > 0 && key < engine::kKeyCount) {
        AddKeyLink(key, nullptr, command, {});
        active = true;
        const int nextKey = engine::FindKeyForCommand(key + 1, binding.c_str());
        key = nextKey > key ? nextKey : 0;
      }
    }
  } else if (is("tint")) {
    if (ReadValues(reader, 1)) {
      // Sets the highlight colour as well, so an "atint" has to come after "tint" to survive.
      tint = atint = ColourValue(Value(reader, 0));
    }
  } else if (is("atint") || is("btint") || is("ctint") || is("dtint")) {
    if (ReadValues(reader, 1)) {
      const engine::Colour c = ColourValue(Value(reader, 0));
      (is("atint") ? atint : is("btint") ? btint : is("ctint") ? ctint : dtint) = c;
      // Once set this stays set, and TextColour then uses dtint for a grayed control instead of
      // darkening tint.
      greyTint = greyTint || is("dtint");
    }
  } else if (is("noshade")) {
    noshade = true;
  } else if (is("noscale")) {
    // Sizes and offsets read before it were scaled to the screen: undo that.
    if (!noscale && !inPixels) {
      // The surrounding check keeps a second "noscale" from dividing again. An xoff of 30 on a
      // page scaled by 1.5 goes back to 20.
      const Page& page = OwnerPage();
      xoff = Rounded(static_cast<float>(xoff) / page.scaleX);
      yoff = Rounded(static_cast<float>(yoff) / page.scaleY);
      boltx = Rounded(static_cast<float>(boltx) / page.scaleX);
      bolty = Rounded(static_cast<float>(bolty) / page.scaleY);
    }
    noscale = true;
    RecomputeOuterSize();
  } else if (is("border")) {
    if (ReadValues(reader, 3)) {
      Border b;
      // Clamped before the cast, so a negative or huge thickness can't wrap in 16 bits.
      b.thickness = static_cast<std::uint16_t>(std::clamp(IntValue(Value(reader, 0)), 0, 256));
      // Any value but 0 makes DrawBorder show the border only while the control is highlighted.
      b.second = IntValue(Value(reader, 1));
      b.colour = ColourValue(Value(reader, 2));
      border = b;
      RecomputeOuterSize();
    }
  } else if (is("width") || is("height")) {
    if (ReadValues(reader, 1)) {
      const std::int16_t v = ToInt16(std::max(0, IntValue(Value(reader, 0))));
      (is("width") ? width : height) = v;
      RecomputeOuterSize();
    }
  } else if (is("next") || is("prev")) {
    AddKeyLink(engine::KeyNameToNumber("mouse1"), nullptr,
               is("next") ? "menu $menu_next" : "menu $menu_prev", {});
    active = true;
  } else if (is("cvar")) {
    if (ReadValues(reader, 1)) {
      cvar = engine::CvarGet(Value(reader, 0).c_str(), "", 0);
      if (cvar == nullptr) {
        // A cvar that can't be had marks the whole block, not just this control.
        owner->cvarsFound = false;
      }
    }
  } else if (is("cvaralpha")) {
    if (ReadValues(reader, 1)) {
      alphaCvar = engine::CvarGet(Value(reader, 0).c_str(), "1", 0);
    }
  } else if (is("inc")) {
    if (ReadValues(reader, 1)) {
      inc = FloatValue(Value(reader, 0));
      active = true;
    }
  } else if (is("mod")) {
    if (ReadValues(reader, 1)) {
      mod = Atof(Value(reader, 0));
    }
  } else if (is("archive")) {
    archive = true;
  } else if (is("tip")) {
    if (ReadValues(reader, 1)) {
      WrapTip(Value(reader, 0), tipLines);
      active = true;
    }
  } else if (is("itip")) {
    if (ReadValues(reader, 2)) {
      // More items than any list shows are refused rather than allocated.
      const int index = IntValue(Value(reader, 0));
      if (index >= 0 && index < 1024) {
        // The list only grows, and skipped items get empty tips: index 3 as the first one makes
        // four entries. A repeated index replaces its text, since WrapTip clears the lines first.
        if (itemTips.size() < static_cast<std::size_t>(index) + 1) {
          itemTips.resize(static_cast<std::size_t>(index) + 1);
        }
        WrapTip(Value(reader, 1), itemTips[static_cast<std::size_t>(index)]);
        active = true;
      }
    }
  } else if (is("xoff") || is("yoff") || is("boltx") || is("bolty")) {
    if (ReadValues(reader, 1)) {
      // Offsets turn into pixels at once, with the factors in force at this point: 10 on a page
      // scaled by 1.5 is stored as 15.
      const float v = static_cast<float>(IntValue(Value(reader, 0)));
      if (is("xoff")) {
        xoff = Truncated(v * PixelScaleX());
      } else if (is("yoff")) {
        yoff = Truncated(v * PixelScaleY());
      } else if (is("boltx")) {
        boltx = Truncated(v * PixelScaleX());
      } else {
        bolty = Truncated(v * PixelScaleY());
      }
    }
  } else if (is("tab")) {
    tab = ToInt16(owner->NextTabStop());
  } else if (is("noborder")) {
    if (!border) {
      reader.ReportError(false, "warning: 'noborder' has no effect: the control has no border");
    }
    border.reset();
  } else if (is("align")) {
    if (ReadValues(reader, 1)) {
      AlignFromWord(reader, Value(reader, 0));
    }
  } else if (is("scale") || is("scalex") || is("scaley")) {
    if (ReadValues(reader, 1)) {
      // A factor that is not positive would turn the control inside out.
      const float f = FloatValue(Value(reader, 0));
      // Factors multiply up: "scale 2" followed by "scalex 1.5" leaves 3 across and 2 down. Values
      // outside the range are ignored, including NaN, which FloatValue has made 0.
      if (f > 0.0f && f < 1000.0f) {
        if (!is("scaley")) {
          scalex *= f;
        }
        if (!is("scalex")) {
          scaley *= f;
        }
        RecomputeOuterSize();
      }
    }
  } else if (is("overlay")) {
    // Counts the last control of the block and everything stacked below it.
    int depth = 0;
    for (const Control* c = owner->controls.empty() ? nullptr : owner->controls.back().get();
         c != nullptr; c = c->overlayControl) {
      ++depth;
    }
    if (depth >= kMaxOverlayDepth) {
      // Every draw walks the stack of overlays under a control.
      reader.ReportError(false, "Overlays stacked too deep (at most %d)", kMaxOverlayDepth);
    } else if (!owner->controls.empty()) {
      // The control being read must not be in the list yet, or it would sit on itself and the
      // walks down the stack would never end. The pointer doesn't own its target, which has to
      // outlive this control.
      overlayControl = owner->controls.back().get();
      overlay = true;
      scalex *= overlayControl->scalex;
      scaley *= overlayControl->scaley;
      Rescale();
    } else {
      reader.ReportError(false, "warning: 'overlay' has no effect: no control before it to sit on");
    }
  } else if (is("backoverlay")) {
    if (owner->backdrop != 0 || owner->background) {
      backOverlay = owner;
      overlay = true;
      // The screen's factors are the page's, which every control has.
      Rescale();
    } else {
      reader.ReportError(false,
                         "warning: 'backoverlay' has no effect: the block has no backdrop yet");
    }
  } else if (is("link")) {
    if (ReadValues(reader, 1)) {
      if (link != nullptr) {
        reader.ReportError(false, "warning: a second 'link' has no effect");
      } else {
        link = engine::CvarGet(Value(reader, 0).c_str(), "", 0);
        if (link != nullptr) {
          // Keeps the modification count as it is now, next to the record it belongs to.
          owner->links.push_back({link, link->modificationCount});
        }
      }
    }
  } else if (Condition(reader, w) || GrayCondition(reader, w)) {
  } else if (is("name")) {
    if (ReadValues(reader, 1)) {
      controlName = Value(reader, 0);
    }
  } else if (is("clickable")) {
    clickable = true;
  } else if (is("change")) {
    if (ReadValues(reader, 1)) {
      // Item pictures keep inventory class bits here: the wide range.
      change = ClampScriptBits(std::strtod(Value(reader, 0).c_str(), nullptr));
    }
  } else {
    return false;
  }
  return true;
}

// The cvar's flags and kGrayAlways gray the control whatever the argument says; ignoreConditions
// switches off only the stored cvar tests. KeyEvent and Step pass clickable for it, so such a
// control may look gray and still respond.
bool Control::IsGrayed(bool ignoreConditions) const {
  if (cvar != nullptr && (cvar->flags & (0x20 | 0x200)) != 0 && engine::ConnectionState() >= 3) {
    return true;
  }
  if (grayKind == kGrayNever) {
    return false;
  }
  if (grayKind == kGrayAlways) {
    return true;
  }
  if (grayCvar == nullptr || ignoreConditions) {
    return false;
  }
  const float v = grayCvar->value;
  const std::string t = grayCvar->string != nullptr ? grayCvar->string : "";
  switch (grayKind) {
    case kGrayLt:
      return v < grayValue;
    case kGrayGt:
      return v > grayValue;
    case kGrayLe:
      return v <= grayValue;
    case kGrayGe:
      return v >= grayValue;
    case kGrayNe:
      return v != grayValue;
    case kGrayEq:
      return v == grayValue;
    case kGraySet:
      // The value loses its fraction before the test: 6.7 counts as 6, binary 110, so bit 1 is set
      // and bit 0 is not.
      return Bit(static_cast<int>(v), static_cast<int>(grayValue));
    case kGrayClr:
      return !Bit(static_cast<int>(v), static_cast<int>(grayValue));
    case kGraySame:
      return EqualsNoCase(t, grayText);
    case kGrayNotSame:
      return !EqualsNoCase(t, grayText);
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
    Module().queue.Add(command + "\n", true);
  }
}

void Control::KeyEvent(int key, bool released) {
  if (released || IsGrayed(clickable)) {
    return;
  }
  // Every matching link runs, not just the first, and each plays the feedback, even if its command
  // is empty.
  for (const KeyLink* entry = keyLinks.get(); entry != nullptr; entry = entry->next.get()) {
    if (entry->key != key && entry->key != 0) {
      continue;
    }
    PlayFeedback(Sound::kSelect, Effect::kSelect);
    const bool alt = entry->cvar != nullptr && entry->cvar->value != 0.0f;
    RunCommand(alt ? entry->altCommand : entry->command);
  }
}

// Adds inc and wraps at mod when one is given. With mod 4, 3 plus 1 gives 0, and 0 with an inc of
// -1 gives -1, which is lifted to 3.
void Control::Step(int code) {
  if (code != key::kMouse1 || IsGrayed(clickable) || inc == 0.0f) {
    return;
  }
  stepValue = CvarValue() + inc;
  if (mod != 0.0f) {
    stepValue = std::fmod(stepValue, mod);
    if (stepValue < 0.0f) {
      stepValue += mod;
    }
  }
  SetCvarValue(stepValue);
}

void Control::FinishParse() {
  // Done after the block is read, so "archive" and "cvar" may come in either order.
  if (archive && cvar != nullptr) {
    engine::CvarGet(cvar->name, "", engine::kCvarArchive);
  }
  // An overlay without offsets of its own is shifted back by its size: half for center, all for
  // right. The shift rounds down, so a width of 101 centers at -51.
  if (overlay && xoff == 0 && yoff == 0) {
    if (align == 1) {
      xoff = ToInt16(-outerWidth >> 1);
      yoff = ToInt16(-outerHeight >> 1);
    } else if (align == 3) {
      xoff = ToInt16(-outerWidth);
      yoff = ToInt16(-outerHeight);
    }
  }
}

// Uses x and y, so PlaceAtCursor has to come first.
bool Control::Layout(ScriptReader* /*reader*/) {
  if (border) {
    const Frame& frame = OwnerFrame();
    const Page& page = OwnerPage();
    border->x = page.PageOffsetX() + frame.x + x;
    border->y = page.PageOffsetY() + frame.y + y;
    border->width = outerWidth;
    border->height = outerHeight;
  }
  return true;
}

void Control::ScreenPosition(int& sx, int& sy) const {
  if (overlayControl != nullptr) {
    // On the point the control under it gives ("boltx", "bolty"), down a
    // stack of overlays without recursion.
    int dx = 0;
    int dy = 0;
    // With a bolt of 8 on the lower control and an xoff of -5 here, dx is 3. The loop ends at the
    // bottom control, whose position already includes its own offsets and scrolling.
    const Control* at = this;
    for (; at->overlayControl != nullptr; at = at->overlayControl) {
      dx += at->overlayControl->boltx + at->xoff;
      dy += at->overlayControl->bolty + at->yoff;
    }
    at->ScreenPosition(sx, sy);
    sx += dx;
    sy += dy;
    return;
  }
  const Frame& frame = OwnerFrame();
  const Page& page = OwnerPage();
  sx = frame.x + page.PageOffsetX() + xoff;
  sy = frame.y + page.PageOffsetY() + yoff;
  // A control on the backdrop is fixed to the frame: neither its place in the flow nor scrolling
  // moves it.
  if (backOverlay == nullptr) {
    sx += x - owner->ScrollOffsetX();
    sy += y - owner->ScrollOffset();
  }
}

bool Control::IsInView() const {
  const Frame& frame = OwnerFrame();
  // Overlays skip the test, as do all controls of a block that fits its frame.
  if (overlay || !owner->Overflows()) {
    return true;
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  // Downwards the control must fit completely: in a frame from 100 to 300, one at 290 with a
  // height of 20 is out of view.
  const int top = frame.y + OwnerPage().PageOffsetY();
  const int left = frame.x + OwnerPage().PageOffsetX();
  // Sideways a control may be wider than the frame: it is in view while it
  // shows at all, and is clipped.
  return sy >= top && sy + outerHeight <= top + frame.height && sx + outerWidth > left &&
         sx < left + frame.width;
}

bool Control::Contains(int px, int py) const {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  // The right and bottom edges are excluded: at 5 with a width of 10 it covers 5 to 14, and a size
  // of 0 covers nothing.
  return px >= sx && py >= sy && px < sx + outerWidth && py < sy + outerHeight;
}

bool Control::Highlighted() const {
  // The page's focus; the mouse moves it onto every control that takes it,
  // and lights up the others it is over.
  Page& page = OwnerPage();
  return page.FocusedControl() == this || (page.hover == this && !TakesFocus());
}

// Only an exact key counts; a link for key 0, which KeyEvent runs on every key, claims no arrow.
bool Control::UsesArrow(int k) const {
  for (const KeyLink* entry = keyLinks.get(); entry != nullptr; entry = entry->next.get()) {
    if (entry->key == k) {
      return true;
    }
  }
  return false;
}

// Fills lines greedily, word by word. With a limit of 100 and a space of 5, a line of 60 takes a
// word of 34 but not one of 35, as the total must stay below the limit. Empty text still leaves
// one empty line.
void Control::WrapTip(const std::string& text, std::vector<std::string>& lines) const {
  lines.clear();
  // Half the virtual screen, in the units of text measured at scale 1.
  const int maxWidth = ScreenSpace::kVirtualWidth / 2;
  const int font = owner->font.Handle();
  const auto measure = [font](const std::string& s) {
    return static_cast<int>(engine::StringWidth(s.c_str(), font, 1.0f));
  };
  const int space = measure(" ");
  ScriptReader words;
  words.OpenScriptText(text, owner->WordPerCharacter());
  std::string line;
  int lineWidth = 0;
  while (words.HasMore()) {
    if (words.ReadArgs(1) || words.Arg(0).empty()) {
      continue;
    }
    const std::string& word = words.Arg(0);
    const int w = measure(word);
    const int gap = line.empty() ? 0 : space;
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
      // A word wider than the limit is not split; it gets a line to itself.
      line = word;
      lineWidth = w;
    }
    if (line.size() > 2047) {
      line.resize(2047);
    }
  }
  lines.push_back(line);
}

engine::Colour Control::Faded(engine::Colour colour) const {
  float a = owner->drawAlpha;
  if (alphaCvar != nullptr) {
    a *= std::clamp(alphaCvar->value, 0.0f, 1.0f);
  }
  if (a >= 1.0f) {
    return colour;
  }
  const float alpha = static_cast<float>(colour >> 24) * std::max(0.0f, a);
  return (colour & 0x00ffffffu) | (static_cast<engine::Colour>(std::lround(alpha)) << 24);
}

// Remembers whether it set the colour, so the destructor resets it exactly then, even if the gray
// condition changes in between.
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
    if (greyTint) {
      return Faded(dtint);
    }
    // Half the brightness and a little see-through.
    const engine::Colour c = tint;
    // Channels are halved and alpha is cut to three quarters: 200 becomes 100, and an alpha of 255
    // becomes 191.
    const engine::Colour r = (c & 0xffu) / 2;
    const engine::Colour g = ((c >> 8) & 0xffu) / 2;
    const engine::Colour b = ((c >> 16) & 0xffu) / 2;
    const engine::Colour a = ((c >> 24) & 0xffu) * 3 / 4;
    return Faded(r | (g << 8) | (b << 16) | (a << 24));
  }
  return Faded(Highlighted() && active ? atint : tint);
}

void Control::DrawBorder() const {
  if (BorderPixels() == 0 || (border->second != 0 && !Highlighted())) {
    return;
  }
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int t = BorderPixels();
  const int w = outerWidth;
  const int h = outerHeight;
  const engine::Colour c = Faded(border->colour);
  engine::DrawBox(sx, sy, w, t, c);
  engine::DrawBox(sx, sy + h - t, w, t, c);
  // The side strips run between the top and bottom ones, so no corner is painted twice, which
  // would show with a see-through colour. A 100 by 40 box with thickness 2 has sides 36 high.
  engine::DrawBox(sx, sy + t, t, h - 2 * t, c);
  engine::DrawBox(sx + w - t, sy + t, t, h - 2 * t, c);
}

// On false the caller should draw nothing, and sx and sy are left untouched. The background goes
// down here, before the content, and an alpha of 0 in btint means none.
bool Control::PreDraw(int& sx, int& sy) const {
  if (!IsInView()) {
    return false;
  }
  ScreenPosition(sx, sy);
  if ((btint >> 24) != 0) {
    engine::DrawBox(sx, sy, outerWidth, outerHeight, Faded(btint));
  }
  return true;
}

void Control::DrawStyledText(float tx, float ty, const std::string& text, engine::Colour colour,
                             int font, float scale, std::uint32_t style) const {
  // The namespace must be spelled out, or the name would find this member function instead of the
  // free one.
  menus::DrawStyledText(tx, ty, text.c_str(), colour, font, scale,
                        noshade ? style & ~kFontDropShadow : style);
}

void Control::DrawLabelAndValue(const std::string& label, const std::string& value, int font,
                                engine::Colour valueColour, std::uint32_t style) const {
  int sx = 0;
  int sy = 0;
  ScreenPosition(sx, sy);
  const int t = BorderPixels();
  const float tx = static_cast<float>(sx + t);
  const float ty = static_cast<float>(sy + t);
  const float s = TextScale();
  int valueX = 0;
  if (!label.empty()) {
    DrawStyledText(tx, ty, label, TextColour(), font, s, style);
    valueX = static_cast<int>(engine::StringWidth(label.c_str(), font, s)) +
             static_cast<int>(engine::StringWidth(" ", font, s));
  }
  // A tab stop replaces the position after the label: a label of 50 and a space of 6 put the value
  // at 56, but with a tab of 120 it starts at 120.
  if (tab != 0) {
    valueX = tab;
  }
  if (!value.empty()) {
    DrawStyledText(tx + static_cast<float>(valueX), ty, value,
                   IsGrayed(false) ? TextColour() : Faded(valueColour), font, s, style);
  }
}

}  // namespace menus
