/*
 * Answers the editor's questions about the data folder, with open documents taking precedence over
 * the files on disk. Single files come through Workspace::Read and directory listings through an
 * overlay, so unsaved text counts in both. The free functions build on these two: they scan
 * scripts into commands, look the words up in the keyword tables and collect definitions, cvars
 * and block names. Nothing is cached here, so each call sees the documents as they are at that
 * moment.
 */
#include "host/lsp/workspace.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "host/key_table.h"
#include "host/lsp/script_scan.h"
#include "host/text_util.h"

namespace host::lsp {

// The document store is held by reference and must outlive the workspace.
Workspace::Workspace(const std::filesystem::path& root, const DocumentStore& documents)
    : folder_(root), documents_(documents) {}

std::optional<std::string> Workspace::Read(std::string_view path) const {
  if (const Document* open = documents_.FindPath(path)) {
    return open->text;
  }
  return folder_.Read(path);
}

DataFolder Workspace::Overlay() const {
  DataFolder overlay(folder_.Root());
  for (const auto& [uri, document] : documents_.All()) {
    // A document without a data path has no place in the folder and is left out.
    if (!document.path.empty()) {
      overlay.AddMemoryFile(document.path, document.text);
    }
  }
  return overlay;
}

std::vector<std::string> Workspace::List(std::string_view dir, std::string_view ext) const {
  return Overlay().List(dir, ext);
}

std::string DefinesPathFor(ScriptKind kind) {
  return kind == ScriptKind::kHud || kind == ScriptKind::kHudDefines ? "huds/defines.hud"
                                                                     : "menus/defines.rmf";
}

std::vector<Definition> ReadDefinitions(const Workspace& workspace, ScriptKind kind) {
  const std::string path = DefinesPathFor(kind);
  const auto text = workspace.Read(path);
  if (!text) {
    return {};
  }
  const LineIndex lines(*text);
  std::vector<Definition> all;
  for (const ScriptCommand& command : ScanCommands(*text)) {
    // A definition needs at least its statement and a name; the value may be empty.
    if (command.words.size() < 2) {
      continue;
    }
    menus::KeywordDoc row{};
    if (!FindRow(menus::kDefinesKeywords, command.words[0].text, row)) {
      continue;
    }
    Definition definition{
        std::string(row.keyword),
        command.words[1].text,
        {},
        path,
        {lines.PositionOf(command.words[1].begin), lines.PositionOf(command.words[1].end)}};
    for (std::size_t i = 2; i < command.words.size(); ++i) {
      // Words are joined by single spaces, whatever stood between them: "tint gold 1   0 0" gives
      // the value "1 0 0".
      definition.value += (i > 2 ? " " : "") + command.words[i].text;
    }
    all.push_back(std::move(definition));
  }
  return all;
}

// The result points into `all`, so it is valid only while that vector lives unchanged.
const Definition* FindDefinition(const std::vector<Definition>& all, std::string_view name,
                                 std::initializer_list<std::string_view> statements) {
  for (const Definition& definition : all) {
    if (definition.name == name &&
        std::find(statements.begin(), statements.end(), definition.statement) != statements.end()) {
      return &definition;
    }
  }
  return nullptr;
}

std::vector<std::string> CvarsInUse(const Workspace& workspace) {
  // The set both sorts the names and drops repeats across files.
  std::set<std::string> names;
  for (const auto& [dir, ext] : {std::pair{"menus", ".rmf"}, std::pair{"huds", ".hud"}}) {
    for (const std::string& file : workspace.List(dir, ext)) {
      const std::string path = std::string(dir) + "/" + file;
      const auto text = workspace.Read(path);
      if (!text) {
        continue;
      }
      // The kind follows from the path, so a defines file among the listed scripts is read with
      // the defines keywords.
      const ScriptKind kind = KindOfPath(path);
      for (const ScriptCommand& command : ScanCommands(*text)) {
        const auto roles = RolesOf(command, kind);
        for (std::size_t i = 0; i < roles.size(); ++i) {
          if (roles[i].is == WordRole::Is::kValue && roles[i].kind == menus::ArgKind::kCvar &&
              !command.words[i].text.empty()) {
            names.insert(command.words[i].text);
          }
        }
      }
    }
  }
  // Configs: "set NAME", "seta NAME".
  for (const std::string& dir : {std::string(), std::string("menus")}) {
    for (const std::string& file : workspace.List(dir, ".cfg")) {
      // Files at the top of the folder are named without a leading slash.
      const auto text = workspace.Read(dir.empty() ? file : dir + "/" + file);
      std::istringstream lines(text.value_or(""));
      std::string verb;
      std::string name;
      for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Both words must be read before either is looked at, since `verb` and `name` outlive the
        // line and may hold an earlier one's words. "seta ui_x 1" adds "ui_x".
        if (words >> verb >> name && (EqualsNoCase(verb, "set") || EqualsNoCase(verb, "seta"))) {
          names.insert(name);
        }
      }
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> BlockNames(const Workspace& workspace, ScriptKind kind) {
  const bool hud = kind == ScriptKind::kHud || kind == ScriptKind::kHudDefines;
  std::vector<std::string> names;
  for (const std::string& file : workspace.List(hud ? "huds" : "menus", hud ? ".hud" : ".rmf")) {
    // Only the last extension goes, so "main.old.rmf" is listed as "main.old", and BlockPath puts
    // the same extension back.
    const std::string name = file.substr(0, file.rfind('.'));
    if (name != "defines") {
      names.push_back(name);
    }
  }
  return names;
}

std::string BlockPath(ScriptKind kind, std::string_view name) {
  // Kinds other than the two HUD ones, kOther included, count as menus.
  const bool hud = kind == ScriptKind::kHud || kind == ScriptKind::kHudDefines;
  return (hud ? "huds/" : "menus/") + std::string(name) + (hud ? ".hud" : ".rmf");
}

std::vector<std::string> KeyNames() {
  const KeyTable keys;
  std::vector<std::string> names;
  for (int key = 0; key < engine::kKeyCount; ++key) {
    const std::string name = keys.NumberToName(key);
    // The second test is for a prefix: names that begin with "KEY" in capitals are left out.
    if (!name.empty() && name.rfind("KEY", 0) != 0) {
      names.push_back(name);
    }
  }
  names.emplace_back("any");
  return names;
}

}  // namespace host::lsp
