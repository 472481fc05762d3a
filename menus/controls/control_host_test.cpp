// A control asks the module for nothing but what its page's host offers.
#include "menus/pages/control_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/input/keys.h"
#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/hud_system.h"
#include "menus/pages/page.h"
#include "menus/pages/stm.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

// Stands in for the page's host and logs each request that would change something as one line in
// calls. The queries return fixed values, apart from Captures, which follows the pointer kept
// here.
class RecordingHost final : public ControlHost {
 public:
  void Capture(Control& control) override {
    calls.push_back("capture");
    captured = &control;
  }
  void Release(const Control& control) override {
    // A release by a control that does not hold the capture is ignored and not logged, so
    // "release" in calls proves that the holder itself let go.
    if (captured == &control) {
      calls.push_back("release");
      captured = nullptr;
    }
  }
  bool Captures(const Control& control) const override { return captured == &control; }
  bool ClickFromKeyboard() const override { return false; }
  void PlayFeedback(Sound sound, Effect effect) override {
    calls.push_back("feedback " + std::to_string(static_cast<int>(sound)) + " " +
                    std::to_string(static_cast<int>(effect)));
  }
  void PlaySound(Sound sound) override {
    calls.push_back("sound " + std::to_string(static_cast<int>(sound)));
  }
  void QueueCommand(const std::string& line) override { calls.push_back("queue " + line); }
  bool CapsLock() const override { return false; }
  bool RedrawRequested() const override { return false; }
  void RequestRedraw() override { calls.push_back("redraw"); }
  bool KeySymbols() const override { return false; }
  int CursorBlinkMilliseconds() const override { return 500; }

  std::vector<std::string> calls;
  const Control* captured = nullptr;
};

class ControlHostTest : public ModuleFixture {
 protected:
  // The first control of the HUD `body`, built under `host`.
  Control* Build(hud_system& huds, const std::string& body) {
    Hud("panel", body);
    huds.Create("panel", "default", 0.0f);
    // A page that failed to open or holds no control gives null here, so a test stops at its
    // ASSERT_NE instead of crashing.
    Stm* block = huds.Top() != nullptr ? huds.Top()->DefaultFrame().Top() : nullptr;
    return block != nullptr && !block->Controls().empty() ? block->Controls().front().get()
                                                          : nullptr;
  }
  RecordingHost host_;
  // Declared after host_, so it is built after it and destroyed before it: controls still alive at
  // the end find their host in place.
  hud_system huds_{host_, Module().hudPages};
};

TEST_F(ControlHostTest, KeyActionGoesThroughThePagesHost) {
  Control* control = Build(huds_, "<blank width 10 height 10 key any \"echo hit\">");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(&control->Host(), &host_);
  control->KeyEvent('a', false);
  const std::string select = std::to_string(static_cast<int>(Sound::kSelect));
  // The whole log is compared, so the order counts too: feedback first, then the command, which
  // gets a newline at its end.
  EXPECT_EQ(host_.calls,
            (std::vector<std::string>{
                "feedback " + select + " " + std::to_string(static_cast<int>(Effect::kSelect)),
                "queue echo hit\n"}));
  // The module's own queue and sounds saw nothing.
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_TRUE(Engine().playedSounds.empty());
}

TEST_F(ControlHostTest, InputLineCapturesThroughItsHostAndLetsGoWhenItGoes) {
  Control* control = Build(huds_, "<input cvar player_name width 100>");
  ASSERT_NE(control, nullptr);
  control->KeyEvent(key::kMouse1, false);
  ASSERT_EQ(host_.captured, control);
  // Closing the pages destroys the control while the host still keeps a bare pointer to it.
  // Without the release that pointer would dangle.
  huds_.PopAll();
  EXPECT_EQ(host_.captured, nullptr);
  EXPECT_EQ(host_.calls.front(), "capture");
  EXPECT_EQ(host_.calls.back(), "release");
}

TEST_F(ControlHostTest, KeyBinderAsksItsHostToRefreshTheOthers) {
  // The key needs a binding first, otherwise the null check after the backspace would prove
  // nothing.
  Engine().keys.Bind('f', "+attack");
  Control* control = Build(huds_, "<setkey +attack>");
  ASSERT_NE(control, nullptr);
  control->KeyEvent(key::kBackspace, false);
  EXPECT_EQ(Engine().keys.Binding('f'), nullptr);
  EXPECT_EQ(host_.calls, std::vector<std::string>{"redraw"});
  // The request went to host_ alone, so the module's own flag stays unset.
  EXPECT_FALSE(Module().redrawRequested);
}

}  // namespace
}  // namespace menus
