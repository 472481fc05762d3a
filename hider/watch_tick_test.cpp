// The watch tick: detection, a chosen game coming and going, the timer.
#include <gtest/gtest.h>

#include <algorithm>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

// No game is chosen, so the tick must detect. The log and counts are cleared after Start, leaving
// only this tick's calls to be counted: a single EnumWindows serves the whole games table, with no
// FindWindowA per entry. The tray icon is modified rather than added again.
TEST(WatchTick, DetectionWithoutAGameLooksAtTheWindowsOnce) {
  TestApp t;
  SubliminalForm& app = t.Start();
  t.d.clear_log();
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(t.d.count(FakeDesktop::Call::EnumWindows), 1);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 0);
  EXPECT_NE(std::find(t.d.log().begin(), t.d.log().end(), "EnumWindows()"), t.d.log().end());
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picTarnOff));
  EXPECT_EQ(t.TrayMessage(), desktop::kNimModify);
  EXPECT_EQ(app.chkGameOnCheck, 0);
}

// A single blank is also what currentgame holds while no game is chosen (see
// DetectedGameRunsThenGoesAway), so a window with that title must not count as a match.
TEST(WatchTick, AWindowTitledWithTheBlankIsNoGame) {
  TestApp t;
  t.d.AddWindow(" ");
  SubliminalForm& app = t.Start();
  app.Tick();
  EXPECT_EQ(app.chkGameOnCheck, 0);
  EXPECT_TRUE(t.d.hotkeys().empty());
}

// Each case gives the open windows, then the list title and window caption expected after one
// detecting tick. With "GLOAM 3" opened before "Lantern Guard II", the latter is still expected,
// so the order in which windows were added does not decide.
TEST(WatchTick, DetectsTheFirstRunningGameOfTheTable) {
  const struct {
    std::vector<const char*> windows;
    const char* title;
    const char* caption;
  } cases[] = {
      {{"Pellmark 2"}, "Far Banners: Pellmark II: Grey Harrow (SP)", "Pellmark 2"},
      {{"Pellmark\xAE: Salt Tower (MP)"},
       "Far Banners: Pellmark: Salt Tower (MP)",
       "Pellmark\xAE: Salt Tower (MP)"},
      {{"GLOAM 3", "Lantern Guard II"}, "Orbis: Lantern Guard II", "Lantern Guard II"},
      {{"Muster Roll Multiplayer"}, "Muster Roll (MP)", "Muster Roll Multiplayer"},
      // Window lookup ignores case: the single-game hider's "vexa mp" is row 11.
      {{"vexa mp"}, "Vexa II: Cinder Veil (MP)", "Vexa MP"},
      {{"gloam 3"}, "Gloam 3", "GLOAM 3"},
  };
  for (const auto& c : cases) {
    TestApp t;
    for (const char* caption : c.windows) t.d.AddWindow(caption);
    SubliminalForm& app = t.Start();
    app.Tick();
    EXPECT_EQ(app.frmMain.cmbGamesList.text(), c.title);
    // The caption comes from the table, not from the window: a window named "vexa mp" yields "Vexa
    // MP".
    EXPECT_EQ(app.frmMain.txtActualGame, c.caption);
    EXPECT_EQ(app.chkAutoDetectCheck, 1);
    EXPECT_EQ(t.Stored("currentgame"), c.caption);
    EXPECT_EQ(t.Stored("currentgame_display"), c.title);
  }
}

// Covers a full run under detection. One tick picks the game and the next finds its window and
// registers the keys; after the window closes, a single tick undoes all of it and returns to
// automatic detection.
TEST(WatchTick, DetectedGameRunsThenGoesAway) {
  TestApp t;
  const desktop::Window game = t.d.AddWindow("Pellmark 2");
  SubliminalForm& app = t.Start();
  app.Tick();  // detects
  app.Tick();  // finds the window
  EXPECT_EQ(t.Tip(), "Far Banners: Pellmark II: Grey Harrow (SP) - ACTIVE");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picPellSPOn));
  EXPECT_EQ(app.chkKeysRegistered, 1);
  EXPECT_EQ(app.chkGameOnCheck, 1);
  // ASSERT, because the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(t.d.hotkeys().size(), 2u);
  EXPECT_EQ(t.d.hotkeys()[0].window, t.windows.settings);

  t.d.CloseWindow(game);
  app.Tick();
  EXPECT_TRUE(t.d.hotkeys().empty());
  EXPECT_EQ(app.chkKeysRegistered, 0);
  EXPECT_EQ(app.chkAutoDetectCheck, 0);
  EXPECT_EQ(app.chkGameOnCheck, 0);
  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "-=Automatic Game Detection=-");
  EXPECT_EQ(t.Stored("currentgame"), " ");
  EXPECT_EQ(t.Stored("currentgame_display"), "-=Automatic Game Detection=-");
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
}

// A different game's window is open throughout, yet the tick must look only for the chosen game,
// by one FindWindowA and without listing windows.
TEST(WatchTick, ChosenGameShowsItsPicturesAndNeverDetects) {
  TestApp t;
  t.d.AddWindow("Tarn 3: Ringfall");
  SubliminalForm& app = t.Start();
  // Selecting an entry fills the caption and both stored values at once, before a tick has run.
  app.frmMain.cmbGamesList.SelectText("Muster Roll (MP)");
  EXPECT_EQ(app.frmMain.txtActualGame, "Muster Roll Multiplayer");
  EXPECT_EQ(t.Stored("currentgame"), "Muster Roll Multiplayer");
  EXPECT_EQ(t.Stored("currentgame_display"), "Muster Roll (MP)");
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(t.d.count(FakeDesktop::Call::FindWindowA), 1);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::EnumWindows), 0);
  EXPECT_EQ(t.Tip(), "Muster Roll (MP) - INACTIVE");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::picMustOff));
  t.d.AddWindow("Muster Roll Multiplayer");
  app.Tick();
  EXPECT_EQ(t.Tip(), "Muster Roll (MP) - ACTIVE");
  EXPECT_EQ(t.TrayIcon(), TestApp::Icon(Picture::PicMustOn));
  EXPECT_EQ(app.chkAutoDetectCheck, 0);
}

// The timer starts at 500 ms and drops to 150 ms on the first tick that sees the main window.
// Starting with that window hidden keeps the first tick from seeing it.
TEST(WatchTick, TimerTurnsFastOnceTheMainWindowWasSeen) {
  TestApp t;
  t.Store("hidewinonstart", "1");
  SubliminalForm& app = t.Start();
  app.Tick();
  EXPECT_EQ(app.tmrMainInterval, 500u);
  app.ShowMainForm();
  app.Tick();
  EXPECT_EQ(app.chkTransCheck, 1);
  EXPECT_EQ(t.d.timers(t.windows.subliminal).at(SubliminalForm::kTimerId), 150u);
  app.HideMainForm();
  // Hiding the window again must neither slow the timer nor set it anew, so SetTimer calls are
  // counted from here.
  t.d.reset_counts();
  app.Tick();
  EXPECT_EQ(app.tmrMainInterval, 150u);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::SetTimer), 0);
}

// The first tick detects, the second tries the keys and reports the failure, and the third and
// fourth must stay silent. A new run of the game may report once more, which makes two boxes in
// total.
TEST(WatchTick, CombinationHeldByAnotherProgramIsReportedOncePerGameRun) {
  TestApp t;
  t.d.HoldHotKeyElsewhere(desktop::kModControl, 'Z');
  desktop::Window game = t.d.AddWindow("GLOAM 3");
  SubliminalForm& app = t.Start();
  for (int i = 0; i < 4; ++i) app.Tick();
  ASSERT_EQ(t.d.boxes().size(), 1u);
  // rfind with position 0 matches only at the start of the text, so more text may follow this
  // sentence.
  EXPECT_EQ(t.d.boxes()[0].text.rfind("Could not register 'Control+Z' to hide the game.", 0), 0u);
  ASSERT_EQ(t.d.hotkeys().size(), 1u);  // the restore key still works
  EXPECT_EQ(t.d.hotkeys()[0].id, 1);
  t.d.CloseWindow(game);
  app.Tick();
  app.Tick();  // detection again
  game = t.d.AddWindow("GLOAM 3");
  app.Tick();
  app.Tick();
  EXPECT_EQ(t.d.boxes().size(), 2u);
}

// A message box runs its own message loop, so timer ticks can arrive while one is open. The hook
// imitates that by calling Tick from inside the box.
TEST(WatchTick, TicksDuringItsMessageBoxesDoNotNest) {
  TestApp t;
  t.d.HoldHotKeyElsewhere(desktop::kModControl, 'Z');
  t.d.AddWindow("GLOAM 3");
  SubliminalForm& app = t.Start();
  app.Tick();  // detects
  t.d.on_message_box = [&] { app.Tick(); };
  app.Tick();
  EXPECT_EQ(t.d.boxes().size(), 1u);
  // One attempt for the hide key, which fails, and one for the restore key. A nested tick that did
  // the work again would raise this count.
  EXPECT_EQ(t.d.count(FakeDesktop::Call::RegisterHotKey), 2);
  t.d.on_message_box = nullptr;
  app.Tick();  // and the next tick runs as usual
  EXPECT_EQ(app.chkGameOnCheck, 1);
}

// The hidden state belongs to one run of the game. If chkMinimized stayed 1 after the window
// closed, the next run's first Control+Z would meet a game already marked as hidden.
TEST(WatchTick, GameEndingWhileHiddenDoesNotSwallowTheNextRunsHideKey) {
  TestApp t;
  // With the game already chosen in the settings, the first tick finds the window directly and
  // needs no detecting tick before it.
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  desktop::Window game = t.d.AddWindow("GLOAM 3");
  app.Tick();
  app.HandleHotKey(0);
  t.d.CloseWindow(game);
  app.Tick();
  EXPECT_EQ(app.chkMinimized, 0);
  game = t.d.AddWindow("GLOAM 3");
  app.Tick();
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));
  EXPECT_FALSE(t.d.IsWindowVisible(game));
}

// While the game runs, the box holds 2 (greyed), is disabled, and is stored that way. When the
// game ends unhidden, the box returns to 1 and the desktop mode is set back.
TEST(WatchTick, ModifierGreysWhileTheGameRunsAndGivesTheDesktopBackWhenItEndsShown) {
  TestApp t;
  t.Store("DynaScreen", "1");
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  const desktop::Window game = t.d.AddWindow("GLOAM 3");
  // The game switched the display to its own size.
  t.d.SwitchModeElsewhere(800, 600);
  app.Tick();
  EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 2);
  EXPECT_FALSE(app.frmMain.chkDynaScreenResMod.enabled());
  EXPECT_EQ(t.Stored("DynaScreen"), "2");
  t.d.CloseWindow(game);
  app.Tick();
  // Only the program's own change is listed; the game's switch to 800 by 600 is not, and the ticks
  // so far added nothing else.
  ASSERT_EQ(t.d.mode_changes().size(), 1u);
  EXPECT_EQ(t.d.mode_changes()[0].width, 1024u);
  EXPECT_EQ(t.d.mode_changes()[0].height, 768u);
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 1024u);
  EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 1);
  EXPECT_TRUE(app.frmMain.chkDynaScreenResMod.enabled());
  EXPECT_EQ(t.Stored("DynaScreen"), "1");
  app.Tick();  // once only
  EXPECT_EQ(t.d.mode_changes().size(), 1u);
}

// The counterpart of the test above: when the game ends while hidden, the tick requests no mode
// change and the box stays greyed.
TEST(WatchTick, GameEndingWhileHiddenLeavesModeAndBox) {
  TestApp t;
  t.Store("DynaScreen", "1");
  t.Store("currentgame_display", "Gloam 3");
  SubliminalForm& app = t.Start();
  const desktop::Window game = t.d.AddWindow("GLOAM 3");
  app.Tick();
  app.HandleHotKey(0);
  EXPECT_EQ(app.chkMinimized, 1);
  // Taken after the hide, so that a mode change made by hiding does not count against the tick
  // that follows.
  const auto changes = t.d.mode_changes().size();
  t.d.CloseWindow(game);
  app.Tick();
  EXPECT_EQ(t.d.mode_changes().size(), changes);
  EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 2);
  EXPECT_FALSE(app.frmMain.chkDynaScreenResMod.enabled());
}

}  // namespace
}  // namespace hider::testing
