// Any document gets answers: the fuzz corpora, random bytes, random edits,
// a 4 MB page and a half-typed keyword.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "host/lsp/lsp_test_fixture.h"

namespace host::lsp {
namespace {

using json = nlohmann::json;

// Bytes as an editor shows a file that is no UTF-8: each byte one character.
std::string Latin1(const std::string& bytes) {
  // Bytes from 0x80 become two-byte UTF-8, so 0xE9 turns into 0xC3 0xA9. The JSON library throws
  // when it writes out a string that is not valid UTF-8, so raw bytes could not be sent.
  std::string text;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return text;
}

// Check takes one text through the life of a document: open, diagnostics, requests at many
// positions, close. The tests differ in the texts they feed it, or talk to the server directly
// where the order of messages matters.
class LspRobustness : public ServerFixture {
 protected:
  // The folder is filled before `initialize`, so the server starts with a defines file, a string
  // package and a page that includes the piece `fuzz`, whose text the tests supply.
  LspRobustness() {
    Write("menus/defines.rmf", "<stm>\n<tint red 0xff0000ff>\n</stm>\n");
    Write("menus/main.rmf", "<stm>\n<include fuzz>\n</stm>\n");
    Write("strings/menus.str", "A text a\n");
    Result("initialize", json::object());
  }

  // Every request at a spread of positions is answered with a result.
  void AskEverywhere(const std::string& path, const std::string& text) {
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Long texts are sampled: 100 lines give a step of 6 and 17 lines asked, and no text has more
    // than 32 asked. The loop's bound lets it reach one line past the last.
    const int step = std::max(1, lines / 16);
    for (int line = 0; line <= lines; line += step) {
      // Column 200 lies past the end of shorter lines, so positions outside the text are asked as
      // well.
      for (const int character : {0, 1, 3, 7, 20, 200}) {
        for (const char* method :
             {"textDocument/hover", "textDocument/completion", "textDocument/definition"}) {
          const json answer = Ask(method, At(path, line, character));
          // A failed assertion leaves this helper but not its caller, so Check still closes the
          // document.
          ASSERT_TRUE(answer.contains("result"))
              << path << " " << method << " " << line << ":" << character << " " << answer.dump();
        }
      }
    }
    ASSERT_TRUE(Ask("textDocument/documentSymbol", {{"textDocument", {{"uri", Uri(path)}}}})
                    .contains("result"));
  }
  void Check(const std::string& text) {
    // The same text is read as an included piece, a page, a HUD and the defines file, since the
    // path decides which rules apply.
    for (const std::string path :
         {"menus/fuzz.rmf", "menus/page.rmf", "huds/fuzz.hud", "menus/defines.rmf"}) {
      Open(path, text);
      ASSERT_EQ(Published().count(Uri(path)), 1u) << path;
      AskEverywhere(path, text);
      // Closing keeps this text from standing in for its file while the next path is checked.
      Notify("textDocument/didClose", {{"textDocument", {{"uri", Uri(path)}}}});
    }
  }
};

TEST_F(LspRobustness, FuzzCorporaGetAnswers) {
  int files = 0;
  for (const auto& dir : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR)) {
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
      std::ifstream in(file.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      SCOPED_TRACE(file.path().string());
      Check(Latin1(text.str()));
      ++files;
    }
  }
  // Without this, an empty corpus folder would pass with nothing checked.
  EXPECT_GT(files, 10);
}

TEST_F(LspRobustness, RandomBytesAndEditsGetAnswers) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(20261231);
  const std::string alphabet = "<>\"&\n \t/abcdefghijklmnopqrstuvwxyz0123456789";
  for (int round = 0; round < 20; ++round) {
    std::string text(1 + random() % 3000, ' ');
    for (char& c : text) {
      // Half bytes of any value, half the script's own characters.
      c = random() % 2 == 0 ? static_cast<char>(random() % 256)
                            : alphabet[random() % alphabet.size()];
    }
    Check(Latin1(text));
  }
  // Edits anywhere, with ranges past the ends and backwards.
  Open("menus/fuzz.rmf", "<stm>\n</stm>\n");
  for (int edit = 0; edit < 200; ++edit) {
    const auto number = [&random] { return static_cast<int>(random() % 12); };
    // The inserted text ends in a character of two bytes but one UTF-16 unit, so byte offsets and
    // protocol columns drift apart as the edits pile up.
    json change = {{"range",
                    {{"start", {{"line", number()}, {"character", number()}}},
                     {"end", {{"line", number()}, {"character", number()}}}}},
                   {"text", std::string(1, alphabet[random() % alphabet.size()]) + "\xc3\xa9"}};
    Notify("textDocument/didChange",
           {{"textDocument", {{"uri", Uri("menus/fuzz.rmf")}, {"version", edit + 2}}},
            {"contentChanges", json::array({change})}});
    // Looking at every twentieth edit lets changes gather between two checks.
    if (edit % 20 == 0) {
      ASSERT_EQ(Published().count(Uri("menus/fuzz.rmf")), 1u);
    }
  }
  ASSERT_TRUE(Ask("textDocument/completion", At("menus/fuzz.rmf", 3, 3)).contains("result"));
}

TEST_F(LspRobustness, MalformedMessagesGetErrorsNotCrashes) {
  // The bodies go from no JSON at all, through JSON of the wrong type, to known methods with
  // parameters of the wrong shape. Their answers are not examined; the server has to get through
  // them.
  for (const char* body :
       {"", "{", "[]", "null", "{\"id\":1}", "{\"id\":{},\"method\":7}",
        "{\"id\":2,\"method\":\"textDocument/hover\",\"params\":[]}",
        "{\"method\":\"textDocument/didOpen\",\"params\":{\"textDocument\":1}}",
        "{\"method\":\"textDocument/didChange\",\"params\":{\"contentChanges\":1}}"}) {
    server_.Receive(body);
  }
  server_.Idle();
  // A last request shows that the server still answers. The code -32602 is JSON-RPC's "invalid
  // params".
  EXPECT_EQ(Ask("textDocument/hover",
                {{"textDocument", {{"uri", 5}}},
                 {"position", {{"line", -4}, {"character", "x"}}}})["error"]["code"],
            -32602);
}

TEST_F(LspRobustness, APageOfMistakesSendsAThousandAndCountsTheRest) {
  std::string page = "<stm>\n";
  for (int i = 0; i < 1500; ++i) {
    page += "<bogus>\n";
  }
  Open("menus/fuzz.rmf", page + "</stm>\n");
  const auto published = Published();
  const json& diagnostics = published.at(Uri("menus/fuzz.rmf"));
  ASSERT_EQ(diagnostics.size(), 1001u);
  EXPECT_EQ(diagnostics[999]["range"]["start"]["line"], 1000);
  EXPECT_EQ(diagnostics[1000]["message"], "500 more messages (--lint lists them all)");
}

TEST_F(LspRobustness, AHalfTypedKeywordAndAFourMegabytePage) {
  // Both texts end in the middle of a command, one in its keyword and one in an open quote, as
  // they do while someone types.
  Check("<stm>\n<sli");
  Check("<stm>\n<text \"unclosed");
  std::string big = "<stm>\n<frame f 10 10>\n";
  // The page grows just past 4 MB, which makes the module refuse it, yet stays far below
  // kMaxDocumentBytes, so the server holds it whole and can answer from its own copy.
  while (big.size() < (4u << 20) + 100) {
    big += "<text \"Go\" width 10 tint red key mouse1 \"menu main\"> running text &MENUS_A&<br>\n";
  }
  big += "</stm>\n";
  Open("menus/big.rmf", big);
  const auto published = Published();
  const json& diagnostics = published.at(Uri("menus/big.rmf"));
  ASSERT_GE(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0]["message"].get<std::string>().find("File is too large"),
            std::string::npos)
      << diagnostics.dump();
  // Every line ends in a break, so the count less one is the index of `</stm>`, and `last - 1` is
  // the last text control. There column 3 falls in the keyword `text` and column 12 in `width`.
  const int last = static_cast<int>(std::count(big.begin(), big.end(), '\n')) - 1;
  EXPECT_TRUE(Result("textDocument/hover", At("menus/big.rmf", last - 1, 3)).is_object());
  EXPECT_FALSE(Result("textDocument/completion", At("menus/big.rmf", last - 1, 12)).empty());
  EXPECT_GT(
      Result("textDocument/documentSymbol", {{"textDocument", {{"uri", Uri("menus/big.rmf")}}}})
          .size(),
      0u);
}

}  // namespace
}  // namespace host::lsp
