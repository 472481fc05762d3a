/*
 * Keeps the texts of open documents in a map by URI and applies the editor's changes to them. Open
 * and ApplyEdit both cut at kMaxDocumentBytes, so a stored text stays within it. A pointer from
 * Find stays valid until that document is closed, as map nodes do not move.
 */
#include "host/lsp/document_store.h"

#include <algorithm>

namespace host::lsp {

void ApplyEdit(std::string& text, const std::optional<Range>& range, std::string_view with) {
  if (!range) {
    text.assign(with.substr(0, kMaxDocumentBytes));
    return;
  }
  std::size_t from = OffsetOf(text, range->start);
  std::size_t to = OffsetOf(text, range->end);
  // A backwards range is turned round, since `to - from` would wrap otherwise.
  if (to < from) {
    std::swap(from, to);
  }
  // The room counts the removed part as free: with a limit of 10, a text of 9 and 2 removed, 3
  // bytes fit.
  const std::size_t room =
      kMaxDocumentBytes - std::min(kMaxDocumentBytes, text.size() - (to - from));
  text.replace(from, to - from, with.substr(0, room));
}

Document& DocumentStore::Open(std::string uri, std::string path, std::string text, int version) {
  if (text.size() > kMaxDocumentBytes) {
    text.resize(kMaxDocumentBytes);
  }
  // The lookup must come before `uri` is moved from.
  Document& document = documents_[uri];
  document = Document{std::move(uri), std::move(path), std::move(text), version};
  return document;
}

Document* DocumentStore::Find(std::string_view uri) {
  const auto it = documents_.find(uri);
  return it != documents_.end() ? &it->second : nullptr;
}

const Document* DocumentStore::Find(std::string_view uri) const {
  const auto it = documents_.find(uri);
  return it != documents_.end() ? &it->second : nullptr;
}

const Document* DocumentStore::FindPath(std::string_view path) const {
  if (path.empty()) {
    return nullptr;
  }
  for (const auto& [uri, document] : documents_) {
    if (document.path == path) {
      return &document;
    }
  }
  return nullptr;
}

void DocumentStore::Close(std::string_view uri) {
  if (const auto it = documents_.find(uri); it != documents_.end()) {
    documents_.erase(it);
  }
}

}  // namespace host::lsp
