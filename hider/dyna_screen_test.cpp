// The option box of the resolution modifier.
#include <gtest/gtest.h>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

// Must stay equal to the text in the click handler, including the double spaces and the \r\n
// breaks.
const char* const kWarning =
    "-=Warning=-\r\nUsing the Dynamic Screen Modifier may jumble your desktop icons.  Use at your "
    "own risk!\r\n\r\nHappy Fragging!!! :D";

TEST(DynaScreen, WarnsOnlyTheFirstTimeOnASystemThatNeverStoredIt) {
  TestApp t;
  SubliminalForm& app = t.Start();
  // Nothing is stored under DynaScreen yet, and that empty value is what makes the handler warn;
  // it then stores "1".
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  ASSERT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(t.d.boxes()[0].text, kWarning);
  EXPECT_EQ(t.d.boxes()[0].type, desktop::kMbOk);
  EXPECT_EQ(t.Stored("DynaScreen"), "1");
  // This stores "0", which is not empty, so turning the box on again does not warn.
  app.frmMain.chkDynaScreenResMod.SetValue(0);
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  app.frmMain.chkDynaScreenResMod.SetValue(1);  // no change: no handler
  EXPECT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(t.Stored("DynaScreen"), "1");
}

// The warning's modal loop lets the watch tick run: it greys the box (2) and
// runs the handler again inside the first run.
TEST(DynaScreen, FirstChangeWhileAGameRunsWarnsOnceAndStoresTheBoxValue) {
  TestApp t;
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  t.d.AddWindow("GLOAM 3");
  // The tick runs while the handler waits in the message box. The nested run finds the warning
  // already open and skips it; the outer run reads the box only afterwards, so it stores 2 and not
  // the 1 it was started with.
  t.d.on_message_box = [&] { app.Tick(); };
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  EXPECT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 2);
  EXPECT_FALSE(app.frmMain.chkDynaScreenResMod.enabled());
  EXPECT_EQ(t.Stored("DynaScreen"), "2");
}

TEST(DynaScreen, TurningOnWithoutAGameRereadsTheDesktop) {
  TestApp t;
  SubliminalForm& app = t.Start();
  // The mode changes after the start, so 1280 can only come from the handler reading the screen
  // again.
  t.d.SwitchModeElsewhere(1280, 1024);
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  EXPECT_EQ(app.txtMainScreenWidth, "1280");
  EXPECT_EQ(app.txtMainScreenHeight, "1024");
}

TEST(DynaScreen, TurningOnWhileAGameRunsKeepsTheDesktopSize) {
  TestApp t;
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  t.d.AddWindow("GLOAM 3");
  // With a game window found, the handler skips that reading, so the 800 of the current mode must
  // not replace the recorded 1024.
  t.d.SwitchModeElsewhere(800, 600);
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  EXPECT_EQ(app.txtMainScreenWidth, "1024");
}

TEST(DynaScreen, TurningOffForgetsTheRecordedGameSize) {
  TestApp t;
  // The box has to start on, since SetValue(0) on a box already at 0 returns without running the
  // handler.
  t.Store("DynaScreen", "1");
  SubliminalForm& app = t.Start();
  // Both sizes must be filled in, or the handler leaves them and the check flag alone.
  app.txtGameScreenWidth = "800";
  app.txtGameScreenHeight = "600";
  app.chkScreenResCheck = 1;
  app.frmMain.chkDynaScreenResMod.SetValue(0);
  EXPECT_EQ(app.txtGameScreenWidth, "");
  EXPECT_EQ(app.chkScreenResCheck, 0);
  EXPECT_EQ(t.Stored("DynaScreen"), "0");
}

}  // namespace
}  // namespace hider::testing
