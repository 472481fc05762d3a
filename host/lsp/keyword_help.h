// The help of a keyword as tools show it: its line of help and values from
// the keyword tables, and an example line from the script reference.
#pragma once

#include <string>
#include <string_view>

#include "menus/core/keyword_table.h"

namespace host::lsp {

// "tint", "number", ... for a value kind.
std::string_view ArgKindName(menus::ArgKind kind);
// "cvar tint", with "words..." when more may follow; empty for none.
std::string ArgsText(const menus::KeywordArgs& args);
// The first line of an example of the reference where the keyword of that
// context stands; empty when there is none.
std::string ExampleOf(std::string_view reference, std::string_view context,
                      std::string_view keyword);
// Hover text in Markdown: the keyword, its values, its help and an example.
std::string KeywordHelp(std::string_view reference, std::string_view context,
                        const menus::KeywordDoc& row);

// The script reference built into the program.
std::string_view ReferenceText();

}  // namespace host::lsp
