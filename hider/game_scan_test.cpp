// Detection's single pass over the windows finds what a lookup per row would.
#include "hider/game_scan.h"

#include <gtest/gtest.h>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

using desktop::FakeDesktop;

TEST(GameScan, NoGameWindowFindsNothing) {
  FakeDesktop d;
  d.AddWindow("Notepad");
  d.AddWindow("");
  EXPECT_EQ(FindFirstRunningGame(d), nullptr);
  EXPECT_EQ(d.count(FakeDesktop::Call::EnumWindows), 1);
  EXPECT_EQ(d.count(FakeDesktop::Call::FindWindowA), 0);
}

TEST(GameScan, TheTablesOrderWinsOverTheWindowsOrder) {
  FakeDesktop d;
  d.AddWindow("Pellmark 2");        // row 4
  d.AddWindow("Lantern Guard II");  // row 2, below or above: the earlier row wins
  d.AddWindow("Vexa MP");           // row 11
  const GameRow* row = FindFirstRunningGame(d);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->caption, "Lantern Guard II");
}

TEST(GameScan, CaptionsMatchWholeAndWithoutRegardToCase) {
  FakeDesktop d;
  d.AddWindow("Pellmark 2: Grey Harrow");  // neither row exactly
  d.AddWindow("gloam 3");
  const GameRow* row = FindFirstRunningGame(d);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->caption, "GLOAM 3");
}

TEST(GameScan, RegisteredSignIsPartOfTheCaption) {
  FakeDesktop d;
  d.AddWindow("Pellmark: Salt Tower");
  EXPECT_EQ(FindFirstRunningGame(d), nullptr);
  d.AddWindow("Pellmark\xAE: Salt Tower (MP)");
  const GameRow* row = FindFirstRunningGame(d);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->title, "Far Banners: Pellmark: Salt Tower (MP)");
}

TEST(GameScan, SameCaptionFoldsTheLettersOfCodePage1252) {
  EXPECT_TRUE(SameCaption("Vexa MP", "vexa mp"));
  EXPECT_TRUE(SameCaption("\xC9t\xE9", "\xE9T\xC9"));  // E acute
  EXPECT_FALSE(SameCaption("\xD7", "\xF7"));           // times and divide are no letters
  EXPECT_FALSE(SameCaption("GLOAM 3", "GLOAM 3 "));
  EXPECT_FALSE(SameCaption("GLOAM 3", "GLOAM 4"));
}

}  // namespace
}  // namespace hider
