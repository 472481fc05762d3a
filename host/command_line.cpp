#include "host/command_line.h"

namespace host {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view command) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && IsSpace(command[i])) {
      ++i;
    }
    if (i >= command.size() || command.substr(i, 2) == "//") {
      break;
    }
    std::string word;
    if (command[i] == '"') {
      ++i;
      while (i < command.size() && command[i] != '"') {
        word += command[i++];
      }
      if (i < command.size()) {
        ++i;
      }
    } else {
      while (i < command.size() && !IsSpace(command[i]) && command[i] != '"') {
        word += command[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string TakeCommand(std::string& text) {
  bool inQuotes = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '\n' || c == '\r' || (c == ';' && !inQuotes)) {
      break;
    }
  }
  std::string command = text.substr(0, i);
  text.erase(0, i < text.size() ? i + 1 : i);
  return command;
}

}  // namespace host
