// The content of the large generated page, shared by the module's benchmark
// and the peer's, so that both measure the same text and controls.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

inline constexpr int kIncludes = 20;
inline constexpr int kItemsPerInclude = 25;
// Every second item is a text control, the others are text runs.
inline constexpr std::size_t kControls = kIncludes * kItemsPerInclude / 2;
// The localised phrase two items in five are followed by.
inline constexpr char kPhrase[] = "a localised phrase of some length";

inline bool IsControl(int item) {
  return item % 2 != 0;
}
inline bool HasPhrase(int itemInInclude) {
  return itemInInclude % 5 < 2;
}
inline std::string RunningText(int item) {
  return "Item " + std::to_string(item) +
         " with a line of running text that wraps across the frame and goes on for a while "
         "longer than one line would hold ";
}
inline std::string ControlLabel(int item) {
  return "control " + std::to_string(item);
}
inline constexpr char kControlComment[] = "a control with some words after it";

}  // namespace bench
