// The language server: JSON-RPC requests and notifications in, answers and
// diagnostics out. Diagnostics wait until the input has no message waiting
// (`Idle`), so a burst of edits is built once.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "host/lsp/diagnostics.h"
#include "host/lsp/document_store.h"
#include "host/lsp/transport.h"
#include "menus/core/engine_api.h"

namespace host::lsp {

class Server {
 public:
  using Send = std::function<void(const nlohmann::json&)>;

  Server(std::filesystem::path data, engine::GetUIAPIFn module, Send send);

  // One message's body.
  void Receive(std::string_view body);
  // The input is drained: publishes the diagnostics edits made due.
  void Idle();
  bool Exited() const { return exited_; }
  // The process's status after "exit": 0 when "shutdown" came first.
  int ExitStatus() const { return shutdown_ ? 0 : 1; }

 private:
  void Dispatch(const nlohmann::json& message);
  // A request's result, or an error code (not 0) and its message.
  struct Reply {
    Reply(nlohmann::json value) : result(std::move(value)) {}  // NOLINT: a result converts
    Reply(int code, std::string message) : error(code), errorMessage(std::move(message)) {}
    nlohmann::json result;
    int error = 0;
    std::string errorMessage;
  };
  Reply Answer(const std::string& method, const nlohmann::json& params);
  void Notify(const std::string& method, const nlohmann::json& params);
  void Publish(const Document& document, const std::vector<LintMessage>& messages);
  void Touch(const std::string& uri);
  Document* DocumentOf(const nlohmann::json& params);

  std::filesystem::path data_;
  engine::GetUIAPIFn module_;
  Send send_;
  DocumentStore documents_;
  // Documents edited, opened or closed since the last build.
  std::set<std::string> touched_;
  // Data paths of documents closed since then: they get empty diagnostics.
  std::set<std::string> closed_;
  // What each open document was last sent, to send only changes otherwise.
  std::map<std::string, nlohmann::json> published_;
  bool shutdown_ = false;
  bool exited_ = false;
};

// Serves the protocol over `input` and `output` until "exit" or the end of
// the input; the process's exit status.
int Serve(ByteSource& input, std::ostream& output, const std::filesystem::path& data,
          engine::GetUIAPIFn module);
// The same on standard input and output until "exit" or the end of
// the input; the process's exit status.
int ServeStdio(const std::filesystem::path& data, engine::GetUIAPIFn module);

}  // namespace host::lsp
