// Command lines from scripts and hot keys, handed to the engine one per frame.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace menus {

class CommandQueue {
 public:
  // Cuts `text` into lines at ';', CR and LF outside double quotes and
  // appends the non-empty ones. Without `force` nothing is added while lines
  // are still waiting.
  void Add(std::string_view text, bool force);
  // Hands the first line (and a separate "\n") to the engine's buffer.
  void RunOne();
  // Hands every line to the engine's command buffer, in order.
  void RunAll() {
    while (!lines_.empty()) {
      RunOne();
    }
  }
  bool Empty() const { return lines_.empty(); }
  std::size_t Count() const { return lines_.size(); }
  const std::deque<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Takes away the lines from the `count`th on; what they were.
  std::deque<std::string> TakeFrom(std::size_t count) {
    std::deque<std::string> taken;
    while (lines_.size() > count) {
      taken.push_front(std::move(lines_.back()));
      lines_.pop_back();
    }
    return taken;
  }

 private:
  std::deque<std::string> lines_;
};

}  // namespace menus
