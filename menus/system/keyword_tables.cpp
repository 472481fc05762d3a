/*
 * Holds the keyword tables in one fixed array, handed out whole as a span or searched by context
 * string.
 */
#include <algorithm>
#include <array>

#include "menus/core/keyword_table.h"

namespace menus {

namespace {

constexpr std::array kTables{
    &kCommandKeywords,       &kCommonKeywords,    &kTextKeywords,     &kCTextKeywords,
    &kLineKeywords,          &kImageKeywords,     &kListKeywords,     &kSliderKeywords,
    &kMeterKeywords,         &kModelKeywords,     &kInputKeywords,    &kSetKeyKeywords,
    &kHBarKeywords,          &kSelectionKeywords, &kTickerKeywords,   &kFileBoxKeywords,
    &kFileRequesterKeywords, &kLoadBoxKeywords,   &kLoadListKeywords, &kStmHeaderKeywords,
    &kHudHeaderKeywords,     &kFrameKeywords,     &kDefaultsKeywords, &kFontKeywords,
    &kDefinesKeywords,
};

}  // namespace

std::span<const KeywordTableView* const> KeywordTables() {
  return kTables;
}

// Compares the context text exactly, case included, and scans in array order, so the first of two
// tables with equal contexts would win. Gives null when none matches, which callers must test for.
const KeywordTableView* FindKeywordTable(std::string_view context) {
  const auto it = std::ranges::find_if(
      kTables, [context](const KeywordTableView* table) { return table->context == context; });
  return it != kTables.end() ? *it : nullptr;
}

}  // namespace menus
