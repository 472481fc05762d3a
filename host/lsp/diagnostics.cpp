/*
 * Turns the lint's text report into messages an editor can place. LintWorkspace runs the module
 * over the workspace with the open documents laid over their files, and hands the report's lines
 * to ParseLintLine, which splits them into fields. RangeOf then finds what to mark for such a
 * message in the document's text. Parsing and marking both search for fixed phrases and quotes, so
 * a change to the report's wording must be matched here.
 */
#include "host/lsp/diagnostics.h"

#include <algorithm>
#include <cctype>

#include "host/engine.h"
#include "host/host_run.h"
#include "host/text_util.h"

namespace host::lsp {

namespace {

// The text between `open` and `close` after `mark` in `text`; empty for none.
std::string Between(std::string_view text, std::string_view mark, std::string_view close) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) {
    return {};
  }
  const std::size_t from = at + mark.size();
  const std::size_t to = text.find(close, from);
  return to == std::string_view::npos ? std::string() : std::string(text.substr(from, to - from));
}

}  // namespace

LintMessage ParseLintLine(std::string_view line) {
  LintMessage out;
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    out.message = line;
    return out;
  }
  out.path = line.substr(0, colon);
  std::string_view rest = line.substr(colon + 1);
  std::size_t digits = 0;
  // Nine digits at most keep std::stoi within an int. With a tenth digit no colon follows the
  // ninth, so the line stays 0 and the digits stay in the message.
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && digits < 9) {
    ++digits;
  }
  if (digits > 0 && digits < rest.size() && rest[digits] == ':') {
    out.line = std::stoi(std::string(rest.substr(0, digits)));
    rest.remove_prefix(digits + 1);
  }
  if (!rest.empty() && rest.front() == ' ') {
    rest.remove_prefix(1);
  }
  static constexpr std::string_view kWarning = "warning: ";
  if (rest.substr(0, kWarning.size()) == kWarning) {
    out.warning = true;
    rest.remove_prefix(kWarning.size());
  }
  static constexpr std::string_view kIncluded = " (included from ";
  // The last match is taken, so a message that itself holds the phrase keeps it. The call to
  // back() is reached only after a match, when the text cannot be empty.
  if (const std::size_t at = rest.rfind(kIncluded);
      at != std::string_view::npos && rest.back() == ')') {
    out.includedFrom = rest.substr(at + kIncluded.size(), rest.size() - at - kIncluded.size() - 1);
    rest = rest.substr(0, at);
  }
  out.message = rest;
  out.suggestion = Between(rest, "did you mean `", "`?");
  if (out.suggestion.empty()) {
    // This number runs to the end of the message, so a line break is added to give Between a
    // closing mark.
    out.suggestion = Between(std::string(rest) + "\n", "numbers take no units: write ", "\n");
  }
  return out;
}

std::vector<LintMessage> LintWorkspace(const Workspace& workspace, engine::GetUIAPIFn entry) {
  if (entry == nullptr) {
    return {};
  }
  Engine engine(workspace.Root());
  for (const auto& [uri, document] : workspace.Documents().All()) {
    // A document without a path lies outside the data folder and cannot stand in for one of its
    // files. The rest must be added before Init, so that the module builds from the editor's text.
    if (!document.path.empty()) {
      engine.files.AddMemoryFile(document.path, document.text);
    }
  }
  // The server runs no console line: what a page would run goes nowhere.
  engine.Imports().Set(engine::kExecuteCommandText, [](int, const char*) {});
  engine.Imports().Set(engine::kAddCommandText, [](const char*) {});
  // The imports are handed over here, so both console functions must be replaced before this call.
  engine::ModuleExports* exports = entry(engine::kMenuApiVersion, &engine.Imports());
  if (exports == nullptr) {
    return {};
  }
  exports->Init();
  const LintReport report = Lint(engine, *exports);
  exports->Shutdown();
  std::vector<LintMessage> messages;
  messages.reserve(report.lines.size());
  for (const std::string& line : report.lines) {
    messages.push_back(ParseLintLine(line));
  }
  return messages;
}

namespace {

// Bytes from 0x80 up count as parts of a word, so a UTF-8 letter is not taken for a word's edge.
// The cast is needed because std::isalnum is undefined for negative values.
bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalnum(byte) != 0 || c == '_' || byte >= 0x80;
}

}  // namespace

Range RangeOf(std::string_view text, const LineIndex& lines, const LintMessage& message) {
  const int line = std::clamp(message.line - 1, 0, lines.LineCount() - 1);
  const std::size_t start = lines.LineStart(line);
  const std::size_t end = std::min(text.find('\n', start), text.size());
  const std::string_view content = text.substr(start, end - start);
  const auto span = [&](std::size_t from, std::size_t length) {
    return Range{lines.PositionOf(start + from), lines.PositionOf(start + from + length)};
  };
  const std::string keyword = Between(message.message, "Command \"", "\"");
  std::size_t command = std::string_view::npos;
  if (!keyword.empty()) {
    // The position found in the lower-case copy is used in the original line, so Lower must keep
    // the bytes in their places.
    command = Lower(content).find("<" + Lower(keyword));
  }
  // The word the message quotes ('stpe'), where the line holds it: a whole
  // word of the command the message is about before any other ("key x" in
  // `<text "b" key x ...>` is not the x of "text").
  const std::string quoted = Between(message.message, "'", "'");
  if (!quoted.empty()) {
    const auto wordAt = [&](std::size_t from) {
      // Tries the matches in turn until one has no word byte on either side: for 'red' in "bored
      // red" it passes over 2 and returns 6.
      for (std::size_t at = content.find(quoted, from); at != std::string_view::npos;
           at = content.find(quoted, at + 1)) {
        const bool before = at == 0 || !IsWordByte(content[at - 1]);
        const std::size_t after = at + quoted.size();
        if (before && (after >= content.size() || !IsWordByte(content[after]))) {
          return at;
        }
      }
      return std::string_view::npos;
    };
    std::size_t at = command != std::string_view::npos ? wordAt(command) : std::string_view::npos;
    if (at == std::string_view::npos) {
      at = wordAt(0);
    }
    if (at == std::string_view::npos) {
      // As a last resort a match inside a longer word will do.
      at = content.find(quoted);
    }
    if (at != std::string_view::npos) {
      return span(at, quoted.size());
    }
  }
  if (command != std::string_view::npos) {
    // The search included the '<', which the 1 skips so that the keyword alone is marked.
    return span(command + 1, keyword.size());
  }
  const std::size_t first = content.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return span(0, 0);
  }
  std::size_t last = content.size();
  // Without this the mark would cover the '\r' of a file with CRLF line ends.
  while (last > first && (content[last - 1] == '\r' || content[last - 1] == ' ')) {
    --last;
  }
  return span(first, last - first);
}

}  // namespace host::lsp
