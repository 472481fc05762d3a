/*
 * Checks how the queue cuts text into lines, when it refuses new ones and how it feeds the
 * engine's buffer. The first tests look only at the waiting lines; the later ones need the engine
 * fixture, because running a line writes to its pending text. The buffer is only read, so it keeps
 * growing from step to step.
 */
#include "menus/core/command_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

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
  // The queue is empty by now, so not even a line end may be added.
  queue.RunOne();
  EXPECT_EQ(Engine().Pending(), "echo one\necho two\n");
}

// A key's lines are counted as long as any of them waits, however the
// queue lets them go.
TEST_F(CommandQueueRunTest, AKeyLineWaitsUntilItHasGone) {
  using Source = CommandQueue::Source;
  // Each way must empty the queue, whether its lines are run, taken or cleared.
  const std::function<void(CommandQueue&)> ways[] = {
      [](CommandQueue& q) {
        while (!q.Empty()) {
          q.RunOne();
        }
      },
      [](CommandQueue& q) { q.RunAllButHeld(16); },
      [](CommandQueue& q) { q.TakeFrom(0); },
      [](CommandQueue& q) { q.Clear(); },
  };
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(i);
    CommandQueue queue;
    queue.Add("echo built", true, true);
    EXPECT_FALSE(queue.KeyLineWaits());
    // Refused, because a line waits and force is off; a refused line must not be counted.
    queue.Add("echo dropped", false, false, Source::kKey);
    EXPECT_FALSE(queue.KeyLineWaits());
    queue.Add("echo a;echo b", true, false, Source::kKey);
    EXPECT_TRUE(queue.KeyLineWaits());
    queue.RunOne();  // the built line
    queue.RunOne();  // one of the key's two
    EXPECT_TRUE(queue.KeyLineWaits());
    // Leaves a script line behind the key's last one, so the two kinds are mixed when the queue
    // empties.
    queue.Add("echo c", true);
    ways[i](queue);
    EXPECT_FALSE(queue.KeyLineWaits());
  }
}

}  // namespace
}  // namespace menus
