/*
 * Splits a command line into words at blanks and looks for one switch among them; the two public
 * functions differ only in the name they pass.
 */
#include "hider/command_line.h"

namespace hider {

namespace {

// "/name" or "-name", the name in any case.
bool IsSwitch(std::string_view word, std::string_view name) {
  // The length test comes first, so an empty word is rejected before word[0] is read.
  if (word.size() != name.size() + 1 || (word[0] != '/' && word[0] != '-')) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = word[i + 1];
    // Only the word is lowered, so callers must pass the name in lower case.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != name[i]) return false;
  }
  return true;
}

bool HasSwitch(std::string_view command_line, std::string_view name) {
  std::size_t at = 0;
  while (at < command_line.size()) {
    while (at < command_line.size() && (command_line[at] == ' ' || command_line[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < command_line.size() && command_line[end] != ' ' && command_line[end] != '\t') {
      ++end;
    }
    std::string_view word = command_line.substr(at, end - at);
    // The Run box may quote it.
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
      // Quotes come off after the split, so a quoted text with a blank inside is still two words.
      word = word.substr(1, word.size() - 2);
    }
    if (IsSwitch(word, name)) return true;
    at = end;
  }
  return false;
}

}  // namespace

bool WantsRestore(std::string_view command_line) {
  return HasSwitch(command_line, "restore");
}

bool WantsQuit(std::string_view command_line) {
  return HasSwitch(command_line, "quit");
}

}  // namespace hider
