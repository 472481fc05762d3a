// Asking a running copy of the program to exit, as the installer and the
// uninstaller need before they replace or remove its file.
#pragma once

#include <cstdint>
#include <vector>

#include "desktop/desktop.h"

namespace hider {

// The registered window message the control window answers by running the
// tray menu's Exit. Kept without the version, so later releases can end this
// one.
inline constexpr const char* kQuitMessageName = "Tarnex Minimizer quit";

// What the request needs besides the Desktop port.
class RunningCopies {
 public:
  virtual ~RunningCopies() = default;
  // The top-level windows of that class, in every process.
  virtual std::vector<desktop::Window> WindowsOfClass(const char* window_class) = 0;
  // True once the process has ended (at once for one that is gone already);
  // false when it still runs after `milliseconds`.
  virtual bool WaitForEnd(std::uint32_t process_id, std::uint32_t milliseconds) = 0;
};

enum class QuitOutcome {
  kNoneRunning,   // no window of the class was there
  kEnded,         // every copy asked has ended
  kStillRunning,  // a copy did not end in time, or a new one appeared
};

// Posts `message` to every window of `window_class`, then waits up to
// `milliseconds` for each of their processes to end.
QuitOutcome AskRunningCopiesToQuit(desktop::Desktop& desktop, RunningCopies& copies,
                                   const char* window_class, std::uint32_t message,
                                   std::uint32_t milliseconds);

// The exit status of "/quit": 0 when no copy is left running, 1 otherwise.
int QuitExitStatus(QuitOutcome outcome);

}  // namespace hider
