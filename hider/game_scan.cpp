#include "hider/game_scan.h"

#include <cstddef>

namespace hider {

namespace {

// As Windows folds the letters of code page 1252 when it compares captions.
unsigned char FoldCase(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;  // S, OE, Z with marks
  if (c == 0x9F) return 0xFF;                                // Y with diaeresis
  return c;
}

class FirstRow final : public desktop::WindowVisitor {
 public:
  bool Visit(desktop::Window, std::string_view caption) override {
    for (std::size_t row = 0; row < best_; ++row) {
      if (SameCaption(kGames[row].caption, caption)) {
        best_ = row;
        break;
      }
    }
    // Nothing comes before the first row.
    return best_ != 0;
  }
  const GameRow* row() const { return best_ < kGames.size() ? &kGames[best_] : nullptr; }

 private:
  std::size_t best_ = kGames.size();
};

}  // namespace

bool SameCaption(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

const GameRow* FindFirstRunningGame(desktop::Desktop& desktop) {
  FirstRow first;
  desktop.EnumWindows(first);
  return first.row();
}

}  // namespace hider
