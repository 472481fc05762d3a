// A page asks the module for nothing but what its system's host offers.
#include "menus/pages/page_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/pages/frame.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

// Reads block commands as the module does and records everything else.
class RecordingPages final : public PageHost {
 public:
  // Delegates to the module's HUD pages so that scripts such as "<key a ...>" really fill the
  // block, while this host still receives the build and queue calls.
  bool ReadCommand(Stm& block, ScriptReader& reader) override {
    return Module().hudPages.ReadCommand(block, reader);
  }
  void BeginBuild() override {
    calls.push_back("begin");
    ++depth;
  }
  void EndBuild() override {
    calls.push_back("end");
    --depth;
  }
  // The flag becomes a prefix, so one string comparison checks both the line and whether it was
  // forced.
  void QueueCommand(const std::string& line, bool force) override {
    calls.push_back(std::string(force ? "force " : "queue ") + line);
  }
  void QueueHotKeyCommand(const std::string& line) override { QueueCommand(line, false); }
  bool KeyboardCaptured() const override { return captured; }
  bool KeepAspect() const override { return false; }

  std::vector<std::string> calls;
  int depth = 0;
  bool captured = false;
};

class PageHostTest : public ModuleFixture {
 protected:
  // Returns the block in the default frame of the topmost HUD, or null when no HUD was created;
  // tests assert on that before using it.
  Stm* Build(const std::string& body) {
    Hud("panel", body);
    huds_.Create("panel", "default", 0.0f);
    return huds_.Top() != nullptr ? huds_.Top()->DefaultFrame().Top() : nullptr;
  }
  // Declared before `huds_`, which is given a reference to it: members are destroyed in reverse
  // order, so the host outlives the pages.
  RecordingPages pages_;
  hud_system huds_{Module().controls, pages_};
};

TEST_F(PageHostTest, BuildIsCountedByThePagesHost) {
  ASSERT_NE(Build("Hello"), nullptr);
  EXPECT_EQ(pages_.calls, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(pages_.depth, 0);
  EXPECT_EQ(Module().hudBuilds, 0);
}

TEST_F(PageHostTest, HotKeyLineGoesToThePagesHost) {
  Stm* block = Build("<key a \"echo hit\">");
  ASSERT_NE(block, nullptr);
  // Building already recorded "begin" and "end"; dropping them leaves only what the key press
  // causes.
  pages_.calls.clear();
  block->Key('a', false);
  // FireHotKeys appends the newline, and the "queue " prefix shows the line was not forced.
  EXPECT_EQ(pages_.calls, (std::vector<std::string>{"queue echo hit\n"}));
  EXPECT_TRUE(Module().queue.Empty());
}

TEST_F(PageHostTest, HotKeysWaitWhileTheHostSaysTheKeyboardIsCaptured) {
  Stm* block = Build("<key a \"echo hit\">");
  ASSERT_NE(block, nullptr);
  pages_.calls.clear();
  pages_.captured = true;
  block->Key('a', false);
  EXPECT_TRUE(pages_.calls.empty());
}

}  // namespace
}  // namespace menus
