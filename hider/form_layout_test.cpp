#include "hider/form_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

constexpr Dpi k96{96, 96};
constexpr Dpi k120{120, 120};

template <typename Control>
std::string Name(Control c) {
  return "control " + std::to_string(static_cast<std::size_t>(c));
}

TEST(FormLayout, AtStandardDpiNothingIsScaled) {
  EXPECT_EQ(PlaceForm(kMainFormSpec, k96), (FormSize{299, 488}));
  EXPECT_EQ(PlaceForm(kSettingsFormSpec, k96), (FormSize{573, 142}));
  for (const ControlSpec& spec : kMainControls) {
    const PlacedControl placed = PlaceControl(spec, k96);
    EXPECT_EQ(placed.left, (spec.left + 7) / 15);
    EXPECT_EQ(placed.width, (spec.width + 7) / 15);
    EXPECT_EQ(placed.font_size, spec.font_size);
    EXPECT_EQ(placed.visible, spec.shown != Shown::kOtherDpiOnly);
  }
}

TEST(FormLayout, At120DpiTheScrollingBoxesReplaceThePlainOnes) {
  const struct {
    bool visible_at_96;
    bool visible_at_120;
    PlacedControl (*place)(Dpi);
    const char* what;
  } cases[] = {
      {true, false, [](Dpi d) { return PlaceControl(Spec(MainControl::txtAbout), d); }, "txtAbout"},
      {false, true, [](Dpi d) { return PlaceControl(Spec(MainControl::txtAboutScroll), d); },
       "txtAboutScroll"},
      {true, false, [](Dpi d) { return PlaceControl(Spec(MainControl::lblDynaScreenMod), d); },
       "lblDynaScreenMod"},
      {true, false, [](Dpi d) { return PlaceControl(Spec(MainControl::lblOpenOnStartUp), d); },
       "lblOpenOnStartUp"},
      {true, true, [](Dpi d) { return PlaceControl(Spec(MainControl::chkRebootCheck), d); },
       "chkRebootCheck"},
      {true, false, [](Dpi d) { return PlaceControl(Spec(SettingsControl::txtInstructions), d); },
       "txtInstructions"},
      {false, true,
       [](Dpi d) { return PlaceControl(Spec(SettingsControl::txtInstructionsScroll), d); },
       "txtInstructionsScroll"},
      {true, true, [](Dpi d) { return PlaceControl(Spec(SettingsControl::lblHideShadow), d); },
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
  for (const Dpi dpi : {Dpi{120, 120}, Dpi{144, 144}, Dpi{192, 192}, Dpi{72, 72}}) {
    SCOPED_TRACE(dpi.x);
    EXPECT_EQ(PlaceForm(kMainFormSpec, dpi), PlaceForm(kMainFormSpec, k96));
    EXPECT_EQ(PlaceForm(kSettingsFormSpec, dpi), PlaceForm(kSettingsFormSpec, k96));
    for (const FormSpec* form : {&kMainFormSpec, &kSettingsFormSpec}) {
      for (const ControlSpec& spec : form->controls) {
        if (spec.rule == DpiRule::kKeep) continue;
        const PlacedControl at96 = PlaceControl(spec, k96);
        const PlacedControl here = PlaceControl(spec, dpi);
        EXPECT_LE(std::abs(here.left - at96.left), 1);
        EXPECT_LE(std::abs(here.top - at96.top), 1);
        EXPECT_LE(std::abs(here.width - at96.width), 1);
        if (spec.rule == DpiRule::kScale) {
          EXPECT_LE(std::abs(here.height - at96.height), 1);
        }
        // The font keeps about its pixel height too.
        EXPECT_LE(std::abs(FontPixels(here.font_size, dpi.y) - FontPixels(spec.font_size, 96)), 2);
      }
    }
  }
}

TEST(FormLayout, FontsShrinkToWholePoints) {
  EXPECT_EQ(PlaceControl(Spec(MainControl::btnOkay), k120).font_size, 6);            // 8 * 0.8
  EXPECT_EQ(PlaceControl(Spec(SettingsControl::lblHide), k120).font_size, 7);        // 9 * 0.8
  EXPECT_EQ(PlaceControl(Spec(SettingsControl::lblHide), {144, 144}).font_size, 6);  // 9 * 2/3
  EXPECT_EQ(FontPixels(6, 120), 10);
  EXPECT_EQ(FontPixels(8, 96), 11);
}

TEST(FormLayout, TheGamesListKeepsTheHeightOfItsFont) {
  const ControlSpec& spec = Spec(MainControl::cmbGamesList);
  EXPECT_EQ(PlaceControl(spec, k120).height, TwipsToPixels(spec.height, 120));
  EXPECT_EQ(PlaceControl(spec, k120).width, PlaceControl(spec, k96).width);
}

TEST(FormLayout, UnlistedControlsFollowTheScreen) {
  // Hidden or covering everything, they need no adjustment.
  const PlacedControl about = PlaceControl(Spec(MainControl::txtAbout), k120);
  EXPECT_EQ(about.width, 334);  // 267 pixels at 96 dpi, times 1.25
  const PlacedControl drag = PlaceControl(Spec(SettingsControl::lblMouseRegion), k120);
  EXPECT_GE(drag.width, PlaceForm(kSettingsFormSpec, k120).width);
  EXPECT_GE(drag.height, PlaceForm(kSettingsFormSpec, k120).height);
}

TEST(FormLayout, OneDirectionAtStandardDpiMeansNoAdjustment) {
  for (const Dpi dpi : {Dpi{96, 120}, Dpi{120, 96}, Dpi{0, 0}}) {
    EXPECT_FALSE(NeedsDpiAdjustment(dpi));
    EXPECT_TRUE(PlaceControl(Spec(MainControl::txtAbout), dpi).visible);
    EXPECT_FALSE(PlaceControl(Spec(MainControl::txtAboutScroll), dpi).visible);
    EXPECT_EQ(PlaceControl(Spec(MainControl::btnOkay), dpi).font_size, 8);
  }
  // Without the adjustment a 120-dpi row grows with the screen.
  EXPECT_EQ(PlaceForm(kMainFormSpec, {96, 120}).height, 610);
}

// Every control shown lies on the picture, except the game caption, which is
// kept off it on purpose.
TEST(FormLayout, ShownControlsLieOnThePicture) {
  for (const Dpi dpi : {k96, k120}) {
    for (const FormSpec* form : {&kMainFormSpec, &kSettingsFormSpec}) {
      const FormSize size = PlaceForm(*form, dpi);
      for (std::size_t i = 0; i < form->controls.size(); ++i) {
        const ControlSpec& spec = form->controls[i];
        if (&spec == &Spec(MainControl::lblMouseRegion) ||
            &spec == &Spec(SettingsControl::lblMouseRegion) ||
            &spec == &Spec(MainControl::txtActualGame)) {
          continue;
        }
        const PlacedControl placed = PlaceControl(spec, dpi);
        if (!placed.visible) continue;
        EXPECT_GE(placed.left, 0) << Name(i);
        EXPECT_GE(placed.top, 0) << Name(i);
        EXPECT_LE(placed.left + placed.width, size.width) << Name(i);
        EXPECT_LE(placed.top + placed.height, size.height) << Name(i);
      }
    }
  }
  EXPECT_GE(PlaceControl(Spec(MainControl::txtActualGame), k96).left,
            PlaceForm(kMainFormSpec, k96).width);
}

TEST(FormLayout, DpiIsReadFromTheScreen) {
  desktop::FakeDesktop d;
  EXPECT_EQ(DpiX(d), 96);
  d.SetDpi(120);
  EXPECT_EQ(DpiX(d), 120);
  EXPECT_EQ(DpiY(d), 120);
}

}  // namespace
}  // namespace hider
