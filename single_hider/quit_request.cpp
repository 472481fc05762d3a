#include "single_hider/quit_request.h"

#include <algorithm>

namespace vexamin {

bool WantsQuit(std::string_view command_line) {
  constexpr std::string_view kName = "quit";
  std::size_t at = 0;
  while (at < command_line.size()) {
    const std::size_t start = command_line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(command_line.find_first_of(" \t", start), command_line.size());
    std::string_view word = command_line.substr(start, end - start);
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
      word = word.substr(1, word.size() - 2);
    }
    if (word.size() == kName.size() + 1 && (word[0] == '/' || word[0] == '-') &&
        std::ranges::equal(word.substr(1), kName, [](char a, char b) {
          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
        })) {
      return true;
    }
    at = end;
  }
  return false;
}

bool AskRunningCopiesToQuit(desktop::Desktop& desktop, RunningCopies& copies, std::uint32_t message,
                            std::uint32_t milliseconds) {
  // All are asked before any is waited for, so a slow one holds up no other.
  std::vector<std::uint32_t> processes;
  for (const desktop::Window window : copies.WindowsOfClass(kFormClass)) {
    std::uint32_t process = 0;
    desktop.GetWindowThreadProcessId(window, &process);
    if (process == 0) continue;  // gone meanwhile
    desktop.PostMessageA(window, message, 0, 0);
    if (std::ranges::find(processes, process) == processes.end()) processes.push_back(process);
  }
  for (const std::uint32_t process : processes) {
    if (!copies.WaitForEnd(process, milliseconds)) return false;
  }
  // A copy started in the meantime holds the file just the same.
  return copies.WindowsOfClass(kFormClass).empty();
}

}  // namespace vexamin
