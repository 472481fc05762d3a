// A language server over a small data folder of its own, driven message by
// message, for the server's tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/lsp/server.h"
#include "host/lsp/uri.h"
#include "menus/system/module_api.h"

namespace host::lsp {

// The tests' servers take this as the module's entry; ConsoleProbe::Entry ends by calling it too,
// after sending its own lines.
inline engine::ModuleExports* ModuleEntry(int version, engine::ImportTable* imports) {
  return menus::GetModuleApi(version, imports);
}

// The order of the fields matters: the callback given to server_ appends to sent_, so sent_ is
// declared first, to be built before server_ and destroyed after it.
class ServerFixture : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  // The process id and the test's name keep tests that run side by side in separate folders.
  ServerFixture()
      : root_(std::filesystem::temp_directory_path() /
              ("lattix-lsp-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        server_(MakeRoot(root_), ModuleEntry, [this](const json& m) { sent_.push_back(m); }) {}
  ~ServerFixture() override { std::filesystem::remove_all(root_); }

  // Makes the folder before the server reads it.
  static std::filesystem::path MakeRoot(const std::filesystem::path& root) {
    // Clears what an aborted run may have left under the same name.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
  }
  void Write(const std::string& path, const std::string& text) {
    const auto full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk when Write
    // returns. Binary mode keeps each "\n" one byte.
    std::ofstream(full, std::ios::binary) << text;
  }
  // Resolves links in the path of the temporary folder; the file itself need not exist.
  std::string Uri(const std::string& path) const {
    return UriOfPath(std::filesystem::weakly_canonical(root_) / path);
  }
  void Send(const json& message) { server_.Receive(message.dump()); }
  void Notify(const std::string& method, const json& params) {
    Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
  }
  // The whole answer to a request (result or error).
  json Ask(const std::string& method, const json& params) {
    // Ids start at 1 and are not reused, so an id finds one request's answer in sent_.
    const int id = ++lastId_;
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
    // The answer comes last, after any diagnostics.
    for (auto message = sent_.rbegin(); message != sent_.rend(); ++message) {
      if (message->contains("id") && (*message)["id"] == id) {
        return *message;
      }
    }
    ADD_FAILURE() << "no answer to " << method;
    return nullptr;
  }
  // Fails the test on an error answer, but goes on and returns null.
  json Result(const std::string& method, const json& params) {
    const json answer = Ask(method, params);
    EXPECT_TRUE(answer.contains("result")) << answer.dump();
    return answer.value("result", json());
  }
  json At(const std::string& path, int line, int character) {
    return {{"textDocument", {{"uri", Uri(path)}}},
            {"position", {{"line", line}, {"character", character}}}};
  }
  void Open(const std::string& path, const std::string& text, int version = 1) {
    Notify("textDocument/didOpen",
           {{"textDocument",
             {{"uri", Uri(path)}, {"languageId", "rmf"}, {"version", version}, {"text", text}}}});
  }
  // Lets the server catch up, and returns the diagnostics it published then,
  // by URI.
  std::map<std::string, json> Published() {
    // Messages sent before this call are left out. A file published with an empty list still has
    // an entry, which tells "no mistakes" from "not published".
    const std::size_t from = sent_.size();
    server_.Idle();
    std::map<std::string, json> published;
    for (std::size_t i = from; i < sent_.size(); ++i) {
      if (sent_[i].value("method", "") == "textDocument/publishDiagnostics") {
        published[sent_[i]["params"]["uri"]] = sent_[i]["params"]["diagnostics"];
      }
    }
    return published;
  }

  std::filesystem::path root_;
  std::vector<json> sent_;
  Server server_;
  int lastId_ = 0;
};

}  // namespace host::lsp
