// The language server on a 60 KB page: an edit answered with its
// diagnostics (the module builds the page), and hover, completion,
// definition and symbols on it. The goal is 100 ms for each. A run stops
// with an error when the page is smaller than it says or an answer is not
// the one the page makes (a build that reported nothing measured nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/lsp/server.h"
#include "host/lsp/uri.h"
#include "menus/system/module_api.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr std::size_t kPageBytes = 60 * 1024;

engine::ModuleExports* Module(int version, engine::ImportTable* imports) {
  return menus::GetModuleApi(version, imports);
}

// A page of buttons, text and frames with one mistake on its last line.
std::string Page() {
  std::string page = "<stm>\n<frame side 200 0 right show side>\n<font type small tint soft>\n";
  for (int i = 0; page.size() < kPageBytes; ++i) {
    page += "<text \"Button " + std::to_string(i) +
            "\" key mouse1 \"menu side\" width 200 height 20 btint dark tip \"A tip\"><br>\n"
            "Some running text of the page, line " +
            std::to_string(i) + ".<br>\n";
  }
  return page + "<text \"Last\" widht 10>\n</stm>\n";
}

class Fixture {
 public:
  Fixture()
      : root_(fs::temp_directory_path() / ("lattix-lsp-bench-" + std::to_string(::getpid()))),
        page_(Page()) {
    fs::create_directories(root_ / "menus");
    std::ofstream(root_ / "menus/defines.rmf")
        << "<stm>\n<tint soft 0xffd8e0e8>\n<tint dark 0xa0100c08>\n<font small>\n</stm>\n";
    std::ofstream(root_ / "menus/side.rmf") << "<stm>\nSide\n</stm>\n";
    uri_ = host::lsp::UriOfPath(fs::weakly_canonical(root_) / "menus/page.rmf");
    server_ = std::make_unique<host::lsp::Server>(root_, Module,
                                                  [this](const json& m) { sent_.push_back(m); });
    Send({{"id", 0}, {"method", "initialize"}, {"params", json::object()}});
    Send({{"method", "textDocument/didOpen"},
          {"params", {{"textDocument", {{"uri", uri_}, {"version", 1}, {"text", page_}}}}}});
    server_->Idle();
  }
  ~Fixture() {
    server_.reset();
    fs::remove_all(root_);
  }
  void Send(json message) {
    message["jsonrpc"] = "2.0";
    server_->Receive(message.dump());
  }
  // The last message sent.
  const json& Last() const { return sent_.back(); }
  json At(int line, int character) const {
    return {{"textDocument", {{"uri", uri_}}},
            {"position", {{"line", line}, {"character", character}}}};
  }
  const std::string& PageText() const { return page_; }
  const std::string& Uri() const { return uri_; }
  std::vector<json>& Sent() { return sent_; }
  host::lsp::Server& Server() { return *server_; }

 private:
  fs::path root_;
  std::string page_;
  std::string uri_;
  std::vector<json> sent_;
  std::unique_ptr<host::lsp::Server> server_;
};

void BM_EditToDiagnostics(benchmark::State& state) {
  Fixture f;
  if (f.PageText().size() < kPageBytes) {
    state.SkipWithError("the page is smaller than 60 KB");
    return;
  }
  int version = 1;
  for (auto _ : state) {
    // An edit of the first line, as typing makes one.
    f.Send({{"method", "textDocument/didChange"},
            {"params",
             {{"textDocument", {{"uri", f.Uri()}, {"version", ++version}}},
              {"contentChanges",
               {{{"range",
                  {{"start", {{"line", 0}, {"character", 5}}},
                   {"end", {{"line", 0}, {"character", 5}}}}},
                 {"text", version % 2 == 0 ? " " : ""}}}}}}});
    f.Server().Idle();
    const json& last = f.Last();
    if (last.value("method", "") != "textDocument/publishDiagnostics" ||
        last["params"]["diagnostics"].size() != 1) {
      state.SkipWithError("the edit was not answered with the page's one mistake");
      return;
    }
    f.Sent().clear();
  }
  state.counters["page bytes"] = static_cast<double>(f.PageText().size());
}
BENCHMARK(BM_EditToDiagnostics)->Unit(benchmark::kMillisecond);

// One request at a place of the page's middle, answered with a result that
// is not empty.
// `character` counts from where `needle` stands in that line.
void Request(benchmark::State& state, const char* method, std::string_view needle, int character) {
  Fixture f;
  const int middle =
      static_cast<int>(std::count(f.PageText().begin(), f.PageText().end(), '\n')) / 2;
  const int line = middle - middle % 2 + 3;  // a line of a button
  std::size_t start = 0;
  for (int i = 0; i < line; ++i) {
    start = f.PageText().find('\n', start) + 1;
  }
  character += static_cast<int>(f.PageText().find(needle, start) - start);
  int id = 0;
  for (auto _ : state) {
    f.Send({{"id", ++id}, {"method", method}, {"params", f.At(line, character)}});
    const json& answer = f.Last();
    if (answer.value("id", -1) != id || !answer.contains("result") || answer["result"].empty()) {
      state.SkipWithError("the request had no answer with a result");
      return;
    }
    f.Sent().clear();
  }
  state.counters["page bytes"] = static_cast<double>(f.PageText().size());
}

void BM_Hover(benchmark::State& state) {
  Request(state, "textDocument/hover", "<text", 2);
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

void BM_CompletionOfATint(benchmark::State& state) {
  Request(state, "textDocument/completion", "btint ", 6);
}
BENCHMARK(BM_CompletionOfATint)->Unit(benchmark::kMicrosecond);

void BM_Definition(benchmark::State& state) {
  Request(state, "textDocument/definition", "btint dark", 7);
}
BENCHMARK(BM_Definition)->Unit(benchmark::kMicrosecond);

void BM_Symbols(benchmark::State& state) {
  Request(state, "textDocument/documentSymbol", "", 0);
}
BENCHMARK(BM_Symbols)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
