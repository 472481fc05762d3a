/*
 * Checks the text conversions by table and the registration against a fake desktop that records
 * hotkeys, message boxes and call counts. The registration tests cover the three outcomes: both
 * keys taken, one refused by the system, and texts that never reach the system.
 */
#include "hider/hotkeys.h"

#include <gtest/gtest.h>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

using desktop::FakeDesktop;

// The lookup is exact: "control" fails on its case and "Shift+Control" on its order, although the
// same keys are in the table as "Control+Shift".
TEST(Hotkeys, ModifierFlagsTable) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> flags;
  } cases[] = {{"Control+Alt+Shift", 7}, {"Control+Alt", 3},   {"Control", 2},
               {"Alt+Shift", 5},         {"Alt", 1},           {"Shift", 4},
               {"Control+Shift", 6},     {"None", {}},         {"", {}},
               {"control", {}},          {"Shift+Control", {}}};
  for (const auto& c : cases) EXPECT_EQ(ModifierFlags(c.text), c.flags) << c.text;
}

// Only the first character counts and nothing is trimmed: "ZQ" gives 90, while " Z" fails on its
// space. "None" gives 78, the N key, so callers must catch that text themselves.
TEST(Hotkeys, KeyCodeOfTheFirstCharacter) {
  const struct {
    const char* text;
    std::optional<std::uint32_t> code;
  } cases[] = {{"A", 65}, {"Z", 90}, {"ZQ", 90},   {"z", 90},  {"7", 55},
               {"", {}},  {"#", {}}, {"\xE9", {}}, {" Z", {}}, {"None", 78}};
  for (const auto& c : cases) EXPECT_EQ(KeyCode(c.text), c.code) << '"' << c.text << '"';
}

struct Fixture {
  FakeDesktop d;
  // Declared after the desktop because its initialiser uses it; members are initialised in the
  // order of declaration.
  desktop::Window owner = d.AddWindow("settings", FakeDesktop::kOwnProcess);
};

TEST(RegisterGameKeys, DefaultsRegisterBothIds) {
  Fixture f;
  const auto result = RegisterGameKeys(f.d, f.owner, "Control", "Z", "Control+Shift", "Z");
  EXPECT_TRUE(result.hide);
  EXPECT_TRUE(result.restore);
  ASSERT_EQ(f.d.hotkeys().size(), 2u);
  EXPECT_EQ(f.d.hotkeys()[0].id, 0);
  EXPECT_EQ(f.d.hotkeys()[0].modifiers, 2u);
  EXPECT_EQ(f.d.hotkeys()[1].id, 1);
  EXPECT_EQ(f.d.hotkeys()[1].modifiers, 6u);
  EXPECT_EQ(f.d.hotkeys()[1].virtual_key, 90u);
  EXPECT_EQ(f.d.hotkeys()[1].window, f.owner);
  EXPECT_TRUE(f.d.boxes().empty());
}

TEST(RegisterGameKeys, CombinationHeldElsewhereReportsThatKeyOnly) {
  Fixture f;
  // Control+Z is taken but Control+Shift+Z is free, so just the hide key may fail.
  f.d.HoldHotKeyElsewhere(desktop::kModControl, 'Z');
  const auto result = RegisterGameKeys(f.d, f.owner, "Control", "Z", "Control+Shift", "Z");
  EXPECT_FALSE(result.hide);
  EXPECT_TRUE(result.restore);
  ASSERT_EQ(f.d.boxes().size(), 1u);
  EXPECT_EQ(f.d.boxes()[0].text,
            "Could not register 'Control+Z' to hide the game. Another program may already be "
            "using that key combination. Please enter in a different key combination for it.");
  EXPECT_EQ(f.d.boxes()[0].caption, "Tarnex Minimizer v1.45");
  EXPECT_EQ(f.d.boxes()[0].type, desktop::kMbIconError);
}

TEST(RegisterGameKeys, TextsOutsideTheTableMakeNoCallAndReportBoth) {
  Fixture f;
  const auto result = RegisterGameKeys(f.d, f.owner, "None", "Z", "Control", "");
  EXPECT_FALSE(result.hide);
  EXPECT_FALSE(result.restore);
  // The hide pair fails on its modifier and the restore pair on its empty letter, both before any
  // system call.
  EXPECT_EQ(f.d.count(FakeDesktop::Call::RegisterHotKey), 0);
  ASSERT_EQ(f.d.boxes().size(), 2u);
  // The second box belongs to the restore key, since hide is reported first; the empty letter
  // leaves "Control+" in the text.
  EXPECT_EQ(f.d.boxes()[1].text,
            "Could not register 'Control+' to show the game. Another program may already be "
            "using that key combination. Please enter in a different key combination for it.");
}

}  // namespace
}  // namespace hider
