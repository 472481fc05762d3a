// Start-up in its order, from an empty store and from stored settings.
#include <gtest/gtest.h>

#include <cstring>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

TEST(Startup, FirstStartOnAnEmptyStoreWritesTheDefaults) {
  TestApp t;
  SubliminalForm& app = t.Start();
  EXPECT_EQ(t.Stored("HideTarnFunc"), "Control");
  EXPECT_EQ(t.Stored("ShowTarnFunc"), "Control+Shift");
  EXPECT_EQ(t.Stored("HideTarnKey"), "Z");
  EXPECT_EQ(t.Stored("ShowTarnKey"), "Z");
  EXPECT_EQ(t.Stored("currentgame_display"), "-=Automatic Game Detection=-");
  EXPECT_EQ(t.Stored("currentgame"), " ");
  EXPECT_EQ(t.Stored("hidewinonstart"), "0");
  EXPECT_EQ(t.Stored("startonboot"), "0");
  EXPECT_FALSE(t.Stored("DynaScreen"));
  EXPECT_FALSE(t.d.RegistryValue(kRunOnce, kAppTitle));

  EXPECT_EQ(app.frmMain.cmbGamesList.text(), "-=Automatic Game Detection=-");
  EXPECT_EQ(app.frmMain.txtActualGame, " ");
  EXPECT_EQ(app.frmSettings.txtHideKeyz, "Control");
  EXPECT_EQ(app.frmSettings.txtRestoreKeyz, "Control+Shift");
  EXPECT_EQ(app.chkAutoDetectCheck, 0);
  EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 0);
  EXPECT_TRUE(t.d.boxes().empty());  // no warning without a stored DynaScreen
  EXPECT_EQ(app.txtMainScreenWidth, "1024");
  EXPECT_EQ(app.txtMainScreenHeight, "768");
  EXPECT_TRUE(app.frmMain.visible);
  EXPECT_TRUE(t.d.IsWindowVisible(t.windows.main));
  EXPECT_FALSE(t.d.IsWindowVisible(t.windows.subliminal));
  EXPECT_EQ(t.d.timers(t.windows.subliminal).at(SubliminalForm::kTimerId), 500u);
}

TEST(Startup, TrayRecordAsTheTrayExpectsIt) {
  TestApp t;
  t.Start();
  ASSERT_EQ(t.d.tray_calls().size(), 1u);
  const auto& call = t.d.tray_calls()[0];
  EXPECT_EQ(call.message, desktop::kNimAdd);
  EXPECT_EQ(call.data.cbSize, 88u);
  EXPECT_EQ(call.data.hWnd, t.windows.subliminal);
  EXPECT_EQ(call.data.uID, 1u);
  EXPECT_EQ(call.data.uFlags, 7u);
  EXPECT_EQ(call.data.uCallbackMessage, 512u);
  EXPECT_EQ(call.data.hIcon, TestApp::Icon(Picture::picTarnOff));
  const char* tip = call.data.szTip;
  EXPECT_STREQ(tip, "Tarnex Minimizer: INACTIVE");
  const std::size_t end = std::strlen(tip);
  for (std::size_t i = end + 1; i < 64; ++i) EXPECT_EQ(tip[i], ' ') << i;
  EXPECT_TRUE(t.d.TrayHasIcon(t.windows.subliminal, 1));
}

TEST(Startup, HideWindowOnStartOnlyForTheNumberOne) {
  const struct {
    const char* stored;
    bool shown;
    int box;
  } cases[] = {{"1", false, 1}, {"0", true, 0}, {"2", true, 0}, {"abc", true, 0}, {" 1", true, 0}};
  for (const auto& c : cases) {
    TestApp t;
    t.Store("hidewinonstart", c.stored);
    SubliminalForm& app = t.Start();
    EXPECT_EQ(app.frmMain.visible, c.shown) << c.stored;
    EXPECT_EQ(t.d.IsWindowVisible(t.windows.main), c.shown) << c.stored;
    EXPECT_EQ(app.frmMain.chkShowWinCheck.value(), c.box) << c.stored;
  }
}

TEST(Startup, StartOnBootRewritesTheQuotedStartupEntryEveryStart) {
  TestApp t;
  t.Store("startonboot", "1");
  t.d.set_module_path("C:\\Program Files\\Tarnex Minimizer\\tarnexmin.exe");
  t.Start();
  EXPECT_EQ(t.d.RegistryValue(kRunOnce, kAppTitle),
            "\"C:\\Program Files\\Tarnex Minimizer\\tarnexmin.EXE\"");
  EXPECT_EQ(t.Stored("startonboot"), "1");
}

TEST(Startup, StoredZeroForBootDeletesNothing) {
  TestApp t;
  t.Store("startonboot", "0");
  t.d.SetRegistryValue(kRunOnce, kAppTitle, "kept");
  t.Start();
  EXPECT_EQ(t.d.RegistryValue(kRunOnce, kAppTitle), "kept");
}

TEST(Startup, StoredGameChoice) {
  const struct {
    const char* display;
    const char* caption;
    const char* list_text;
    const char* actual;
  } cases[] = {
      {"Muster Roll (MP)", "Muster Roll", "Muster Roll (MP)", "Muster Roll Multiplayer"},
      {"Brass Thunder: R.O.K.H\xB2", "", "Brass Thunder: R.O.K.H\xB2", "Brass Thunder: ROKH2"},
      {"Not a game", "Lantern Guard II", "-=Automatic Game Detection=-", " "},
      {"muster roll (mp)", "x", "-=Automatic Game Detection=-", " "},
  };
  for (const auto& c : cases) {
    TestApp t;
    t.Store("currentgame_display", c.display);
    if (*c.caption) t.Store("currentgame", c.caption);
    SubliminalForm& app = t.Start();
    EXPECT_EQ(app.frmMain.cmbGamesList.text(), c.list_text) << c.display;
    EXPECT_EQ(app.frmMain.txtActualGame, c.actual) << c.display;
    EXPECT_EQ(t.Stored("currentgame"), c.actual) << c.display;
    EXPECT_EQ(t.Stored("currentgame_display"), c.list_text) << c.display;
  }
}

TEST(Startup, StoredDynaScreen) {
  const struct {
    const char* stored;
    int box;
    const char* after;
  } cases[] = {{"1", 1, "1"}, {"2", 2, "2"}, {"0", 0, "0"}, {"7", 1, "1"}, {"abc", 0, nullptr}};
  for (const auto& c : cases) {
    TestApp t;
    t.Store("DynaScreen", c.stored);
    SubliminalForm& app = t.Start();
    EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), c.box) << c.stored;
    // A text that is no number goes: the value's default is to be absent.
    EXPECT_EQ(t.Stored("DynaScreen"),
              c.after ? std::optional<std::string>(c.after) : std::optional<std::string>())
        << c.stored;
    EXPECT_TRUE(t.d.boxes().empty()) << c.stored;
  }
}

TEST(Startup, DesktopSizeReadingWithEqualSidesTakesTheTableWidth) {
  const struct {
    std::uint32_t w, h;
    const char* width;
    const char* height;
  } cases[] = {{600, 600, "800", "600"}, {1280, 800, "1280", "800"}, {900, 900, "", "900"}};
  for (const auto& c : cases) {
    TestApp t;
    t.d.SetDisplayModes({FakeDesktop::Mode(c.w, c.h)}, 0);
    SubliminalForm& app = t.Start();
    EXPECT_EQ(app.txtMainScreenWidth, c.width);
    EXPECT_EQ(app.txtMainScreenHeight, c.height);
  }
}

TEST(Startup, SecondInstanceOnlyWarnsAndLeavesNoIcon) {
  TestApp t;
  t.d.HoldMutexElsewhere(kInstanceMutex);
  SubliminalForm app(t.d, t.windows, TestApp::Icons());
  EXPECT_FALSE(app.Load());
  ASSERT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(t.d.boxes()[0].text, "Tarnex Minimizer is already open!");
  EXPECT_EQ(t.d.boxes()[0].caption, "Tarnex Minimizer v1.45");
  EXPECT_EQ(t.d.boxes()[0].type, desktop::kMbIconWarning);
  EXPECT_TRUE(t.d.tray_calls().empty());
  EXPECT_FALSE(t.Stored("HideTarnFunc"));
}

TEST(Startup, FirstInstanceHoldsTheMutexUntilExit) {
  TestApp t;
  SubliminalForm& app = t.Start();
  EXPECT_TRUE(t.d.MutexExists(kInstanceMutex));
  app.Exit();
  EXPECT_FALSE(t.d.MutexExists(kInstanceMutex));
}

TEST(Startup, TrayIconComesBackWhenExplorerRestarts) {
  TestApp t;
  SubliminalForm& app = t.Start();
  app.Tick();
  t.d.ClearTray();
  app.OnTaskbarCreated();
  EXPECT_TRUE(t.d.TrayHasIcon(t.windows.subliminal, 1));
  EXPECT_EQ(t.TrayMessage(), desktop::kNimAdd);
  EXPECT_EQ(t.Tip(), "Tarnex Minimizer - Auto Game Detection Enabled");
}

}  // namespace
}  // namespace hider::testing
