/*
 * Builds hover text by trying its sources in a fixed order: a string token at the cursor, a
 * keyword's help, the definition of a tint, constant or font, and last the kind of value the
 * keyword takes. An answer carries Markdown and the range it describes. A word that none of them
 * covers gives null.
 */
#include "host/lsp/features.h"
#include "host/lsp/keyword_help.h"
#include "host/lsp/script_view.h"
#include "host/string_packages.h"

namespace host::lsp {

namespace {

nlohmann::json Markdown(const std::string& text, const Range& range) {
  return {{"contents", {{"kind", "markdown"}, {"value", text}}}, {"range", ToJson(range)}};
}

}  // namespace

nlohmann::json HoverAt(const Workspace& workspace, const Document& document, Position position) {
  const ScriptView view(document);
  const std::size_t offset = view.Offset(position);
  // Tokens are looked for in the raw text first, because they can stand in running text or inside
  // a quoted word, whose own role would answer instead.
  if (const PackageToken token = PackageTokenAt(document.text, offset); !token.key.empty()) {
    const DataFolder overlay = workspace.Overlay();
    StringPackages packages(overlay);
    const std::string text = packages.Lookup(token.key);
    return Markdown("`&" + token.key + "&`: " + (text.empty() ? "*no text*" : "\"" + text + "\""),
                    view.RangeOf(token.begin, token.end));
  }
  const WordAtCursor at = FindWord(view, offset);
  if (at.command == nullptr || at.index < 0) {
    return nullptr;
  }
  const ScriptWord& word = at.command->words[static_cast<std::size_t>(at.index)];
  const Range range = view.RangeOf(word.begin, word.end);
  if (at.role.is == WordRole::Is::kKeyword) {
    return Markdown(KeywordHelp(ReferenceText(), at.role.context, at.role.doc), range);
  }
  const NameKind name = NameKindOf(at.role);
  if (name == NameKind::kTint || name == NameKind::kConstant || name == NameKind::kFont) {
    const auto definitions = ReadDefinitions(workspace, view.Kind());
    // Each kind is looked up under its own statements, so a constant and a tint of the same name
    // are not mixed up.
    const Definition* found =
        name == NameKind::kTint   ? FindDefinition(definitions, word.text, {"tint"})
        : name == NameKind::kFont ? FindDefinition(definitions, word.text, {"font", "fontremap"})
                                  : FindDefinition(definitions, word.text, {"const"});
    // A name without a definition falls through to the help for values below.
    if (found != nullptr) {
      // Ranges count lines from 0 and people from 1, so a start line of 11 is shown as 12.
      return Markdown("**" + found->statement + "** `" + found->name + "`" +
                          (found->value.empty() ? "" : " = `" + found->value + "`") +
                          "\n\nDefined at " + found->path + ":" +
                          std::to_string(found->range.start.line + 1),
                      range);
    }
  }
  if (at.role.is == WordRole::Is::kValue) {
    const std::string args = ArgsText(at.role.doc.args);
    return Markdown("*" + std::string(ArgKindName(at.role.kind)) + "*, a value of **" +
                        std::string(at.role.doc.keyword) + "** *" + args + "*",
                    range);
  }
  return nullptr;
}

}  // namespace host::lsp
