#include "menus/core/command_queue.h"

#include <gtest/gtest.h>

#include "menus/system/test_engine.h"

namespace menus {
namespace {

using Lines = std::deque<std::string>;

TEST(CommandQueueTest, CutsAtSemicolonsAndLineEndsOutsideQuotes) {
  const std::pair<const char*, Lines> cases[] = {
      {"a;b", {"a", "b"}},
      {"a\r\nb\n", {"a", "b"}},
      {";;a;;", {"a"}},
      {"echo \"x;y\";z", {"echo \"x;y\"", "z"}},
      {"", {}},
  };
  for (const auto& [text, lines] : cases) {
    CommandQueue queue;
    queue.Add(text, false);
    EXPECT_EQ(queue.Lines(), lines) << text;
  }
}

TEST(CommandQueueTest, WithoutForceNothingJoinsWaitingLines) {
  CommandQueue queue;
  queue.Add("a", false);
  queue.Add("b", false);
  EXPECT_EQ(queue.Lines(), (Lines{"a"}));
  queue.Add("c;d", true);
  EXPECT_EQ(queue.Lines(), (Lines{"a", "c", "d"}));
}

class CommandQueueRunTest : public EngineFixture {};

TEST_F(CommandQueueRunTest, RunsOneLineAtATimeIntoTheBuffer) {
  CommandQueue queue;
  queue.Add("echo one;echo two", false);
  queue.RunOne();
  EXPECT_EQ(Engine().Pending(), "echo one\n");
  queue.RunOne();
  EXPECT_EQ(Engine().Pending(), "echo one\necho two\n");
  queue.RunOne();
  EXPECT_EQ(Engine().Pending(), "echo one\necho two\n");
}

}  // namespace
}  // namespace menus
