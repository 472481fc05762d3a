#include "single_hider/tray_icon.h"

#include <gtest/gtest.h>

#include <cstring>

#include "desktop/fake_desktop.h"

namespace vexamin {
namespace {

using desktop::FakeDesktop;

TEST(TrayRecord, TipIsPaddedWithBlanksAndStillTerminated) {
  const desktop::TrayIconData data = MakeTrayRecord(0x40, 0x77);
  EXPECT_EQ(std::memcmp(data.szTip, "Vexa Minimizer ", 15), 0);
  for (std::size_t i = 14; i < 63; ++i) EXPECT_EQ(data.szTip[i], ' ') << i;
  EXPECT_EQ(data.szTip[63], '\0');
}

TEST(TrayIcon, AnIconThatWasNotAddedIsNotRemoved) {
  FakeDesktop desk;
  const desktop::Window owner = desk.AddWindow("", FakeDesktop::kOwnProcess);
  TrayIcon first(desk);
  ASSERT_TRUE(first.Add(owner, 0x77));
  {
    // The same window and id again: the shell refuses it.
    TrayIcon second(desk);
    EXPECT_FALSE(second.Add(owner, 0x78));
  }
  EXPECT_TRUE(desk.TrayHasIcon(owner, kTrayIconId));
  first.Remove();
  EXPECT_FALSE(desk.TrayHasIcon(owner, kTrayIconId));
  first.Remove();
  EXPECT_EQ(desk.tray_calls().size(), 3u);  // two adds, one delete
}

}  // namespace
}  // namespace vexamin
