// Where the controls of the two visible forms sit, and how they adjust to a
// screen that is not 96 dots per inch.
//
// The forms are measured in twips, as their pictures were drawn for a 96-dpi
// screen (15 twips a pixel). On another screen a twip is a different number of
// pixels, so the window and its controls would outgrow the picture; the listed
// controls and the window are measured again by 96/dpi, which brings them back
// to the picture's pixels. Fonts are points and shrink by the same factor.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "desktop/desktop.h"

namespace hider {

inline constexpr int kStandardDpi = 96;
inline constexpr int kTwipsPerInch = 1440;

struct Dpi {
  int x = kStandardDpi;
  int y = kStandardDpi;
};

// LOGPIXELSX and LOGPIXELSY of the screen.
int DpiX(desktop::Desktop& desktop);
int DpiY(desktop::Desktop& desktop);

// The forms adjust only when both directions differ from 96.
bool NeedsDpiAdjustment(Dpi dpi);
// A measure (twips or points) times 96 over the vertical dots per inch.
double ScaleForDpi(double measure, int dpi_y);

// Which measures of a control the adjustment touches.
enum class DpiRule {
  kKeep,           // left as it is: the control is hidden or covers everything anyway
  kScale,          // font size, width, height, left and top
  kScaleNoHeight,  // font size, width, left and top (a list's height follows its font)
};

// When a control is visible.
enum class Shown { kAlways, kStandardDpiOnly, kOtherDpiOnly };

// Where a control sits on its form and its font size, as drawn for 96 dpi.
struct ControlTwips {
  int left = 0;  // twips
  int top = 0;
  int width = 0;
  int height = 0;
  double font_size = 0;  // points; 0 for controls without text
  DpiRule rule = DpiRule::kKeep;
  Shown shown = Shown::kAlways;
};

// A form's size and its controls, as drawn for 96 dpi.
struct FormTwips {
  int width = 0;  // twips
  int height = 0;
  std::span<const ControlTwips> controls;
};

// A control in pixels of the screen it is shown on.
struct PlacedControl {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double font_size = 0;  // points
  bool visible = true;
};

// Twips to pixels at this many dots per inch, to the nearest pixel.
int TwipsToPixels(double twips, int dpi);
// The character height of a font of this many points, in pixels (as LOGFONT's
// lfHeight, negated).
int FontPixels(double points, int dpi_y);

// The window's size in pixels.
struct FormSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const FormSize&, const FormSize&) = default;
};
FormSize PlaceForm(const FormTwips& form, Dpi dpi);

// A rectangle in screen pixels, right and bottom exclusive.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// Where a window of `window`'s size goes so that it lies inside `work`: where
// it is when it fits there already, else moved in by the least; a window
// larger than the work area keeps its top left corner (and its title) on it.
ScreenRect KeptInside(const ScreenRect& window, const ScreenRect& work);
PlacedControl PlaceControl(const ControlTwips& control, Dpi dpi);

// frmMain's controls, in the order of kMainControls.
enum class MainControl : std::size_t {
  txtAbout,
  txtAboutScroll,
  cmbGamesList,
  chkDynaScreenResMod,
  chkShowWinCheck,
  chkRebootCheck,
  btnOkay,
  lblDynaScreenMod,
  lblHideOnStartUp,
  lblOpenOnStartUp,
  txtActualGame,
  lblMouseRegion,
  kCount
};

enum class SettingsControl : std::size_t {
  txtInstructions,
  txtInstructionsScroll,
  lblHide,
  lblHideShadow,
  txtHideKeyz,
  lblPlus1,
  txtHideChar,
  lblRstore,
  lblRestoreShadow,
  txtRestoreKeyz,
  lblPlus2,
  txtRestoreChar,
  btnOkay,
  lblMouseRegion,
  kCount
};

extern const std::array<ControlTwips, static_cast<std::size_t>(MainControl::kCount)> kMainControls;
extern const std::array<ControlTwips, static_cast<std::size_t>(SettingsControl::kCount)>
    kSettingsControls;
// Both forms take the size of their background pictures at 96 dpi.
extern const FormTwips kMainFormTwips;
extern const FormTwips kSettingsFormTwips;

inline const ControlTwips& Twips(MainControl c) {
  return kMainControls[static_cast<std::size_t>(c)];
}
inline const ControlTwips& Twips(SettingsControl c) {
  return kSettingsControls[static_cast<std::size_t>(c)];
}

}  // namespace hider
