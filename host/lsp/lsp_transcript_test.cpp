// The language server's requests over a small data folder, message by
// message as an editor sends them.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "host/engine.h"
#include "host/lsp/diagnostics.h"
#include "host/lsp/lsp_test_fixture.h"
#include "host/lsp/transport.h"

namespace host::lsp {
namespace {

using json = nlohmann::json;

constexpr char kDefines[] =
    "<stm>\n"
    "<tint highlight 0xff40c0ff>\n"
    "<const margin 24>\n"
    "<font small>\n"
    "</stm>\n";

constexpr char kMain[] =
    "<stm nopush>\n"                                           // 0
    "<frame panel 300 200 center show panel>\n"                // 1
    "<frame corner 100 50 in panel right show panel>\n"        // 2
    "<font type small tint highlight>&MENUS_TITLE&<br>\n"      // 3
    "<include piece>\n"                                        // 4
    "<key escape \"menu other\">\n"                            // 5
    "<text \"Go\" name gobutton key mouse1 \"menu other\">\n"  // 6
    "<slider cvar s_volume width margin>\n"                    // 7
    "</stm>\n";

class LspTranscript : public ServerFixture {
 protected:
  // Writes the folder first and then goes through the handshake, so each test starts with a server
  // that is ready for documents. A test that opens one of these files replaces its text for the
  // server only; the saved one stays.
  LspTranscript() {
    Write("menus/defines.rmf", kDefines);
    Write("menus/main.rmf", kMain);
    Write("menus/piece.rmf", "<text \"In a piece\" width margin>\n");
    Write("menus/panel.rmf", "<stm>\nThe panel\n</stm>\n");
    Write("menus/other.rmf", "<stm>\nAnother page\n</stm>\n");
    Write("strings/menus.str", "TITLE The title of the page\n");
    const json answer = Result("initialize", {{"capabilities", json::object()}});
    // 2 is the protocol's incremental sync, under which a change may carry a range, as Change
    // sends in some tests.
    EXPECT_EQ(answer["capabilities"]["textDocumentSync"]["change"], 2);
    Notify("initialized", json::object());
  }
  // Each entry of `changes` is either a text alone, which replaces the whole document, or a range
  // with the text to put there. The document must have been opened before.
  void Change(const std::string& path, int version, const json& changes) {
    Notify("textDocument/didChange", {{"textDocument", {{"uri", Uri(path)}, {"version", version}}},
                                      {"contentChanges", changes}});
  }
  static std::vector<std::string> Labels(const json& items) {
    std::vector<std::string> labels;
    for (const json& item : items) {
      labels.push_back(item["label"]);
    }
    return labels;
  }
};

TEST_F(LspTranscript, OpenWithAMistakeGivesItsPlaceSeverityAndSuggestion) {
  Open("menus/main.rmf",
       "<stm>\n"
       "<text \"Go\" widht 10>\n"
       "<key q \"popmenu\"><key q \"menuoff\">\n"
       "</stm>\n");
  const auto published = Published();
  ASSERT_EQ(published.count(Uri("menus/main.rmf")), 1u);
  const json& diagnostics = published.at(Uri("menus/main.rmf"));
  // Stops the test here if the count differs, since both entries are indexed below.
  ASSERT_EQ(diagnostics.size(), 2u) << diagnostics.dump(1);
  const json& error = diagnostics[0];
  // In the protocol, severity 1 is an error and 2 a warning.
  EXPECT_EQ(error["severity"], 1);
  EXPECT_EQ(error["range"]["start"]["line"], 1);
  EXPECT_EQ(error["range"]["start"]["character"], 11);
  EXPECT_EQ(error["range"]["end"]["character"], 16);
  EXPECT_EQ(error["data"]["suggestion"], "width");
  EXPECT_NE(error["message"].get<std::string>().find("Unrecognised text keyword 'widht'"),
            std::string::npos);
  const json& warning = diagnostics[1];
  EXPECT_EQ(warning["severity"], 2);
  EXPECT_EQ(warning["range"]["start"]["line"], 2);
  EXPECT_NE(
      warning["message"].get<std::string>().find("the key 'q' has a hot key in this block already"),
      std::string::npos);
}

// Neither page has a file, so their one mistake each can only come from the text the editor sent.
// The last check shows that building the menu page did not save it.
TEST_F(LspTranscript, APageNotYetOnDiskIsBuiltToo) {
  Open("menus/unsaved.rmf", "<stm>\n<bogus>\n</stm>\n");
  Open("huds/unsaved.hud", "<hud>\n<bogus>\n</hud>\n");
  const auto published = Published();
  EXPECT_EQ(published.at(Uri("menus/unsaved.rmf")).size(), 1u);
  EXPECT_EQ(published.at(Uri("huds/unsaved.hud")).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(root_ / "menus/unsaved.rmf"));
}

// Goes from a mistake to none and back to one, first by a whole text and then by a range, to show
// that each build starts from the text as last edited.
TEST_F(LspTranscript, FullAndIncrementalChangesAreBuiltAgain) {
  Open("menus/main.rmf", "<stm>\n<text \"Go\" widht 10>\n</stm>\n");
  EXPECT_EQ(Published().at(Uri("menus/main.rmf")).size(), 1u);

  Change("menus/main.rmf", 2, json::array({{{"text", "<stm>\n<text \"Go\" width 10>\n</stm>\n"}}}));
  // The empty list has to be published: it is what removes the old marks in the editor. If the
  // server sent nothing, at() would throw.
  EXPECT_EQ(Published().at(Uri("menus/main.rmf")), json::array());

  // "width" becomes "wdth": a range of line 1, characters 11 to 16.
  Change("menus/main.rmf", 3,
         json::array({{{"range",
                        {{"start", {{"line", 1}, {"character", 11}}},
                         {"end", {{"line", 1}, {"character", 16}}}}},
                       {"text", "wdth"}}}));
  const auto published = Published();
  const json& diagnostics = published.at(Uri("menus/main.rmf"));
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0]["data"]["suggestion"], "width");
  // The word still starts at 11 but now has four letters, so it ends at 15, not 16.
  EXPECT_EQ(diagnostics[0]["range"]["end"]["character"], 15);
}

// Drives the whole Serve loop over framed bytes instead of calling server_. All the input is there
// from the start, so the opening and the three edits that follow are read before a build is due,
// and one publication covers them.
TEST_F(LspTranscript, EditsBeforeTheInputRunsDryAreBuiltOnce) {
  std::string input;
  // The length counts the bytes of the dumped body, not its characters.
  const auto frame = [&input](const json& message) {
    const std::string body = message.dump();
    input += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  const std::string uri = Uri("menus/main.rmf");
  frame({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
  frame({{"jsonrpc", "2.0"},
         {"method", "textDocument/didOpen"},
         {"params",
          {{"textDocument", {{"uri", uri}, {"version", 1}, {"text", "<stm>\n</stm>\n"}}}}}});
  // Versions 2 to 4 bring the same broken text. Only the last may appear in what is published.
  for (int version = 2; version <= 4; ++version) {
    frame({{"jsonrpc", "2.0"},
           {"method", "textDocument/didChange"},
           {"params",
            {{"textDocument", {{"uri", uri}, {"version", version}}},
             {"contentChanges", {{{"text", "<stm>\n<bogus>\n</stm>\n"}}}}}}});
  }
  // Five bytes, as the header says, but no JSON. The framing holds, so this has to fail in the
  // parser and not in the transport.
  input += "Content-Length: 5\r\n\r\n{nope";
  TextSource source(input);
  std::ostringstream output;
  // Serve is handed the folder and the entry, not server_, so its replies go to `output` and sent_
  // has none of them.
  EXPECT_EQ(Serve(source, output, root_, ModuleEntry), 1);  // no exit: the input ended

  std::vector<json> messages;
  std::istringstream replies(output.str());
  TextSource back(output.str());
  std::ostringstream unused;
  // Reading the replies back through Transport checks their framing along with their content.
  Transport reader(back, unused);
  while (const auto body = reader.Read()) {
    messages.push_back(json::parse(*body));
  }
  int published = 0;
  bool parseError = false;
  for (const json& message : messages) {
    if (message.value("method", "") == "textDocument/publishDiagnostics") {
      ++published;
      EXPECT_EQ(message["params"]["version"], 4);
      EXPECT_EQ(message["params"]["diagnostics"].size(), 1u);
    }
    // -32700 is JSON-RPC's code for a parse error. It may come at any place among the replies, so
    // the flag is gathered over all of them.
    parseError = parseError || (message.contains("error") && message["error"]["code"] == -32700);
  }
  EXPECT_EQ(published, 1);
  EXPECT_TRUE(parseError);
}

// An edit in an included file must reach the pages built from it: main is published again though
// its own text did not change, and the mistake is listed under the piece, where it can be mended.
TEST_F(LspTranscript, AChangedPieceRepublishesTheFilesThatIncludeIt) {
  Open("menus/main.rmf", kMain);
  Open("menus/piece.rmf", "<text \"In a piece\" width margin>\n");
  // Takes the first build's diagnostics out of the way, so that the next call returns only what
  // the edit caused.
  Published();
  Change("menus/piece.rmf", 2, json::array({{{"text", "\n<text \"In a piece\" wdth margin>\n"}}}));
  const auto published = Published();
  ASSERT_EQ(published.count(Uri("menus/main.rmf")), 1u);
  const json& piece = published.at(Uri("menus/piece.rmf"));
  ASSERT_EQ(piece.size(), 1u) << piece.dump(1);
  EXPECT_EQ(piece[0]["range"]["start"]["line"], 1);
  EXPECT_EQ(piece[0]["data"]["suggestion"], "width");
  // The piece was built inside main: the place it was included from.
  EXPECT_EQ(piece[0]["relatedInformation"][0]["location"]["uri"], Uri("menus/main.rmf"));
  EXPECT_EQ(piece[0]["relatedInformation"][0]["location"]["range"]["start"]["line"], 4);
}

// Closing answers at once: the empty list is in sent_ right after the notification, before Idle
// has run. The build that follows must not publish the closed page again, though the mistake was
// only ever in the editor's text.
TEST_F(LspTranscript, ClosingClearsTheDiagnostics) {
  Open("menus/other.rmf", "<stm>\n<bogus>\n</stm>\n");
  EXPECT_EQ(Published().at(Uri("menus/other.rmf")).size(), 1u);
  const std::size_t before = sent_.size();
  Notify("textDocument/didClose", {{"textDocument", {{"uri", Uri("menus/other.rmf")}}}});
  ASSERT_EQ(sent_.size(), before + 1);
  EXPECT_EQ(sent_.back()["params"]["uri"], Uri("menus/other.rmf"));
  EXPECT_EQ(sent_.back()["params"]["diagnostics"], json::array());
  EXPECT_EQ(Published().count(Uri("menus/other.rmf")), 0u);
}

TEST_F(LspTranscript, HoverShowsKeywordsDefinitionsAndPackageTexts) {
  Open("menus/main.rmf", kMain);
  // One position may appear in several cases, each looking for another part of the same hover
  // text.
  struct Case {
    int line;
    int character;
    const char* shows;
  };
  const Case cases[] = {
      {1, 2, "**frame** *name number or constant number or constant words...*"},
      {1, 2, "adds a frame"},
      {6, 3, "```rmf\n<text"},  // an example from the reference
      {7, 23, "**width** *number or constant* (word of every control)"},
      {2, 31, "**right** (frame word)"},
      {0, 7, "not pushed again"},  // a header word
      {3, 25, "`highlight` = `0xff40c0ff`"},
      {3, 25, "menus/defines.rmf:2"},
      {7, 30, "**const** `margin` = `24`"},
      {3, 35, "The title of the page"},
  };
  for (const Case& c : cases) {
    const json hover = Result("textDocument/hover", At("menus/main.rmf", c.line, c.character));
    ASSERT_TRUE(hover.is_object()) << c.line << ":" << c.character;
    EXPECT_NE(hover["contents"]["value"].get<std::string>().find(c.shows), std::string::npos)
        << c.line << ":" << c.character << " shows " << hover["contents"]["value"];
  }
  // The defines as the editor has them, not as saved.
  Open("menus/defines.rmf", "<stm>\n<tint fresh 0xff00ff00>\n</stm>\n");
  Open("menus/other.rmf", "<stm>\n<font tint fresh>\n</stm>\n");
  EXPECT_NE(Result("textDocument/hover", At("menus/other.rmf", 1, 13))["contents"]["value"]
                .get<std::string>()
                .find("`fresh` = `0xff00ff00`"),
            std::string::npos);
  // Outside brackets there is nothing to say.
  EXPECT_TRUE(Result("textDocument/hover", At("menus/main.rmf", 4, 0)).is_null());
}

// Each line of the page stops where a word is due, and each case puts the cursor there: "<font
// tint " is 11 characters long, so its case asks at character 11. The commands are left unclosed
// on purpose, as they are while someone types.
TEST_F(LspTranscript, CompletionOffersWhatMayStandAtTheCursor) {
  const std::string page =
      "<stm >\n"              // 0: header words
      "<\n"                   // 1: block keywords
      "<slider \n"            // 2: a control's words
      "<font tint \n"         // 3: tints
      "<font type \n"         // 4: fonts
      "<frame a 1 1 show \n"  // 5: blocks
      "<include \n"           // 6: pieces
      "<chbr \n"              // 7: cvars in use
      "<key \n"               // 8: key names
      "<frame b 1 1 in \n"    // 9: frames
      "<text x width \n"      // 10: constants
      "</stm>\n";
  Open("menus/main.rmf", page);
  // The open page names no cvar, so "s_volume" has to come from a saved file.
  Write("menus/cvars.rmf", "<stm><slider cvar s_volume></stm>");
  struct Case {
    int line;
    int character;
    std::vector<std::string> has;
    std::vector<std::string> hasNot;
  };
  const Case cases[] = {
      {0, 5, {"nopush", "window"}, {"topmost", "text"}},
      {1, 1, {"text", "frame", "include", "slider"}, {"nopush", "width"}},
      {2, 8, {"step", "width", "cvar"}, {"frame"}},
      {3, 11, {"highlight"}, {"margin", "small"}},
      {4, 11, {"small"}, {"highlight"}},
      {5, 18, {"panel", "other", "piece"}, {"defines"}},
      {6, 9, {"piece"}, {}},
      {7, 6, {"s_volume"}, {}},
      {8, 5, {"ESCAPE", "MOUSE1", "any"}, {}},
      {9, 16, {"a", "default"}, {}},
      {10, 14, {"margin"}, {"highlight"}},
  };
  for (const Case& c : cases) {
    const auto labels =
        Labels(Result("textDocument/completion", At("menus/main.rmf", c.line, c.character)));
    for (const std::string& label : c.has) {
      EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end())
          << "line " << c.line << " lacks " << label;
    }
    for (const std::string& label : c.hasNot) {
      EXPECT_EQ(std::find(labels.begin(), labels.end(), label), labels.end())
          << "line " << c.line << " offers " << label;
    }
  }
  // A console line's "menu": the menus.
  Open("menus/other.rmf", "<stm>\n<key m \"menu \">\n</stm>\n");
  // Character 13 is after the space in "menu " and before the closing quote, so the cursor is
  // inside a quoted console line.
  const auto menus = Labels(Result("textDocument/completion", At("menus/other.rmf", 1, 13)));
  EXPECT_NE(std::find(menus.begin(), menus.end(), "panel"), menus.end());
}

TEST_F(LspTranscript, DefinitionFindsFilesDefinesAndFrames) {
  Open("menus/main.rmf", kMain);
  struct Case {
    int line;
    int character;
    std::string path;
    int targetLine;
  };
  const Case cases[] = {
      {4, 11, "menus/piece.rmf", 0},    // include
      {1, 36, "menus/panel.rmf", 0},    // show
      {5, 20, "menus/other.rmf", 0},    // "menu other"
      {3, 25, "menus/defines.rmf", 1},  // tint
      {7, 30, "menus/defines.rmf", 2},  // constant
      {3, 14, "menus/defines.rmf", 3},  // font
      {2, 26, "menus/main.rmf", 1},     // frame
  };
  for (const Case& c : cases) {
    const json location =
        Result("textDocument/definition", At("menus/main.rmf", c.line, c.character));
    ASSERT_TRUE(location.is_object()) << c.line << ":" << c.character;
    EXPECT_EQ(location["uri"], Uri(c.path)) << c.line << ":" << c.character;
    EXPECT_EQ(location["range"]["start"]["line"], c.targetLine) << c.line << ":" << c.character;
  }
  EXPECT_TRUE(Result("textDocument/definition", At("menus/main.rmf", 8, 2)).is_null());
}

// The text control has both a name and a hot key but gives one symbol, under its name. The slider
// has neither and gives none. The comparison also fixes the order, which is that of the page.
TEST_F(LspTranscript, SymbolsAreFramesNamedControlsAndHotKeys) {
  Open("menus/main.rmf", kMain);
  const json symbols =
      Result("textDocument/documentSymbol", {{"textDocument", {{"uri", Uri("menus/main.rmf")}}}});
  std::vector<std::pair<std::string, int>> found;
  for (const json& symbol : symbols) {
    found.emplace_back(symbol["name"], symbol["selectionRange"]["start"]["line"]);
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"panel", 1}, {"corner", 2}, {"escape", 5}, {"gobutton", 6}};
  EXPECT_EQ(found, expected);
}

// Every file of the folder with its size and time.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Snapshot(
    const std::filesystem::path& root) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // A folder has no portable file size, so it is listed with 0. Its time is still compared, and
    // a new or deleted file changes the set of paths as well.
    files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                    entry.last_write_time()};
  }
  return files;
}

// The page holds commands that name a config file or would write one. Building it, opening a page
// that has no file and editing must leave the folder as it was; since times are compared too, even
// writing the same bytes again would show.
TEST_F(LspTranscript, WritesNoFile) {
  // Written before the first snapshot, so that it is part of what must not change.
  Write("menus/save.cfg", "set ui_saved 1\n");
  const auto before = Snapshot(root_);
  Open("menus/main.rmf",
       "<stm command \"exec menus/save.cfg\">\n<config save>\n<cbuf \"writeconfig x\">\n</stm>\n");
  Open("menus/new.rmf", "<stm>\nNot saved yet\n</stm>\n");
  Published();
  Change("menus/main.rmf", 2, json::array({{{"text", "<stm>\n</stm>\n"}}}));
  Published();
  EXPECT_EQ(Snapshot(root_), before);
}

// The engine of a lint run, seen from the module's side: the lines sent
// through the console slots, and whether one of them ran.
struct ConsoleProbe {
  // Takes the place of the module's entry. It sends one line through each console slot, lets the
  // engine run what is pending, and looks for the cvar that either line would have set. Then it
  // hands over to ModuleEntry, so the lint run goes on as usual.
  static engine::ModuleExports* Entry(int version, engine::ImportTable* imports) {
    imports->Get(engine::kAddCommandText)("set lsp_probe added\n");
    imports->Get(engine::kExecuteCommandText)(0, "set lsp_probe now\n");
    Engine& engine = Engine::Current();
    // A line that was only added would wait in the queue; without this step its absence would
    // prove nothing.
    engine.ExecutePending();
    Ran() = engine.cvars.Find("lsp_probe") != nullptr;
    return ModuleEntry(version, imports);
  }
  static bool& Ran() {
    static bool ran = false;  // a captureless entry has nowhere else to put it
    return ran;
  }
};

TEST_F(LspTranscript, RunsNoConsoleLine) {
  // Starts as true, so that finding false below also shows that Entry was called.
  ConsoleProbe::Ran() = true;
  // With no open documents, the workspace is the folder as saved.
  const DocumentStore none;
  const auto messages = LintWorkspace(Workspace(root_, none), ConsoleProbe::Entry);
  EXPECT_FALSE(ConsoleProbe::Ran());
  EXPECT_TRUE(messages.empty());
}

TEST_F(LspTranscript, ShutdownThenExit) {
  // Shutdown succeeds with a null result. Result fails the test if the answer has no "result" at
  // all, which tells this null from an error.
  EXPECT_EQ(Result("shutdown", nullptr), nullptr);
  // -32600 is JSON-RPC's invalid request: after shutdown, even a page that exists gets no hover.
  // The server has not exited yet; that takes the notification below.
  EXPECT_EQ(Ask("textDocument/hover", At("menus/main.rmf", 0, 0))["error"]["code"], -32600);
  EXPECT_FALSE(server_.Exited());
  Notify("exit", nullptr);
  EXPECT_TRUE(server_.Exited());
  EXPECT_EQ(server_.ExitStatus(), 0);
}

TEST_F(LspTranscript, ExitWithoutShutdownFailsAndUnknownRequestsAreRefused) {
  // -32601 is the code for an unknown method and -32602 for bad parameters, here a page that is
  // neither open nor on disk.
  EXPECT_EQ(Ask("workspace/symbol", json::object())["error"]["code"], -32601);
  EXPECT_EQ(Ask("textDocument/hover", At("menus/none.rmf", 0, 0))["error"]["code"], -32602);
  Notify("exit", nullptr);
  // The exit status is what tells this end from the one after a shutdown, which gives 0.
  EXPECT_EQ(server_.ExitStatus(), 1);
}

}  // namespace
}  // namespace host::lsp
