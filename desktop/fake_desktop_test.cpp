/*
 * Checks that the in-memory desktop answers calls the way the code driving it expects of Windows.
 * Each test builds its own FakeDesktop, sets up windows, registry values, held hotkeys or scripted
 * replies, makes calls through the Win32-style methods, and compares return values with the state
 * the fake kept. Two helpers receive callbacks: Collector takes the windows an enumeration offers,
 * and Recorder stands in for a window's message handler. Both store what arrives, so the tests can
 * check order as well as content.
 */
#include "desktop/fake_desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {
namespace {

TEST(FakeDesktop, FindWindowMatchesWholeCaptionAndClass) {
  FakeDesktop d;
  const Window game = d.AddWindow("Pellmark 2");
  // The caption is empty, so this window can only be picked out by its class.
  const Window bar = d.AddWindow("", FakeDesktop::kOtherProcess, "Shell_TrayWnd");
  EXPECT_EQ(d.FindWindowA(nullptr, "Pellmark 2"), game);
  // A prefix or an extra trailing space must not match: "Pellmark" and "Pellmark 2 " both differ
  // from "Pellmark 2".
  EXPECT_EQ(d.FindWindowA(nullptr, "Pellmark"), kNoWindow);
  EXPECT_EQ(d.FindWindowA(nullptr, "Pellmark 2 "), kNoWindow);
  EXPECT_EQ(d.FindWindowA("Shell_TrayWnd", nullptr), bar);
  d.CloseWindow(game);
  EXPECT_EQ(d.FindWindowA(nullptr, "Pellmark 2"), kNoWindow);
  // The counter includes lookups that found nothing: two hits and three misses make five.
  EXPECT_EQ(d.count(FakeDesktop::Call::FindWindowA), 5);
}

// As FindWindowA on Windows: captions and classes match whatever their case,
// in code page 1252 ("\xAE" is the registered sign, "\xC9"/"\xE9" E acute).
TEST(FakeDesktop, FindWindowIgnoresCaseAsWindowsDoes) {
  FakeDesktop d;
  // A hex escape swallows every hex digit after it, so the character following \xAE or \xC9 must
  // not be one; here it is a colon or a space.
  const Window salt = d.AddWindow("Pellmark\xAE: Salt Tower");
  const Window cafe = d.AddWindow("Caf\xC9 Vexa");
  const Window bar = d.AddWindow("", FakeDesktop::kOtherProcess, "Shell_TrayWnd");
  // A null class or caption matches anything, while an empty caption matches only an empty one.
  // That is why the taskbar class is found with "" but not with "x".
  const struct {
    const char* class_name;
    const char* caption;
    Window found;
  } cases[] = {
      {nullptr, "pellmark\xAE: salt tower", salt},
      {nullptr, "PELLMARK\xAE: SALT TOWER", salt},
      {nullptr, "caf\xE9 vexa", cafe},
      {nullptr, "caf\xC9 vexb", kNoWindow},
      {nullptr, "pellmark\xAE: salt towe", kNoWindow},
      {"shell_traywnd", nullptr, bar},
      {"SHELL_TRAYWND", "", bar},
      {"Shell_TrayWnd", "x", kNoWindow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(d.FindWindowA(c.class_name, c.caption), c.found)
        << (c.class_name ? c.class_name : "null") << " / " << (c.caption ? c.caption : "null");
  }
}

// Collects what EnumWindows hands over; stops after `limit` windows.
struct Collector final : WindowVisitor {
  std::size_t limit = 1000;
  std::vector<std::pair<Window, std::string>> seen;
  // The window is stored before the limit is tested, so a limit of 1 yields exactly one entry, and
  // 0 would still yield one. The caption is copied because a string_view does not own its
  // characters.
  bool Visit(Window window, std::string_view caption) override {
    seen.emplace_back(window, std::string(caption));
    return seen.size() < limit;
  }
};

TEST(FakeDesktop, EnumWindowsVisitsTopLevelWindowsTopFirstUntilStopped) {
  FakeDesktop d;
  const Window first = d.AddWindow("First");
  // Longer than the caption buffer on purpose: 300 characters come back as 255, leaving one byte
  // of 256 for the terminator.
  const Window second = d.AddWindow(std::string(300, 'x'));
  Collector all;
  d.EnumWindows(all);
  // A lower bound, because only the two topmost entries matter here.
  ASSERT_GE(all.seen.size(), 2u);
  EXPECT_EQ(all.seen[0].first, second);                  // the newest window is on top
  EXPECT_EQ(all.seen[0].second, std::string(255, 'x'));  // as a 256-byte buffer reads it
  EXPECT_EQ(all.seen[1].first, first);
  EXPECT_EQ(all.seen[1].second, "First");
  d.CloseWindow(second);
  Collector one;
  one.limit = 1;
  d.EnumWindows(one);
  ASSERT_EQ(one.seen.size(), 1u);
  EXPECT_EQ(one.seen[0].first, first);
  // An enumeration the visitor cut short counts like a full one.
  EXPECT_EQ(d.count(FakeDesktop::Call::EnumWindows), 2);
}

TEST(FakeDesktop, RegistryQueryReportsSizeAndShortBuffers) {
  FakeDesktop d;
  d.SetRegistryValue("HKCU\\Software\\A", "Name", "abc");
  RegKey key = 0;
  // Opened in another case than it was stored in, as the value name is below: registry names
  // ignore case.
  ASSERT_EQ(d.RegOpenKeyA(kHkeyCurrentUser, "software\\a", &key), kErrorSuccess);
  std::uint32_t size = 0;
  // With no data buffer the query only reports the size. "abc" takes 4 bytes because the
  // terminator counts.
  EXPECT_EQ(d.RegQueryValueExA(key, "NAME", nullptr, nullptr, &size), kErrorSuccess);
  EXPECT_EQ(size, 4u);
  std::uint8_t small[2] = {};
  // The size goes in as the buffer's capacity and comes out as the bytes needed, so it must be
  // reset before each query that passes a buffer: 2 goes in, 4 comes out.
  size = sizeof small;
  EXPECT_EQ(d.RegQueryValueExA(key, "Name", nullptr, small, &size), kErrorMoreData);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(d.RegQueryValueExA(key, "Other", nullptr, nullptr, &size), kErrorFileNotFound);
  EXPECT_EQ(d.RegCloseKey(key), kErrorSuccess);
  EXPECT_EQ(d.RegOpenKeyA(kHkeyCurrentUser, "Software\\B", &key), kErrorFileNotFound);
}

TEST(FakeDesktop, HotKeyHeldElsewhereFailsWith1409) {
  FakeDesktop d;
  const Window own = d.AddWindow("own", FakeDesktop::kOwnProcess);
  d.HoldHotKeyElsewhere(kModControl, 'Z');
  EXPECT_FALSE(d.RegisterHotKey(own, 0, kModControl, 'Z'));
  EXPECT_EQ(d.GetLastError(), kErrorHotkeyAlreadyRegistered);
  // Adding Shift makes this a different combination, so the one held elsewhere does not block it.
  // The next call repeats it under a new id and fails, since the combination decides and not the
  // id.
  EXPECT_TRUE(d.RegisterHotKey(own, 1, kModControl | kModShift, 'Z'));
  EXPECT_FALSE(d.RegisterHotKey(own, 2, kModControl | kModShift, 'Z'));
  // Destroying a window must also release the hotkeys registered to it.
  d.DestroyWindow(own);
  EXPECT_TRUE(d.hotkeys().empty());
}

// Records what reaches it; while handling hotkey 0 it runs `during`.
struct Recorder final : MessageHandler {
  std::vector<std::pair<std::uint32_t, std::uintptr_t>> seen;
  std::function<void()> during;
  // The return value 7 tells a message that was handled from one that was put aside, which answers
  // 0. Running the callback for id 0 only keeps hotkeys delivered later from starting it again.
  std::intptr_t OnMessage(Window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t) override {
    seen.emplace_back(message, wParam);
    if (message == kWmHotKey && wParam == 0 && during) during();
    return 7;
  }
};

TEST(FakeDesktop, HotKeysReachAHandlerOneAtATime) {
  FakeDesktop d;
  const Window own = d.AddWindow("own", FakeDesktop::kOwnProcess);
  Recorder r;
  const WindowProcRef saved = d.SubclassWindow(own, &r);
  // Ten more than may wait, so the oldest ten have to be dropped.
  const std::size_t extra = kHeldHotKeyLimit + 10;
  r.during = [&] {
    for (std::uintptr_t id = 1; id <= extra; ++id) {
      EXPECT_EQ(d.SendMessageA(own, kWmHotKey, id, 0), 0);  // waits
    }
    EXPECT_EQ(d.SendMessageA(own, kWmTimer, 99, 0), 7);  // anything else goes in at once
  };
  EXPECT_EQ(d.SendMessageA(own, kWmHotKey, 0, 0), 7);
  // The first, the timer inside it, then the newest of those that waited, in order.
  ASSERT_EQ(r.seen.size(), 2 + kHeldHotKeyLimit);
  EXPECT_EQ(r.seen[0], std::make_pair(kWmHotKey, std::uintptr_t{0}));
  EXPECT_EQ(r.seen[1], std::make_pair(kWmTimer, std::uintptr_t{99}));
  // Ids 1 to limit + 10 were sent and the first ten dropped, so the survivors run from 11 to limit
  // + 10.
  for (std::size_t i = 0; i < kHeldHotKeyLimit; ++i) {
    EXPECT_EQ(r.seen[2 + i], std::make_pair(kWmHotKey, extra - kHeldHotKeyLimit + 1 + i));
  }

  // A handler that gives its window back gets none of those still waiting.
  r.seen.clear();
  // Hotkey 5 arrives during hotkey 0 and waits; the window is then given back before 0 returns.
  // Hotkey 5 must reach neither the recorder nor the window's own procedure.
  r.during = [&] {
    d.SendMessageA(own, kWmHotKey, 5, 0);
    d.RestoreWindowProc(own, saved);
  };
  d.SendMessageA(own, kWmHotKey, 0, 0);
  ASSERT_EQ(r.seen.size(), 1u);
  EXPECT_TRUE(d.window(own)->base_messages.empty());
  // Once the window is given back, new hotkeys go to its own procedure.
  d.SendMessageA(own, kWmHotKey, 6, 0);
  EXPECT_EQ(d.window(own)->base_messages, std::vector<std::uint32_t>{kWmHotKey});
}

TEST(FakeDesktop, DisplayRefusesUnlistedAndScriptedModes) {
  FakeDesktop d;
  DisplayMode mode;
  ASSERT_TRUE(d.EnumDisplaySettingsA(nullptr, 0, &mode));
  // Limits the request to width and height, so the other members filled in by the enumeration do
  // not take part.
  mode.dmFields = kDmPelsWidth | kDmPelsHeight;
  mode.dmPelsWidth = 800;
  mode.dmPelsHeight = 600;
  EXPECT_EQ(d.ChangeDisplaySettingsA(&mode, kCdsUpdateRegistry), kDispChangeSuccessful);
  EXPECT_EQ(d.GetSystemMetrics(kSmCxScreen), 800);
  mode.dmPelsWidth = 1280;
  mode.dmPelsHeight = 800;
  EXPECT_EQ(d.ChangeDisplaySettingsA(&mode, 0), kDispChangeBadMode);
  d.RefuseMode(1024, 768, kDispChangeRestart);
  mode.dmPelsWidth = 1024;
  mode.dmPelsHeight = 768;
  EXPECT_EQ(d.ChangeDisplaySettingsA(&mode, 0), kDispChangeRestart);
  // Neither refused change may disturb the 800x600 mode set earlier.
  EXPECT_EQ(d.GetSystemMetrics(kSmCxScreen), 800);
}

TEST(FakeDesktop, TrayAddModifyDelete) {
  FakeDesktop d;
  TrayIconData data;
  data.hWnd = 5;
  data.uID = 1;
  // Modify needs an icon that is already there, and the second add below fails because the same
  // window and id pair is taken.
  EXPECT_FALSE(d.Shell_NotifyIconA(kNimModify, data));
  EXPECT_TRUE(d.Shell_NotifyIconA(kNimAdd, data));
  EXPECT_FALSE(d.Shell_NotifyIconA(kNimAdd, data));
  EXPECT_TRUE(d.TrayHasIcon(5, 1));
  EXPECT_TRUE(d.Shell_NotifyIconA(kNimDelete, data));
  EXPECT_FALSE(d.TrayHasIcon(5, 1));
  // The icon was deleted just before, so a duplicate cannot be the reason for this refusal; only
  // the structure size has changed.
  data.cbSize = 504;
  EXPECT_FALSE(d.Shell_NotifyIconA(kNimAdd, data));
}

TEST(FakeDesktop, MessageBoxesUseScriptedAnswersThenDefaults) {
  FakeDesktop d;
  d.QueueAnswer(kIdYes);
  EXPECT_EQ(d.MessageBoxA(0, "a", "c", kMbYesNo), kIdYes);
  // The single queued answer is used up, so the reply now depends on the button set: No for
  // yes/no, OK for a plain box.
  EXPECT_EQ(d.MessageBoxA(0, "b", "c", kMbYesNo), kIdNo);
  EXPECT_EQ(d.MessageBoxA(0, "c", "c", kMbOk), kIdOk);
  ASSERT_EQ(d.boxes().size(), 3u);
  EXPECT_EQ(d.boxes()[1].text, "b");
}

}  // namespace
}  // namespace desktop
