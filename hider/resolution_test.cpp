#include "hider/resolution.h"

#include <gtest/gtest.h>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

using desktop::FakeDesktop;

TEST(Resolution, WidthForHeight) {
  const struct {
    const char* height;
    const char* width;
  } cases[] = {{"768", "1024"}, {"240", "320"}, {"1536", "2048"}, {"1024", "1280"},
               {"800", ""},     {"", ""},       {"0768", ""},     {"768 ", ""}};
  for (const auto& c : cases) EXPECT_EQ(WidthForHeight(c.height), c.width) << c.height;
}

TEST(Resolution, CheckResolution) {
  const struct {
    const char* width;
    const char* height;
    int mode;
    bool result;
  } cases[] = {
      {"1280", "1024", 1, true}, {"1280", "800", 1, false},  {"320", "240", 1, true},
      {"2048", "1536", 1, true}, {"1024", "1280", 1, false}, {"", "", 1, false},
      {"768", "0", 2, false},    {"1280", "0", 2, true},     {"1024", "0", 2, false},
      {"", "0", 2, true},        {"1280", "1024", 3, false}, {"1280", "1024", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckResolution(c.width, c.height, c.mode), c.result)
        << c.width << "x" << c.height << " mode " << c.mode;
  }
}

TEST(Resolution, NormaliseSize) {
  const struct {
    const char* width;
    const char* height;
    const char* new_width;
    const char* new_height;
  } cases[] = {
      {"768", "768", "1024", "768"},    // a turned reading
      {"600", "800", "800", "600"},     // width is a table height
      {"1280", "800", "1280", "800"},   // outside the table, left alone
      {"1024", "768", "1024", "768"},   // a table pair
      {"1024", "600", "1280", "1024"},  // 1024 is also a height
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    std::string w = c.width;
    std::string h = c.height;
    NormaliseSize(w, h);
    EXPECT_EQ(w, c.new_width) << c.width << "x" << c.height;
    EXPECT_EQ(h, c.new_height) << c.width << "x" << c.height;
  }
}

TEST(Resolution, SizeValueTakesOnlyPlainPositiveNumbers) {
  EXPECT_EQ(SizeValue("1024"), 1024);
  EXPECT_EQ(SizeValue(""), 0);
  EXPECT_EQ(SizeValue("abc"), 0);
  EXPECT_EQ(SizeValue("-800"), 0);
  EXPECT_EQ(SizeValue("800x"), 0);
}

TEST(ChangeResolution, SwitchesWithWidthAndHeightOnlyAndSavesTheMode) {
  FakeDesktop d;
  EXPECT_TRUE(ChangeResolution(d, 800, 600));
  ASSERT_EQ(d.mode_changes().size(), 1u);
  EXPECT_EQ(d.mode_changes()[0].flags, desktop::kCdsUpdateRegistry);
  EXPECT_EQ(d.current_mode().dmPelsWidth, 800u);
  EXPECT_TRUE(d.boxes().empty());
}

TEST(ChangeResolution, RefusedModeAndFailedEnumerationAreSilent) {
  FakeDesktop d;
  EXPECT_FALSE(ChangeResolution(d, 1280, 800));  // not a mode of the display
  d.RefuseMode(800, 600, desktop::kDispChangeFailed);
  EXPECT_FALSE(ChangeResolution(d, 800, 600));
  d.FailEnumDisplaySettings(true);
  EXPECT_FALSE(ChangeResolution(d, 640, 480));
  EXPECT_EQ(d.mode_changes().size(), 2u);
  EXPECT_TRUE(d.boxes().empty());
  EXPECT_EQ(d.current_mode().dmPelsWidth, 1024u);
}

TEST(ChangeResolution, RestartQuestion) {
  for (const int answer : {desktop::kIdYes, desktop::kIdNo}) {
    FakeDesktop d;
    d.RefuseMode(800, 600, desktop::kDispChangeRestart);
    d.QueueAnswer(answer);
    EXPECT_EQ(ChangeResolution(d, 800, 600), answer == desktop::kIdYes);
    ASSERT_EQ(d.boxes().size(), 1u);
    EXPECT_EQ(d.boxes()[0].text,
              "You must restart your computer to apply these changes.\r\n\r\nRestart now?");
    EXPECT_EQ(d.boxes()[0].caption, "Screen Resolution Changed");
    EXPECT_EQ(d.boxes()[0].type, desktop::kMbYesNo | desktop::kMbIconInformation);
    if (answer == desktop::kIdYes) {
      EXPECT_TRUE(d.shutdown_privilege());
      EXPECT_EQ(d.exit_windows_calls(), std::vector<std::uint32_t>{desktop::kEwxReboot});
    } else {
      EXPECT_TRUE(d.exit_windows_calls().empty());
    }
  }
}

}  // namespace
}  // namespace hider
