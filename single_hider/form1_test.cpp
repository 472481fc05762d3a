/*
 * Drives Form1 against a fake desktop that records calls, so the tests can check what was called
 * and in what order. The fixture builds the windows and menus a form needs, and most toggle tests
 * begin with StartThenGameAt800, which leaves the desktop's mode and the game's mode recorded as
 * two different sizes. No real timer runs: ticks are direct calls to Timer1_Timer, while key
 * presses go through the fake's hotkey table and so pass through OnMessage. Two parameterised
 * suites cover presses that arrive during a display switch and the tray messages that may open the
 * menu.
 */
#include "single_hider/form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/fake_desktop.h"
#include "single_hider/popup_menu.h"

namespace vexamin {
namespace {

using desktop::FakeDesktop;

constexpr std::uint32_t kMfPopup = 0x0010;  // a menu bar entry that opens a submenu

// The windows the shell makes, on a 1024x768 desktop with four listed modes.
class Form1Test : public ::testing::Test {
 protected:
  // Form1 copies the Form1Windows it is given, so each handle has to be filled in before form_ is
  // made.
  Form1Test() {
    windows_.form = desk_.AddWindow(kFormCaption, FakeDesktop::kOwnProcess, "VexaForm");
    windows_.picture1 = desk_.AddWindow("", FakeDesktop::kOwnProcess, "VexaPicture", false);
    windows_.image1 = 0x77;
    windows_.mnuPopup = BuildPopupMenu(desk_);
    bar_ = desk_.CreatePopupMenu();
    desk_.AppendMenuA(bar_, kMfPopup, windows_.mnuPopup, kMenuCaption);
    // The popup is entry 0 of this bar, which is where MyPopupmenu looks for it, starting from the
    // form's menu.
    desk_.window(windows_.form)->menu = bar_;
    form_ =
        std::make_unique<Form1>(desk_, windows_, [] { return std::string("12/31/2026 06:00:00"); });
  }

  desktop::Window OpenGame() { return desk_.AddWindow(kGameCaption); }
  // A full-screen game sets its own mode when it starts.
  void DisplayAt(std::uint32_t width, std::uint32_t height) {
    // The second argument picks the current mode by its place in modes_: 800x600 is entry 1,
    // 1024x768 is entry 2.
    desk_.SetDisplayModes(modes_, Index(width, height));
  }
  std::size_t Index(std::uint32_t width, std::uint32_t height) const {
    for (std::size_t i = 0; i < modes_.size(); ++i) {
      if (modes_[i].dmPelsWidth == width && modes_[i].dmPelsHeight == height) return i;
    }
    // A size missing from modes_ stops the test here instead of selecting some other mode.
    throw std::out_of_range("no such mode");
  }
  bool Grayed(std::uint32_t item) const { return desk_.MenuItemGrayed(windows_.mnuPopup, item); }
  // SetMenuEnabled writes to two places, the desktop's menu item and the form's flag, so both are
  // compared.
  void ExpectMenu(bool restore, bool minimize) {
    EXPECT_EQ(!Grayed(mnuRestore), restore);
    EXPECT_EQ(!Grayed(mnuMinimize), minimize);
    EXPECT_EQ(form_->menu_enabled(mnuRestore), restore);
    EXPECT_EQ(form_->menu_enabled(mnuMinimize), minimize);
  }
  bool PressCtrlZ() { return desk_.PressHotKey(desktop::kModControl, 'Z'); }
  // Gives the log's size when the line is absent. Less than size() therefore means the call was
  // made, and equal to size() means it was not. Comparing two positions proves their order, but it
  // also passes when only the later line is missing, so that line needs a check of its own.
  std::size_t LogIndex(const std::string& line) const {
    const auto& log = desk_.log();
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
  }
  // Game found by the timer at 800x600, desktop at 1024x768, game shown.
  desktop::Window StartThenGameAt800() {
    // Load has to run while the display is still at 1024x768: it stores w and h then, and the tick
    // stores gamew and gameh after the change to 800x600. In the other order both pairs would hold
    // the same size.
    form_->Load();
    const desktop::Window game = OpenGame();
    DisplayAt(800, 600);
    form_->Timer1_Timer();
    return game;
  }

  std::vector<desktop::DisplayMode> modes_ = {
      FakeDesktop::Mode(640, 480), FakeDesktop::Mode(800, 600), FakeDesktop::Mode(1024, 768),
      FakeDesktop::Mode(1280, 1024)};
  // Declared before form_, hence destroyed after it: the form's destructor still calls into the
  // desktop.
  FakeDesktop desk_;
  Form1Windows windows_;
  desktop::MenuHandle bar_ = 0;
  std::unique_ptr<Form1> form_;
};

TEST_F(Form1Test, StartWithoutTheGameSetsUpTrayHotkeyAndDesktopMode) {
  form_->Load();

  const auto record = desk_.last_tray_record();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(desk_.tray_calls().back().message, desktop::kNimAdd);
  EXPECT_EQ(record->cbSize, 88u);
  EXPECT_EQ(record->hWnd, windows_.picture1);
  EXPECT_EQ(record->uID, 9999u);
  EXPECT_EQ(record->uFlags, 7u);
  EXPECT_EQ(record->uCallbackMessage, 513u);
  EXPECT_EQ(record->hIcon, windows_.image1);
  // The caption has 14 characters and 63 - 14 = 49 spaces follow it; with the terminator the tip
  // takes 64 bytes.
  EXPECT_EQ(std::string(record->szTip), "Vexa Minimizer" + std::string(63 - 14, ' '));
  EXPECT_TRUE(desk_.TrayHasIcon(windows_.picture1, 9999));

  // The atom of the start time is the hotkey's id.
  EXPECT_LT(LogIndex("GlobalAddAtomA(12/31/2026 06:00:00)"), desk_.log().size());
  ASSERT_EQ(desk_.hotkeys().size(), 1u);
  const auto& key = desk_.hotkeys()[0];
  EXPECT_EQ(key.window, windows_.form);
  EXPECT_EQ(key.id, form_->hotkey_id());
  // Windows numbers string atoms from 0xC000 up, so an id in that range shows that it came from
  // the atom; a failed add would give 0.
  EXPECT_GE(key.id, 0xC000);
  EXPECT_EQ(key.modifiers, 2u);
  // 90 is the code of 'Z', and the modifier 2 above is MOD_CONTROL.
  EXPECT_EQ(key.virtual_key, 90u);
  EXPECT_NE(desk_.window(windows_.form)->handler, nullptr);

  EXPECT_EQ(form_->game_window(), desktop::kNoWindow);
  EXPECT_FALSE(form_->State);
  ExpectMenu(false, false);
  EXPECT_EQ(form_->w, 1024);
  EXPECT_EQ(form_->h, 768);
  EXPECT_EQ(form_->colordepth, 32);
  EXPECT_EQ(form_->freq, 60);
  EXPECT_FALSE(desk_.window(windows_.form)->visible);
  EXPECT_EQ(desk_.timers(windows_.form).at(kTimer1), 500u);
  EXPECT_TRUE(desk_.mode_changes().empty());
}

TEST_F(Form1Test, StartWhileTheGameRunsRestoresItAndMarksItShown) {
  const desktop::Window game = OpenGame();
  // The game starts out minimised so that the restore has a visible effect. Load does not ask for
  // the window's real state; it goes by State, which is still false.
  desk_.ShowWindow(game, desktop::kSwMinimize);
  desk_.clear_log();
  form_->Load();
  EXPECT_EQ(form_->game_window(), game);
  EXPECT_LT(LogIndex("ShowWindow(" + FakeDesktop::Handle(game) + ", 9)"), desk_.log().size());
  EXPECT_FALSE(desk_.IsIconic(game));
  EXPECT_TRUE(form_->State);
  ExpectMenu(false, true);
  // The timer still runs until its first tick sees the game.
  EXPECT_EQ(desk_.timers(windows_.form).count(kTimer1), 1u);
}

TEST_F(Form1Test, TimerRecordsTheGameModeOnceAndStopsForGood) {
  form_->Load();
  // A tick that finds no game must leave the timer running and the game's mode unrecorded, or the
  // game could not be picked up later.
  form_->Timer1_Timer();  // no game yet
  EXPECT_TRUE(form_->timer1_enabled());
  EXPECT_EQ(form_->gamew, 0);

  OpenGame();
  DisplayAt(800, 600);
  form_->Timer1_Timer();
  EXPECT_EQ(form_->gamew, 800);
  EXPECT_EQ(form_->gameh, 600);
  EXPECT_EQ(form_->gamecolordepth, 32);
  EXPECT_TRUE(form_->State);
  EXPECT_FALSE(Grayed(mnuMinimize));
  EXPECT_TRUE(Grayed(mnuRestore));  // the tick leaves it as start-up set it
  EXPECT_FALSE(form_->timer1_enabled());
  EXPECT_EQ(desk_.timers(windows_.form).count(kTimer1), 0u);

  // A tick already queued when the timer stopped changes nothing.
  DisplayAt(640, 480);
  form_->Timer1_Timer();
  EXPECT_EQ(form_->gamew, 800);
}

TEST_F(Form1Test, CtrlZMinimisesToTheDesktopModeAndShowsInTheGameMode) {
  const desktop::Window game = StartThenGameAt800();
  // Drops what Load and the tick logged, so the positions below belong to the first press alone.
  desk_.clear_log();

  ASSERT_TRUE(PressCtrlZ());
  EXPECT_TRUE(desk_.IsIconic(game));
  EXPECT_FALSE(form_->State);
  ExpectMenu(true, false);
  EXPECT_EQ(desk_.current_mode().dmPelsWidth, 1024u);
  EXPECT_EQ(desk_.current_mode().dmPelsHeight, 768u);
  ASSERT_EQ(desk_.mode_changes().size(), 1u);
  EXPECT_EQ(desk_.mode_changes()[0].flags, 0u);  // for this run only
  // Minimised first, then the mode.
  EXPECT_LT(LogIndex("ShowWindow(" + FakeDesktop::Handle(game) + ", 6)"),
            LogIndex("ChangeDisplaySettingsA(1024x768, 0)"));
  desk_.clear_log();

  ASSERT_TRUE(PressCtrlZ());
  EXPECT_FALSE(desk_.IsIconic(game));
  EXPECT_TRUE(form_->State);
  ExpectMenu(false, true);
  EXPECT_EQ(desk_.current_mode().dmPelsWidth, 800u);
  // The mode first, then the window, shown with SW_SHOWDEFAULT.
  EXPECT_LT(LogIndex("ChangeDisplaySettingsA(800x600, 0)"),
            LogIndex("ShowWindow(" + FakeDesktop::Handle(game) + ", 10)"));
  // The order check above would also pass if this ShowWindow were missing, so its presence is
  // checked separately.
  EXPECT_LT(LogIndex("ShowWindow(" + FakeDesktop::Handle(game) + ", 10)"), desk_.log().size());

  // Every WM_HOTKEY went on to the form's own procedure too.
  const auto& seen = desk_.window(windows_.form)->base_messages;
  // There were two presses; OnMessage toggles on WM_HOTKEY and still hands the message to the
  // saved procedure.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), desktop::kWmHotKey), 2);
}

struct BurstCase {
  bool start_minimised;
  int presses;
};

void PrintTo(const BurstCase& c, std::ostream* out) {
  *out << c.presses << " presses from " << (c.start_minimised ? "minimised" : "shown");
}

class CtrlZBursts : public Form1Test, public ::testing::WithParamInterface<BurstCase> {};

// Each Ctrl+Z comes while the toggle before it switches the display, as
// presses faster than the toggles do (a WM_HOTKEY sent by another program
// gets in while the switch waits on the others).
TEST_P(CtrlZBursts, EveryPressTogglesOnceAfterTheOneBefore) {
  const BurstCase c = GetParam();
  const desktop::Window game = StartThenGameAt800();
  if (c.start_minimised) {
    // This setup press happens before the callback is armed, so it stays a single toggle.
    ASSERT_TRUE(PressCtrlZ());
  }
  // A case that starts minimised has one switch behind it already, so only the difference is
  // compared with the number of presses.
  const std::size_t switches_before = desk_.mode_changes().size();
  int pressed = 1;
  // The test sends the first press itself, and the callback sends the others from inside the
  // display change. With presses = 3, pressed goes from 1 to 2 to 3, and the next change finds the
  // count reached and returns.
  std::function<void()> arm = [&] {
    desk_.on_display_change = [&] {
      if (pressed == c.presses) return;
      ++pressed;
      arm();
      PressCtrlZ();
    };
  };
  arm();
  ASSERT_TRUE(PressCtrlZ());
  // The callback refers to locals of this test, so it is taken off once the presses are done.
  desk_.on_display_change = nullptr;
  EXPECT_EQ(pressed, c.presses);
  EXPECT_EQ(desk_.mode_changes().size() - switches_before, static_cast<std::size_t>(c.presses));
  // An odd number of presses flips the starting state and an even number keeps it. Shown with 3
  // presses gives false != true, so minimised; minimised with 2 gives true != false, so still
  // minimised.
  const bool minimised = c.start_minimised != (c.presses % 2 == 1);
  EXPECT_EQ(desk_.IsIconic(game), minimised);
  EXPECT_EQ(form_->State, !minimised);
  ExpectMenu(minimised, !minimised);
  EXPECT_EQ(desk_.current_mode().dmPelsWidth, minimised ? 1024u : 800u);
  EXPECT_EQ(desk_.current_mode().dmPelsHeight, minimised ? 768u : 600u);
}

// Expected ends, in order: shown, minimised, minimised, shown, and minimised for the 201 presses,
// an odd count that makes a long chain.
INSTANTIATE_TEST_SUITE_P(Form1Test, CtrlZBursts,
                         ::testing::Values(BurstCase{false, 2}, BurstCase{false, 3},
                                           BurstCase{true, 2}, BurstCase{true, 3},
                                           BurstCase{false, 201}));

// MenuCommand sends both items to Minimize, so the direction follows from State and not from the
// item chosen.
TEST_F(Form1Test, BothMenuTogglesRunTheSameToggle) {
  const desktop::Window game = StartThenGameAt800();
  form_->MenuCommand(mnuMinimize);
  EXPECT_TRUE(desk_.IsIconic(game));
  EXPECT_FALSE(form_->State);
  form_->MenuCommand(mnuRestore);
  EXPECT_FALSE(desk_.IsIconic(game));
  EXPECT_TRUE(form_->State);
  EXPECT_EQ(desk_.current_mode().dmPelsWidth, 800u);
}

TEST_F(Form1Test, CtrlZBeforeTheTickShowsTheGameAtAZeroByZeroModeThatNeverMatches) {
  // The game opens after Load and no tick follows, so State is false and the game's size is 0x0:
  // the press takes the branch that shows the game.
  form_->Load();
  const desktop::Window game = OpenGame();
  desk_.ShowWindow(game, desktop::kSwMinimize);
  // SwitchMode makes one call for each listed mode and one more that fails and ends its loop, so 4
  // + 1 = 5 calls are expected on top of this number.
  const auto enumerated = desk_.count(FakeDesktop::Call::EnumDisplaySettingsA);

  ASSERT_TRUE(PressCtrlZ());
  EXPECT_EQ(form_->gamew, 0);
  EXPECT_EQ(form_->gameh, 0);
  EXPECT_TRUE(desk_.mode_changes().empty());
  EXPECT_EQ(desk_.current_mode().dmPelsWidth, 1024u);
  // The whole list was searched in vain.
  EXPECT_EQ(desk_.count(FakeDesktop::Call::EnumDisplaySettingsA) - enumerated,
            static_cast<int>(modes_.size()) + 1);
  EXPECT_FALSE(desk_.IsIconic(game));
  EXPECT_TRUE(form_->State);
  ExpectMenu(false, true);
}

TEST_F(Form1Test, WithoutAGameTheToggleTouchesNothing) {
  form_->Load();
  // Load hides the form through ShowWindow; without this the count of such lines below would not
  // be 0.
  desk_.clear_log();
  form_->Minimize();
  ASSERT_TRUE(PressCtrlZ());
  EXPECT_EQ(std::count_if(desk_.log().begin(), desk_.log().end(),
                          [](const std::string& l) { return l.rfind("ShowWindow", 0) == 0; }),
            0);
  EXPECT_TRUE(desk_.mode_changes().empty());
  EXPECT_FALSE(form_->State);
  ExpectMenu(false, false);

  // The game closed after it was found: items stay as last set.
  const desktop::Window game = StartThenGameAt800();
  // FindGame now finds no window, so Minimize returns before it reaches State or the menu, and
  // State stays true although the game is gone.
  desk_.CloseWindow(game);
  form_->Minimize();
  EXPECT_TRUE(form_->State);
  ExpectMenu(false, true);
}

TEST_F(Form1Test, AHotkeyHeldElsewhereIsNotReported) {
  desk_.HoldHotKeyElsewhere(desktop::kModControl, 'Z');
  form_->Load();
  EXPECT_TRUE(desk_.hotkeys().empty());
  EXPECT_TRUE(desk_.boxes().empty());
  EXPECT_TRUE(form_->loaded());
  // With the combination taken, RegisterHotKey fails and HotKey keeps registered_ false, so Unload
  // must not log an UnregisterHotKey.
  desk_.clear_log();
  form_->Unload();
  EXPECT_EQ(LogIndex("UnregisterHotKey(" + FakeDesktop::Handle(windows_.form) + ", " +
                     std::to_string(form_->hotkey_id()) + ")"),
            desk_.log().size());
}

TEST_F(Form1Test, OtherMessagesReachTheSavedProcedure) {
  form_->Load();
  desk_.SendMessageA(windows_.form, desktop::kWmCommand, mnuExit, 0);
  desk_.SendMessageA(windows_.form, desktop::kWmTimer, kTimer1, 0);
  const auto& seen = desk_.window(windows_.form)->base_messages;
  // Comparing the whole list also shows that each message was passed on just once and in the order
  // sent.
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{desktop::kWmCommand, desktop::kWmTimer}));
  EXPECT_TRUE(form_->loaded());  // handled by the shell's own procedure, not here
}

struct TrayCase {
  // Varied to show that it has no influence: the form compares lparam as a plain message number.
  int dpi;
  std::uint32_t message;
  std::intptr_t lparam;
  bool opens;
};

void PrintTo(const TrayCase& c, std::ostream* out) {
  *out << "dpi " << c.dpi << ", message " << c.message << ", lparam " << c.lparam;
}

class TrayMessages : public Form1Test, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayMessages, OnlyLetGoClicksOpenTheMenuAtEveryDpi) {
  const TrayCase c = GetParam();
  desk_.SetDpi(c.dpi);
  // The caption is left empty because MyPopupmenu finds the taskbar by its class name alone.
  const desktop::Window taskbar = desk_.AddWindow("", FakeDesktop::kOtherProcess, "Shell_TrayWnd");
  desk_.window(taskbar)->rect = {0, 738, 1024, 768};
  form_->Load();

  form_->Picture1_Message(c.message, c.lparam);
  if (!c.opens) {
    EXPECT_TRUE(desk_.popups().empty());
    return;
  }
  ASSERT_EQ(desk_.popups().size(), 1u);
  const auto& popup = desk_.popups()[0];
  EXPECT_EQ(popup.menu, windows_.mnuPopup);
  EXPECT_EQ(popup.flags, desktop::kTpmRightAlign);
  // The menu is anchored at the right and bottom of the taskbar's rectangle, here 1024 and 768.
  EXPECT_EQ(popup.x, 1024);
  EXPECT_EQ(popup.y, 768);
  EXPECT_EQ(popup.owner, windows_.form);
}

// WM_LBUTTONUP is 514. A pixel is 1440 / 96 = 15 twips at 96 dpi and 1440 / 120 = 12 at 120 dpi,
// so the converted rows carry 7710 and 6168, which equal neither button message.
INSTANTIATE_TEST_SUITE_P(Form1Test, TrayMessages,
                         ::testing::Values(TrayCase{96, 513, desktop::kWmLButtonUp, true},
                                           TrayCase{96, 513, desktop::kWmRButtonUp, true},
                                           TrayCase{120, 513, desktop::kWmLButtonUp, true},
                                           TrayCase{120, 513, desktop::kWmRButtonUp, true},
                                           TrayCase{144, 513, desktop::kWmRButtonUp, true},
                                           TrayCase{96, 513, desktop::kWmMouseMove, false},
                                           TrayCase{96, 513, desktop::kWmLButtonDown, false},
                                           TrayCase{96, 513, desktop::kWmLButtonDblClk, false},
                                           TrayCase{96, 513, 0x0204 /* WM_RBUTTONDOWN */, false},
                                           // What the same click looks like converted to twips.
                                           TrayCase{96, 513, 514 * 15, false},
                                           TrayCase{120, 513, 514 * 12, false},
                                           // Another message number carrying a click.
                                           TrayCase{96, 512, desktop::kWmLButtonUp, false}),
                         [](const ::testing::TestParamInfo<TrayCase>& p) {
                           // Test names must be unique within the suite and may hold only letters,
                           // digits and underscores; the first row becomes
                           // dpi96_message513_lparam514.
                           return "dpi" + std::to_string(p.param.dpi) + "_message" +
                                  std::to_string(p.param.message) + "_lparam" +
                                  std::to_string(p.param.lparam);
                         });

// No Shell_TrayWnd window is added here, so MyPopupmenu returns before it tracks a menu.
TEST_F(Form1Test, NoTaskbarNoMenu) {
  form_->Load();
  form_->Picture1_Message(513, desktop::kWmRButtonUp);
  EXPECT_TRUE(desk_.popups().empty());
}

TEST_F(Form1Test, MenuChoiceFromTheTrayRunsTheToggle) {
  const desktop::Window taskbar = desk_.AddWindow("", FakeDesktop::kOtherProcess, "Shell_TrayWnd");
  desk_.window(taskbar)->rect = {0, 570, 800, 600};
  const desktop::Window game = StartThenGameAt800();
  // The shell's procedure turns the WM_COMMAND into a menu choice.
  desk_.SetTrackPopupAnswer(static_cast<int>(mnuMinimize));
  form_->Picture1_Message(513, desktop::kWmLButtonUp);
  ASSERT_EQ(desk_.window(windows_.form)->base_messages.back(), desktop::kWmCommand);
  // OnMessage only passes WM_COMMAND on, so the test plays the shell's part and turns it into the
  // MenuCommand call.
  form_->MenuCommand(mnuMinimize);
  EXPECT_TRUE(desk_.IsIconic(game));
}

TEST_F(Form1Test, ExitGivesEverythingBackInOrder) {
  form_->Load();
  // Copied to a local because form_ is destroyed further down and the last checks still need the
  // id.
  const int id = form_->hotkey_id();
  desk_.clear_log();
  form_->MenuCommand(mnuExit);
  EXPECT_FALSE(form_->loaded());

  const std::string form = FakeDesktop::Handle(windows_.form);
  const std::size_t atom = LogIndex("GlobalDeleteAtom(" + std::to_string(id) + ")");
  const std::size_t key = LogIndex("UnregisterHotKey(" + form + ", " + std::to_string(id) + ")");
  const std::size_t proc = LogIndex("SetWindowLongA(" + form + ", GWL_WNDPROC, saved)");
  const std::size_t tray = LogIndex("Shell_NotifyIconA(2, " +
                                    FakeDesktop::Handle(windows_.picture1) + ", 9999, icon #0)");
  EXPECT_LT(atom, key);
  EXPECT_LT(key, proc);
  EXPECT_LT(proc, tray);
  // A missing line would have the log's size as its position, so this last step of the chain
  // proves that all four calls were made, not just their order.
  EXPECT_LT(tray, desk_.log().size());
  EXPECT_TRUE(desk_.hotkeys().empty());
  EXPECT_FALSE(desk_.TrayHasIcon(windows_.picture1, 9999));
  EXPECT_EQ(desk_.window(windows_.form)->handler, nullptr);

  // Nothing is given back twice.
  desk_.clear_log();
  // The destructor runs Unload once more; the log was cleared first, so a second GlobalDeleteAtom
  // would show up.
  form_.reset();
  EXPECT_EQ(LogIndex("GlobalDeleteAtom(" + std::to_string(id) + ")"), desk_.log().size());
  EXPECT_EQ(desk_.count(FakeDesktop::Call::UnregisterHotKey), 1);
}

TEST_F(Form1Test, DestroyingTheFormWithoutExitStillGivesEverythingBack) {
  form_->Load();
  form_.reset();
  EXPECT_TRUE(desk_.hotkeys().empty());
  EXPECT_FALSE(desk_.TrayHasIcon(windows_.picture1, 9999));
  EXPECT_EQ(desk_.window(windows_.form)->handler, nullptr);
  // No tick has seen a game, so the timer is still running when the form goes and Unload has to
  // stop it.
  EXPECT_TRUE(desk_.timers(windows_.form).empty());
}

TEST(NowText, IsADateAndTime) {
  const std::string text = NowText();
  // Ten characters of date, a space and eight of time make 19; the hour sits at 11 and 12, which
  // puts the first colon at 13.
  ASSERT_EQ(text.size(), 19u) << text;
  EXPECT_EQ(text[2], '/');
  EXPECT_EQ(text[5], '/');
  EXPECT_EQ(text[13], ':');
}

}  // namespace
}  // namespace vexamin
