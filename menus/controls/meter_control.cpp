/*
 * Paints a bar whose filled part is a fraction between 0 and 1, taken from the cvar or, when
 * timed, from the clock. Parse refuses a meter that has neither source. Draw then asks Fraction
 * for the share and fills that much of the box inside the border. The first Draw of a timed meter
 * sets its start time, so the filling counts from there and not from parsing.
 */
#include "menus/controls/meter_control.h"

#include <algorithm>
#include <array>

#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

MeterControl::MeterControl(ControlBlock& block) : Control(block, ControlKind::kMeter) {
  colours.tint = colours.atint = block.Font().tint;
  colours.btint = 0x80000000u;
  place.width = 100;
  place.height = 8;
}

struct MeterWords {
  static void Timed(MeterControl& c, ScriptReader& /*r*/) { c.timed_ = true; }
};

namespace {

constexpr std::array<ControlKeyword<MeterControl>, 1> kMeter{{
    {"timed", Args(), MeterWords::Timed, "fills by itself over change seconds"},
}};
static_assert(WellFormed(kMeter));

}  // namespace

constexpr KeywordTableView kMeterKeywords = ViewOf<kMeter>("meter");

bool MeterControl::Parse(ScriptReader& reader) {
  const bool read = ParseBlock<MeterControl>(reader, kMeter, "Unrecognised meter keyword '%s'");
  if (read && cvarLink.cvar == nullptr && !timed_) {
    reader.ReportError(false, "Unable to create meter");
    return false;
  }
  return read;
}

float MeterControl::Fraction() const {
  const float full = cvarLink.change > 0.0f ? cvarLink.change : 100.0f;
  if (timed_) {
    const float now = Block().TimeNow();
    // A negative start_ means not drawn yet and counts as now, which gives 0. With change 4, one
    // second after the start gives 0.25.
    return std::clamp((now - (start_ < 0.0f ? now : start_)) / full, 0.0f, 1.0f);
  }
  return std::clamp(CvarValue() / full, 0.0f, 1.0f);
}

void MeterControl::Draw() {
  if (timed_ && start_ < 0.0f) {
    start_ = Block().TimeNow();
  }
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  const int t = BorderPixels();
  const int inner = screen.width - 2 * t;
  // The border is taken off both sides first: a width of 100 with a border of 2 leaves 96, so a
  // fraction of 0.5 fills 48.
  const int filled = static_cast<int>(static_cast<float>(inner) * Fraction());
  if (filled > 0) {
    engine::DrawBox(sx + t, sy + t, filled, screen.height - 2 * t,
                    IsGrayed(false) ? TextColour() : Faded(colours.tint));
  }
  DrawBorder();
}

}  // namespace menus
