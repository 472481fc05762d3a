// What each word of a command is, read through the keyword tables: the
// command's keyword, a keyword of the context it opens (a control's words,
// header words, frame words, ...), or a value of the keyword before it.
#pragma once

#include <string_view>
#include <vector>

#include "host/lsp/script_scan.h"
#include "menus/core/keyword_table.h"

namespace host::lsp {

// The tables a document's commands start from.
enum class ScriptKind { kMenu, kHud, kMenuDefines, kHudDefines, kOther };
ScriptKind KindOfPath(std::string_view path);
bool IsDefines(ScriptKind kind);

struct WordRole {
  enum class Is { kKeyword, kValue, kUnknown };
  Is is = Is::kUnknown;
  // The keyword's row (for a value, its keyword's) and the table it is from.
  menus::KeywordDoc doc{};
  std::string_view context;
  int valueIndex = -1;  // for a value: which of the keyword's
  menus::ArgKind kind = menus::ArgKind::kText;
};

// The tables whose words may follow the command's own values, first the
// command's own; empty when only values follow.
std::vector<const menus::KeywordTableView*> WordTables(std::string_view command);
// The table the first word of a command comes from.
const menus::KeywordTableView* CommandTable(ScriptKind kind);
// A keyword's row in any letter case.
bool FindRow(const menus::KeywordTableView& table, std::string_view word, menus::KeywordDoc& row);

std::vector<WordRole> RolesOf(const ScriptCommand& command, ScriptKind kind);

}  // namespace host::lsp
