// A hidden game is never lost: its record while hidden, and the rescue at the
// next start, at the end of the session and after garbage in the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hider/hidden_game.h"
#include "hider/test_app.h"

namespace hider::testing {
namespace {

struct HiddenGameRun : TestApp {
  desktop::Window game = desktop::kNoWindow;
  desktop::Window stranger = desktop::kNoWindow;

  // The game runs at 800x600 and is hidden by the hide key.
  SubliminalForm& HideGame(const char* dyna = "1") {
    if (dyna != nullptr) Store("DynaScreen", dyna);
    Store("currentgame_display", "Tarn III Ringfall");
    SubliminalForm& a = Start();
    game = d.AddWindow("Tarn 3: Ringfall");
    d.SwitchModeElsewhere(800, 600);
    a.Tick();
    EXPECT_TRUE(d.PressHotKey(desktop::kModControl, 'Z'));
    EXPECT_FALSE(d.IsWindowVisible(game));
    return a;
  }
  // The program is gone without its exit sequence (killed, crashed).
  void Die() { app.reset(); }
  bool Recorded() const { return Stored(kHiddenWindowValue).has_value(); }
  std::size_t LogIndex(const std::string& line) const {
    const auto& log = d.log();
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
  }
};

TEST(HiddenGameRecord, HidingRecordsTheGameWithBothModes) {
  HiddenGameRun t;
  t.HideGame();
  EXPECT_EQ(t.Stored(kHiddenWindowValue), std::to_string(t.game));
  EXPECT_EQ(t.Stored(kHiddenCaptionValue), "Tarn 3: Ringfall");
  EXPECT_EQ(t.Stored(kHiddenProcessValue), std::to_string(FakeDesktop::kOtherProcess));
  EXPECT_EQ(t.Stored(kHiddenDesktopModeValue), "1024x768");
  EXPECT_EQ(t.Stored(kHiddenGameModeValue), "800x600");
  // Written before the game goes, so that no moment leaves it hidden unrecorded.
  const std::string written =
      "RegSetValueExA(" + kKey + ", " + kHiddenWindowValue + ", " + std::to_string(t.game) + ")";
  EXPECT_LT(t.LogIndex(written), t.LogIndex("ShowWindow(" + FakeDesktop::Handle(t.game) + ", 0)"));

  HiddenGameRun off;
  off.HideGame(nullptr);
  EXPECT_EQ(off.Stored(kHiddenWindowValue), std::to_string(off.game));
  EXPECT_EQ(off.Stored(kHiddenDesktopModeValue), "");  // the modifier never switched
}

TEST(HiddenGameRecord, GoesWhenTheGameIsShownAgainOrEnds) {
  const struct {
    const char* how;
    std::function<void(HiddenGameRun&)> act;
    bool gone = false;  // the program ends with the game shown
  } cases[] = {
      {"restore key",
       [](HiddenGameRun& t) { t.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z'); }},
      {"tray click", [](HiddenGameRun& t) { t.app->OnTrayMouse(desktop::kWmLButtonUp); }},
      {"exit", [](HiddenGameRun& t) { t.app->Exit(); }, true},
      {"game ends",
       [](HiddenGameRun& t) {
         t.d.CloseWindow(t.game);
         t.app->Tick();
       }},
      {"shown elsewhere",
       [](HiddenGameRun& t) {
         t.d.ShowWindow(t.game, desktop::kSwShow);
         t.app->Tick();
       }},
  };
  for (const auto& c : cases) {
    HiddenGameRun t;
    t.HideGame();
    ASSERT_TRUE(t.Recorded()) << c.how;
    c.act(t);
    for (const char* name : {kHiddenWindowValue, kHiddenCaptionValue, kHiddenProcessValue,
                             kHiddenDesktopModeValue, kHiddenGameModeValue}) {
      EXPECT_FALSE(t.Stored(name)) << c.how << ": " << name;
    }
    if (!c.gone) {
      EXPECT_EQ(t.app->chkMinimized, 0) << c.how;
    }
    EXPECT_TRUE(t.d.IsWindowVisible(t.game) || t.d.window(t.game) == nullptr) << c.how;
  }
}

// Shown elsewhere (by `/restore`, say), the game can be hidden again at once.
TEST(HiddenGameRecord, AGameShownElsewhereHidesAgainWithTheHideKey) {
  HiddenGameRun t;
  SubliminalForm& app = t.HideGame();
  t.d.ShowWindow(t.game, desktop::kSwShow);
  app.Tick();
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));
  EXPECT_FALSE(t.d.IsWindowVisible(t.game));
  EXPECT_TRUE(t.Recorded());
}

// Picking another game in the list while one is hidden leaves the hidden one
// without keys: its record must stay until it is shown or ends.
TEST(HiddenGameRecord, StaysWhenTheChoiceChangesAndTheGameComesBackFromEveryWayOut) {
  const struct {
    const char* how;
    const char* other;  // the caption of the game now chosen, running; or none
    std::function<void(HiddenGameRun&)> out;
  } cases[] = {
      {"exit, nothing chosen runs", nullptr, [](HiddenGameRun& t) { t.app->Exit(); }},
      {"exit, the chosen game runs", "GLOAM 3", [](HiddenGameRun& t) { t.app->Exit(); }},
      {"next start, after a crash", nullptr,
       [](HiddenGameRun& t) {
         t.Die();
         t.Start();
       }},
      {"end of session", "GLOAM 3", [](HiddenGameRun& t) { t.app->OnEndSession(); }},
      // Only one game is recorded: the one before comes back, not lost.
      {"the chosen game hidden too", "GLOAM 3",
       [](HiddenGameRun& t) { t.d.PressHotKey(desktop::kModControl, 'Z'); }},
  };
  for (const auto& c : cases) {
    HiddenGameRun t;
    SubliminalForm& app = t.HideGame(nullptr);
    const desktop::Window other = c.other != nullptr ? t.d.AddWindow(c.other) : desktop::kNoWindow;
    app.frmMain.cmbGamesList.SelectText("Gloam 3");
    for (int i = 0; i < 3; ++i) app.Tick();
    // Neither the change nor the ticks, nor the other game's keys, let it go.
    t.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z');
    app.OnTrayMouse(desktop::kWmLButtonUp);
    ASSERT_FALSE(t.d.IsWindowVisible(t.game)) << c.how;
    ASSERT_EQ(t.Stored(kHiddenWindowValue), std::to_string(t.game)) << c.how;
    c.out(t);
    EXPECT_TRUE(t.d.IsWindowVisible(t.game)) << c.how;
    EXPECT_NE(t.Stored(kHiddenWindowValue), std::to_string(t.game)) << c.how;
    if (other != desktop::kNoWindow && t.Recorded()) {
      EXPECT_EQ(t.Stored(kHiddenWindowValue), std::to_string(other)) << c.how;
    }
  }
}

// Once the game the record names is gone or shown, the record goes even though
// another game is chosen.
TEST(HiddenGameRecord, GoesUnderAnotherChoiceOnceTheGameEndsOrIsShown) {
  const struct {
    const char* how;
    std::function<void(HiddenGameRun&)> act;
  } cases[] = {
      {"game ends", [](HiddenGameRun& t) { t.d.CloseWindow(t.game); }},
      {"shown elsewhere", [](HiddenGameRun& t) { t.d.ShowWindow(t.game, desktop::kSwShow); }},
  };
  for (const auto& c : cases) {
    HiddenGameRun t;
    SubliminalForm& app = t.HideGame(nullptr);
    app.frmMain.cmbGamesList.SelectText("Gloam 3");
    app.Tick();
    ASSERT_TRUE(t.Recorded()) << c.how;
    c.act(t);
    app.Tick();
    EXPECT_FALSE(t.Recorded()) << c.how;
    EXPECT_FALSE(t.Stored(kHiddenCaptionValue)) << c.how;
  }
}

TEST(Rescue, NextStartShowsTheGameAndPutsTheDesktopModeBackBeforeAnythingElse) {
  HiddenGameRun t;
  t.HideGame();
  ASSERT_EQ(t.d.current_mode().dmPelsWidth, 1024u);
  t.Die();
  t.d.SwitchModeElsewhere(800, 600);  // the display left in the game's mode
  t.d.clear_log();
  SubliminalForm& app = t.Start();
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  EXPECT_EQ(t.d.foreground(), app.frmMain.hwnd);  // the main window came later
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 1024u);
  EXPECT_EQ(t.d.current_mode().dmPelsHeight, 768u);
  EXPECT_EQ(t.d.mode_changes().back().flags, desktop::kCdsUpdateRegistry);
  EXPECT_FALSE(t.Recorded());
  const std::size_t shown = t.LogIndex("ShowWindow(" + FakeDesktop::Handle(t.game) + ", 9)");
  ASSERT_LT(shown, t.d.log().size());
  EXPECT_LT(shown, t.LogIndex("ShowWindow(" + FakeDesktop::Handle(t.windows.subliminal) + ", 0)"));
  const std::size_t tray_added =
      t.LogIndex("Shell_NotifyIconA(0, " + FakeDesktop::Handle(t.windows.subliminal) +
                 ", 1, icon " + FakeDesktop::Handle(TestApp::Icon(Picture::picTarnOff)) + ")");
  ASSERT_LT(tray_added, t.d.log().size());
  EXPECT_GT(tray_added, shown);
}

TEST(Rescue, ModeIsLeftAloneWhenItIsTheDesktopsAlready) {
  HiddenGameRun t;
  t.HideGame();
  t.Die();
  const std::size_t changes = t.d.mode_changes().size();
  t.Start();
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  EXPECT_EQ(t.d.mode_changes().size(), changes);
}

TEST(Rescue, OnlyTheRecordedWindowIsShown) {
  const struct {
    const char* what;
    std::function<void(HiddenGameRun&)> change;
    bool game_shown;
  } cases[] = {
      {"game already shown", [](HiddenGameRun& t) { t.d.ShowWindow(t.game, desktop::kSwShow); },
       true},
      {"game ended", [](HiddenGameRun& t) { t.d.CloseWindow(t.game); }, false},
      // A hidden window of the game's process took the handle over.
      {"handle of another caption",
       [](HiddenGameRun& t) { t.Store(kHiddenWindowValue, std::to_string(t.stranger)); }, false},
      {"handle and caption of another process",
       [](HiddenGameRun& t) {
         t.Store(kHiddenWindowValue, std::to_string(t.stranger));
         t.Store(kHiddenCaptionValue, "Secret tool");
         t.Store(kHiddenProcessValue, "77");
       },
       false},
      {"handle of another process", [](HiddenGameRun& t) { t.Store(kHiddenProcessValue, "77"); },
       false},
      {"damaged handle", [](HiddenGameRun& t) { t.Store(kHiddenWindowValue, "12ab"); }, false},
      {"handle zero", [](HiddenGameRun& t) { t.Store(kHiddenWindowValue, "0"); }, false},
  };
  for (const auto& c : cases) {
    HiddenGameRun t;
    t.HideGame(nullptr);
    t.Die();
    t.stranger = t.d.AddWindow("Secret tool", FakeDesktop::kOtherProcess, "", false);
    c.change(t);
    t.d.clear_log();
    t.Start();
    EXPECT_FALSE(t.d.IsWindowVisible(t.stranger)) << c.what;
    if (t.d.window(t.game) != nullptr) {
      EXPECT_EQ(t.d.IsWindowVisible(t.game), c.game_shown) << c.what;
    }
    EXPECT_FALSE(t.Recorded()) << c.what;
    EXPECT_FALSE(t.Stored(kHiddenCaptionValue)) << c.what;
  }
}

TEST(Rescue, ASecondInstanceLeavesTheFirstOnesGameHidden) {
  HiddenGameRun t;
  t.HideGame();
  SubliminalForm second(t.d, t.windows, TestApp::Icons());
  EXPECT_FALSE(second.Load());
  EXPECT_FALSE(t.d.IsWindowVisible(t.game));
  EXPECT_TRUE(t.Recorded());
}

TEST(Rescue, EndOfSessionShowsTheGameAndPutsTheModeBack) {
  HiddenGameRun t;
  SubliminalForm& app = t.HideGame();
  t.d.SwitchModeElsewhere(800, 600);
  app.OnEndSession();
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 1024u);
  EXPECT_FALSE(t.Recorded());
  EXPECT_EQ(app.chkMinimized, 0);
  // The hide key works again afterwards, should the session go on.
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));
  EXPECT_FALSE(t.d.IsWindowVisible(t.game));

  HiddenGameRun shown;
  SubliminalForm& other = shown.HideGame();
  shown.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z');
  const std::size_t calls = shown.d.log().size();
  other.OnEndSession();
  EXPECT_EQ(shown.d.log().size(), calls);  // nothing hidden: nothing to do
}

TEST(Rescue, TheFreeFunctionAloneShowsTheGame) {
  HiddenGameRun t;
  t.HideGame();
  SettingsStore store(t.d);
  EXPECT_TRUE(RescueHiddenGame(t.d, store));
  EXPECT_TRUE(t.d.IsWindowVisible(t.game));
  EXPECT_FALSE(RescueHiddenGame(t.d, store));  // the record went with it
}

// Whatever another program or a damaged disk left in the settings, start-up
// goes on: each value falls back to its default, which is written again.
TEST(GarbageSettings, EveryValueFallsBackToItsDefault) {
  using Bytes = std::vector<std::uint8_t>;
  const std::string long_text(5000, 'C');
  const struct {
    const char* what;
    std::uint32_t type;
    Bytes data;
  } garbage[] = {
      {"dword", 4, {1, 0, 0, 0}},
      {"binary", 3, {0xFF, 0x00, 0x7F, 0x80}},
      {"multi string", 7, {'C', 0, 'x', 0, 0}},
      {"expandable string", 2, {'%', 'X', '%', 0}},
      {"empty", 1, {}},
      {"only a terminator", 1, {0}},
      {"over-long", 1, Bytes(long_text.begin(), long_text.end())},
      {"control characters", 1, {'1', '\r', '\n', 0}},
      {"a NUL inside", 1, {'1', 0, 'x', 0}},
      {"no terminator, bell", 1, {7}},
  };
  const struct {
    const char* name;
    const char* fallback;  // nullptr: absent
  } values[] = {
      {"HideTarnFunc", "Control"},
      {"ShowTarnFunc", "Control+Shift"},
      {"HideTarnKey", "Z"},
      {"ShowTarnKey", "Z"},
      {"currentgame_display", "-=Automatic Game Detection=-"},
      {"currentgame", " "},
      {"hidewinonstart", "0"},
      {"startonboot", "0"},
      {"DynaScreen", nullptr},
      {kHiddenWindowValue, nullptr},
      {kHiddenCaptionValue, nullptr},
      {kHiddenProcessValue, nullptr},
      {kHiddenDesktopModeValue, nullptr},
      {kHiddenGameModeValue, nullptr},
  };
  for (const auto& g : garbage) {
    for (const auto& v : values) {
      TestApp t;
      t.d.SetRegistryData(kKey, v.name, g.type, g.data);
      SubliminalForm& app = t.Start();
      const std::string what = std::string(v.name) + " = " + g.what;
      if (v.fallback == nullptr) {
        EXPECT_FALSE(t.Stored(v.name)) << what;
      } else {
        EXPECT_EQ(t.Stored(v.name), v.fallback) << what;
        EXPECT_EQ(t.d.RegistryType(kKey, v.name), desktop::kRegSz) << what;
      }
      EXPECT_EQ(app.frmSettings.txtHideKeyz, "Control") << what;
      EXPECT_EQ(app.frmMain.cmbGamesList.text(), "-=Automatic Game Detection=-") << what;
      EXPECT_TRUE(app.frmMain.visible) << what;
      EXPECT_EQ(app.frmMain.chkDynaScreenResMod.value(), 0) << what;
      EXPECT_TRUE(t.d.boxes().empty()) << what;
      app.Tick();  // and the program runs on
      EXPECT_TRUE(t.d.TrayHasIcon(t.windows.subliminal, 1)) << what;
    }
  }
}

TEST(GarbageSettings, ABoxValueOtherThanZeroOrOneIsRewritten) {
  const struct {
    const char* stored;
    const char* after;
  } cases[] = {{"2", "0"}, {"abc", "0"}, {" 1", "0"}, {"1", "1"}, {"0", "0"}};
  for (const auto& c : cases) {
    TestApp t;
    t.Store("hidewinonstart", c.stored);
    t.Store("startonboot", c.stored);
    t.Start();
    EXPECT_EQ(t.Stored("hidewinonstart"), c.after) << c.stored;
    EXPECT_EQ(t.Stored("startonboot"), c.after) << c.stored;
  }
}

}  // namespace
}  // namespace hider::testing
