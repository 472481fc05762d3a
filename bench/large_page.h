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
inline constexpr char kControlComment[] = "a control with some words after it";

// The items of include `include`, in order: `text(running text)` for a text
// run, `control(label)` for a text control (followed by kControlComment), and
// `phrase()` after the items the localised phrase follows.
template <class Text, class Control, class Phrase>
void ForEachItem(int include, Text&& text, Control&& control, Phrase&& phrase) {
  for (int i = 0; i < kItemsPerInclude; ++i) {
    const int n = include * kItemsPerInclude + i;
    if (n % 2 == 0) {
      text("Item " + std::to_string(n) +
           " with a line of running text that wraps across the frame and goes on for a while "
           "longer than one line would hold ");
    } else {
      control("control " + std::to_string(n));
    }
    if (i % 5 < 2) {
      phrase();
    }
  }
}

}  // namespace bench
