// The data folder as the editor sees it: the open documents over the files on
// disk. Everything here only reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/data_folder.h"
#include "host/lsp/document_store.h"
#include "host/lsp/position.h"
#include "host/lsp/word_roles.h"

namespace host::lsp {

class Workspace {
 public:
  Workspace(const std::filesystem::path& root, const DocumentStore& documents);
  const std::filesystem::path& Root() const { return folder_.Root(); }
  const DocumentStore& Documents() const { return documents_; }
  // The open document's text, else the file's.
  std::optional<std::string> Read(std::string_view path) const;
  std::vector<std::string> List(std::string_view dir, std::string_view ext) const;
  // A data folder with the open documents as its memory files.
  DataFolder Overlay() const;

 private:
  DataFolder folder_;
  const DocumentStore& documents_;
};

// A statement of a defines file.
struct Definition {
  std::string statement;  // "tint", "const", "font", "fontremap", "shader"
  std::string name;
  std::string value;  // its values, as written
  std::string path;
  Range range;  // the statement's name
};

// The defines a document of that kind reads: the menu defines for menus, the
// HUD defines for HUDs.
std::string DefinesPathFor(ScriptKind kind);
std::vector<Definition> ReadDefinitions(const Workspace& workspace, ScriptKind kind);
// The first definition of `name` (exact) among `statements`; null for none.
const Definition* FindDefinition(const std::vector<Definition>& all, std::string_view name,
                                 std::initializer_list<std::string_view> statements);

// The cvars the data folder's scripts and configs name, sorted.
std::vector<std::string> CvarsInUse(const Workspace& workspace);
// The blocks a "show" or "menu" may name, and the pieces an include may, in
// a document of that kind: file names without extension.
std::vector<std::string> BlockNames(const Workspace& workspace, ScriptKind kind);
// The file a block or include name of a document of that kind reads.
std::string BlockPath(ScriptKind kind, std::string_view name);
// The engine's key names (the named ones and the printable characters).
std::vector<std::string> KeyNames();

}  // namespace host::lsp
