// The watch tick sends the tray record only when it changed, and still sees
// every change of the windows within a tick.
#include <gtest/gtest.h>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

int TrayCalls(const FakeDesktop& d) {
  return d.count(FakeDesktop::Call::Shell_NotifyIconA);
}

TEST(QuietTick, DetectionWithNothingChangedSendsNoModify) {
  TestApp t;
  t.d.AddWindow("Notepad");
  SubliminalForm& app = t.Start();
  app.Tick();  // the detection tip replaces the start-up one
  EXPECT_EQ(t.TrayMessage(), desktop::kNimModify);
  t.d.reset_counts();
  for (int i = 0; i < 5; ++i) app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::EnumWindows), 5);
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
}

TEST(QuietTick, RunningGameWithNothingChangedSendsNoModify) {
  TestApp t;
  t.d.AddWindow("GLOAM 3");
  SubliminalForm& app = t.Start();
  app.Tick();  // detects
  app.Tick();  // active
  EXPECT_EQ(t.Tip(), "Gloam 3 - ACTIVE");
  t.d.reset_counts();
  for (int i = 0; i < 5; ++i) app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 0);
  EXPECT_EQ(app.chkGameOnCheck, 1);
}

TEST(QuietTick, CaptionTurningIntoAGameIsSeenOnTheNextTick) {
  TestApp t;
  const desktop::Window window = t.d.AddWindow("Loading...");
  SubliminalForm& app = t.Start();
  app.Tick();
  app.Tick();
  t.d.window(window)->caption = "Lantern Guard II";
  app.Tick();
  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "Orbis: Lantern Guard II");
  EXPECT_EQ(app.chkAutoDetectCheck, 1);
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(t.Tip(), "Orbis: Lantern Guard II - ACTIVE");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picLantOn));
  EXPECT_EQ(TrayCalls(t.d), 1);
}

TEST(QuietTick, GameComingAndGoingSendsEachChangeOnce) {
  TestApp t;
  SubliminalForm& app = t.Start();
  app.Tick();
  app.Tick();
  t.d.reset_counts();
  const desktop::Window game = t.d.AddWindow("Frontline Zone");
  app.Tick();  // detected: the tip stays the detection one
  EXPECT_EQ(TrayCalls(t.d), 0);
  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "Siege: Frontline Zone");
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 1);
  EXPECT_EQ(t.Tip(), "Siege: Frontline Zone - ACTIVE");
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 1);

  t.d.CloseWindow(game);
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 2);
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picTarnOff));
  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "-=Automatic Game Detection=-");
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 2);
}

TEST(QuietTick, ChosenGameTipIsSentWhenTheChoiceChanges) {
  TestApp t;
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  app.Tick();
  EXPECT_EQ(t.Tip(), "Gloam 3 - INACTIVE");
  app.frmMain.cmbGamesList.SelectText("Siege of Grauburg (SP + MP)");
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 1);
  EXPECT_EQ(t.Tip(), "Siege of Grauburg (SP + MP) - INACTIVE");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picSiegeOff));
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 1);
}

TEST(QuietTick, NewTrayGetsTheIconAgainAndThenNothing) {
  TestApp t;
  SubliminalForm& app = t.Start();
  app.Tick();
  t.d.ClearTray();
  app.OnTaskbarCreated();
  EXPECT_EQ(t.TrayMessage(), desktop::kNimAdd);
  EXPECT_TRUE(t.d.TrayHasIcon(t.windows.subliminal, SubliminalForm::kTrayId));
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 0);
}

TEST(QuietTick, ModifyTheTrayRefusedIsTriedAgain) {
  TestApp t;
  SubliminalForm& app = t.Start();
  t.d.ClearTray();  // gone before the first change reaches it
  t.d.reset_counts();
  app.Tick();
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 2);
  app.OnTaskbarCreated();
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(TrayCalls(t.d), 0);
}

}  // namespace
}  // namespace hider::testing
