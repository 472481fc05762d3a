/*
 * Runs a line of text through a box from right to left, again and again, with an optional wait
 * before each run. Parsing takes the text and keywords, and finishing the parse fills in a missing
 * size. The first frame drawn sets the start time; from then on the position is worked out from
 * the clock alone, so the frame rate doesn't matter.
 */
#include "menus/controls/ticker_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

// The font is taken when the control is made. Both tints start equal, so a highlight changes
// nothing unless the script sets another colour.
TickerControl::TickerControl(ControlBlock& block) : Control(block, ControlKind::kTicker) {
  font_ = block.Font().Handle();
  colours.tint = colours.atint = block.Font().tint;
}

// The ticker's own keywords; the table reads their values first.
struct TickerWords {
  static void Delay(TickerControl& c, ScriptReader& r) {
    c.delay_ = std::clamp(c.FloatValue(r.Arg(0)), 0.0f, 3600.0f);
  }
  static void Speed(TickerControl& c, ScriptReader& r) {
    if (const float v = c.FloatValue(r.Arg(0)); v > 0.0f) {
      c.speed_ = std::min(v, 10000.0f);
    }
  }
};

namespace {

constexpr std::array<ControlKeyword<TickerControl>, 2> kTicker{{
    {"delay", Args(ArgKind::kConstant), TickerWords::Delay,
     "waits before it starts and between runs"},
    {"speed", Args(ArgKind::kConstant), TickerWords::Speed, "pixels a second"},
}};
static_assert(WellFormed(kTicker));

}  // namespace

constexpr KeywordTableView kTickerKeywords = ViewOf<kTicker>("ticker");

bool TickerControl::Parse(ScriptReader& reader) {
  // A first word that is a keyword starts the keywords; any other is the
  // ticker's own text.
  if (ReadValues(reader, 1)) {
    const std::string first = Value(reader, 0);
    if (!Keyword<TickerControl>(reader, kTicker, first)) {
      text_ = first;
    }
  }
  return ParseBlock<TickerControl>(reader, kTicker, "Unrecognised ticker keyword '%s'");
}

// A size of 0 means the script gave none. Both must be filled in before SizeChanged. With 1080
// free pixels at scale 2, the width becomes 540.
void TickerControl::FinishParse() {
  if (place.width == 0) {
    // The rest of the line, back in virtual units.
    place.width = static_cast<std::int16_t>(
        std::max(0.0f, static_cast<float>(Block().FreeWidth()) / std::max(0.001f, PixelScaleX())));
  }
  if (place.height == 0) {
    place.height = static_cast<std::int16_t>(std::lround(engine::FontHeight(font_, 1.0f)));
  }
  SizeChanged();
  Control::FinishParse();
}

std::string TickerControl::Text() const {
  const std::string fromCvar = CvarText();
  return fromCvar.empty() ? text_ : fromCvar;
}

int TickerControl::Offset(float now) const {
  const int textWidth = static_cast<int>(engine::StringWidth(Text().c_str(), font_, TextScale()));
  // The speed is in virtual units a second.
  const float speed = speed_ * static_cast<float>(PagePxX(1000)) / 1000.0f;
  const float run = static_cast<float>(screen.width + textWidth) / speed;
  // Nothing to run and no wait: it stays where it starts.
  if (!(delay_ + run > 0.0f)) {
    return 0;
  }
  // Before the first frame the start time is negative, and the elapsed time counts as 0.
  const float t = now - (start_ < 0.0f ? now : start_);
  const float cycle = std::fmod(std::max(0.0f, t), delay_ + run);
  if (cycle < delay_) {
    return 0;
  }
  return static_cast<int>((cycle - delay_) * speed);
}

void TickerControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const float now = Block().TimeNow();
  if (start_ < 0.0f) {
    start_ = now;
  }
  const int offset = Offset(now);
  // The offset runs from 0, just outside the right edge, to box plus text width, when the text has
  // left on the left. The clip hides what sticks out and must be restored before the border is
  // drawn.
  if (offset > 0) {
    Block().ClipTo({sx, sy, screen.width, screen.height});
    engine::DrawString(static_cast<float>(sx + screen.width - offset),
                       static_cast<float>(sy + TextDrop(font_)), Text().c_str(), TextColour(),
                       font_, TextScale());
    Block().RestoreClip();
  }
  DrawBorder();
}

}  // namespace menus
