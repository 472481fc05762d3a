/*
 * Turns a document into what the editor's requests need: ScriptView scans it once, FindWord finds
 * the command, word and role at an offset, and NameKindOf tells which sort of name a value is.
 * MenuNameAt looks inside a value for a block name, and the two JSON helpers shape ranges for the
 * protocol. A WordAtCursor points into its view's command list, so it must not outlive the view.
 */
#include "host/lsp/script_view.h"

#include "host/text_util.h"

namespace host::lsp {

NameKind NameKindOf(const WordRole& role) {
  if (role.is != WordRole::Is::kValue) {
    return NameKind::kNone;
  }
  const std::string_view keyword = role.doc.keyword;
  switch (role.kind) {
    case menus::ArgKind::kTint:
      return NameKind::kTint;
    case menus::ArgKind::kConstant:
    case menus::ArgKind::kNumber:
      return role.context == "defines" ? NameKind::kNone : NameKind::kConstant;
    case menus::ArgKind::kCvar:
      return NameKind::kCvar;
    case menus::ArgKind::kText:
      return NameKind::kNone;
    // The kind alone does not tell what a plain name refers to, so the keyword decides below.
    case menus::ArgKind::kName:
      break;
  }
  if (keyword == "type" || keyword == "tipfont") {
    return NameKind::kFont;
  }
  if (keyword == "show") {
    return NameKind::kBlock;
  }
  if (keyword == "in") {
    return NameKind::kFrame;
  }
  if (keyword.find("include") != std::string_view::npos) {
    return NameKind::kPiece;
  }
  if ((keyword == "key" || keyword == "ckey") && role.valueIndex == 0) {
    return NameKind::kKey;
  }
  if (keyword == "config" || keyword == "exitcfg") {
    return NameKind::kConfig;
  }
  return NameKind::kNone;
}

// Keeps a reference to the document, and the line index views the same text, so the document must
// stay in place and unedited while the view lives. A document with no path gets its kind from its
// URI.
ScriptView::ScriptView(const Document& document)
    : document_(document),
      kind_(KindOfPath(document.path.empty() ? document.uri : document.path)),
      commands_(ScanCommands(document.text)),
      lines_(document.text) {}

std::size_t ScriptView::Offset(Position position) const {
  return OffsetOf(document_.text, position);
}

WordAtCursor FindWord(const ScriptView& view, std::size_t offset) {
  WordAtCursor at;
  at.command = CommandAt(view.Commands(), offset);
  if (at.command == nullptr) {
    return at;
  }
  at.index = WordAt(*at.command, offset);
  // The roles are read by word index, so RolesOf must give one for each word of the command.
  if (at.index >= 0) {
    at.role = RolesOf(*at.command, view.Kind())[static_cast<std::size_t>(at.index)];
  }
  return at;
}

std::string MenuNameAt(const ScriptWord& word, std::size_t offset) {
  // Words of the value; offsets count from the value's first byte after a
  // quote when it starts with one.
  const std::size_t base = word.begin + (word.end - word.begin > word.text.size() ? 1 : 0);
  const std::string& text = word.text;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ';' || text[i] == '\t')) {
      ++i;
    }
    const std::size_t from = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ';' && text[i] != '\t') {
      ++i;
    }
    if (i > from) {
      spans.emplace_back(from, i);
    }
  }
  for (std::size_t k = 1; k < spans.size(); ++k) {
    const auto [from, to] = spans[k];
    const std::string_view before(text.data() + spans[k - 1].first,
                                  spans[k - 1].second - spans[k - 1].first);
    // With the opening quote of "menu options; set x 1" at byte 10, `base` is 11 and "options"
    // spans 5 to 12, so offsets 16 to 23 return it.
    if (EqualsNoCase(before, "menu") && offset >= base + from && offset <= base + to) {
      return text.substr(from, to - from);
    }
  }
  return {};
}

nlohmann::json ToJson(const Range& range) {
  return {{"start", {{"line", range.start.line}, {"character", range.start.character}}},
          {"end", {{"line", range.end.line}, {"character", range.end.character}}}};
}

nlohmann::json LocationJson(const std::string& uri, const Range& range) {
  return {{"uri", uri}, {"range", ToJson(range)}};
}

}  // namespace host::lsp
