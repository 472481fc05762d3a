// The commands of a script as the module's reader splits them: "<", words
// separated by blanks (quotes group, "<" and ">" always end a word), ">".
// Tools read it for positions; it knows no keywords.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host::lsp {

struct ScriptWord {
  std::string text;   // without its quotes
  std::size_t begin;  // byte offsets in the script, quotes included
  std::size_t end;
};

struct ScriptCommand {
  std::size_t begin;  // the '<'
  std::size_t end;    // just past the '>', or where the command was cut short
  bool closed;
  std::vector<ScriptWord> words;
};

// One pass, linear in the text.
std::vector<ScriptCommand> ScanCommands(std::string_view text);
// The command whose brackets hold `offset` (from just after '<' to its '>'),
// or null.
const ScriptCommand* CommandAt(const std::vector<ScriptCommand>& commands, std::size_t offset);
// The index of the word that holds `offset` (its end counted in), or -1.
int WordAt(const ScriptCommand& command, std::size_t offset);

// A "&PACKAGE_KEY&" token round `offset` on its line: its key without the
// marks and its byte range; empty key when there is none.
struct PackageToken {
  std::string key;
  std::size_t begin = 0;
  std::size_t end = 0;
};
PackageToken PackageTokenAt(std::string_view text, std::size_t offset);

}  // namespace host::lsp
