// Positions as the protocol counts them: a line and UTF-16 code units in it.
// Bytes that are no UTF-8 count one unit each, so any text maps both ways.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host::lsp {

struct Position {
  int line = 0;
  int character = 0;
  bool operator==(const Position&) const = default;
};

struct Range {
  Position start;
  Position end;
  bool operator==(const Range&) const = default;
};

// The byte offset of a position; past the end of its line it is the line's
// end, past the last line the text's end.
std::size_t OffsetOf(std::string_view text, Position position);
// The position of a byte offset (clamped to the text).
Position PositionOf(std::string_view text, std::size_t offset);
// UTF-16 units of a piece of one line.
int Utf16Length(std::string_view piece);

// Offsets of line starts, for many lookups in one text.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text);
  Position PositionOf(std::size_t offset) const;
  std::size_t LineStart(int line) const;
  int LineCount() const { return static_cast<int>(starts_.size()); }

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

}  // namespace host::lsp
