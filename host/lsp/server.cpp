/*
 * Runs the language server from incoming bytes to replies. Serve reads one message body at a time
 * and gives it to Receive, which parses it and passes it to Dispatch; requests go on to Answer and
 * get a reply, notifications go to Notify. Edits only change the stored text and mark the document
 * in `touched_`. Once no input is pending, Idle lints the whole workspace and publishes
 * diagnostics, comparing them with `published_` to pass over documents with nothing new.
 */
#include "host/lsp/server.h"

#include <algorithm>
#include <iostream>

#include "host/lsp/features.h"
#include "host/lsp/script_view.h"
#include "host/lsp/transport.h"
#include "host/lsp/uri.h"
#include "host/lsp/workspace.h"

namespace host::lsp {

namespace {

using nlohmann::json;

constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;

// Diagnostics sent for one document at most, and a last one that counts the rest.
constexpr std::size_t kMaxDiagnostics = 1000;

// A field of an object, or null when the value is no object or lacks it.
const json& Field(const json& object, const char* name) {
  // A static null lets the result be a reference and lets lookups chain: a missing "textDocument"
  // gives null, and its "uri" then gives null too. Other results point into the message, so they
  // must not outlive it.
  static const json kNull;
  if (!object.is_object()) {
    return kNull;
  }
  const auto it = object.find(name);
  return it != object.end() ? *it : kNull;
}

std::string Text(const json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

int Number(const json& value) {
  // Clamping before the cast keeps positions and versions within int: -5 gives 0 and 5000000000
  // gives 1073741824. Anything but an integer gives 0.
  return value.is_number_integer()
             ? static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), 0, 1 << 30))
             : 0;
}

Position PositionOfJson(const json& value) {
  return {Number(Field(value, "line")), Number(Field(value, "character"))};
}

json Diagnostic(const Workspace& workspace, const Document& document, const LineIndex& lines,
                const LintMessage& message) {
  json diagnostic = {{"range", ToJson(RangeOf(document.text, lines, message))},
                     {"severity", message.warning ? 2 : 1},
                     {"source", "lattix86"},
                     {"message", message.message}};
  if (!message.suggestion.empty()) {
    diagnostic["data"] = {{"suggestion", message.suggestion}};
  }
  if (!message.includedFrom.empty()) {
    // "menus/y.rmf:3", the first of the chain.
    const std::string first = message.includedFrom.substr(0, message.includedFrom.find(','));
    const std::size_t colon = first.rfind(':');
    const std::string path = first.substr(0, colon);
    const int line =
        colon == std::string::npos ? 0 : std::max(0, std::atoi(first.c_str() + colon + 1) - 1);
    const Document* open = workspace.Documents().FindPath(path);
    diagnostic["relatedInformation"] = json::array(
        {{{"location",
           LocationJson(open != nullptr ? open->uri : UriOfPath(workspace.Root() / path),
                        {{line, 0}, {line, 0}})},
          {"message", "included from " + message.includedFrom}}});
  }
  return diagnostic;
}

// Whether `document` includes or shows one of `paths`.
bool Uses(const Document& document, const std::set<std::string>& paths) {
  const ScriptView view(document);
  for (const ScriptCommand& command : view.Commands()) {
    const auto roles = RolesOf(command, view.Kind());
    for (std::size_t i = 0; i < roles.size(); ++i) {
      const NameKind name = NameKindOf(roles[i]);
      // Pieces and blocks both resolve through BlockPath, so either kind of reference ties this
      // document to a changed path.
      if ((name == NameKind::kPiece || name == NameKind::kBlock) &&
          paths.count(BlockPath(view.Kind(), command.words[i].text)) != 0) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

Server::Server(std::filesystem::path data, engine::GetUIAPIFn module, Send send)
    : module_(module), send_(std::move(send)) {
  std::error_code error;
  data_ = std::filesystem::weakly_canonical(std::filesystem::absolute(data, error), error);
  if (error) {
    data_ = std::move(data);
  }
}

void Server::Receive(std::string_view body) {
  // Parsing with exceptions off returns a discarded value for bad input, which is answered with a
  // null id because no id could be read.
  const json message = json::parse(body, nullptr, false);
  if (message.is_discarded()) {
    send_({{"jsonrpc", "2.0"},
           {"id", nullptr},
           {"error", {{"code", kParseError}, {"message", "Parse error"}}}});
    return;
  }
  try {
    Dispatch(message);
  } catch (const std::exception& error) {
    const json& id = Field(message, "id");
    // An exception ends only this message. A request still gets an answer, since its sender waits
    // for one; a notification has no id to answer, so its failure is dropped.
    if (!id.is_null() && Field(message, "method").is_string()) {
      send_({{"jsonrpc", "2.0"},
             {"id", id},
             {"error", {{"code", kInternalError}, {"message", error.what()}}}});
    }
  }
}

void Server::Dispatch(const json& message) {
  const json& method = Field(message, "method");
  if (!method.is_string()) {
    return;  // a response to nothing we asked
  }
  const std::string name = method.get<std::string>();
  const json& params = Field(message, "params");
  const json& id = Field(message, "id");
  // This comes before the shutdown check, so the "exit" notification still gets through after
  // "shutdown".
  if (id.is_null()) {
    Notify(name, params);
    return;
  }
  if (shutdown_) {
    send_({{"jsonrpc", "2.0"},
           {"id", id},
           {"error", {{"code", kInvalidRequest}, {"message", "the server is shut down"}}}});
    return;
  }
  Reply reply = Answer(name, params);
  if (reply.error) {
    send_({{"jsonrpc", "2.0"},
           {"id", id},
           {"error", {{"code", reply.error}, {"message", reply.errorMessage}}}});
    return;
  }
  send_({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(reply.result)}});
}

Document* Server::DocumentOf(const json& params) {
  return documents_.Find(Text(Field(Field(params, "textDocument"), "uri")));
}

Server::Reply Server::Answer(const std::string& method, const json& params) {
  if (method == "initialize") {
    // Change mode 2 asks for incremental edits, which Notify applies one by one, and positions are
    // announced as UTF-16 units to match Position.
    return {json{{"capabilities",
                  {{"positionEncoding", "utf-16"},
                   {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
                   {"hoverProvider", true},
                   {"completionProvider", {{"triggerCharacters", {"<", " ", "&"}}}},
                   {"definitionProvider", true},
                   {"documentSymbolProvider", true}}},
                 {"serverInfo", {{"name", "lattix-host"}}}}};
  }
  if (method == "shutdown") {
    shutdown_ = true;
    return {nullptr};
  }
  // Names are checked before the document, so an unknown method gets its own error even when it
  // names no open document.
  const bool known = method == "textDocument/hover" || method == "textDocument/completion" ||
                     method == "textDocument/definition" || method == "textDocument/documentSymbol";
  if (!known) {
    return {kMethodNotFound, "no method " + method};
  }
  const Document* document = DocumentOf(params);
  if (document == nullptr) {
    return {kInvalidParams, "the document is not open"};
  }
  const Workspace workspace(data_, documents_);
  const Position position = PositionOfJson(Field(params, "position"));
  if (method == "textDocument/hover") {
    return {HoverAt(workspace, *document, position)};
  }
  if (method == "textDocument/completion") {
    return {CompleteAt(workspace, *document, position)};
  }
  if (method == "textDocument/definition") {
    return {DefinitionAt(workspace, *document, position)};
  }
  return {SymbolsOf(*document)};
}

void Server::Notify(const std::string& method, const json& params) {
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (method == "textDocument/didOpen") {
    const json& item = Field(params, "textDocument");
    const std::string uri = Text(Field(item, "uri"));
    if (uri.empty()) {
      return;
    }
    documents_.Open(uri, DataPathOf(data_, PathOfUri(uri)), Text(Field(item, "text")),
                    Number(Field(item, "version")));
    Touch(uri);
    return;
  }
  if (method == "textDocument/didChange") {
    Document* document = DocumentOf(params);
    if (document == nullptr) {
      return;
    }
    const json& changes = Field(params, "contentChanges");
    if (!changes.is_array()) {
      return;
    }
    // The protocol counts each change's range in the text left by the one before, so they are
    // applied in order. A change without a range leaves `at` empty and by the protocol holds the
    // whole new text.
    for (const json& change : changes) {
      const json& range = Field(change, "range");
      std::optional<Range> at;
      if (range.is_object()) {
        at = Range{PositionOfJson(Field(range, "start")), PositionOfJson(Field(range, "end"))};
      }
      ApplyEdit(document->text, at, Text(Field(change, "text")));
    }
    document->version = Number(Field(Field(params, "textDocument"), "version"));
    Touch(document->uri);
    return;
  }
  if (method == "textDocument/didClose") {
    const std::string uri = Text(Field(Field(params, "textDocument"), "uri"));
    if (const Document* document = documents_.Find(uri)) {
      // The path is saved before Close drops the document, since Idle needs it to find documents
      // that use the closed one. Erasing the `published_` entry makes a reopened document count as
      // never sent.
      closed_.insert(document->path);
      documents_.Close(uri);
      published_.erase(uri);
      send_({{"jsonrpc", "2.0"},
             {"method", "textDocument/publishDiagnostics"},
             {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
      // The empty string matches no open document, as "textDocument/didOpen" turns empty URIs
      // away, but it keeps `touched_` from being empty, so Idle does not return early.
      touched_.insert(std::string());  // the others are built again from the disk's file
    }
  }
}

void Server::Touch(const std::string& uri) {
  touched_.insert(uri);
}

void Server::Idle() {
  if (touched_.empty()) {
    return;
  }
  const Workspace workspace(data_, documents_);
  const std::vector<LintMessage> messages = LintWorkspace(workspace, module_);
  // A document touched and then closed is no longer found by its URI below; its path comes from
  // `closed_` instead.
  std::set<std::string> changedPaths = closed_;
  for (const std::string& uri : touched_) {
    if (const Document* document = documents_.Find(uri); document != nullptr) {
      changedPaths.insert(document->path);
    }
  }
  changedPaths.erase(std::string());
  for (const auto& [uri, document] : documents_.All()) {
    json diagnostics = json::array();
    std::set<std::pair<int, std::string>> seen;
    const LineIndex lines(document.text);
    std::size_t more = 0;
    for (const LintMessage& message : messages) {
      // Keeps the first message for each pair of line and wording, so the same mistake reported
      // twice shows once.
      if (document.path.empty() || message.path != document.path ||
          !seen.emplace(message.line, message.message).second) {
        continue;
      }
      if (diagnostics.size() < kMaxDiagnostics) {
        diagnostics.push_back(Diagnostic(workspace, document, lines, message));
      } else {
        // With 1003 distinct messages, 1000 are sent in full and `more` reaches 3, which the last
        // entry reports.
        ++more;
      }
    }
    if (more > 0) {
      // An editor stays usable on a page of nothing but mistakes.
      LintMessage rest{
          document.path, 0,  std::to_string(more) + " more messages (--lint lists them all)",
          false,         {}, {}};
      diagnostics.push_back(Diagnostic(workspace, document, lines, rest));
    }
    const auto last = published_.find(uri);
    // Uses scans the document again, so it stands last and runs only when the cheaper tests fail.
    // It makes a document due even if its diagnostics are unchanged.
    const bool due = touched_.count(uri) != 0 || last == published_.end() ||
                     last->second != diagnostics || Uses(document, changedPaths);
    if (!due) {
      continue;
    }
    json params = {{"uri", uri}, {"diagnostics", diagnostics}};
    if (touched_.count(uri) != 0) {
      params["version"] = document.version;
    }
    published_[uri] = std::move(diagnostics);
    send_({{"jsonrpc", "2.0"},
           {"method", "textDocument/publishDiagnostics"},
           {"params", std::move(params)}});
  }
  touched_.clear();
  closed_.clear();
}

int Serve(ByteSource& input, std::ostream& output, const std::filesystem::path& data,
          engine::GetUIAPIFn module) {
  Transport transport(input, output);
  Server server(data, module, [&transport](const json& message) {
    // A script may hold bytes that are no UTF-8, on which a plain dump throws; here they are
    // replaced.
    transport.Write(message.dump(-1, ' ', false, json::error_handler_t::replace));
  });
  while (!server.Exited()) {
    const auto body = transport.Read();
    if (!body) {
      break;
    }
    server.Receive(*body);
    // Three edits already waiting in the input are all applied before a single lint run.
    if (!transport.Pending()) {
      server.Idle();
    }
  }
  // Input that ends without "exit" counts as a failure.
  return server.Exited() ? server.ExitStatus() : 1;
}

int ServeStdio(const std::filesystem::path& data, engine::GetUIAPIFn module) {
  StdinSource input;
  // Standard output carries the protocol itself, so anything else printed there would break the
  // message framing.
  return Serve(input, std::cout, data, module);
}

}  // namespace host::lsp
