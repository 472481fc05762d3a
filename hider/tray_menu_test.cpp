// Tray clicks, the tray menu and the exit sequence.
#include <gtest/gtest.h>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

struct HiddenGame : TestApp {
  desktop::Window game = desktop::kNoWindow;

  SubliminalForm& Run(bool dyna, bool detected = false) {
    if (dyna) Store("DynaScreen", "1");
    if (!detected) Store("currentgame_display", "Siege: Frontline Zone");
    SubliminalForm& a = Start();
    game = d.AddWindow("Frontline Zone");
    d.SwitchModeElsewhere(800, 600);
    a.Tick();
    if (detected) a.Tick();
    a.HandleHotKey(0);
    EXPECT_FALSE(d.IsWindowVisible(game));
    return a;
  }
};

TEST(TrayMouse, LeftClickRestoresAHiddenGame) {
  for (const bool dyna : {false, true}) {
    HiddenGame t;
    SubliminalForm& app = t.Run(dyna);
    const auto changes = t.d.mode_changes().size();
    app.OnTrayMouse(514);
    EXPECT_TRUE(t.d.IsWindowVisible(t.game));
    EXPECT_EQ(t.d.foreground(), t.game);
    EXPECT_EQ(app.chkMinimized, 0);
    EXPECT_EQ(t.d.mode_changes().size(), changes + (dyna ? 1 : 0));
    EXPECT_EQ(t.d.current_mode().dmPelsWidth, 800u);
    EXPECT_EQ(app.txtGameScreenWidth, "");
    EXPECT_EQ(app.chkScreenResCheck, 0);
  }
}

TEST(TrayMouse, LeftClickWithoutScreenCheckLeavesTheRecordedSize) {
  HiddenGame t;
  SubliminalForm& app = t.Run(true);
  app.chkScreenResCheck = 0;
  const auto changes = t.d.mode_changes().size();
  app.OnTrayMouse(514);
  EXPECT_EQ(t.d.mode_changes().size(), changes);
  EXPECT_EQ(app.txtGameScreenWidth, "800");
}

TEST(TrayMouse, LeftClickWithoutGameAndDoubleClickOpenTheSettings) {
  for (const std::intptr_t x : {514, 515}) {
    TestApp t;
    SubliminalForm& app = t.Start();
    app.OnTrayMouse(x);
    EXPECT_TRUE(app.frmSettings.visible);
    EXPECT_TRUE(t.d.IsWindowVisible(t.windows.settings));
    EXPECT_EQ(t.d.foreground(), t.windows.settings);
  }
}

TEST(TrayMouse, OtherValuesAreIgnored) {
  for (const std::intptr_t x : {512, 513, 516, 7710, 0, -1}) {
    TestApp t;
    SubliminalForm& app = t.Start();
    t.d.clear_log();
    app.OnTrayMouse(x);
    EXPECT_TRUE(t.d.log().empty()) << x;
  }
}

TEST(TrayMouse, RightClickBringsTheControlWindowForwardThenOpensTheMenu) {
  TestApp t;
  SubliminalForm& app = t.Start();
  t.d.SetCursor({900, 740});
  app.OnTrayMouse(517);
  ASSERT_EQ(t.d.popups().size(), 1u);
  EXPECT_EQ(t.d.popups()[0].foreground, t.windows.subliminal);
  EXPECT_EQ(t.d.popups()[0].menu, app.mPopupSys);
  EXPECT_EQ(t.d.popups()[0].x, 900);
  EXPECT_EQ(t.d.popups()[0].y, 740);
  const auto* items = t.d.menu_items(app.mPopupSys);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 3u);
  EXPECT_EQ((*items)[0].text, "&Main...");
  EXPECT_EQ((*items)[1].text, "&Settings...");
  EXPECT_EQ((*items)[2].text, "&Exit");
}

TEST(TrayMenu, ItemsOpenTheirWindows) {
  TestApp t;
  t.Store("hidewinonstart", "1");
  SubliminalForm& app = t.Start();
  EXPECT_FALSE(app.frmMain.visible);
  t.d.SetTrackPopupAnswer(SubliminalForm::mPopAbout);
  app.OnTrayMouse(517);
  EXPECT_TRUE(app.frmMain.visible);
  EXPECT_EQ(t.d.foreground(), t.windows.main);
  t.d.SetTrackPopupAnswer(SubliminalForm::mPopRestore);
  app.OnTrayMouse(517);
  EXPECT_TRUE(app.frmSettings.visible);
}

TEST(Exit, WithAHiddenGameRestoresItAndCleansUp) {
  HiddenGame t;
  SubliminalForm& app = t.Run(false);
  t.d.SetTrackPopupAnswer(SubliminalForm::mPopExit);
  app.OnTrayMouse(517);
  EXPECT_TRUE(app.done());
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  EXPECT_EQ(t.d.foreground(), t.game);
  EXPECT_TRUE(t.d.boxes().empty());
  EXPECT_EQ(t.TrayMessage(), desktop::kNimDelete);
  EXPECT_FALSE(t.d.TrayHasIcon(t.windows.subliminal, 1));
  EXPECT_TRUE(t.d.hotkeys().empty());
  EXPECT_EQ(t.d.window(t.windows.subliminal), nullptr);
  EXPECT_EQ(t.d.window(t.windows.main), nullptr);
  EXPECT_EQ(t.d.window(t.windows.settings), nullptr);
  // Nothing runs after the exit.
  t.d.clear_log();
  app.Tick();
  app.HandleHotKey(0);
  EXPECT_TRUE(t.d.log().empty());
}

TEST(Exit, WithTheModifierOnWarnsAndSwitchesBack) {
  HiddenGame t;
  SubliminalForm& app = t.Run(true, true);
  EXPECT_EQ(app.chkAutoDetectCheck, 1);
  app.Exit();
  ASSERT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(t.d.boxes()[0].text,
            "The Dynamic Screen Modifier appears to have been active.  After you've quit Siege: "
            "Frontline Zone, you might have to manually change your resolution back to 1024x768."
            "\r\nI'm sorry I couldn't code Tarnex Minimizer to do it for you, but at this point, "
            "it seems impossible to do so. :P");
  EXPECT_EQ(t.d.boxes()[0].type, desktop::kMbOk);
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 800u);
  EXPECT_EQ(app.chkScreenResCheck, 0);
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  // The detected game is not kept as the user's choice.
  EXPECT_EQ(t.Stored("currentgame_display"), "-=Automatic Game Detection=-");
  EXPECT_EQ(t.Stored("currentgame"), " ");
}

TEST(Exit, EndingWithoutTheSequenceStillLeavesNoIconOrKeys) {
  HiddenGame t;
  t.Run(false);
  ASSERT_EQ(t.d.hotkeys().size(), 2u);
  t.app.reset();
  EXPECT_FALSE(t.d.TrayHasIcon(t.windows.subliminal, 1));
  EXPECT_TRUE(t.d.hotkeys().empty());
  EXPECT_EQ(t.d.window(t.windows.settings)->handler, nullptr);
  EXPECT_FALSE(t.d.MutexExists(kInstanceMutex));
}

TEST(Exit, WithoutAGameOnlyCleansUp) {
  TestApp t;
  SubliminalForm& app = t.Start();
  app.frmMain.chkDynaScreenResMod.SetValue(1);
  const auto boxes = t.d.boxes().size();
  app.Exit();
  EXPECT_EQ(t.d.boxes().size(), boxes);
  EXPECT_FALSE(t.d.TrayHasIcon(t.windows.subliminal, 1));
  EXPECT_TRUE(t.d.mode_changes().empty());
}

}  // namespace
}  // namespace hider::testing
