// The documents the editor has open, by URI, with their text as the editor
// has it (never written to disk).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/lsp/position.h"

namespace host::lsp {

struct Document {
  std::string uri;
  std::string path;  // below the data folder ("menus/main.rmf"); empty outside it
  std::string text;
  int version = 0;
};

// A text larger than this is cut to it: the module refuses such a file whole,
// and an edit may not make the server hold more.
inline constexpr std::size_t kMaxDocumentBytes = 16u << 20;

// Replaces `range` of `text` (the whole text when there is none) by `with`.
void ApplyEdit(std::string& text, const std::optional<Range>& range, std::string_view with);

class DocumentStore {
 public:
  Document& Open(std::string uri, std::string path, std::string text, int version);
  // Null when the document is not open.
  Document* Find(std::string_view uri);
  const Document* Find(std::string_view uri) const;
  // The open document of a data-folder path; null when none is open.
  const Document* FindPath(std::string_view path) const;
  void Close(std::string_view uri);
  const std::map<std::string, Document, std::less<>>& All() const { return documents_; }

 private:
  std::map<std::string, Document, std::less<>> documents_;
};

}  // namespace host::lsp
