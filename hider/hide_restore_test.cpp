// The hotkeys at work: hide and restore, with and without the modifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hider/test_app.h"

namespace hider::testing {
namespace {

// A started app with one game window. The stored name "Tarn III Ringfall" and the window caption
// "Tarn 3: Ringfall" differ on purpose: the app has to find the window by the caption.
struct GameRunning : TestApp {
  desktop::Window game = desktop::kNoWindow;

  // Settings go into the store before Start() so that the app starts with them, and the window
  // must exist before Tick(), which is what registers the hotkeys. Leaving out `dyna` leaves
  // "DynaScreen" unset, which the tests use as the modifier being off.
  SubliminalForm& Run(const char* dyna = nullptr) {
    if (dyna != nullptr) Store("DynaScreen", dyna);
    Store("currentgame_display", "Tarn III Ringfall");
    SubliminalForm& a = Start();
    game = d.AddWindow("Tarn 3: Ringfall");
    // Stands for the game changing the display from 1024x768 to 800x600 by itself. Such a switch
    // does not show up in mode_changes(), so the tests can count the app's own switches from zero.
    d.SwitchModeElsewhere(800, 600);
    a.Tick();
    return a;
  }
  bool GameVisible() { return d.IsWindowVisible(game); }
};

TEST(HideRestore, ModifierOffNeverTouchesTheDisplay) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));
  EXPECT_FALSE(t.GameVisible());
  EXPECT_EQ(app.chkMinimized, 1);
  EXPECT_EQ(t.d.foreground(), t.windows.settings);
  EXPECT_EQ(app.chkScreenResCheck, 0);
  // With the modifier off no game size is recorded at hide, so the later restore has nothing to
  // switch back to.
  EXPECT_EQ(app.txtGameScreenWidth, "");

  // The counters are cleared because the first hide has already called ShowWindow; a second hide
  // must leave the hidden window alone.
  t.d.reset_counts();
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));  // already hidden
  EXPECT_EQ(t.d.count(FakeDesktop::Call::ShowWindow), 0);

  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z'));
  EXPECT_TRUE(t.GameVisible());
  EXPECT_EQ(app.chkMinimized, 0);
  EXPECT_EQ(t.d.foreground(), t.game);
  EXPECT_TRUE(t.d.mode_changes().empty());
  EXPECT_EQ(app.txtGameScreenWidth, "");
}

// The window calls in their order; the registry calls in between keep the
// record of the hidden game (its own tests are in rescue_test.cpp).
std::vector<std::string> WindowCalls(const std::vector<std::string>& log) {
  std::vector<std::string> calls;
  for (const std::string& line : log) {
    // rfind with start position 0 can match only at the beginning, so this drops the lines that
    // start with "Reg" and keeps one that merely contains it.
    if (line.rfind("Reg", 0) != 0) calls.push_back(line);
  }
  return calls;
}

// Pending messages run after the window is found but before it is shown or hidden, so anything
// they do happens while the old state still holds. ShowWindow gets 0 (SW_HIDE) to hide and 9
// (SW_RESTORE) to restore, and the foreground moves last. Without the modifier no display call may
// appear in between.
TEST(HideRestore, CallsInTheirOrder) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  t.d.clear_log();
  app.HandleHotKey(0);
  const std::string g = FakeDesktop::Handle(t.game);
  const std::vector<std::string> hide = {
      "FindWindowA(null, Tarn 3: Ringfall)", "RunPendingMessages()", "ShowWindow(" + g + ", 0)",
      "SetForegroundWindow(" + FakeDesktop::Handle(t.windows.settings) + ")"};
  EXPECT_EQ(WindowCalls(t.d.log()), hide);
  t.d.clear_log();
  app.HandleHotKey(1);
  const std::vector<std::string> restore = {"FindWindowA(null, Tarn 3: Ringfall)",
                                            "RunPendingMessages()", "ShowWindow(" + g + ", 9)",
                                            "SetForegroundWindow(" + g + ")"};
  EXPECT_EQ(WindowCalls(t.d.log()), restore);
}

TEST(HideRestore, ModifierOnGivesTheDesktopItsSizeAndTheGameItsOwnBack) {
  GameRunning t;
  SubliminalForm& app = t.Run("1");
  t.d.PressHotKey(desktop::kModControl, 'Z');
  // The size is read before the display is switched: the record says 800x600 although the display
  // is at 1024x768 by the time hide returns.
  EXPECT_EQ(app.txtGameScreenWidth, "800");
  EXPECT_EQ(app.txtGameScreenHeight, "600");
  EXPECT_EQ(app.chkScreenResCheck, 1);
  ASSERT_EQ(t.d.mode_changes().size(), 1u);
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 1024u);
  EXPECT_EQ(t.d.mode_changes()[0].flags, desktop::kCdsUpdateRegistry);

  t.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z');
  // Restore makes the second switch, back to the recorded 800x600, and then empties the record so
  // that the next hide takes a new reading.
  ASSERT_EQ(t.d.mode_changes().size(), 2u);
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 800u);
  EXPECT_EQ(t.d.current_mode().dmPelsHeight, 600u);
  EXPECT_EQ(app.chkScreenResCheck, 0);
  EXPECT_EQ(app.txtGameScreenWidth, "");
  EXPECT_EQ(app.txtGameScreenHeight, "");
}

TEST(HideRestore, TurnedGameReadingIsNormalisedAtHide) {
  GameRunning t;
  // The modes are replaced before Run() because the app takes the desktop size at start; the index
  // 0 makes 1024x768 the current mode.
  t.d.SetDisplayModes({FakeDesktop::Mode(1024, 768), FakeDesktop::Mode(768, 1024)}, 0);
  SubliminalForm& app = t.Run("1");
  // The turned mode replaces the 800x600 set by Run(). The reading 768x1024 must be recorded with
  // its longer side as the width, that is as 1024x768.
  t.d.SwitchModeElsewhere(768, 1024);
  app.HandleHotKey(0);
  EXPECT_EQ(app.txtGameScreenWidth, "1024");
  EXPECT_EQ(app.txtGameScreenHeight, "768");
}

TEST(HideRestore, DesktopOutsideTheTableIsNeverSwitchedTo) {
  GameRunning t;
  // The display itself offers 1280x800, so the switch is left out because of the program's own
  // table of sizes and not because the display refuses it.
  t.d.SetDisplayModes({FakeDesktop::Mode(1280, 800), FakeDesktop::Mode(800, 600)}, 0);
  SubliminalForm& app = t.Run("1");
  EXPECT_EQ(app.txtMainScreenWidth, "1280");
  app.HandleHotKey(0);
  // The flag is set even though no switch was made, so it cannot be read as proof that the display
  // mode changed.
  EXPECT_EQ(app.chkScreenResCheck, 1);
  EXPECT_TRUE(t.d.mode_changes().empty());
  EXPECT_FALSE(t.GameVisible());
}

// The game's 1280x800 is recorded at hide like any other size, but the restore does not switch to
// it. The window is still shown and the record cleared, so an unsupported size costs the player
// only the mode and not the game.
TEST(HideRestore, GameSizeOutsideTheTableIsNotRestored) {
  GameRunning t;
  t.d.SetDisplayModes({FakeDesktop::Mode(1024, 768), FakeDesktop::Mode(1280, 800)}, 0);
  SubliminalForm& app = t.Run("1");
  t.d.SwitchModeElsewhere(1280, 800);
  app.HandleHotKey(0);
  EXPECT_EQ(app.txtGameScreenWidth, "1280");
  EXPECT_EQ(app.txtGameScreenHeight, "800");
  app.HandleHotKey(1);
  ASSERT_EQ(t.d.mode_changes().size(), 1u);  // only the switch to the desktop
  EXPECT_EQ(t.d.mode_changes()[0].width, 1024u);
  EXPECT_EQ(app.txtGameScreenWidth, "");
  EXPECT_TRUE(t.GameVisible());
}

// A plain failure to switch is passed over without a message box, unlike the restart answer tested
// further down. The window is hidden and flagged all the same, and the restore key works
// afterwards.
TEST(HideRestore, DisplayRefusingTheModeDoesNotStopTheHide) {
  GameRunning t;
  SubliminalForm& app = t.Run("1");
  t.d.RefuseMode(1024, 768, desktop::kDispChangeFailed);
  app.HandleHotKey(0);
  EXPECT_FALSE(t.GameVisible());
  EXPECT_EQ(app.chkMinimized, 1);
  EXPECT_TRUE(t.d.boxes().empty());
  app.HandleHotKey(1);
  EXPECT_TRUE(t.GameVisible());
}

TEST(HideRestore, RestoreWithoutAGameOnlyClearsTheFlag) {
  TestApp t;
  SubliminalForm& app = t.Start();
  // The flag is forced to 1 without any hidden window, so the restore has to clear it although its
  // search for a game finds nothing.
  app.chkMinimized = 1;
  t.d.reset_counts();
  app.HandleHotKey(1);
  EXPECT_EQ(app.chkMinimized, 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::ShowWindow), 0);
  EXPECT_EQ(t.d.count(FakeDesktop::Call::SetForegroundWindow), 0);
  app.HandleHotKey(0);
  // Neither a hide without a game nor an id that belongs to no hotkey may set the flag.
  app.HandleHotKey(7);
  EXPECT_EQ(app.chkMinimized, 0);
}

TEST(HideRestore, GameVanishingWhilePendingMessagesRunIsHarmless) {
  GameRunning t;
  SubliminalForm& app = t.Run("1");
  // The window closes after hide has looked it up and before hide acts on it, so the handle hide
  // holds is stale from here on.
  t.d.on_pending_messages = [&] { t.d.CloseWindow(t.game); };
  app.HandleHotKey(0);
  EXPECT_EQ(t.d.FindWindowA(nullptr, "Tarn 3: Ringfall"), desktop::kNoWindow);
  // Restoring finds no window: the flag clears and nothing stays hidden.
  app.HandleHotKey(1);
  EXPECT_EQ(app.chkMinimized, 0);
  // The next tick finds no game and gives the hotkeys back, which frees the combinations for other
  // programs.
  app.Tick();
  EXPECT_EQ(app.chkKeysRegistered, 0);
}

TEST(HideRestore, TickInsidePendingMessagesSeesTheGame) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  // The tick arrives in the middle of a hide, while the window is still visible. It must neither
  // unregister the keys, as it does once a game is gone, nor keep the hide from finishing.
  t.d.on_pending_messages = [&] { app.Tick(); };
  app.HandleHotKey(0);
  EXPECT_EQ(app.chkMinimized, 1);
  EXPECT_EQ(app.chkKeysRegistered, 1);
}

constexpr int kHide = 0;
constexpr int kRestore = 1;

// PressHotKey has to return true, which shows that the combination is registered. A failing
// ASSERT_TRUE in a helper ends only the helper, and the calling test runs on.
void Press(GameRunning& t, int key) {
  const std::uint32_t modifiers =
      key == kHide ? desktop::kModControl : desktop::kModControl | desktop::kModShift;
  ASSERT_TRUE(t.d.PressHotKey(modifiers, 'Z'));
}

// Shown in the game's mode with no record of a hidden game, or hidden in the
// desktop's with the whole record: nothing in between.
void ExpectConsistent(GameRunning& t, const std::string& when) {
  SCOPED_TRACE(when);
  const SubliminalForm& app = *t.app;
  const desktop::DisplayMode mode = t.d.current_mode();
  if (t.GameVisible()) {
    EXPECT_EQ(app.chkMinimized, 0);
    EXPECT_EQ(mode.dmPelsWidth, 800u);
    EXPECT_EQ(mode.dmPelsHeight, 600u);
    for (const char* name : {kHiddenWindowValue, kHiddenCaptionValue, kHiddenProcessValue,
                             kHiddenDesktopModeValue, kHiddenGameModeValue}) {
      EXPECT_FALSE(t.Stored(name).has_value()) << name;
    }
  } else {
    EXPECT_EQ(app.chkMinimized, 1);
    EXPECT_EQ(mode.dmPelsWidth, 1024u);
    EXPECT_EQ(mode.dmPelsHeight, 768u);
    // Handle and process id are stored as decimal text, both sizes as "WIDTHxHEIGHT".
    EXPECT_EQ(t.Stored(kHiddenWindowValue), std::to_string(t.game));
    EXPECT_EQ(t.Stored(kHiddenCaptionValue), "Tarn 3: Ringfall");
    EXPECT_EQ(t.Stored(kHiddenProcessValue), std::to_string(FakeDesktop::kOtherProcess));
    EXPECT_EQ(t.Stored(kHiddenDesktopModeValue), "1024x768");
    EXPECT_EQ(t.Stored(kHiddenGameModeValue), "800x600");
  }
}

// Presses keys[0]; every later key comes while the one before lets pending
// messages run, as keys pressed faster than they are handled do.
void PressInABurst(GameRunning& t, const std::vector<int>& keys) {
  // keys[0] is pressed directly at the end, so the callback starts with index 1.
  std::size_t next = 1;
  std::function<void()> arm = [&] {
    t.d.on_pending_messages = [&] {
      // Wherever the app lets messages run, the state must be whole: either fully before or fully
      // after a key, never halfway through one.
      ExpectConsistent(t, "before key " + std::to_string(next));
      if (next >= keys.size()) return;
      const int key = keys[next++];
      // The callback is set again before the key is pressed, because handling that key may run
      // pending messages too and must then find the next key waiting.
      arm();
      Press(t, key);
    };
  };
  arm();
  Press(t, keys[0]);
  // The callback refers to `next` and `arm`, which end with this function, so it must not stay
  // installed for later key presses.
  t.d.on_pending_messages = nullptr;
}

TEST(HideRestore, KeysDuringASequenceRunAfterItInTheirOrder) {
  std::vector<int> pairs;
  // Gives 200 keys, each arriving while an earlier one is being handled, so the order has to hold
  // over a long queue too.
  for (int i = 0; i < 100; ++i) pairs.insert(pairs.end(), {kHide, kRestore});
  const struct {
    const char* name;
    bool start_hidden;
    std::vector<int> keys;
  } cases[] = {
      {"hide then restore", false, {kHide, kRestore}},
      {"restore then hide", true, {kRestore, kHide}},
      {"hide, restore, hide", false, {kHide, kRestore, kHide}},
      {"each key twice", false, {kHide, kHide, kRestore, kRestore}},
      {"a hundred pairs", false, pairs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameRunning t;
    t.Run("1");
    if (c.start_hidden) Press(t, kHide);
    // Taken after the opening hide of a case that starts hidden, since that hide already switches
    // the display once.
    const std::size_t switches_before = t.d.mode_changes().size();
    PressInABurst(t, c.keys);
    // Every key had its effect, one after the other: a hide of a shown game
    // and a restore of a hidden one each switch the display once.
    bool hidden = c.start_hidden;
    std::size_t flips = 0;
    for (const int key : c.keys) {
      // A key counts only if it changes the state. Hide, hide, restore, restore on a shown game
      // gives flip, nothing, flip, nothing, so two switches are expected; hide, restore, hide
      // gives three.
      if ((key == kHide) != hidden) ++flips;
      hidden = key == kHide;
    }
    EXPECT_EQ(t.d.mode_changes().size() - switches_before, flips);
    EXPECT_EQ(t.GameVisible(), c.keys.back() == kRestore);
    ExpectConsistent(t, "at the end");
  }
}

// The restart question's own message loop lets a key in too.
TEST(HideRestore, RestoreKeyDuringTheRestartQuestionWaitsForTheHide) {
  GameRunning t;
  SubliminalForm& app = t.Run("1");
  // The restart answer, unlike a plain failure, makes the app open a message box in the middle of
  // the hide. That is the moment at which the restore key is pressed.
  t.d.RefuseMode(1024, 768, desktop::kDispChangeRestart);
  t.d.on_message_box = [&] { Press(t, kRestore); };
  Press(t, kHide);
  ASSERT_EQ(t.d.boxes().size(), 1u);
  EXPECT_EQ(t.d.boxes()[0].caption, "Screen Resolution Changed");
  // The hide ended whole (its record names the game's mode) before the
  // restore showed the game again.
  const auto& log = t.d.log();
  const std::string recorded =
      "RegSetValueExA(" + kKey + ", " + kHiddenGameModeValue + ", 800x600)";
  // Both positions come from one log, so comparing them compares times: the record's last size
  // must be written before the window is shown with 9.
  const auto record_at = std::find(log.begin(), log.end(), recorded);
  const auto show_at =
      std::find(log.begin(), log.end(), "ShowWindow(" + FakeDesktop::Handle(t.game) + ", 9)");
  EXPECT_NE(record_at, log.end());
  EXPECT_LT(record_at, show_at);
  EXPECT_TRUE(t.GameVisible());
  EXPECT_EQ(app.chkMinimized, 0);
  EXPECT_EQ(app.chkScreenResCheck, 0);
  ExpectConsistent(t, "after both keys");
}

TEST(HideRestore, ExitAmongPendingMessagesLeavesTheGameShown) {
  GameRunning t;
  SubliminalForm& app = t.Run("1");
  // Exit arrives after the hide has started but before the window is hidden. The hide must not
  // carry on afterwards, or the game would stay invisible with no program left to restore it.
  t.d.on_pending_messages = [&] { app.OnMenuCommand(SubliminalForm::mPopExit); };
  Press(t, kHide);
  EXPECT_TRUE(app.done());
  EXPECT_TRUE(t.GameVisible());
  EXPECT_EQ(t.d.current_mode().dmPelsWidth, 800u);
  EXPECT_FALSE(t.Stored(kHiddenWindowValue).has_value());
}

TEST(HotKeyWindowProc, HotKeysStopHereEverythingElsePassesOn) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  // Held by reference, so messages passed on later appear here without asking again.
  auto& base = t.d.window(t.windows.settings)->base_messages;
  // The id is taken from the low byte only: 0x100 has low byte 0 and therefore hides, although the
  // whole value is not 0.
  t.d.SendMessageA(t.windows.settings, desktop::kWmHotKey, 0x100, 0);  // low byte 0: hide
  EXPECT_EQ(app.chkMinimized, 1);
  // The return value 1 marks the message as handled; `base` staying empty shows that it did not
  // reach the previous window procedure.
  EXPECT_EQ(app.HotKeyWindowProc(t.windows.settings, desktop::kWmHotKey, 1, 0), 1);
  EXPECT_EQ(app.chkMinimized, 0);
  EXPECT_TRUE(base.empty());
  t.d.SendMessageA(t.windows.settings, 0x000F /* WM_PAINT */, 0, 0);
  t.d.SendMessageA(t.windows.settings, desktop::kWmTimer, 0, 0);
  EXPECT_EQ(base, (std::vector<std::uint32_t>{0x000F, desktop::kWmTimer}));
}

TEST(SettingsOkay, RefusesMissingOrEqualKeys) {
  const struct {
    const char *hide_mod, *hide_key, *restore_mod, *restore_key, *message;
  } cases[] = {
      {"None", "Z", "Control", "Y",
       "Error: Please enter something into the Hot Key field to Hide the game!"},
      {"Control", "None", "Control", "Y",
       "Error: Please enter something into the Hot Key field to Hide the game!"},
      {"Control", "Z", "Control", "None",
       "Error: Please enter something into the Hot Key field to Restore the game!"},
      {"Control", "Z", "Control", "Z",
       "Error: You cannot assign the same key commands to both show and hide the game! Bad! "
       "Smite! Evil!"},
  };
  for (const auto& c : cases) {
    // A new app for each case, so that the box count starts at zero and no earlier edit is left in
    // the fields.
    GameRunning t;
    SubliminalForm& app = t.Run();
    app.ShowSettingsForm();
    app.frmSettings.txtHideKeyz = c.hide_mod;
    app.frmSettings.txtHideChar = c.hide_key;
    app.frmSettings.txtRestoreKeyz = c.restore_mod;
    app.frmSettings.txtRestoreChar = c.restore_key;
    EXPECT_FALSE(app.SettingsOkay());
    ASSERT_EQ(t.d.boxes().size(), 1u);
    EXPECT_EQ(t.d.boxes()[0].text, c.message);
    EXPECT_EQ(t.d.boxes()[0].type, desktop::kMbIconError);
    // The stored keys are in force again, on the settings window.
    ASSERT_EQ(t.d.hotkeys().size(), 2u);
    for (const auto& key : t.d.hotkeys()) EXPECT_EQ(key.window, t.windows.settings);
    EXPECT_EQ(app.chkKeysRegistered, 1);
    EXPECT_TRUE(app.frmSettings.visible);
    // The refused texts were not saved: in the first case the field says "None" while the store
    // keeps "Control".
    EXPECT_EQ(t.Stored("HideTarnFunc"), "Control");
    // Putting the old keys back in force succeeded without a report, so the refusal is still the
    // only box.
    EXPECT_EQ(t.d.boxes().size(), 1u);
  }
}

// After a refusal the hide and restore keys still work for this game run;
// with no game running nothing was registered and nothing is.
TEST(SettingsOkay, RefusedOkayKeepsTheStoredKeysInForce) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  app.frmSettings.txtHideChar = "None";
  EXPECT_FALSE(app.SettingsOkay());
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl, 'Z'));
  EXPECT_FALSE(t.GameVisible());
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModControl | desktop::kModShift, 'Z'));
  EXPECT_TRUE(t.GameVisible());

  TestApp idle;
  SubliminalForm& other = idle.Start();
  other.frmSettings.txtHideChar = "None";
  EXPECT_FALSE(other.SettingsOkay());
  EXPECT_TRUE(idle.d.hotkeys().empty());
  EXPECT_EQ(other.chkKeysRegistered, 0);
}

TEST(SettingsOkay, AcceptedKeysAreSavedAndRegisteredOnTheNextTick) {
  GameRunning t;
  SubliminalForm& app = t.Run();
  app.ShowSettingsForm();
  // Only the hide key is edited; the restore fields keep their stored texts, which differ from
  // Alt+H and so pass the check for equal keys.
  app.frmSettings.txtHideKeyz = "Alt";
  app.frmSettings.txtHideChar = "H";
  EXPECT_TRUE(app.SettingsOkay());
  EXPECT_EQ(t.Stored("HideTarnFunc"), "Alt");
  EXPECT_EQ(t.Stored("HideTarnKey"), "H");
  // Accepting drops the old registration, and the new keys work only once a tick has found the
  // game again.
  EXPECT_EQ(app.chkKeysRegistered, 0);
  EXPECT_FALSE(app.frmSettings.visible);
  app.Tick();
  ASSERT_TRUE(t.d.PressHotKey(desktop::kModAlt, 'H'));
  EXPECT_EQ(app.chkMinimized, 1);
}

}  // namespace
}  // namespace hider::testing

namespace hider::testing {
namespace {

TEST(StoredKeys, EveryShapeOfStoredTextGivesAKeyOrAReport) {
  const struct {
    const char* modifier;
    const char* letter;
    std::uint32_t flags;  // 0: not registered, reported
    std::uint32_t key;
  } cases[] = {
      {"Control", "z", 2, 'Z'},                              // lower case
      {"Alt", "QX", 1, 'Q'},                                 // several characters: the first
      {"Shift", "", 4, 'Z'},                                 // empty: the default letter is written
      {"control", "Z", 0, 0},                                // not a table text
      {"None", "Z", 0, 0},      {"Control+Alt", "#", 0, 0},  // no key of its own
  };
  for (const auto& c : cases) {
    TestApp t;
    t.Store("HideTarnFunc", c.modifier);
    t.Store("HideTarnKey", c.letter);
    t.Store("currentgame_display", "Gloam 3");
    t.d.AddWindow("GLOAM 3");
    SubliminalForm& app = t.Start();
    app.Tick();
    const auto& keys = t.d.hotkeys();
    // Hide is registered first, so it is at index 0 if it succeeded; otherwise index 0 holds the
    // restore key with id 1.
    const bool hide_registered = !keys.empty() && keys[0].id == 0;
    if (c.flags == 0) {
      EXPECT_FALSE(hide_registered) << c.modifier << "+" << c.letter;
      // Exactly one box, because the restore key keeps its default and registers without trouble.
      ASSERT_EQ(t.d.boxes().size(), 1u) << c.modifier << "+" << c.letter;
      EXPECT_EQ(t.d.boxes()[0].text.rfind("Could not register '", 0), 0u);
    } else {
      ASSERT_TRUE(hide_registered) << c.modifier << "+" << c.letter;
      EXPECT_EQ(keys[0].modifiers, c.flags);
      EXPECT_EQ(keys[0].virtual_key, c.key);
      EXPECT_TRUE(t.d.boxes().empty());
    }
  }
}

TEST(StoredKeys, TooLongStoredLetterIsReplacedByTheDefault) {
  TestApp t;
  t.Store("HideTarnKey", std::string(5000, 'Q'));
  SubliminalForm& app = t.Start();
  EXPECT_EQ(app.frmSettings.txtHideChar, "Z");
  // The default is written back to the store too, so the next start no longer meets the long text.
  EXPECT_EQ(t.Stored("HideTarnKey"), "Z");
}

}  // namespace
}  // namespace hider::testing
