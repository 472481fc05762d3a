// UTF-8 decoding for the engine's `ReadCharacter`.
#pragma once

namespace host {

// Decodes the character at `*cursor`, advances past it and returns its code.
// A byte that does not start a valid sequence is one character of its own.
// `binds` (when given) is set for a character that joins the one before it in
// word-per-character text: the combining marks U+0300 to U+036F.
int ReadUtf8Character(const char** cursor, unsigned char* binds);

}  // namespace host
