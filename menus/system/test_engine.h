// A stand-in engine over a scratch data folder, with the module's table copy
// taken from it, for the module's unit tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_api.h"
#include "menus/system/module_state.h"

namespace menus {

// A parameterised case's name from the script words it tries: test names take
// only letters, digits and '_'.
inline std::string TestName(std::string_view words) {
  std::string name;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (c == '-') {
      name += "minus";
    } else if (c == '.') {
      name += "point";
    } else {
      name += '_';
    }
  }
  return name.empty() ? "empty" : name;
}

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture()
      : root_(std::filesystem::temp_directory_path() /
              // The process id keeps two runs of the same test apart.
              ("lattix-test-" + std::to_string(::getpid()) + "-" +
               std::string(
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine_ = std::make_unique<host::Engine>(root_);
    exports_ = GetModuleApi(engine::kMenuApiVersion, &engine_->Imports());
  }
  ~EngineFixture() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& path, const std::string& text) {
    const auto full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }
  host::Engine& Engine() { return *engine_; }
  const std::string& Developer() const { return engine_->console.Developer(); }
  const std::string& Printed() const { return engine_->console.Printed(); }

  std::filesystem::path root_;
  std::unique_ptr<host::Engine> engine_;
  engine::ModuleExports* exports_ = nullptr;
};

// The same, with the module started and shut down around each test.
class ModuleFixture : public EngineFixture {
 protected:
  ModuleFixture() { exports_->Init(); }
  ~ModuleFixture() override { exports_->Shutdown(); }
  void Menu(const std::string& name, const std::string& body) {
    Write("menus/" + name + ".rmf", "<stm>" + body + "</stm>");
  }
  void Hud(const std::string& name, const std::string& body) {
    Write("huds/" + name + ".hud", "<hud>" + body + "</hud>");
  }
  // Opens a menu page whose default block is `body`; that block, or null.
  Stm* Open(const std::string& body) {
    Menu("page", body);
    exports_->OpenMenu("page", nullptr, 0);
    if (!Module().menu || Module().menu->Top() == nullptr) {
      return nullptr;
    }
    return Module().menu->Top()->DefaultFrame().Top();
  }
  // Draws one frame of menus and HUDs and returns its draw calls.
  const host::DisplayList& DrawFrame() {
    Engine().frames.BeginFrame();
    exports_->DrawHuds();
    exports_->DrawMenus();
    return Engine().frames.Last();
  }
  // The names of the menu pages, bottom first; none without a menu system.
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    if (Module().menu) {
      for (const auto& page : Module().menu->Pages()) {
        names.push_back(page->Name());
      }
    }
    return names;
  }
  std::vector<std::string> EventsStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& event : engine_->Events()) {
      if (event.rfind(prefix, 0) == 0) {
        out.push_back(event.substr(prefix.size()));
      }
    }
    return out;
  }
};

}  // namespace menus
