// The known word nearest to a mistyped one, for "did you mean" lines: a
// mod author who wrote "widht" learns the word the module knows.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "menus/core/keyword_table.h"

namespace menus {

class NearestWord {
 public:
  // Inactive, it considers nothing: a reader suggests only so often.
  explicit NearestWord(std::string_view word, bool active = true) : word_(word), active_(active) {}

  void Consider(std::string_view candidate);
  template <class Rows>
  void ConsiderRows(const Rows& rows) {
    for (const auto& row : rows) {
      Consider(row.keyword);
    }
  }
  void ConsiderTable(const KeywordTableView& table) {
    for (std::size_t i = 0; i < table.size; ++i) {
      Consider(table[i].keyword);
    }
  }
  // "did you mean `text`?", or empty when no known word is close.
  std::string Suggestion() const;

  // Edits (insert, delete, replace, swap of neighbours) between two words of
  // at most kLongest characters, letter case ignored; kLongest + 1 beyond.
  static constexpr std::size_t kLongest = 32;
  static std::size_t Distance(std::string_view a, std::string_view b);

 private:
  std::string word_;
  std::string best_;
  std::size_t bestDistance_ = kLongest + 1;
  bool active_ = true;
};

}  // namespace menus
