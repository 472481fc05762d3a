/*
 * Splits a script's text into commands and words by byte offset, then answers which command, word
 * or package token a given offset falls in. ScanCommands makes the list in text order; CommandAt
 * does a binary search in that list, and WordAt looks through the command it finds. PackageTokenAt
 * works on the raw text alone and needs no scan.
 */
#include "host/lsp/script_scan.h"

#include <algorithm>

namespace host::lsp {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<ScriptCommand> ScanCommands(std::string_view text) {
  std::vector<ScriptCommand> commands;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      break;
    }
    ScriptCommand command{open, text.size(), false, {}};
    i = open + 1;
    while (i < text.size()) {
      while (i < text.size() && IsBlank(text[i])) {
        ++i;
      }
      // A '<' inside an unclosed command ends it and is left unread, so the outer loop opens the
      // next command there: "<a b<c>" gives 0 to 4 unclosed and 4 to 7 closed.
      if (i >= text.size() || text[i] == '<') {
        command.end = i;
        break;
      }
      if (text[i] == '>') {
        command.end = i + 1;
        command.closed = true;
        ++i;
        break;
      }
      ScriptWord word{{}, i, i};
      bool quoted = false;
      // A quote that is never closed runs over blanks and line ends up to the next '<', '>' or the
      // text's end.
      while (i < text.size() && text[i] != '<' && text[i] != '>' && (quoted || !IsBlank(text[i]))) {
        if (text[i] == '"') {
          quoted = !quoted;
        } else {
          word.text += text[i];
        }
        ++i;
      }
      word.end = i;
      command.words.push_back(std::move(word));
    }
    if (i >= text.size() && !command.closed) {
      command.end = text.size();
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

// Needs the commands sorted by `begin`, as ScanCommands leaves them. In "<a>" offsets 1 and 2 are
// inside, 0 and 3 are not.
const ScriptCommand* CommandAt(const std::vector<ScriptCommand>& commands, std::size_t offset) {
  // The last command that begins before the offset.
  const auto after = std::upper_bound(
      commands.begin(), commands.end(), offset,
      [](std::size_t at, const ScriptCommand& command) { return at <= command.begin; });
  if (after == commands.begin()) {
    return nullptr;
  }
  const ScriptCommand& command = *(after - 1);
  const std::size_t last = command.closed ? command.end - 1 : command.end;
  return offset <= last ? &command : nullptr;
}

int WordAt(const ScriptCommand& command, std::size_t offset) {
  for (std::size_t i = 0; i < command.words.size(); ++i) {
    if (offset >= command.words[i].begin && offset <= command.words[i].end) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

PackageToken PackageTokenAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t from = lineStart == std::string_view::npos || offset == 0 ? 0 : lineStart + 1;
  const std::size_t lineEnd = std::min(text.find('\n', offset), text.size());
  // Marks pair up from the line's start, as the reader meets them.
  std::size_t open = std::string_view::npos;
  for (std::size_t i = from; i < lineEnd; ++i) {
    if (text[i] != '&') {
      continue;
    }
    if (open == std::string_view::npos) {
      open = i;
      continue;
    }
    const std::string_view key = text.substr(open + 1, i - open - 1);
    if (key.empty() || key.find_first_of(" \t\"<>") != std::string_view::npos) {
      open = i;  // no key between them: this mark may open one
      continue;
    }
    if (offset >= open && offset <= i + 1) {
      return {std::string(key), open, i + 1};
    }
    // A closing mark cannot open the next token as well: in "&A&B&" the third mark starts a new
    // pair, so B is no key.
    open = std::string_view::npos;
  }
  return {};
}

}  // namespace host::lsp
