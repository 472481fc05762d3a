#include "menus/controls/text_controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"
#include "menus/pages/styled_text.h"

namespace menus {

namespace {

int Measure(const std::string& text, int font) {
  return static_cast<int>(engine::StringWidth(text.c_str(), font, 1.0f));
}

int Handle(std::uint32_t fontValue) {
  return static_cast<int>(fontValue & ~kFontStyleMask);
}

}  // namespace

// A text starts in the font and colours the block's running text has now.
TextControl::TextControl(ControlBlock& block)
    : Control(block, ControlKind::kText), font_(block.Font().font) {
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  speed_ = block.Font().speed;
}

// The own keywords of the text controls; the table reads their values first.
struct TextWords {
  static void Regular(TextControl& c, ScriptReader& /*r*/) { c.font_ &= ~kFontStyleMask; }
  static void HoverText(TextControl& c, ScriptReader& r) { c.hoverText_ = r.Arg(0); }
  static void Label(CTextControl& c, ScriptReader& r) { c.label_ = r.Arg(0); }
  static void Invisible(CTextControl& c, ScriptReader& /*r*/) { c.invisible_ = true; }
  static void Integer(CTextControl& c, ScriptReader& /*r*/) { c.integer_ = true; }
  static void Line(LineControl& c, ScriptReader& r) {
    c.line_ = std::clamp(c.IntValue(r.Arg(0)), 0, 64);
  }
};

namespace {

using K = ArgKind;
using W = TextWords;

constexpr std::array<ControlKeyword<TextControl>, 2> kText{{
    {"regular", Args(), W::Regular, "drops the font's style flags for this text"},
    {"atext", Args(K::kText), W::HoverText, "the text shown while hovered or focused"},
}};
static_assert(WellFormed(kText));

constexpr std::array<ControlKeyword<CTextControl>, 3> kCText{{
    {"atext", Args(K::kText), W::Label, "the label"},
    {"invisible", Args(), W::Invisible, "keeps the room, shows only the label"},
    {"integer", Args(), W::Integer, "shows the cvar's whole number"},
}};
static_assert(WellFormed(kCText));

constexpr std::array<ControlKeyword<LineControl>, 1> kLine{{
    {"line", Args(K::kConstant), W::Line, "the thickness of the line in pixels"},
}};
static_assert(WellFormed(kLine));

}  // namespace

constexpr KeywordTableView kTextKeywords = ViewOf<kText>("text");
constexpr KeywordTableView kCTextKeywords = ViewOf<kCText>("ctext");
constexpr KeywordTableView kLineKeywords = ViewOf<kLine>("hr");

bool TextControl::Parse(ScriptReader& reader) {
  if (ReadValues(reader, 1)) {
    text_ = Value(reader, 0);
  }
  return ParseBlock<TextControl>(reader, kText, "Unrecognised text keyword '%s'");
}

void TextControl::FinishParse() {
  const int f = Handle(font_);
  if (place.width == 0) {
    place.width = static_cast<std::int16_t>(
        std::min(32767, std::max(Measure(text_, f), Measure(hoverText_, f))));
  }
  if (place.height == 0) {
    place.height = static_cast<std::int16_t>(std::lround(engine::FontHeight(f, 1.0f)));
  }
  SizeChanged();
  Control::FinishParse();
}

void TextControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  std::string shown = Highlighted() && flags.active && !hoverText_.empty() ? hoverText_ : text_;
  if ((font_ & kFontTypematic) != 0) {
    const float now = Block().TimeNow();
    if (startTime_ < 0.0f) {
      startTime_ = now;
      Host().PlaySound(Sound::kPrintout);
    }
    // The font's speed is seconds per character; 20 a second without one.
    const float perChar = speed_ > 0.0f ? speed_ : 0.05f;
    const float typed = std::max(0.0f, (now - startTime_) / perChar);
    if (typed < static_cast<float>(shown.size())) {
      // Whole characters only: a cut one shows as a wrong glyph.
      shown.resize(FirstCharacters(shown, static_cast<std::size_t>(typed)).size());
    }
  }
  const int t = BorderPixels();
  // Centred and right-aligned texts line up inside a box wider than they are.
  const int textWidth =
      static_cast<int>(engine::StringWidth(shown.c_str(), Handle(font_), TextScale()));
  const int room = screen.width - 2 * t - textWidth;
  const int dx = align == 1 ? room / 2 : align == 3 ? room : 0;
  const int lineHeight = static_cast<int>(engine::FontHeight(Handle(font_), TextScale()));
  const int dy = std::max(0, (screen.height - 2 * t - lineHeight) / 2);
  DrawStyledText(static_cast<float>(sx + t + std::max(0, dx)), static_cast<float>(sy + t + dy),
                 shown, TextColour(), Handle(font_), TextScale(), font_ & kFontStyleMask);
  DrawBorder();
}

bool TextControl::Animating() const {
  if ((font_ & kFontTypematic) == 0) {
    return false;
  }
  if (startTime_ < 0.0f) {
    return true;  // not drawn yet
  }
  const float perChar = speed_ > 0.0f ? speed_ : 0.05f;
  const float typed = (Block().TimeNow() - startTime_) / perChar;
  return typed < static_cast<float>(CharacterCount(text_));
}

CTextControl::CTextControl(ControlBlock& block) : Control(block, ControlKind::kCText) {
  font_ = block.Font().Handle();
  style_ = block.Font().font & (kFontDropShadow | kFontBlink);
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  colours.ctint = block.Font().atint;
}

bool CTextControl::Parse(ScriptReader& reader) {
  return ParseBlock<CTextControl>(reader, kCText, "Unrecognised ctext keyword '%s'");
}

std::string CTextControl::ValueText() const {
  return integer_ ? std::to_string(CvarIntegerValue()) : CvarText();
}

void CTextControl::FinishParse() {
  sizedByText_ = place.width == 0;
  if (place.width == 0) {
    const int gap = label_.empty() ? 0 : Measure(" ", font_);
    const int valueX = tab != 0 ? TabInUnits() : Measure(label_, font_) + gap;
    place.width = static_cast<std::int16_t>(std::min(32767, valueX + Measure(ValueText(), font_)));
  }
  if (place.height == 0) {
    place.height = static_cast<std::int16_t>(std::lround(engine::FontHeight(font_, 1.0f)));
  }
  SizeChanged();
  Control::FinishParse();
}

void CTextControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const std::string value = invisible_ ? std::string() : ValueText();
  if (!fitted_ || value != fittedValue_) {
    Fit(value);
  }
  DrawLabelAndValue(label_, shown_, font_, colours.ctint, style_);
  DrawBorder();
}

int CTextControl::Room() const {
  // A box of the script's width is the room, wherever it stands.
  if (flags.overlay || box < 0 || !sizedByText_) {
    return screen.width;
  }
  return std::max<int>(screen.width, Block().FreeRightOf(box) - Block().PlacedBox(box).x);
}

int CTextControl::ValueX() const {
  // As the label and value are drawn.
  if (tab != 0) {
    return tab;
  }
  if (label_.empty()) {
    return 0;
  }
  return static_cast<int>(engine::StringWidth(label_.c_str(), font_, TextScale())) +
         static_cast<int>(engine::StringWidth(" ", font_, TextScale()));
}

void CTextControl::Fit(const std::string& value) {
  fitted_ = true;
  fittedValue_ = value;
  const auto measure = [&](std::string_view text) {
    return static_cast<int>(engine::StringWidth(std::string(text).c_str(), font_, TextScale()));
  };
  const int t = BorderPixels();
  const int room = Room() - 2 * t;
  const int valueX = ValueX();
  shown_ = value;
  if (valueX + measure(shown_) > room) {
    // The most whole characters that fit, found by halving.
    std::size_t lo = 0;
    std::size_t hi = CharacterCount(value);
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo + 1) / 2;
      if (valueX + measure(FirstCharacters(value, mid)) <= room) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    shown_ = std::string(FirstCharacters(value, lo));
  }
  if (sizedByText_ && !invisible_) {
    // Sized as when it was read, in the room there is.
    const int gap = label_.empty() ? 0 : Measure(" ", font_);
    const int labelWidth = tab != 0 ? TabInUnits() : Measure(label_, font_) + gap;
    const int most = static_cast<int>(static_cast<float>(room) / PixelScaleX());
    place.width = static_cast<std::int16_t>(
        std::clamp(std::min(most, labelWidth + Measure(shown_, font_)), 0, 32767));
    SizeChanged();
    ScaleToScreen();
  }
}

bool BlankControl::Parse(ScriptReader& reader) {
  return ParseBlock<BlankControl>(reader, {}, "Unrecognised blank keyword '%s'");
}

void BlankControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (PreDraw(sx, sy)) {
    DrawBorder();
  }
}

LineControl::LineControl(ControlBlock& block) : Control(block, ControlKind::kLine) {
  colours.tint = colours.atint = block.Font().tint;
  // The rest of its line unless given a width, so that it narrows with the
  // flow when a scroll bar takes the right edge later; pixels already.
  place.inPixels = true;
  place.width = 0;
  place.restOfLine = true;
  place.height = static_cast<std::int16_t>(block.LineHeight());
}

bool LineControl::Parse(ScriptReader& reader) {
  return ParseBlock<LineControl>(reader, kLine, "Unrecognised line keyword '%s'");
}

void LineControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy) || line_ == 0) {
    return;
  }
  const int mid = sy + screen.height / 2;
  engine::DrawLine(sx, mid, sx + screen.width - 1, mid,
                   line_ > 0 ? std::max(1, PagePxY(static_cast<float>(line_))) : 0,
                   Faded(colours.tint));
}

}  // namespace menus
