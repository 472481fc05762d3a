// One document read for the requests about it: its commands, lines and the
// meaning of the word at a position.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/lsp/document_store.h"
#include "host/lsp/script_scan.h"
#include "host/lsp/word_roles.h"

namespace host::lsp {

// What a value names, beyond its kind.
enum class NameKind {
  kNone,
  kTint,
  kConstant,
  kFont,
  kBlock,
  kPiece,
  kFrame,
  kCvar,
  kKey,
  kConfig
};
NameKind NameKindOf(const WordRole& role);

class ScriptView {
 public:
  explicit ScriptView(const Document& document);
  const Document& Doc() const { return document_; }
  ScriptKind Kind() const { return kind_; }
  const std::vector<ScriptCommand>& Commands() const { return commands_; }
  std::size_t Offset(Position position) const;
  Position PositionAt(std::size_t offset) const { return lines_.PositionOf(offset); }
  Range RangeOf(std::size_t begin, std::size_t end) const {
    return {PositionAt(begin), PositionAt(end)};
  }

 private:
  const Document& document_;
  ScriptKind kind_;
  std::vector<ScriptCommand> commands_;
  LineIndex lines_;
};

// The word of a command under the cursor, with its role; `command` is null
// when the cursor stands in no command.
struct WordAtCursor {
  const ScriptCommand* command = nullptr;
  int index = -1;  // -1: between words
  WordRole role;
};
WordAtCursor FindWord(const ScriptView& view, std::size_t offset);

// In a text value holding console lines ("menu options; set x 1"), the block
// name after a "menu" word that holds `offset`; empty for none.
std::string MenuNameAt(const ScriptWord& word, std::size_t offset);

nlohmann::json ToJson(const Range& range);
nlohmann::json LocationJson(const std::string& uri, const Range& range);

}  // namespace host::lsp
