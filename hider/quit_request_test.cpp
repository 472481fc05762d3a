#include "hider/quit_request.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desktop/fake_desktop.h"

namespace hider {
namespace {

using desktop::FakeDesktop;
using desktop::Window;

constexpr const char* kClass = "TarnexMinimizerControl";
constexpr std::uint32_t kQuit = 0xC123;

// Running programs on the fake desktop: each owns windows and, asked to quit,
// closes them (its process ends) unless it refuses.
class Copies : public RunningCopies {
 public:
  explicit Copies(FakeDesktop& fake) : fake_(fake) {}

  struct Program : desktop::MessageHandler {
    Copies* copies = nullptr;
    std::uint32_t process = 0;
    bool refuses = false;
    // Ends only while it is waited for, as a program busy for a moment does.
    bool ends_in_wait = false;
    std::vector<std::uint32_t> messages;
    std::intptr_t OnMessage(Window, std::uint32_t message, std::uintptr_t, std::intptr_t) override {
      messages.push_back(message);
      if (message == kQuit && !refuses && !ends_in_wait) copies->End(process);
      return 0;
    }
  };

  Program& Start(std::uint32_t process, const char* window_class = kClass, int windows = 1) {
    Program& program = programs_[process];
    program.copies = this;
    program.process = process;
    for (int i = 0; i < windows; ++i) {
      const Window window = fake_.AddWindow("Tarnex Minimizer", process, window_class, false);
      fake_.window(window)->handler = &program;
      windows_.push_back(window);
    }
    return program;
  }

  void End(std::uint32_t process) {
    for (const Window window : windows_) {
      const auto* w = fake_.window(window);
      if (w != nullptr && w->process_id == process) fake_.CloseWindow(window);
    }
  }

  bool Running(std::uint32_t process) const {
    for (const Window window : windows_) {
      const auto* w = fake_.window(window);
      if (w != nullptr && w->process_id == process) return true;
    }
    return false;
  }

  std::vector<Window> WindowsOfClass(const char* window_class) override {
    std::vector<Window> out;
    for (const Window window : windows_) {
      const auto* w = fake_.window(window);
      if (w != nullptr && w->class_name == window_class) out.push_back(window);
    }
    out.insert(out.end(), stale_.begin(), stale_.end());
    stale_.clear();
    return out;
  }

  bool WaitForEnd(std::uint32_t process, std::uint32_t milliseconds) override {
    waits.emplace_back(process, milliseconds);
    auto it = programs_.find(process);
    if (it != programs_.end() && it->second.ends_in_wait) End(process);
    if (on_wait) {
      auto run = std::move(on_wait);
      on_wait = nullptr;
      run();
    }
    return !Running(process);
  }

  // A window listed once more after it closed (it went between the listing
  // and the request).
  void ListStale(Window window) { stale_.push_back(window); }

  std::vector<std::pair<std::uint32_t, std::uint32_t>> waits;
  std::function<void()> on_wait;

 private:
  FakeDesktop& fake_;
  std::map<std::uint32_t, Program> programs_;
  std::vector<Window> windows_;
  std::vector<Window> stale_;
};

TEST(QuitRequest, NothingRunningIsNoneAndAsksNobody) {
  FakeDesktop fake;
  Copies copies(fake);
  auto& other = copies.Start(7, "SomeOtherClass");
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 10000), QuitOutcome::kNoneRunning);
  EXPECT_TRUE(other.messages.empty());
  EXPECT_TRUE(copies.waits.empty());
  EXPECT_EQ(QuitExitStatus(QuitOutcome::kNoneRunning), 0);
}

TEST(QuitRequest, ARunningCopyIsAskedOnceAndWaitedFor) {
  FakeDesktop fake;
  Copies copies(fake);
  auto& copy = copies.Start(7);
  auto& other = copies.Start(8, "SomeOtherClass");
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 10000), QuitOutcome::kEnded);
  EXPECT_EQ(copy.messages, std::vector<std::uint32_t>{kQuit});
  EXPECT_TRUE(other.messages.empty());
  EXPECT_FALSE(copies.Running(7));
  EXPECT_TRUE(copies.Running(8));
  ASSERT_EQ(copies.waits.size(), 1u);
  EXPECT_EQ(copies.waits[0], std::make_pair(7u, 10000u));
  EXPECT_EQ(QuitExitStatus(QuitOutcome::kEnded), 0);
}

// The second instance of tarnexmin has its control window while its
// "already open" box waits for the user: it is asked, and the first ends.
TEST(QuitRequest, ACopyThatDoesNotEndIsStillRunningAndTheOthersAreAskedAnyway) {
  FakeDesktop fake;
  Copies copies(fake);
  auto& stuck = copies.Start(7);
  stuck.refuses = true;
  auto& second = copies.Start(8);
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 3000), QuitOutcome::kStillRunning);
  EXPECT_EQ(stuck.messages, std::vector<std::uint32_t>{kQuit});
  EXPECT_EQ(second.messages, std::vector<std::uint32_t>{kQuit});
  EXPECT_TRUE(copies.Running(7));
  EXPECT_FALSE(copies.Running(8));
  EXPECT_EQ(QuitExitStatus(QuitOutcome::kStillRunning), 1);
}

TEST(QuitRequest, OneProcessWithTwoWindowsIsWaitedForOnce) {
  FakeDesktop fake;
  Copies copies(fake);
  auto& copy = copies.Start(7, kClass, 2);
  copy.ends_in_wait = true;  // so both windows are still there to be asked
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 500), QuitOutcome::kEnded);
  EXPECT_EQ(copy.messages.size(), 2u);
  EXPECT_EQ(copies.waits.size(), 1u);
}

TEST(QuitRequest, ACopyStartedDuringTheWaitIsStillRunning) {
  FakeDesktop fake;
  Copies copies(fake);
  copies.Start(7);
  copies.on_wait = [&] { copies.Start(9); };
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 500), QuitOutcome::kStillRunning);
  EXPECT_FALSE(copies.Running(7));
  EXPECT_TRUE(copies.Running(9));
}

TEST(QuitRequest, AWindowGoneBeforeTheRequestIsNotWaitedFor) {
  FakeDesktop fake;
  Copies copies(fake);
  copies.Start(7);
  copies.End(7);
  const Window gone = fake.AddWindow("x", 7, kClass, false);
  fake.CloseWindow(gone);
  copies.ListStale(gone);
  EXPECT_EQ(AskRunningCopiesToQuit(fake, copies, kClass, kQuit, 500), QuitOutcome::kEnded);
  EXPECT_TRUE(copies.waits.empty());
}

}  // namespace
}  // namespace hider
