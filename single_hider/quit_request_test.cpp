#include "single_hider/quit_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "desktop/fake_desktop.h"

namespace vexamin {
namespace {

using desktop::FakeDesktop;
using desktop::Window;

constexpr std::uint32_t kQuit = 0xC0DE;

TEST(VexaQuit, SwitchInAnyCaseAndPlace) {
  const struct {
    const char* line;
    bool quit;
  } cases[] = {
      {"/quit", true},   {"-Quit", true}, {" x  /QUIT ", true}, {"\"/quit\"", true},
      {"", false},       {"quit", false}, {"/quitx", false},    {"/qu it", false},
      {"//quit", false}, {"\t", false},   {"\t-quit\t", true},  {"\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WantsQuit(c.line), c.quit) << "[" << c.line << "]";
}

// Copies of vexamin on the fake desktop: Form1 windows whose program closes
// them when asked, unless it is stuck.
class Copies : public RunningCopies, public desktop::MessageHandler {
 public:
  explicit Copies(FakeDesktop& fake) : fake_(fake) {}

  Window Start(std::uint32_t process, bool stuck = false) {
    const Window form = fake_.AddWindow("Vexa Minimizer", process, kFormClass, false);
    fake_.window(form)->handler = this;
    if (stuck) stuck_.insert(process);
    forms_.push_back(form);
    return form;
  }

  bool Running(std::uint32_t process) const {
    return std::ranges::any_of(forms_, [&](Window form) {
      const auto* w = fake_.window(form);
      return w != nullptr && w->process_id == process;
    });
  }

  std::intptr_t OnMessage(Window window, std::uint32_t message, std::uintptr_t,
                          std::intptr_t) override {
    asked[window] += message == kQuit ? 1 : 0;
    const std::uint32_t process = fake_.window(window)->process_id;
    if (message == kQuit && !stuck_.contains(process)) fake_.CloseWindow(window);
    return 0;
  }

  std::vector<Window> WindowsOfClass(const char* window_class) override {
    std::vector<Window> out;
    for (const Window form : forms_) {
      const auto* w = fake_.window(form);
      if (w != nullptr && w->class_name == window_class) out.push_back(form);
    }
    return out;
  }

  bool WaitForEnd(std::uint32_t process, std::uint32_t milliseconds) override {
    waited.push_back({process, milliseconds});
    return !Running(process);
  }

  std::map<Window, int> asked;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> waited;

 private:
  FakeDesktop& fake_;
  std::vector<Window> forms_;
  std::set<std::uint32_t> stuck_;
};

TEST(VexaQuit, NoCopyRunningAsksNothing) {
  FakeDesktop fake;
  Copies copies(fake);
  const Window game = fake.AddWindow("vexa mp");
  EXPECT_TRUE(AskRunningCopiesToQuit(fake, copies, kQuit, 10000));
  EXPECT_TRUE(copies.asked.empty());
  EXPECT_TRUE(copies.waited.empty());
  EXPECT_NE(fake.window(game), nullptr);
}

// vexamin has no single-instance lock: every copy is asked, once.
TEST(VexaQuit, EveryCopyIsAskedOnceAndWaitedFor) {
  FakeDesktop fake;
  Copies copies(fake);
  const Window a = copies.Start(5);
  const Window b = copies.Start(6);
  EXPECT_TRUE(AskRunningCopiesToQuit(fake, copies, kQuit, 10000));
  EXPECT_EQ(copies.asked, (std::map<Window, int>{{a, 1}, {b, 1}}));
  EXPECT_FALSE(copies.Running(5));
  EXPECT_FALSE(copies.Running(6));
  EXPECT_EQ(copies.waited,
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5, 10000}, {6, 10000}}));
}

TEST(VexaQuit, AStuckCopyLeavesItRunningAfterTheOthersWereAsked) {
  FakeDesktop fake;
  Copies copies(fake);
  const Window stuck = copies.Start(5, true);
  const Window other = copies.Start(6);
  EXPECT_FALSE(AskRunningCopiesToQuit(fake, copies, kQuit, 2000));
  EXPECT_EQ(copies.asked[stuck], 1);
  EXPECT_EQ(copies.asked[other], 1);
  EXPECT_TRUE(copies.Running(5));
  EXPECT_FALSE(copies.Running(6));
}

}  // namespace
}  // namespace vexamin
