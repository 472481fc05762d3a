/*
 * Decodes one character per call: the lead byte sets how many continuation bytes must follow, and
 * a sequence that fails a check yields its first byte alone. The cursor moves even past the
 * terminator, so a caller has to stop at code 0.
 */
#include "host/utf8.h"

namespace host {

namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

int ReadUtf8Character(const char** cursor, unsigned char* binds) {
  const auto* p = reinterpret_cast<const unsigned char*>(*cursor);
  int code = p[0];
  int length = 1;
  int extra = 0;
  int minimum = 0;
  if (p[0] >= 0xC2 && p[0] <= 0xDF) {
    extra = 1;
    code = p[0] & 0x1F;
    minimum = 0x80;
  } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
    extra = 2;
    code = p[0] & 0x0F;
    minimum = 0x800;
  } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
    extra = 3;
    code = p[0] & 0x07;
    minimum = 0x10000;
  }
  bool valid = true;
  // Stops at the first byte that is not a continuation, so the terminator is
  // never read past.
  for (int i = 1; i <= extra; ++i) {
    if (!IsContinuation(p[i])) {
      valid = false;
      break;
    }
    // For C3 A9, 0x03 shifted by six is 0xC0, and 0x29 makes it 0xE9.
    code = (code << 6) | (p[i] & 0x3F);
  }
  // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
  if (extra > 0 && valid && code >= minimum && code <= 0x10FFFF &&
      !(code >= 0xD800 && code <= 0xDFFF)) {
    length = 1 + extra;
  } else {
    code = p[0];
  }
  *cursor += length;
  if (binds != nullptr) {
    *binds = (code >= 0x300 && code <= 0x36F) ? 1 : 0;
  }
  return code;
}

}  // namespace host
