#include "hider/settings_store.h"

#include <gtest/gtest.h>

#include "desktop/fake_desktop.h"
#include "hider/app_names.h"
#include "hider/registry_hacker.h"

namespace hider {
namespace {

using desktop::FakeDesktop;

const std::string kKey = std::string("HKCU\\") + kSettingsKey;
const std::string kRunOnce = std::string("HKCU\\") + kRunOnceKey;

TEST(SettingsStore, ReadsWhatIsStoredAndEmptyForTheRest) {
  FakeDesktop d;
  SettingsStore store(d);
  EXPECT_EQ(store.Read("HideTarnKey"), "");  // no key at all
  d.SetRegistryValue(kKey, "HideTarnKey", "Q");
  EXPECT_EQ(store.Read("HideTarnKey"), "Q");
  EXPECT_EQ(store.Read("hidetarnkey"), "Q");
  EXPECT_EQ(store.Read("ShowTarnKey"), "");
}

TEST(SettingsStore, TooLongOrNonStringValuesReadEmpty) {
  FakeDesktop d;
  SettingsStore store(d);
  d.SetRegistryValue(kKey, "currentgame", std::string(5000, 'x'));
  EXPECT_EQ(store.Read("currentgame"), "");
  d.SetRegistryValue(kKey, "currentgame", std::string(4000, 'x'));
  EXPECT_EQ(store.Read("currentgame").size(), 4000u);
  desktop::RegKey key = 0;
  ASSERT_EQ(d.RegCreateKeyA(desktop::kHkeyCurrentUser, kSettingsKey, &key), 0);
  const std::uint8_t dword[4] = {1, 0, 0, 0};
  d.RegSetValueExA(key, "DynaScreen", 4 /* REG_DWORD */, dword, 4);
  EXPECT_EQ(store.Read("DynaScreen"), "");
}

TEST(SettingsStore, WriteStoresTextWithItsTerminator) {
  FakeDesktop d;
  SettingsStore store(d);
  store.Write("currentgame", "Pellmark\xAE: Salt Tower");
  EXPECT_EQ(d.RegistryValue(kKey, "currentgame"), "Pellmark\xAE: Salt Tower");
  EXPECT_EQ(store.ReadOrDefault("currentgame", "x"), "Pellmark\xAE: Salt Tower");
  EXPECT_EQ(store.ReadOrDefault("HideTarnFunc", "Control"), "Control");
  EXPECT_EQ(d.RegistryValue(kKey, "HideTarnFunc"), "Control");
}

TEST(SettingsStore, RefusingStoreStillGivesTheDefault) {
  FakeDesktop d;
  d.FailRegistryWrites(5);  // access denied
  SettingsStore store(d);
  EXPECT_EQ(store.ReadOrDefault("HideTarnFunc", "Control"), "Control");
  EXPECT_FALSE(d.RegistryValue(kKey, "HideTarnFunc"));
}

TEST(Registryhacker, InvalidParameterDeletesTheValue) {
  FakeDesktop d;
  d.SetRegistryValue(kRunOnce, "Tarnex Minimizer v1.45", "old");
  d.FailRegistryWrites(desktop::kErrorInvalidParameter);
  Registryhacker(d).AddStartupEntry(kAppTitle, "\"C:\\x.EXE\"");
  EXPECT_FALSE(d.RegistryValue(kRunOnce, "Tarnex Minimizer v1.45"));
}

TEST(Registryhacker, StartupEntryAddAndRemove) {
  FakeDesktop d;
  Registryhacker hacker(d);
  hacker.RemoveStartupEntry(kAppTitle);  // absent: nothing happens
  hacker.AddStartupEntry(kAppTitle, "\"C:\\Games\\tarnexmin.EXE\"");
  EXPECT_EQ(d.RegistryValue(kRunOnce, kAppTitle), "\"C:\\Games\\tarnexmin.EXE\"");
  hacker.RemoveStartupEntry(kAppTitle);
  EXPECT_FALSE(d.RegistryValue(kRunOnce, kAppTitle));
  EXPECT_TRUE(d.RegistryKeyExists(kRunOnce));
}

}  // namespace
}  // namespace hider
