// The lint's messages over the open documents: the module builds the data
// folder with the documents in place of their files (nothing is written), and
// each message goes to the file its source map names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/lsp/position.h"
#include "host/lsp/workspace.h"
#include "menus/core/engine_api.h"

namespace host::lsp {

struct LintMessage {
  std::string path;
  int line = 0;  // the file's own, from 1; 0 for a message about the whole file
  std::string message;
  bool warning = false;
  std::string suggestion;    // the word a "did you mean" names, or the number to write
  std::string includedFrom;  // "menus/y.rmf:3" for a message in an included piece
  bool operator==(const LintMessage&) const = default;
};

// One line of the lint report.
LintMessage ParseLintLine(std::string_view line);

// Runs the lint with the module's entry over the workspace. Console lines
// the module sends are dropped, never run.
std::vector<LintMessage> LintWorkspace(const Workspace& workspace, engine::GetUIAPIFn entry);

// Where in its line a message points: the word it quotes, else its keyword,
// else the line's text. `lines` indexes `text`, made once for all its messages.
Range RangeOf(std::string_view text, const LineIndex& lines, const LintMessage& message);

}  // namespace host::lsp
