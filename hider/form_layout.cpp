/*
 * Holds the measures of both forms in twips and turns them into pixels for a given screen density.
 * PlaceForm and PlaceControl work alike: they first shrink a measure by 96 over the vertical
 * density where an adjustment is due, then convert it with the density of its own direction. With
 * equal densities the two steps cancel, so a form keeps its 96-dpi pixel size. KeptInside is
 * separate and works on finished pixel rectangles.
 */
#include "hider/form_layout.h"

#include <algorithm>
#include <cmath>

namespace hider {

namespace {

// The pictures were drawn on a 96-dpi screen: 15 twips a pixel.
constexpr int Tw(int pixels) {
  // The division is exact, 1440 / 96 = 15, so 267 pixels become 4005 twips.
  return pixels * (kTwipsPerInch / kStandardDpi);
}

constexpr ControlTwips Box(int left, int top, int width, int height, double font, DpiRule rule,
                           Shown shown = Shown::kAlways) {
  return {Tw(left), Tw(top), Tw(width), Tw(height), font, rule, shown};
}

constexpr DpiRule kKeep = DpiRule::kKeep;
constexpr DpiRule kScale = DpiRule::kScale;
constexpr Shown k96 = Shown::kStandardDpiOnly;
constexpr Shown kOther = Shown::kOtherDpiOnly;

}  // namespace

// The rows must follow the order of MainControl, because Twips() indexes by enumerator. The first
// two share one place, and their Shown values let just one of them appear. The last row is in
// twips already, as 4488 / 15 is not a whole number of pixels.
const std::array<ControlTwips, static_cast<std::size_t>(MainControl::kCount)> kMainControls = {{
    Box(16, 96, 267, 222, 8, kKeep, k96),               // txtAbout
    Box(16, 96, 267, 222, 8, kScale, kOther),           // txtAboutScroll
    Box(16, 328, 267, 21, 8, DpiRule::kScaleNoHeight),  // cmbGamesList
    Box(20, 358, 259, 18, 8, kScale),                   // chkDynaScreenResMod
    Box(20, 379, 259, 18, 8, kScale),                   // chkShowWinCheck
    Box(20, 400, 259, 18, 8, kScale),                   // chkRebootCheck
    Box(100, 430, 99, 28, 8, kScale),                   // btnOkay
    Box(38, 361, 241, 14, 8, kKeep, k96),               // lblDynaScreenMod
    Box(38, 382, 241, 14, 8, kKeep, k96),               // lblHideOnStartUp
    Box(38, 403, 241, 14, 8, kKeep, k96),               // lblOpenOnStartUp
    Box(320, 0, 100, 20, 8, kKeep),                     // txtActualGame, off the picture
    {0, 0, 4488, 7320, 0, kKeep, Shown::kAlways},       // lblMouseRegion
}};

// Same order rule, with SettingsControl. Each shadow label sits one pixel right of and below its
// label.
const std::array<ControlTwips, static_cast<std::size_t>(SettingsControl::kCount)>
    kSettingsControls = {{
        Box(14, 10, 481, 42, 8, kKeep, k96),           // txtInstructions
        Box(14, 10, 481, 42, 8, kScale, kOther),       // txtInstructionsScroll
        Box(20, 66, 84, 18, 9, kScale),                // lblHide
        Box(21, 67, 84, 18, 9, kScale),                // lblHideShadow
        Box(110, 62, 150, 22, 9, kScale),              // txtHideKeyz
        Box(262, 66, 16, 18, 9, kScale),               // lblPlus1
        Box(280, 62, 36, 22, 9, kScale),               // txtHideChar
        Box(20, 98, 84, 18, 9, kScale),                // lblRstore
        Box(21, 99, 84, 18, 9, kScale),                // lblRestoreShadow
        Box(110, 94, 150, 22, 9, kScale),              // txtRestoreKeyz
        Box(262, 98, 16, 18, 9, kScale),               // lblPlus2
        Box(280, 94, 36, 22, 9, kScale),               // txtRestoreChar
        Box(352, 78, 104, 30, 8, kScale),              // btnOkay
        {0, 0, 8592, 2136, 0, kKeep, Shown::kAlways},  // lblMouseRegion
    }};

// The spans point into the arrays above and do not copy them.
const FormTwips kMainFormTwips{4488, 7320, kMainControls};
const FormTwips kSettingsFormTwips{8592, 2136, kSettingsControls};

int DpiX(desktop::Desktop& desktop) {
  return desktop.GetDeviceCaps(desktop::kNoWindow, desktop::kLogPixelsX);
}

int DpiY(desktop::Desktop& desktop) {
  return desktop.GetDeviceCaps(desktop::kNoWindow, desktop::kLogPixelsY);
}

bool NeedsDpiAdjustment(Dpi dpi) {
  // A screen that reports nothing sensible is left alone.
  if (dpi.x <= 0 || dpi.y <= 0) return false;
  // One direction at 96 is enough to prevent the adjustment: 96 by 120 gives false, and heights
  // then grow with the 120.
  return dpi.x != kStandardDpi && dpi.y != kStandardDpi;
}

double ScaleForDpi(double measure, int dpi_y) {
  // Divides by dpi_y unchecked; the callers here get past NeedsDpiAdjustment first, which refuses
  // zero and negative densities. 8 points at 120 dpi become 6.4.
  return measure * kStandardDpi / dpi_y;
}

int TwipsToPixels(double twips, int dpi) {
  // An unusable density counts as 96, so sizes stay those of the pictures.
  if (dpi <= 0) dpi = kStandardDpi;
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int FontPixels(double points, int dpi_y) {
  if (dpi_y <= 0) dpi_y = kStandardDpi;
  // A point is 1/72 inch: 8 points at 96 dpi are 10.67, rounded to 11, and the scaled 6.4 points
  // at 120 dpi give 11 as well.
  return static_cast<int>(std::lround(points * dpi_y / 72.0));
}

FormSize PlaceForm(const FormTwips& form, Dpi dpi) {
  double width = form.width;
  double height = form.height;
  if (NeedsDpiAdjustment(dpi)) {
    // Width also uses the vertical density. At 120 by 120, 4488 becomes 3590.4 twips and then 299
    // pixels, as at 96; at 144 by 120 it comes to 359.
    width = ScaleForDpi(width, dpi.y);
    height = ScaleForDpi(height, dpi.y);
  }
  return {TwipsToPixels(width, dpi.x), TwipsToPixels(height, dpi.y)};
}

PlacedControl PlaceControl(const ControlTwips& control, Dpi dpi) {
  const bool adjust = NeedsDpiAdjustment(dpi);
  double left = control.left;
  double top = control.top;
  double width = control.width;
  double height = control.height;
  double font = control.font_size;
  if (adjust && control.rule != DpiRule::kKeep) {
    // Not rounded to whole points: at the new density the font then has the
    // pixel height it has at 96 dpi, where a rounded size came out smaller.
    font = ScaleForDpi(font, dpi.y);
    width = ScaleForDpi(width, dpi.y);
    left = ScaleForDpi(left, dpi.y);
    top = ScaleForDpi(top, dpi.y);
    // Under kScaleNoHeight the height stays in unscaled twips, so the 21-pixel list is 26 pixels
    // high at 120 dpi.
    if (control.rule == DpiRule::kScale) height = ScaleForDpi(height, dpi.y);
  }
  PlacedControl placed;
  placed.left = TwipsToPixels(left, dpi.x);
  placed.top = TwipsToPixels(top, dpi.y);
  placed.width = TwipsToPixels(width, dpi.x);
  placed.height = TwipsToPixels(height, dpi.y);
  placed.font_size = font;
  // The choice follows the adjustment, not the density itself, so a 96 by 120 screen shows the
  // kStandardDpiOnly controls.
  placed.visible =
      control.shown == Shown::kAlways || (control.shown == Shown::kOtherDpiOnly) == adjust;
  return placed;
}

ScreenRect KeptInside(const ScreenRect& window, const ScreenRect& work) {
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  // The far edge first, then the near one, so the near one wins when the
  // window is the larger.
  const auto along = [](int start, int size, int low, int high) {
    // With an area from 0 to 1000, a start of 900 and size 300 move to 700; size 1200 gives -200,
    // which max lifts back to 0.
    return std::max(low, std::min(start, high - size));
  };
  const int left = along(window.left, width, work.left, work.right);
  const int top = along(window.top, height, work.top, work.bottom);
  // The size is never reduced, so a window that is too large still runs past the right or bottom
  // edge.
  return {left, top, left + width, top + height};
}

}  // namespace hider
