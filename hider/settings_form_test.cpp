#include "hider/settings_form.h"

#include <gtest/gtest.h>

namespace hider {
namespace {

TEST(SettingsForm, ModifierFieldText) {
  const struct {
    bool control, alt, shift;
    const char* text;
  } cases[] = {{true, true, true, "Control+Alt+Shift"},
               {true, false, true, "Control+Shift"},
               {false, true, false, "Alt"},
               {false, true, true, "Alt+Shift"},
               {true, false, false, "Control"},
               {false, false, false, ""}};
  for (const auto& c : cases) EXPECT_EQ(ModifierFieldText(c.control, c.alt, c.shift), c.text);
}

TEST(SettingsForm, LetterFieldTakesCapitalsOnly) {
  EXPECT_EQ(LetterFieldText(65), "A");
  EXPECT_EQ(LetterFieldText(90), "Z");
  EXPECT_EQ(LetterFieldText('7'), "");
  EXPECT_EQ(LetterFieldText(0x70), "");  // F1
  std::string field = LetterFieldText(0x70);
  FinishField(field);
  EXPECT_EQ(field, "None");
  field = "Q";
  FinishField(field);
  EXPECT_EQ(field, "Q");
}

}  // namespace
}  // namespace hider
