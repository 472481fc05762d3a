#include "hider/command_line.h"

namespace hider {

namespace {

bool IsRestoreWord(std::string_view word) {
  constexpr std::string_view kWord = "restore";
  if (word.size() != kWord.size() + 1 || (word[0] != '/' && word[0] != '-')) return false;
  for (std::size_t i = 0; i < kWord.size(); ++i) {
    char c = word[i + 1];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kWord[i]) return false;
  }
  return true;
}

}  // namespace

bool WantsRestore(std::string_view command_line) {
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
      word = word.substr(1, word.size() - 2);
    }
    if (IsRestoreWord(word)) return true;
    at = end;
  }
  return false;
}

}  // namespace hider
