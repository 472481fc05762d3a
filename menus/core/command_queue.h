// Command lines from scripts and hot keys, handed to the engine one per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace menus {

class CommandQueue {
 public:
  // Cuts `text` into lines at ';', CR and LF outside double quotes and
  // appends the non-empty ones. Without `force` nothing is added while lines
  // are still waiting. Lines added with `held` (those a page queues while it
  // is built) wait for the next frame: `RunAllButHeld` keeps them back.
  // Lines from `Source::kKey` (a key's action on a page) hold back the keys
  // that follow them until they have run: see `KeyLineWaits`.
  enum class Source { kScript, kKey };
  void Add(std::string_view text, bool force, bool held = false, Source source = Source::kScript);
  // A frame begins: the lines held so far may run now.
  void NewFrame() { ++frame_; }
  // Hands the first line (and a separate "\n") to the engine's buffer.
  void RunOne();
  // Hands the lines to the engine's command buffer, in order, but those held
  // in this frame, and at most `most` of them; the queue is then empty.
  struct NotRun {
    std::deque<std::string> held;  // those held in this frame
    std::deque<std::string> over;  // those past `most`
  };
  NotRun RunAllButHeld(std::size_t most);
  bool Empty() const { return lines_.empty(); }
  // A line that a key queued has not run yet.
  bool KeyLineWaits() const { return keyLines_ != 0; }
  std::size_t Count() const { return lines_.size(); }
  const std::deque<std::string>& Lines() const { return lines_; }
  void Clear() {
    lines_.clear();
    tags_.clear();
    keyLines_ = 0;
  }
  // Takes away the lines from the `count`th on; what they were.
  std::deque<std::string> TakeFrom(std::size_t count) {
    std::deque<std::string> taken;
    while (lines_.size() > count) {
      taken.push_front(std::move(lines_.back()));
      lines_.pop_back();
      PopTag(tags_.back());
      tags_.pop_back();
    }
    return taken;
  }

 private:
  struct Tag {
    // The frame the line was held in (0: not held). A frame number, not a
    // flag, so that a new frame frees every line at once.
    std::uint64_t heldIn;
    bool byKey;
  };
  void PopTag(const Tag& tag) { keyLines_ -= tag.byKey ? 1 : 0; }

  std::deque<std::string> lines_;
  std::deque<Tag> tags_;  // one for each line
  std::size_t keyLines_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace menus
