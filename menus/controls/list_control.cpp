/*
 * Shows one item of a list and steps through the items, with the cvar as the only record of the
 * choice. Current turns the cvar into an index and Choose turns an index into the cvar's new
 * value; both try the same forms in the same order: one bit, match texts, file names, then the
 * plain index. A change to one needs the same change in the other, or a step would be read back as
 * a different item. Keys and the wheel choose relative to Current, and drawing and tips ask it
 * which item to show.
 */
#include "menus/controls/list_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "menus/controls/file_list.h"
#include "menus/core/engine.h"
#include "menus/core/script_reader.h"
#include "menus/input/keys.h"
#include "menus/pages/control_block.h"
#include "menus/pages/control_host.h"
#include "menus/pages/control_parse.h"
#include "menus/pages/defines.h"

namespace menus {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty item, so
// the result has at least one part.
std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = text.find('|', from);
    parts.push_back(text.substr(from, bar == std::string::npos ? bar : bar - from));
    if (bar == std::string::npos) {
      return parts;
    }
    from = bar + 1;
  }
}

ListControl::ListControl(ControlBlock& block) : Control(block, ControlKind::kList) {
  font_ = block.Font().Handle();
  colours.tint = block.Font().tint;
  colours.atint = block.Font().atint;
  colours.ctint = block.Font().atint;
  flags.active = true;
}

// The list's own keywords; the table reads their values first.
struct ListWords {
  static void Label(ListControl& c, ScriptReader& r) { c.label_ = r.Arg(0); }
  static void Match(ListControl& c, ScriptReader& r) {
    c.match_ = SplitItems(r.Arg(0));
    // The items stand before the keywords and are already known here. The outcome is only noted;
    // Parse reports it after the whole block is read.
    c.mismatch_ = c.match_.size() != c.items_.size();
  }
  static void Files(ListControl& c, ScriptReader& r) {
    c.filesDir_ = r.Arg(0);
    c.filesExt_ = r.Arg(1);
    // Read during parsing already, because FinishParse measures the items for the width.
    c.ReadFiles();
  }
  static void Bitmask(ListControl& c, ScriptReader& r) {
    // The range keeps the later shifts of a 32-bit value defined, and a bit_ of 0 or more marks
    // the list as a switch.
    c.bit_ = std::clamp(c.IntValue(r.Arg(0)), 0, 31);
  }
  static void Lock(ListControl& c, ScriptReader& /*r*/) { c.lock_ = true; }
};

namespace {

using K = ArgKind;
using W = ListWords;

constexpr std::array<ControlKeyword<ListControl>, 5> kList{{
    {"atext", Args(K::kText), W::Label, "the label"},
    {"match", Args(K::kText), W::Match, "the cvar text of each item"},
    {"files", Args(K::kName, K::kName), W::Files, "the items are the files of a folder"},
    {"bitmask", Args(K::kConstant), W::Bitmask, "a two-item switch of one bit of the cvar"},
    {"lock", Args(), W::Lock, "stops at the ends instead of going round"},
}};
static_assert(WellFormed(kList));

}  // namespace

constexpr KeywordTableView kListKeywords = ViewOf<kList>("list");

bool ListControl::Parse(ScriptReader& reader) {
  if (ReadValues(reader, 1)) {
    items_ = SplitItems(Value(reader, 0));
  }
  const bool read = ParseBlock<ListControl>(reader, kList, "Unrecognised list keyword '%s'");
  if (mismatch_) {
    reader.ReportError(false, "Different number of match parameters to list parameters");
    // Choose uses an item's index in match_, so lists of different lengths would read past the
    // end. Without match_ the list falls back to its other ways of storing.
    match_.clear();
  }
  return read;
}

void ListControl::ReadFiles() {
  items_.clear();
  // Match texts belong to the items just dropped; a folder's items are stored by their own names.
  match_.clear();
  for (const FileEntry& entry : ListDataFiles(filesDir_, filesExt_, {})) {
    items_.push_back(entry.name);
  }
}

void ListControl::PageEntered() {
  if (!filesDir_.empty()) {
    // The folder's files may have changed since the page was parsed.
    ReadFiles();
  }
}

void ListControl::FinishParse() {
  if (place.width == 0) {
    // Room for the widest item, so that the box fits whichever one is chosen. The value starts at
    // the tab if there is one, otherwise after the label and a space: a label of 32, a space of 8
    // and a widest item of 40 give 80.
    int widest = 0;
    for (const std::string& item : items_) {
      widest = std::max(widest, static_cast<int>(engine::StringWidth(item.c_str(), font_, 1.0f)));
    }
    const int gap = label_.empty() ? 0 : static_cast<int>(engine::StringWidth(" ", font_, 1.0f));
    const int valueX =
        tab != 0 ? TabInUnits()
                 : static_cast<int>(engine::StringWidth(label_.c_str(), font_, 1.0f)) + gap;
    place.width = static_cast<std::int16_t>(std::min(32767, valueX + widest));
  }
  if (place.height == 0) {
    place.height = static_cast<std::int16_t>(std::lround(engine::FontHeight(font_, 1.0f)));
  }
  SizeChanged();
  Control::FinishParse();
}

// Gives 0 for an empty list too, so a caller has to check for items before it uses the index.
int ListControl::Current() const {
  if (items_.empty()) {
    return 0;
  }
  if (bit_ >= 0) {
    // A switch of one item shows that item whatever the bit.
    const bool set = ((static_cast<unsigned>(CvarIntegerValue()) >> bit_) & 1u) != 0;
    return set && items_.size() > 1 ? 1 : 0;
  }
  if (!match_.empty()) {
    const std::string text = CvarText();
    for (std::size_t i = 0; i < match_.size(); ++i) {
      // The texts are compared first, without regard to case; of two equal entries the first one
      // wins.
      if (EqualsNoCase(match_[i], text)) {
        return static_cast<int>(i);
      }
    }
    // A number stored as "1.000000" still matches "1"; a text that is no
    // number ("abc", read as 0) matches no number.
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    const bool number = !text.empty() && end != nullptr && *end == '\0';
    for (std::size_t i = 0; number && i < match_.size(); ++i) {
      // The check of the characters keeps out entries such as "1abc", which atof would read as 1.
      if (!match_[i].empty() && std::atof(match_[i].c_str()) == CvarValue() &&
          match_[i].find_first_not_of("0123456789.-") == std::string::npos) {
        return static_cast<int>(i);
      }
    }
    return 0;
  }
  if (!filesDir_.empty()) {
    const auto it = std::find(items_.begin(), items_.end(), CvarText());
    // A file that is no longer in the folder shows the first item.
    return it == items_.end() ? 0 : static_cast<int>(it - items_.begin());
  }
  // A cvar out of range shows the nearest end: 9 in a list of three gives index 2.
  return std::clamp(CvarIntegerValue(), 0, static_cast<int>(items_.size()) - 1);
}

void ListControl::Choose(int index) {
  const int n = static_cast<int>(items_.size());
  if (n == 0) {
    return;
  }
  if (lock_) {
    index = std::clamp(index, 0, n - 1);
  } else {
    // The remainder of a negative number is negative in C++, hence the added n: with three items
    // -1 gives 2, and 3 gives 0.
    index = ((index % n) + n) % n;
  }
  if (bit_ >= 0) {
    const unsigned mask = 1u << bit_;
    const unsigned v = static_cast<unsigned>(CvarIntegerValue());
    // Only the one bit changes: a value of 5 with bit 1 switched on becomes 7, and switched off
    // again 5.
    SetCvarText(std::to_string(static_cast<int>(index != 0 ? v | mask : v & ~mask)));
  } else if (!match_.empty()) {
    SetCvarText(match_[static_cast<std::size_t>(index)]);
  } else if (!filesDir_.empty()) {
    SetCvarText(items_[static_cast<std::size_t>(index)]);
  } else {
    SetCvarText(std::to_string(index));
  }
}

void ListControl::KeyEvent(int key, bool released) {
  if (!released && !IsGrayed(flags.clickable)) {
    if (key == key::kMouse1 || key == key::kRight) {
      // The step starts from what the cvar says now, so a change made elsewhere is followed.
      Choose(Current() + 1);
      Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
    } else if (key == key::kLeft) {
      Choose(Current() - 1);
      Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
    }
  }
  Control::KeyEvent(key, released);
}

bool ListControl::UsesArrow(int k) const {
  return k == key::kLeft || k == key::kRight || Control::UsesArrow(k);
}

bool ListControl::Wheel(int lines) {
  if (items_.empty()) {
    return false;
  }
  // One item a notch, down to the next.
  Choose(Current() + (lines > 0 ? 1 : -1));
  Host().PlayFeedback(Sound::kSelect, Effect::kSelect);
  return true;
}

bool ListControl::HasTip() const {
  const auto i = static_cast<std::size_t>(Current());
  return (i < tip.items.size() && !tip.items[i].empty()) || Control::HasTip();
}

std::vector<std::string> ListControl::GetTip() const {
  const auto i = static_cast<std::size_t>(Current());
  // The same test as in HasTip; the two have to agree, or a tip would be announced and another one
  // shown.
  if (i < tip.items.size() && !tip.items[i].empty()) {
    return tip.items[i];
  }
  return Control::GetTip();
}

void ListControl::Draw() {
  int sx = 0;
  int sy = 0;
  if (!PreDraw(sx, sy)) {
    return;
  }
  // An empty list has no item 0 to read, so it draws only its label.
  const std::string value =
      items_.empty() ? std::string() : items_[static_cast<std::size_t>(Current())];
  DrawLabelAndValue(label_, value, font_, Highlighted() ? colours.atint : colours.ctint);
  DrawBorder();
}

}  // namespace menus
