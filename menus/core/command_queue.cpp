#include "menus/core/command_queue.h"

#include "menus/core/engine.h"

namespace menus {

void CommandQueue::Add(std::string_view text, bool force) {
  if (!lines_.empty() && !force) {
    return;
  }
  std::string line;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    }
    if (!quoted && (c == ';' || c == '\r' || c == '\n')) {
      if (!line.empty()) {
        lines_.push_back(std::move(line));
      }
      line.clear();
      continue;
    }
    line += c;
  }
  if (!line.empty()) {
    lines_.push_back(std::move(line));
  }
}

void CommandQueue::RunOne() {
  if (lines_.empty()) {
    return;
  }
  const std::string line = std::move(lines_.front());
  lines_.pop_front();
  engine::AddCommandText(line.c_str());
  engine::AddCommandText("\n");
}

}  // namespace menus
