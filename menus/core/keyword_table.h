// Keyword tables: the words of one script context, the values each takes,
// what runs it and the line of help the tools show. The module dispatches
// through them; the lint, the reference test and the fuzz dictionaries read
// them through the registry.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace menus {

enum class ArgKind : std::uint8_t { kNumber, kText, kCvar, kTint, kConstant, kName };

// The values a keyword takes: `count` of the kinds in `kinds`, read before
// its handler runs. With `more` the handler reads them itself, and words of
// its own may follow up to the bracket.
struct KeywordArgs {
  static constexpr std::size_t kMost = 5;
  std::uint8_t count = 0;
  std::array<ArgKind, kMost> kinds{};
  bool more = false;
};

template <class... Kinds>
constexpr KeywordArgs Args(Kinds... kinds) {
  static_assert(sizeof...(Kinds) <= KeywordArgs::kMost);
  return {static_cast<std::uint8_t>(sizeof...(Kinds)), {kinds...}, false};
}
template <class... Kinds>
constexpr KeywordArgs ArgsAndWords(Kinds... kinds) {
  KeywordArgs args = Args(kinds...);
  args.more = true;
  return args;
}

// A row without its handler: what tools read.
struct KeywordDoc {
  std::string_view keyword;
  KeywordArgs args;
  std::string_view help;
};

template <class Handler>
struct KeywordRow {
  std::string_view keyword;  // lower case
  KeywordArgs args;
  Handler handler;
  std::string_view help;
};

// Room for the longest keyword folded to lower case.
inline constexpr std::size_t kKeywordRoom = 16;

template <class Handler, std::size_t N>
constexpr bool WellFormed(const std::array<KeywordRow<Handler>, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view k = table[i].keyword;
    if (k.empty() || k.size() >= kKeywordRoom || table[i].help.empty() ||
        std::ranges::any_of(k, [](char c) { return c >= 'A' && c <= 'Z'; })) {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].keyword == k) {
        return false;
      }
    }
  }
  return true;
}

// The row of `word` in any letter case; nullptr when the table has none.
template <class Handler>
const KeywordRow<Handler>* FindKeyword(std::span<const KeywordRow<Handler>> table,
                                       std::string_view word) {
  if (word.size() >= kKeywordRoom) {
    return nullptr;
  }
  // Folded once here rather than once per row.
  std::array<char, kKeywordRoom> folded{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  const std::string_view name(folded.data(), word.size());
  // Length and first letter first: most rows differ there, without a call.
  for (const KeywordRow<Handler>& row : table) {
    if (row.keyword.size() == name.size() && row.keyword[0] == name[0] && row.keyword == name) {
      return &row;
    }
  }
  return nullptr;
}

// One context's table as the tools see it.
struct KeywordTableView {
  std::string_view context;
  std::size_t size;
  KeywordDoc (*row)(std::size_t);
  KeywordDoc operator[](std::size_t i) const { return row(i); }
};

template <const auto& Table>
constexpr KeywordTableView ViewOf(std::string_view context) {
  return {context, Table.size(), [](std::size_t i) {
            const auto& r = Table[i];
            return KeywordDoc{r.keyword, r.args, r.help};
          }};
}

// The contexts' tables, each defined beside its handlers.
extern const KeywordTableView kCommandKeywords;
extern const KeywordTableView kCommonKeywords;
extern const KeywordTableView kTextKeywords;
extern const KeywordTableView kCTextKeywords;
extern const KeywordTableView kLineKeywords;
extern const KeywordTableView kStmHeaderKeywords;
extern const KeywordTableView kHudHeaderKeywords;
extern const KeywordTableView kFrameKeywords;
extern const KeywordTableView kDefaultsKeywords;
extern const KeywordTableView kFontKeywords;
extern const KeywordTableView kDefinesKeywords;
extern const KeywordTableView kImageKeywords;
extern const KeywordTableView kListKeywords;
extern const KeywordTableView kSliderKeywords;
extern const KeywordTableView kMeterKeywords;
extern const KeywordTableView kModelKeywords;
extern const KeywordTableView kInputKeywords;
extern const KeywordTableView kSetKeyKeywords;
extern const KeywordTableView kHBarKeywords;
extern const KeywordTableView kSelectionKeywords;
extern const KeywordTableView kTickerKeywords;
extern const KeywordTableView kFileBoxKeywords;
extern const KeywordTableView kFileRequesterKeywords;
extern const KeywordTableView kLoadBoxKeywords;
extern const KeywordTableView kLoadListKeywords;

// Every context's table.
std::span<const KeywordTableView* const> KeywordTables();
// The table of a context by its name; nullptr when there is none.
const KeywordTableView* FindKeywordTable(std::string_view context);

}  // namespace menus
