// Script text repeated in a console message: control characters become
// escapes, so hostile text can neither start nor end a console line, and so
// does the caret, so it can neither colour the message nor hide its text.
#pragma once

#include <string>
#include <string_view>

namespace menus {

inline bool NeedsEscape(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f || byte == '^';
}

inline std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  // Runs of plain bytes go in whole: a broken script's messages quote long
  // commands, and a byte at a time was most of what reporting them cost.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!NeedsEscape(byte)) {
      continue;
    }
    out.append(text, start, i - start);
    start = i + 1;
    if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else {
      const char escape[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
      out.append(escape, sizeof escape);
    }
  }
  out.append(text, start, text.size() - start);
  return out;
}

}  // namespace menus
