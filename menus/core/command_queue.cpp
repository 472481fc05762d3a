/*
 * Cuts command text into lines and passes them to the engine, singly or in bulk. Texts and tags
 * sit in two parallel deques, so both must be pushed and popped together or the count of key lines
 * goes wrong. The bulk run empties the queue and returns what did not run.
 */
#include "menus/core/command_queue.h"

#include "menus/core/engine.h"

namespace menus {

void CommandQueue::Add(std::string_view text, bool force, bool held, Source source) {
  if (!lines_.empty() && !force) {
    return;
  }
  const auto append = [&](std::string&& line) {
    const bool byKey = source == Source::kKey;
    lines_.push_back(std::move(line));
    // Frames count from 1, so a tag of 0 matches no frame.
    tags_.push_back({held ? frame_ : 0, byKey});
    keyLines_ += byKey ? 1 : 0;
  };
  std::string line;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    }
    if (!quoted && (c == ';' || c == '\r' || c == '\n')) {
      if (!line.empty()) {
        append(std::move(line));
      }
      // A moved-from string has unspecified content, so it is emptied before reuse.
      line.clear();
      continue;
    }
    line += c;
  }
  if (!line.empty()) {
    append(std::move(line));
  }
}

void CommandQueue::RunOne() {
  if (lines_.empty()) {
    return;
  }
  const std::string line = std::move(lines_.front());
  lines_.pop_front();
  PopTag(tags_.front());
  tags_.pop_front();
  engine::AddCommandText(line.c_str());
  engine::AddCommandText("\n");
}

CommandQueue::NotRun CommandQueue::RunAllButHeld(std::size_t most) {
  NotRun notRun;
  std::size_t run = 0;
  while (!lines_.empty()) {
    if (tags_.front().heldIn == frame_) {
      notRun.held.push_back(std::move(lines_.front()));
    } else if (run == most) {
      notRun.over.push_back(std::move(lines_.front()));
    } else {
      ++run;
      engine::AddCommandText(lines_.front().c_str());
      engine::AddCommandText("\n");
    }
    lines_.pop_front();
    PopTag(tags_.front());
    tags_.pop_front();
  }
  return notRun;
}

}  // namespace menus
