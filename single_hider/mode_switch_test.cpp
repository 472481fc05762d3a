/*
 * Checks SwitchMode against a fake display with a known list of modes. The table covers matches
 * and near misses, where one differing value must leave the mode alone; the two single tests cover
 * where the search stops and what happens when the display refuses a mode or lists none.
 */
#include "single_hider/mode_switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "desktop/fake_desktop.h"

namespace vexamin {
namespace {

using desktop::FakeDesktop;

struct ModeCase {
  const char* what;
  int width, height, bits, frequency;
  bool switched;
  // The depth and frequency in force afterwards; where no switch is expected, these are the
  // starting mode's 32 and 60.
  std::uint32_t final_bits, final_frequency;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << c.what;
}

class SwitchModeTest : public ::testing::TestWithParam<ModeCase> {
 protected:
  // The 0 makes the first entry, 1024x768, the current mode. The 800x600 entries differ in depth
  // or frequency only, so a search that ignored either would stop at the wrong one.
  SwitchModeTest() {
    desk_.SetDisplayModes(
        {FakeDesktop::Mode(1024, 768, 32, 60), FakeDesktop::Mode(800, 600, 16, 60),
         FakeDesktop::Mode(800, 600, 32, 60), FakeDesktop::Mode(800, 600, 32, 75),
         FakeDesktop::Mode(640, 480, 32, 60)},
        0);
  }
  FakeDesktop desk_;
};

TEST_P(SwitchModeTest, AllFourValuesMustMatchAListedMode) {
  const ModeCase c = GetParam();
  EXPECT_EQ(SwitchMode(desk_, c.width, c.height, c.bits, c.frequency), c.switched);
  const auto mode = desk_.current_mode();
  if (c.switched) {
    ASSERT_EQ(desk_.mode_changes().size(), 1u);
    EXPECT_EQ(desk_.mode_changes()[0].flags, 0u);
    EXPECT_EQ(mode.dmPelsWidth, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(mode.dmPelsHeight, static_cast<std::uint32_t>(c.height));
  } else {
    EXPECT_TRUE(desk_.mode_changes().empty());
    EXPECT_EQ(mode.dmPelsWidth, 1024u);
  }
  EXPECT_EQ(mode.dmBitsPerPel, c.final_bits);
  EXPECT_EQ(mode.dmDisplayFrequency, c.final_frequency);
}

// The row of zeros is what Form1 passes when no tick has recorded the game's mode: only the
// frequency is known.
INSTANTIATE_TEST_SUITE_P(
    Modes, SwitchModeTest,
    ::testing::Values(ModeCase{"exact", 800, 600, 32, 60, true, 32, 60},
                      ModeCase{"other depth", 800, 600, 16, 60, true, 16, 60},
                      ModeCase{"other frequency", 800, 600, 32, 75, true, 32, 75},
                      ModeCase{"unlisted frequency", 800, 600, 32, 85, false, 32, 60},
                      ModeCase{"unlisted depth", 640, 480, 16, 60, false, 32, 60},
                      ModeCase{"unlisted size", 1280, 1024, 32, 60, false, 32, 60},
                      ModeCase{"nothing recorded", 0, 0, 0, 60, false, 32, 60},
                      ModeCase{"negative", -1, 600, 32, 60, false, 32, 60}),
    [](const auto& param_info) {
      std::string name = param_info.param.what;
      // Test names may not contain spaces, so "other depth" becomes other_depth.
      for (char& ch : name) ch = ch == ' ' ? '_' : ch;
      return name;
    });

TEST(SwitchMode, SearchEndsAtTheFirstMatch) {
  FakeDesktop desk;
  desk.SetDisplayModes({FakeDesktop::Mode(1024, 768), FakeDesktop::Mode(800, 600),
                        FakeDesktop::Mode(800, 600), FakeDesktop::Mode(640, 480)},
                       0);
  EXPECT_TRUE(SwitchMode(desk, 800, 600, 32, 60));
  // The match is number 1, so numbers 0 and 1 are asked for and the equal entry at 2 is never
  // reached.
  EXPECT_EQ(desk.count(FakeDesktop::Call::EnumDisplaySettingsA), 2);
  EXPECT_EQ(desk.mode_changes().size(), 1u);
}

TEST(SwitchMode, ARefusedOrUnlistableModeReportsNoSwitch) {
  FakeDesktop desk;
  // The mode is listed but the change fails, so SwitchMode must return false and leave 1024x768 in
  // force.
  desk.RefuseMode(800, 600, desktop::kDispChangeBadMode);
  EXPECT_FALSE(SwitchMode(desk, 800, 600, 32, 60));
  EXPECT_EQ(desk.current_mode().dmPelsWidth, 1024u);

  // With the enumeration failing at number 0, the loop body never runs and no change is attempted.
  desk.FailEnumDisplaySettings(true);
  EXPECT_FALSE(SwitchMode(desk, 640, 480, 32, 60));
  EXPECT_EQ(desk.mode_changes().size(), 1u);  // only the refused one was tried
}

}  // namespace
}  // namespace vexamin
