// Text in the styles of a block's font (drop shadow, blink, typing out), for
// controls and running text alike; and characters counted in UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "menus/core/engine_api.h"

namespace menus {

// Whole characters: bytes that do not continue a UTF-8 sequence.
std::size_t CharacterCount(std::string_view text);
// The first `count` whole characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// One string with the drop shadow and the blink of the style flags (the
// typematic flag is the caller's: it decides how much of the text shows).
// `text` is zero-terminated.
void DrawStyledText(float x, float y, const char* text, engine::Colour colour, int font,
                    float scale, std::uint32_t style);

}  // namespace menus
