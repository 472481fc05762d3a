// The program on a fake desktop: its three windows, pictures and helpers.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/fake_desktop.h"
#include "hider/app_names.h"
#include "hider/subliminal_form.h"

namespace hider::testing {

using desktop::FakeDesktop;

inline const std::string kKey = std::string("HKCU\\") + kSettingsKey;
inline const std::string kRunOnce = std::string("HKCU\\") + kRunOnceKey;

struct TestApp {
  FakeDesktop d;
  FormWindows windows{d.AddWindow("", FakeDesktop::kOwnProcess, "ThunderRT6FormDC", false),
                      d.AddWindow("Tarnex Minimizer Main", FakeDesktop::kOwnProcess, "", false),
                      d.AddWindow("Settings", FakeDesktop::kOwnProcess, "", false)};
  std::unique_ptr<SubliminalForm> app;

  static desktop::IconHandle Icon(Picture picture) {
    return 1000 + static_cast<desktop::IconHandle>(picture);
  }
  static PictureIcons Icons() {
    PictureIcons icons{};
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = 1000 + i;
    return icons;
  }

  void Store(const std::string& name, const std::string& text) {
    d.SetRegistryValue(kKey, name, text);
  }
  std::optional<std::string> Stored(const std::string& name) const {
    return d.RegistryValue(kKey, name);
  }

  SubliminalForm& Start() {
    app = std::make_unique<SubliminalForm>(d, windows, Icons());
    EXPECT_TRUE(app->Load());
    return *app;
  }

  // The tip as the tray reads it: up to its NUL.
  std::string Tip() const { return d.last_tray_record()->szTip; }
  desktop::IconHandle TrayIcon() const { return d.last_tray_record()->hIcon; }
  std::uint32_t TrayMessage() const { return d.tray_calls().back().message; }
};

}  // namespace hider::testing
