/*
 * Builds the outline an editor shows for one document: a flat list in text order, made in one pass
 * over its commands. The script's kind and the command's keyword decide which word names the
 * entry, either the second word or the value of a common `name`, and Symbol turns that word and
 * its command into protocol form.
 */
#include "host/lsp/features.h"
#include "host/lsp/script_view.h"
#include "host/text_util.h"

namespace host::lsp {

namespace {

// The protocol's symbol kinds used here.
constexpr int kSymbolConstant = 14;
constexpr int kSymbolObject = 19;
constexpr int kSymbolKey = 20;
constexpr int kSymbolStruct = 23;

nlohmann::json Symbol(const ScriptView& view, const std::string& name, const std::string& detail,
                      int kind, const ScriptCommand& command, const ScriptWord& word) {
  // The protocol allows no empty name, yet a word written as "" has empty text, so a label takes
  // its place. The selection range must lie inside the full range, which holds because the word
  // belongs to the command.
  return {{"name", name.empty() ? std::string("(empty)") : name},
          {"detail", detail},
          {"kind", kind},
          {"range", ToJson(view.RangeOf(command.begin, command.end))},
          {"selectionRange", ToJson(view.RangeOf(word.begin, word.end))}};
}

}  // namespace

nlohmann::json SymbolsOf(const Document& document) {
  const ScriptView view(document);
  nlohmann::json symbols = nlohmann::json::array();
  for (const ScriptCommand& command : view.Commands()) {
    if (command.words.empty()) {
      continue;
    }
    const auto roles = RolesOf(command, view.Kind());
    // The scan knows no keywords, so commands whose first word is none are dropped here.
    if (roles[0].is != WordRole::Is::kKeyword) {
      continue;
    }
    const std::string_view keyword = roles[0].doc.keyword;
    if (IsDefines(view.Kind())) {
      if (command.words.size() > 1) {
        symbols.push_back(Symbol(view, command.words[1].text, std::string(keyword), kSymbolConstant,
                                 command, command.words[1]));
      }
      continue;
    }
    // "<frame main>" at the text's start gives the name "main", bytes 0 to 12 as its range and 7
    // to 11 as its selection.
    if (keyword == "frame" && command.words.size() > 1) {
      symbols.push_back(
          Symbol(view, command.words[1].text, "frame", kSymbolStruct, command, command.words[1]));
      continue;
    }
    if ((keyword == "key" || keyword == "ckey" || keyword == "ikey") && command.words.size() > 1) {
      symbols.push_back(Symbol(view, command.words[1].text, std::string(keyword), kSymbolKey,
                               command, command.words[1]));
      continue;
    }
    // Named controls: the value of the common word `name`.
    for (std::size_t i = 1; i < roles.size(); ++i) {
      if (roles[i].is == WordRole::Is::kValue && roles[i].context == "common" &&
          roles[i].doc.keyword == "name") {
        symbols.push_back(Symbol(view, command.words[i].text, std::string(keyword), kSymbolObject,
                                 command, command.words[i]));
      }
    }
  }
  return symbols;
}

}  // namespace host::lsp
