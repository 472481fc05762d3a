/*
 * Turns positions, counted in lines and UTF-16 units from 0, into byte offsets of a UTF-8 text and
 * back. OffsetOf walks the text from its start. LineIndex notes the line starts once, so that each
 * later lookup is a binary search and a walk along one line. Both directions measure characters
 * with SequenceAt, so they agree on bytes that are no UTF-8 as well.
 */
#include "host/lsp/position.h"

#include <algorithm>

namespace host::lsp {

namespace {

// Bytes of the UTF-8 sequence at `i` (1 for a byte that starts none) and the
// UTF-16 units it stands for.
std::size_t SequenceAt(std::string_view text, std::size_t i, int& units) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  // A sequence cut off by the end of the text counts as single bytes, one unit each.
  if (i + length > text.size()) {
    length = 1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
      length = 1;
      break;
    }
  }
  // Only four-byte sequences stand for characters that UTF-16 writes as a surrogate pair.
  units = length == 4 ? 2 : 1;
  return length;
}

}  // namespace

int Utf16Length(std::string_view piece) {
  int units = 0;
  for (std::size_t i = 0; i < piece.size();) {
    int n = 0;
    i += SequenceAt(piece, i, n);
    units += n;
  }
  return units;
}

std::size_t OffsetOf(std::string_view text, Position position) {
  std::size_t i = 0;
  for (int line = 0; line < position.line; ++line) {
    const std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) {
      return text.size();
    }
    i = end + 1;
  }
  int units = 0;
  while (i < text.size() && text[i] != '\n' && units < position.character) {
    int n = 0;
    const std::size_t length = SequenceAt(text, i, n);
    if (units + n > position.character) {
      break;  // inside a surrogate pair: the character's start
    }
    units += n;
    i += length;
  }
  return i;
}

Position PositionOf(std::string_view text, std::size_t offset) {
  return LineIndex(text).PositionOf(offset);
}

LineIndex::LineIndex(std::string_view text) : text_(text) {
  starts_.push_back(0);
  // A text that ends in a newline gets a last, empty line.
  for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
    starts_.push_back(i + 1);
  }
}

Position LineIndex::PositionOf(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  const std::size_t line = static_cast<std::size_t>(after - starts_.begin()) - 1;
  const std::size_t start = starts_[line];
  return {static_cast<int>(line), Utf16Length(text_.substr(start, offset - start))};
}

std::size_t LineIndex::LineStart(int line) const {
  if (line < 0) {
    return 0;
  }
  return static_cast<std::size_t>(line) < starts_.size() ? starts_[static_cast<std::size_t>(line)]
                                                         : text_.size();
}

}  // namespace host::lsp
