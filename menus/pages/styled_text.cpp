/*
 * Counts and cuts UTF-8 text by the bytes that start a character, and draws a string once or, with
 * a shadow under it, twice, as its style flags ask.
 */
#include "menus/pages/styled_text.h"

#include "menus/core/engine.h"
#include "menus/pages/defines.h"

namespace menus {

namespace {

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xc0u) == 0x80u;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    n += IsContinuation(c) ? 0 : 1;
  }
  return n;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // With `count` at 0 the loop still takes continuation bytes, so a two-byte character asked for
  // as 1 is not cut in half.
  while (end < text.size() && (count > 0 || IsContinuation(text[end]))) {
    count -= IsContinuation(text[end]) ? 0 : 1;
    ++end;
  }
  return text.substr(0, end);
}

void DrawStyledText(float x, float y, const char* text, engine::Colour colour, int font,
                    float scale, std::uint32_t style) {
  if ((style & kFontBlink) != 0 && (engine::Milliseconds() / 500) % 2 == 1) {
    // Halves the alpha, 255 to 127; the shadow below takes its alpha from the dimmed colour and
    // fades along.
    colour = (colour & 0x00ffffffu) | ((colour >> 25) << 24);
  }
  if ((style & kFontDropShadow) != 0) {
    engine::DrawString(x + 1.0f, y + 1.0f, text, colour & 0xff000000u, font, scale);
  }
  engine::DrawString(x, y, text, colour, font, scale);
}

}  // namespace menus
