/*
 * Classifies the words of a scanned command by walking them against the keyword tables. RolesOf
 * finds the first word in the table for the document's kind, hands out that keyword's values, then
 * matches the remaining words against the tables WordTables picks for the command. Table lookups
 * go through FindRow, which ignores letter case. Words that match nothing keep the default role,
 * so the result lines up with the command's words index by index.
 */
#include "host/lsp/word_roles.h"

#include "host/text_util.h"

namespace host::lsp {

namespace {

// Commands whose words come from a table of another name.
struct Alias {
  std::string_view command;
  std::string_view context;
};
// WordTables compares these with a lowered name, so the commands here must be lower case.
constexpr Alias kAliases[] = {
    {"stm", "stm-header"}, {"hud", "hud-header"}, {"vbar", "hbar"}, {"rovuzo", "vazov"}};

// Contexts that are no control: their words stand alone.
constexpr std::string_view kNoCommonWords[] = {"stm-header", "hud-header", "frame", "defaults",
                                               "font"};

bool TakesCommonWords(std::string_view context) {
  for (const std::string_view c : kNoCommonWords) {
    if (c == context) {
      return false;
    }
  }
  return true;
}

}  // namespace

ScriptKind KindOfPath(std::string_view path) {
  const auto ends = [&](std::string_view tail) {
    // The length test comes first because a tail longer than the path would wrap the subtraction.
    return path.size() >= tail.size() && EqualsNoCase(path.substr(path.size() - tail.size()), tail);
  };
  // The defines files also end in ".rmf" and ".hud", so they have to be recognised before the
  // extension tests.
  if (EqualsNoCase(path, "menus/defines.rmf")) {
    return ScriptKind::kMenuDefines;
  }
  if (EqualsNoCase(path, "huds/defines.hud")) {
    return ScriptKind::kHudDefines;
  }
  if (ends(".rmf")) {
    return ScriptKind::kMenu;
  }
  if (ends(".hud")) {
    return ScriptKind::kHud;
  }
  return ScriptKind::kOther;
}

bool IsDefines(ScriptKind kind) {
  return kind == ScriptKind::kMenuDefines || kind == ScriptKind::kHudDefines;
}

bool FindRow(const menus::KeywordTableView& table, std::string_view word, menus::KeywordDoc& row) {
  for (std::size_t i = 0; i < table.size; ++i) {
    const menus::KeywordDoc doc = table[i];
    if (EqualsNoCase(doc.keyword, word)) {
      row = doc;
      return true;
    }
  }
  return false;
}

const menus::KeywordTableView* CommandTable(ScriptKind kind) {
  return IsDefines(kind) ? &menus::kDefinesKeywords : &menus::kCommandKeywords;
}

std::vector<const menus::KeywordTableView*> WordTables(std::string_view command) {
  const std::string name = Lower(command);
  std::string_view context = name;
  for (const Alias& alias : kAliases) {
    if (alias.command == name) {
      context = alias.context;
    }
  }
  std::vector<const menus::KeywordTableView*> tables;
  // A command spelled like one of the two starting tables must not open that table as its own
  // words.
  if (const auto* own = menus::FindKeywordTable(context);
      own != nullptr && context != "command" && context != "defines") {
    tables.push_back(own);
  }
  // Controls: a command of a table of its own (or `blank`) with words after
  // its values takes the common words too.
  menus::KeywordDoc row{};
  const bool control = FindRow(menus::kCommandKeywords, name, row) && row.args.more &&
                       (name == "blank" || !tables.empty());
  // A background model is no control: it takes only the model's words.
  if (control && TakesCommonWords(context) && name != "rovuzo") {
    tables.push_back(&menus::kCommonKeywords);
  }
  return tables;
}

std::vector<WordRole> RolesOf(const ScriptCommand& command, ScriptKind kind) {
  // One role for each word, all kUnknown at first; callers index both lists with the same number.
  std::vector<WordRole> roles(command.words.size());
  if (command.words.empty()) {
    return roles;
  }
  const menus::KeywordTableView* first = CommandTable(kind);
  menus::KeywordDoc row{};
  if (!FindRow(*first, command.words[0].text, row)) {
    return roles;
  }
  roles[0] = {WordRole::Is::kKeyword, row, first->context, -1, {}};
  const auto tables = WordTables(command.words[0].text);
  std::size_t i = 1;
  // Gives the words from `i` on to `owner` as its values and moves `i` past them. It stops early
  // when the command ends, so a keyword with two values and one word left fills only value 0.
  const auto values = [&](const menus::KeywordDoc& owner, std::string_view context) {
    for (int k = 0; k < owner.args.count && i < command.words.size(); ++k, ++i) {
      roles[i] = {WordRole::Is::kValue, owner, context, k,
                  owner.args.kinds[static_cast<std::size_t>(k)]};
    }
  };
  values(row, first->context);
  if (!row.args.more || tables.empty()) {
    // The rest are the command's own words (a comment's, a tab's stops).
    for (; i < command.words.size(); ++i) {
      // These all carry the index just past the declared values: with two declared, each further
      // word gets 2.
      roles[i] = {WordRole::Is::kValue, row, first->context, row.args.count, menus::ArgKind::kText};
    }
    return roles;
  }
  while (i < command.words.size()) {
    bool found = false;
    // The command's own table comes first, so its row wins when the common words hold the same
    // keyword.
    for (const menus::KeywordTableView* table : tables) {
      menus::KeywordDoc word{};
      if (FindRow(*table, command.words[i].text, word)) {
        roles[i++] = {WordRole::Is::kKeyword, word, table->context, -1, {}};
        values(word, table->context);
        found = true;
        break;
      }
    }
    if (!found) {
      ++i;  // unknown: the module reports it
    }
  }
  return roles;
}

}  // namespace host::lsp
