#include "menus/core/nearest_word.h"

#include <algorithm>

namespace menus {

namespace {

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::size_t NearestWord::Distance(std::string_view a, std::string_view b) {
  if (a.size() > kLongest || b.size() > kLongest) {
    return kLongest + 1;
  }
  // Three rows of the table suffice for the swap of neighbours.
  std::array<std::array<std::size_t, kLongest + 1>, 3> rows{};
  for (std::size_t j = 0; j <= b.size(); ++j) {
    rows[0][j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    auto& row = rows[i % 3];
    const auto& above = rows[(i + 2) % 3];
    const auto& twoAbove = rows[(i + 1) % 3];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
      row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
          Folded(a[i - 2]) == Folded(b[j - 1])) {
        row[j] = std::min(row[j], twoAbove[j - 2] + 1);
      }
    }
  }
  return rows[a.size() % 3][b.size()];
}

void NearestWord::Consider(std::string_view candidate) {
  if (!active_) {
    return;
  }
  // Short words are close only one edit away; none is close to itself.
  const std::size_t allowed = word_.size() <= 5 ? 1 : 2;
  // Words of lengths further apart than that are never close: most of a
  // hostile page's words end here, before the table is filled.
  const std::size_t apart = word_.size() > candidate.size() ? word_.size() - candidate.size()
                                                            : candidate.size() - word_.size();
  if (apart > allowed) {
    return;
  }
  std::size_t d = Distance(word_, candidate);
  // Names compared exactly may differ in letter case only: the nearest of all.
  if (d == 0 && candidate != word_) {
    d = 1;
  }
  if (d > 0 && d <= allowed && d < bestDistance_) {
    bestDistance_ = d;
    best_ = candidate;
  }
}

std::string NearestWord::Suggestion() const {
  return best_.empty() ? std::string() : "did you mean `" + best_ + "`?";
}

}  // namespace menus
