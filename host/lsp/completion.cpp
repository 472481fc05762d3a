/*
 * Answers a completion request from the role that a word at the cursor would have. CompleteAt
 * takes the command around the cursor, copies the words that end before it, adds a placeholder and
 * asks RolesOf what that placeholder is. A value leads to AddNames, which gathers names from the
 * workspace or the open script; other roles lead to the keyword tables. Both fill one Items list,
 * which Take hands over as the JSON array.
 */
#include <set>

#include "host/lsp/features.h"
#include "host/lsp/keyword_help.h"
#include "host/lsp/script_view.h"
#include "host/text_util.h"

namespace host::lsp {

namespace {

// The protocol's completion item kinds used here.
constexpr int kItemVariable = 6;
constexpr int kItemModule = 9;
constexpr int kItemKeyword = 14;
constexpr int kItemColor = 16;
constexpr int kItemFile = 17;
constexpr int kItemReference = 18;
constexpr int kItemEnumMember = 20;
constexpr int kItemConstant = 21;

// The first item with a label wins, so the order of Add calls decides whose kind and detail are
// shown for a duplicate. Empty labels are dropped.
class Items {
 public:
  void Add(const std::string& label, int kind, const std::string& detail,
           const std::string& documentation = {}) {
    if (label.empty() || !seen_.insert(label).second) {
      return;
    }
    nlohmann::json item = {{"label", label}, {"kind", kind}, {"detail", detail}};
    if (!documentation.empty()) {
      item["documentation"] = {{"kind", "markdown"}, {"value", documentation}};
    }
    items_.push_back(std::move(item));
  }
  void AddKeywords(const menus::KeywordTableView& table) {
    for (std::size_t i = 0; i < table.size; ++i) {
      const menus::KeywordDoc row = table[i];
      Add(std::string(row.keyword), kItemKeyword, ArgsText(row.args), std::string(row.help));
    }
  }
  // Moves the array out, so it must be the last call on a list.
  nlohmann::json Take() { return std::move(items_); }

 private:
  nlohmann::json items_ = nlohmann::json::array();
  std::set<std::string> seen_;
};

void AddNames(Items& items, const Workspace& workspace, const ScriptView& view, NameKind kind) {
  switch (kind) {
    case NameKind::kTint:
    case NameKind::kConstant:
    case NameKind::kFont:
      for (const Definition& d : ReadDefinitions(workspace, view.Kind())) {
        const bool wanted =
            (kind == NameKind::kTint && d.statement == "tint") ||
            (kind == NameKind::kConstant && d.statement == "const") ||
            (kind == NameKind::kFont && (d.statement == "font" || d.statement == "fontremap"));
        if (wanted) {
          // The detail joins statement and value: "tint" with the value "0xff0000ff" shows as
          // "tint 0xff0000ff", and an empty value leaves no blank at the end.
          items.Add(d.name,
                    kind == NameKind::kTint       ? kItemColor
                    : kind == NameKind::kConstant ? kItemConstant
                                                  : kItemReference,
                    d.statement + (d.value.empty() ? "" : " " + d.value));
        }
      }
      return;
    case NameKind::kBlock:
    case NameKind::kPiece:
      for (const std::string& name : BlockNames(workspace, view.Kind())) {
        items.Add(name, kItemFile, BlockPath(view.Kind(), name));
      }
      return;
    case NameKind::kConfig:
      for (const std::string& file : workspace.List("menus", ".cfg")) {
        // The label loses its suffix because a script names a config without it: "main.cfg" is
        // offered as "main", and DefinitionAt adds ".cfg" again.
        items.Add(file.substr(0, file.rfind('.')), kItemFile, "menus/" + file);
      }
      return;
    case NameKind::kFrame:
      // Offered even when the script defines no frame. Names then come from the open script alone,
      // not from the workspace.
      items.Add("default", kItemModule, "frame");
      for (const ScriptCommand& command : view.Commands()) {
        if (command.words.size() > 1 && EqualsNoCase(command.words[0].text, "frame")) {
          items.Add(command.words[1].text, kItemModule, "frame");
        }
      }
      return;
    case NameKind::kCvar:
      for (const std::string& name : CvarsInUse(workspace)) {
        items.Add(name, kItemVariable, "cvar");
      }
      return;
    case NameKind::kKey:
      for (const std::string& name : KeyNames()) {
        items.Add(name, kItemEnumMember, "key");
      }
      return;
    case NameKind::kNone:
      return;
  }
}

}  // namespace

nlohmann::json CompleteAt(const Workspace& workspace, const Document& document, Position position) {
  const ScriptView view(document);
  const std::size_t offset = view.Offset(position);
  Items items;
  const ScriptCommand* command = CommandAt(view.Commands(), offset);
  if (command == nullptr) {
    return items.Take();
  }
  // The words before the cursor, and a word that matches nothing where the
  // cursor's word goes: its role says what may stand there.
  ScriptCommand probe{command->begin, command->end, command->closed, {}};
  for (const ScriptWord& word : command->words) {
    // The comparison is strict because a word that ends right at the cursor is still being typed:
    // with the cursor at 8, a word over 5 to 8 is left out and the placeholder takes its place.
    if (word.end < offset) {
      probe.words.push_back(word);
    }
  }
  const std::size_t index = probe.words.size();
  // With no word before the cursor, the command's own keyword is being typed.
  if (index == 0) {
    items.AddKeywords(*CommandTable(view.Kind()));
    return items.Take();
  }
  probe.words.push_back({"\x01", offset, offset});
  const WordRole role = RolesOf(probe, view.Kind())[index];
  if (role.is == WordRole::Is::kValue) {
    AddNames(items, workspace, view, NameKindOf(role));
    if (role.kind == menus::ArgKind::kText) {
      // Console lines: the menus a "menu" line may open.
      const WordAtCursor at = FindWord(view, offset);
      if (at.index >= 0) {
        const ScriptWord& word = command->words[static_cast<std::size_t>(at.index)];
        // Keeps the word's text up to the cursor. One byte is taken off for what precedes the
        // text, as an opening quote does: a word at 10 with the cursor at 17 gives 6 characters,
        // such as "menu m". The inner min stops the unsigned subtraction from wrapping at the
        // word's first byte.
        const std::string before(word.text.substr(
            0, std::min(word.text.size(), offset - std::min(offset, word.begin + 1))));
        const std::size_t menu = Lower(before).rfind("menu ");
        // The last "menu " counts, so a later command in the line wins. A blank after the name
        // ends it: "menu op" still gets suggestions, "menu main " does not.
        if (menu != std::string::npos && before.find(' ', menu + 5) == std::string::npos) {
          AddNames(items, workspace, view, NameKind::kBlock);
        }
      }
    }
    return items.Take();
  }
  if (IsDefines(view.Kind())) {
    return items.Take();
  }
  // Words[0] exists here, since at least one word ended before the cursor. A keyword found in two
  // tables keeps the help of the earlier one.
  for (const menus::KeywordTableView* table : WordTables(command->words[0].text)) {
    items.AddKeywords(*table);
  }
  return items.Take();
}

}  // namespace host::lsp
