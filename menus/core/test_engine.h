// A stand-in engine over a scratch data folder, with the module's table copy
// taken from it, for the module's unit tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/engine.h"
#include "menus/core/module_api.h"

namespace menus {

class EngineFixture : public ::testing::Test {
 protected:
  // The folder carries the running suite and test name, so tests of different names keep apart,
  // and leftovers of an earlier run go before the engine opens it. The engine must exist before
  // GetModuleApi, which takes its import table.
  EngineFixture()
      : root_(std::filesystem::temp_directory_path() /
              ("h1-module-" +
               std::string(
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine_ = std::make_unique<host::Engine>(root_);
    exports_ = GetModuleApi(engine::kMenuApiVersion, &engine_->Imports());
  }
  // The engine is destroyed before its folder is deleted. After that `exports_` must not be used;
  // it is a plain pointer that is not freed here.
  ~EngineFixture() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  // Parent folders are made as needed, and binary mode keeps line ends exactly as given.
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

}  // namespace menus
