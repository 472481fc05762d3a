#include "hider/quit_request.h"

#include <algorithm>

namespace hider {

QuitOutcome AskRunningCopiesToQuit(desktop::Desktop& desktop, RunningCopies& copies,
                                   const char* window_class, std::uint32_t message,
                                   std::uint32_t milliseconds) {
  const std::vector<desktop::Window> windows = copies.WindowsOfClass(window_class);
  if (windows.empty()) return QuitOutcome::kNoneRunning;
  // Every copy is asked before any is waited for: one that takes its time
  // (a message box of its own is open) must not keep the others running.
  std::vector<std::uint32_t> processes;
  for (const desktop::Window window : windows) {
    std::uint32_t process = 0;
    desktop.GetWindowThreadProcessId(window, &process);
    // Gone meanwhile: its program was ending anyway.
    if (process == 0) continue;
    desktop.PostMessageA(window, message, 0, 0);
    if (std::ranges::find(processes, process) == processes.end()) processes.push_back(process);
  }
  for (const std::uint32_t process : processes) {
    if (!copies.WaitForEnd(process, milliseconds)) return QuitOutcome::kStillRunning;
  }
  // One started while the others ended holds the file just the same.
  return copies.WindowsOfClass(window_class).empty() ? QuitOutcome::kEnded
                                                     : QuitOutcome::kStillRunning;
}

int QuitExitStatus(QuitOutcome outcome) {
  return outcome == QuitOutcome::kStillRunning ? 1 : 0;
}

}  // namespace hider
