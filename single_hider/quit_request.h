// "vexamin.exe /quit": the running copies are asked to exit as the menu's Exit
// does, so that an installer can replace or remove the program's file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "desktop/desktop.h"

namespace vexamin {

// Form1's window class, which the request looks for.
inline constexpr const char* kFormClass = "VexaMinimizerForm";
// The registered window message Form1 answers by exiting.
inline constexpr const char* kQuitMessageName = "Vexa Minimizer quit";

// True when a word of the command line is "/quit" or "-quit", in any case.
[[nodiscard]] bool WantsQuit(std::string_view command_line);

// The running programs as far as the request needs them.
class RunningCopies {
 public:
  virtual ~RunningCopies() = default;
  // The top-level windows of that class, in every process.
  virtual std::vector<desktop::Window> WindowsOfClass(const char* window_class) = 0;
  // True once the process has ended (at once for one that is gone);
  // false when it still runs after `milliseconds`.
  virtual bool WaitForEnd(std::uint32_t process_id, std::uint32_t milliseconds) = 0;
};

// Posts `message` to every Form1 window, then waits up to `milliseconds` for
// each of their processes. True when no copy is left running.
bool AskRunningCopiesToQuit(desktop::Desktop& desktop, RunningCopies& copies, std::uint32_t message,
                            std::uint32_t milliseconds);

}  // namespace vexamin
