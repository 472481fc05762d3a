// The answers to the requests about one document, as protocol JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "host/lsp/document_store.h"
#include "host/lsp/position.h"
#include "host/lsp/workspace.h"

namespace host::lsp {

// Null when there is nothing to show.
nlohmann::json HoverAt(const Workspace& workspace, const Document& document, Position position);
// A list of completion items.
nlohmann::json CompleteAt(const Workspace& workspace, const Document& document, Position position);
// A location, or null.
nlohmann::json DefinitionAt(const Workspace& workspace, const Document& document,
                            Position position);
// DocumentSymbol items: frames, named controls, hot keys (definitions in a
// defines file).
nlohmann::json SymbolsOf(const Document& document);

}  // namespace host::lsp
