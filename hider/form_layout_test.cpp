/*
 * Checks how the form and control tables, held in twips, turn into pixels at different screen
 * resolutions. The layout tests pass table entries through PlaceForm and PlaceControl, often at 96
 * dpi and again at another dpi, and compare the two results. Where both axes differ from 96, a
 * form must keep its pixel size while each control follows its own DpiRule. The last two tests
 * leave the tables: one reads the dpi from a FakeDesktop, the other moves window rectangles onto a
 * work area.
 */
#include "hider/form_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

// An inch is 1440 twips, so a pixel is 15 twips at 96 dpi and 12 at 120 dpi.
constexpr Dpi k96{96, 96};
constexpr Dpi k120{120, 120};

// Labels a failure by position: loop index 3 gives "control 3". The cast lets an enumerator be
// passed as well.
template <typename Control>
std::string Name(Control c) {
  return "control " + std::to_string(static_cast<std::size_t>(c));
}

TEST(FormLayout, AtStandardDpiNothingIsScaled) {
  EXPECT_EQ(PlaceForm(kMainFormTwips, k96), (FormSize{299, 488}));
  EXPECT_EQ(PlaceForm(kSettingsFormTwips, k96), (FormSize{573, 142}));
  for (const ControlTwips& twips : kMainControls) {
    const PlacedControl placed = PlaceControl(twips, k96);
    // Adding 7 before dividing by 15 rounds to the nearest pixel: 22 twips give 29 / 15 = 1, 23
    // give 30 / 15 = 2.
    EXPECT_EQ(placed.left, (twips.left + 7) / 15);
    EXPECT_EQ(placed.width, (twips.width + 7) / 15);
    EXPECT_EQ(placed.font_size, twips.font_size);
    EXPECT_EQ(placed.visible, twips.shown != Shown::kOtherDpiOnly);
  }
}

// A plain text box and its Scroll partner must swap visibility, so one of the two shows at either
// dpi and they do not cover each other.
TEST(FormLayout, At120DpiTheScrollingBoxesReplaceThePlainOnes) {
  const struct {
    bool visible_at_96;
    bool visible_at_120;
    // Main and settings controls have different enum types. Each row hides its own in a
    // captureless lambda, which converts to this one function pointer type.
    PlacedControl (*place)(Dpi);
    const char* what;
  } cases[] = {
      {true, false, [](Dpi d) { return PlaceControl(Twips(MainControl::txtAbout), d); },
       "txtAbout"},
      {false, true, [](Dpi d) { return PlaceControl(Twips(MainControl::txtAboutScroll), d); },
       "txtAboutScroll"},
      {true, false, [](Dpi d) { return PlaceControl(Twips(MainControl::lblDynaScreenMod), d); },
       "lblDynaScreenMod"},
      {true, false, [](Dpi d) { return PlaceControl(Twips(MainControl::lblOpenOnStartUp), d); },
       "lblOpenOnStartUp"},
      {true, true, [](Dpi d) { return PlaceControl(Twips(MainControl::chkRebootCheck), d); },
       "chkRebootCheck"},
      {true, false, [](Dpi d) { return PlaceControl(Twips(SettingsControl::txtInstructions), d); },
       "txtInstructions"},
      {false, true,
       [](Dpi d) { return PlaceControl(Twips(SettingsControl::txtInstructionsScroll), d); },
       "txtInstructionsScroll"},
      {true, true, [](Dpi d) { return PlaceControl(Twips(SettingsControl::lblHideShadow), d); },
       "lblHideShadow"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.place(k96).visible, c.visible_at_96) << c.what;
    EXPECT_EQ(c.place(k120).visible, c.visible_at_120) << c.what;
  }
}

// On any screen that adjusts, the windows and their scaled controls keep the
// pixels of their pictures, so the skin still fits under them.
TEST(FormLayout, AdjustedFormsKeepThePixelsOfTheirPictures) {
  // 72 dpi lies below the standard, so the adjustment is tested for enlarging as well as for
  // shrinking.
  for (const Dpi dpi : {Dpi{120, 120}, Dpi{144, 144}, Dpi{192, 192}, Dpi{72, 72}}) {
    SCOPED_TRACE(dpi.x);
    EXPECT_EQ(PlaceForm(kMainFormTwips, dpi), PlaceForm(kMainFormTwips, k96));
    EXPECT_EQ(PlaceForm(kSettingsFormTwips, dpi), PlaceForm(kSettingsFormTwips, k96));
    for (const FormTwips* form : {&kMainFormTwips, &kSettingsFormTwips}) {
      for (const ControlTwips& twips : form->controls) {
        if (twips.rule == DpiRule::kKeep) continue;
        const PlacedControl at96 = PlaceControl(twips, k96);
        const PlacedControl here = PlaceControl(twips, dpi);
        EXPECT_LE(std::abs(here.left - at96.left), 1);
        EXPECT_LE(std::abs(here.top - at96.top), 1);
        EXPECT_LE(std::abs(here.width - at96.width), 1);
        // Height is promised by kScale only; the games list, for one, keeps a height that follows
        // the screen.
        if (twips.rule == DpiRule::kScale) {
          EXPECT_LE(std::abs(here.height - at96.height), 1);
        }
        // The font keeps about its pixel height too.
        EXPECT_LE(std::abs(FontPixels(here.font_size, dpi.y) - FontPixels(twips.font_size, 96)), 2);
      }
    }
  }
}

// Texts are as large on the adjusted forms as at 96 dpi: an 8-point text is
// 11 pixels high on every screen (rounded to 6 points it was 10 at 120 dpi).
TEST(FormLayout, TextsKeepTheirPixelSizeOnAdjustedForms) {
  for (const Dpi dpi : {Dpi{120, 120}, Dpi{144, 144}, Dpi{192, 192}, Dpi{72, 72}, Dpi{110, 110}}) {
    for (const FormTwips* form : {&kMainFormTwips, &kSettingsFormTwips}) {
      for (const ControlTwips& twips : form->controls) {
        // kKeep controls are exempt from the adjustment, and a font size of 0 gives no text height
        // to compare.
        if (twips.rule == DpiRule::kKeep || twips.font_size == 0) continue;
        const PlacedControl placed = PlaceControl(twips, dpi);
        EXPECT_EQ(FontPixels(placed.font_size, dpi.y), FontPixels(twips.font_size, 96))
            << dpi.y << " dpi, " << twips.font_size << " points";
      }
    }
  }
  // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, so 11 pixels. At 120 dpi that takes about 6.6
  // points; whole sizes miss it, 6 giving 10 pixels and 7 giving 12.
  EXPECT_EQ(FontPixels(PlaceControl(Twips(MainControl::btnOkay), k120).font_size, 120), 11);
  EXPECT_EQ(FontPixels(PlaceControl(Twips(SettingsControl::lblHide), k120).font_size, 120), 12);
}

// The width is held to its 96-dpi pixels, but the height must equal the plain conversion at 120
// dpi, without the adjustment.
TEST(FormLayout, TheGamesListKeepsTheHeightOfItsFont) {
  const ControlTwips& twips = Twips(MainControl::cmbGamesList);
  EXPECT_EQ(PlaceControl(twips, k120).height, TwipsToPixels(twips.height, 120));
  EXPECT_EQ(PlaceControl(twips, k120).width, PlaceControl(twips, k96).width);
}

TEST(FormLayout, UnlistedControlsFollowTheScreen) {
  // Hidden or covering everything, they need no adjustment.
  const PlacedControl about = PlaceControl(Twips(MainControl::txtAbout), k120);
  EXPECT_EQ(about.width, 334);  // 267 pixels at 96 dpi, times 1.25
  const PlacedControl drag = PlaceControl(Twips(SettingsControl::lblMouseRegion), k120);
  // The region follows the screen while the form keeps its pixels, so it must still reach the
  // form's far edges.
  EXPECT_GE(drag.width, PlaceForm(kSettingsFormTwips, k120).width);
  EXPECT_GE(drag.height, PlaceForm(kSettingsFormTwips, k120).height);
}

TEST(FormLayout, OneDirectionAtStandardDpiMeansNoAdjustment) {
  // The adjustment needs both axes to differ from 96. {0, 0} differs on both and still must not
  // adjust, so comparing with 96 alone is not enough.
  for (const Dpi dpi : {Dpi{96, 120}, Dpi{120, 96}, Dpi{0, 0}}) {
    EXPECT_FALSE(NeedsDpiAdjustment(dpi));
    EXPECT_TRUE(PlaceControl(Twips(MainControl::txtAbout), dpi).visible);
    EXPECT_FALSE(PlaceControl(Twips(MainControl::txtAboutScroll), dpi).visible);
    EXPECT_EQ(PlaceControl(Twips(MainControl::btnOkay), dpi).font_size, 8);
  }
  // Without the adjustment a 120-dpi row grows with the screen.
  EXPECT_EQ(PlaceForm(kMainFormTwips, {96, 120}).height, 610);
}

// Every control shown lies on the picture, except the game caption, which is
// kept off it on purpose.
TEST(FormLayout, ShownControlsLieOnThePicture) {
  for (const Dpi dpi : {k96, k120}) {
    for (const FormTwips* form : {&kMainFormTwips, &kSettingsFormTwips}) {
      const FormSize size = PlaceForm(*form, dpi);
      for (std::size_t i = 0; i < form->controls.size(); ++i) {
        // Keep this a reference: the exclusions below compare addresses, and a copy would match
        // none of them.
        const ControlTwips& twips = form->controls[i];
        if (&twips == &Twips(MainControl::lblMouseRegion) ||
            &twips == &Twips(SettingsControl::lblMouseRegion) ||
            &twips == &Twips(MainControl::txtActualGame)) {
          continue;
        }
        const PlacedControl placed = PlaceControl(twips, dpi);
        if (!placed.visible) continue;
        EXPECT_GE(placed.left, 0) << Name(i);
        EXPECT_GE(placed.top, 0) << Name(i);
        EXPECT_LE(placed.left + placed.width, size.width) << Name(i);
        EXPECT_LE(placed.top + placed.height, size.height) << Name(i);
      }
    }
  }
  EXPECT_GE(PlaceControl(Twips(MainControl::txtActualGame), k96).left,
            PlaceForm(kMainFormTwips, k96).width);
}

TEST(FormLayout, DpiIsReadFromTheScreen) {
  desktop::FakeDesktop d;
  // The fake starts at 96 dpi, and SetDpi changes both axes.
  EXPECT_EQ(DpiX(d), 96);
  d.SetDpi(120);
  EXPECT_EQ(DpiX(d), 120);
  EXPECT_EQ(DpiY(d), 120);
}

// The main window (488 high) and the settings window after the display went
// from 800x600 to 640x480, and other places a window can be left in.
TEST(FormLayout, AWindowShownAgainLiesOnTheWorkArea) {
  const ScreenRect work{0, 0, 640, 452};  // a taskbar below
  const struct {
    const char* what;
    ScreenRect window;
    ScreenRect kept;
  } cases[] = {
      {"fits: stays", {100, 20, 400, 420}, {100, 20, 400, 420}},
      {"exactly the work area", {0, 0, 640, 452}, {0, 0, 640, 452}},
      {"bottom off", {250, 56, 550, 544}, {250, 0, 550, 488}},
      {"right off", {113, 60, 686, 400}, {67, 60, 640, 400}},
      {"one past the right", {1, 0, 641, 100}, {0, 0, 640, 100}},
      {"left and top off", {-30, -5, 270, 195}, {0, 0, 300, 200}},
      {"wider than the screen: left edge on it", {200, 10, 900, 110}, {0, 10, 700, 110}},
      {"taller than the screen: top edge on it", {10, 300, 110, 800}, {10, 0, 110, 500}},
  };
  // A window is moved, not resized. "right off" ends 46 pixels past 640, so its left edge goes
  // from 113 to 67. "bottom off" is 488 high on a 452-high area: moving it up by 92 would put its
  // top at -36, so the top stops at 0 and the bottom hangs over.
  for (const auto& c : cases) {
    const ScreenRect kept = KeptInside(c.window, work);
    EXPECT_EQ(kept.left, c.kept.left) << c.what;
    EXPECT_EQ(kept.top, c.kept.top) << c.what;
    EXPECT_EQ(kept.right, c.kept.right) << c.what;
    EXPECT_EQ(kept.bottom, c.kept.bottom) << c.what;
  }
  // A work area that does not start at 0 (a taskbar on top or left).
  const ScreenRect kept = KeptInside({0, 0, 100, 100}, {40, 30, 640, 480});
  // The limit is the work area's own corner, so a window at 0, 0 must move right and down.
  EXPECT_EQ(kept.left, 40);
  EXPECT_EQ(kept.top, 30);
}

}  // namespace
}  // namespace hider
