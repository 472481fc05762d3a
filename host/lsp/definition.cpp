/*
 * Answers a go-to-definition request: DefinitionAt finds the word at the cursor, and the kind of
 * name its role allows decides where to look. Blocks, pieces and configs lead to a file, tints,
 * constants and fonts to the range stored with their definition, and frames to a command in the
 * same document. Text values are tried last, for a menu name under the cursor. A failed search
 * gives null.
 */
#include "host/lsp/features.h"
#include "host/lsp/script_view.h"
#include "host/lsp/uri.h"
#include "host/text_util.h"

namespace host::lsp {

namespace {

// Reads the file first, so a name without a file gives null and not a location the editor cannot
// open.
nlohmann::json FileLocation(const Workspace& workspace, const std::string& path) {
  if (!workspace.Read(path)) {
    return nullptr;
  }
  // An open document keeps the URI the editor gave it, as one rebuilt from the path could be
  // spelled differently and look like another document.
  if (const Document* open = workspace.Documents().FindPath(path)) {
    return LocationJson(open->uri, {});
  }
  return LocationJson(UriOfPath(workspace.Root() / path), {});
}

}  // namespace

nlohmann::json DefinitionAt(const Workspace& workspace, const Document& document,
                            Position position) {
  const ScriptView view(document);
  const std::size_t offset = view.Offset(position);
  const WordAtCursor at = FindWord(view, offset);
  if (at.command == nullptr || at.index < 0) {
    return nullptr;
  }
  const ScriptWord& word = at.command->words[static_cast<std::size_t>(at.index)];
  switch (NameKindOf(at.role)) {
    case NameKind::kBlock:
    case NameKind::kPiece:
      return FileLocation(workspace, BlockPath(view.Kind(), word.text));
    case NameKind::kConfig:
      return FileLocation(workspace, "menus/" + word.text + ".cfg");
    case NameKind::kTint:
    case NameKind::kConstant:
    case NameKind::kFont: {
      const auto definitions = ReadDefinitions(workspace, view.Kind());
      const Definition* found =
          FindDefinition(definitions, word.text, {"tint", "const", "font", "fontremap"});
      if (found == nullptr) {
        return nullptr;
      }
      const Document* open = workspace.Documents().FindPath(found->path);
      return LocationJson(open != nullptr ? open->uri : UriOfPath(workspace.Root() / found->path),
                          found->range);
    }
    case NameKind::kFrame:
      // The first match in script order wins. The keyword is compared without case, the frame's
      // name exactly.
      for (const ScriptCommand& command : view.Commands()) {
        if (command.words.size() > 1 && EqualsNoCase(command.words[0].text, "frame") &&
            command.words[1].text == word.text) {
          return LocationJson(document.uri,
                              view.RangeOf(command.words[1].begin, command.words[1].end));
        }
      }
      return nullptr;
    case NameKind::kCvar:
    case NameKind::kKey:
    case NameKind::kNone:
      break;
  }
  if (at.role.is == WordRole::Is::kValue && at.role.kind == menus::ArgKind::kText) {
    // The path is built for a menu even when the console text stands in a HUD script.
    if (const std::string menu = MenuNameAt(word, offset); !menu.empty()) {
      return FileLocation(workspace, BlockPath(ScriptKind::kMenu, menu));
    }
  }
  return nullptr;
}

}  // namespace host::lsp
