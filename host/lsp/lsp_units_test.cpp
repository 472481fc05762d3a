// The server's small parts: positions, edits, framing, the script scan, lint
// lines and URIs.
#include <gtest/gtest.h>

#include <sstream>

#include "host/lsp/diagnostics.h"
#include "host/lsp/document_store.h"
#include "host/lsp/position.h"
#include "host/lsp/script_scan.h"
#include "host/lsp/transport.h"
#include "host/lsp/uri.h"

namespace host::lsp {
namespace {

TEST(LspPosition, CountsUtf16UnitsAndBytesThatAreNoUtf8) {
  // "é" is 2 bytes and 1 unit, "😀" 4 bytes and 2 units, 0xff 1 byte and 1 unit.
  const std::string text =
      "a\xc3\xa9\xf0\x9f\x98\x80\xff"
      "b\nnext";
  EXPECT_EQ(OffsetOf(text, {0, 1}), 1u);
  EXPECT_EQ(OffsetOf(text, {0, 2}), 3u);
  EXPECT_EQ(OffsetOf(text, {0, 3}), 3u);  // inside the pair: its start
  EXPECT_EQ(OffsetOf(text, {0, 4}), 7u);
  EXPECT_EQ(OffsetOf(text, {0, 5}), 8u);
  EXPECT_EQ(OffsetOf(text, {0, 99}), 9u);  // the line's end
  EXPECT_EQ(OffsetOf(text, {1, 2}), 12u);
  // A line past the last gives the end of the text.
  EXPECT_EQ(OffsetOf(text, {7, 0}), text.size());
  EXPECT_EQ(PositionOf(text, 8), (Position{0, 5}));
  EXPECT_EQ(PositionOf(text, 12), (Position{1, 2}));
}

// A diagnostic marks the word its message quotes: a whole word, and in the
// command the message is about before anywhere else on the line.
TEST(LspDiagnostics, MarkTheQuotedWordOfTheirCommand) {
  const std::string text =
      "<stm>\n<text \"b\" key x \"popmenu\">\n<slider cvar s stpe 2>\n<text \"a\"> <zz>\n";
  const LineIndex lines(text);
  const struct {
    int line;
    const char* message;
    Range range;
  } cases[] = {
      // Not the x of "text".
      {2,
       "Command \"text\" : warning: the key 'x' is a key of another control",
       {{1, 14}, {1, 15}}},
      {3, "Command \"slider\" : Unrecognised slider keyword 'stpe'", {{2, 15}, {2, 19}}},
      // No quoted word: the keyword, after the "<" of its command.
      {4, "Command \"zz\" : Unknown keyword", {{3, 12}, {3, 14}}},
  };
  for (const auto& c : cases) {
    LintMessage message;
    message.line = c.line;
    message.message = c.message;
    EXPECT_EQ(RangeOf(text, lines, message), c.range) << c.message;
  }
}

TEST(LspEdit, ReplacesRangesAndWholeTexts) {
  std::string text = "<stm>\n<text x>\n</stm>\n";
  ApplyEdit(text, Range{{1, 6}, {1, 7}}, "\"two words\"");
  EXPECT_EQ(text, "<stm>\n<text \"two words\">\n</stm>\n");
  // The start lies after the end. Put in order, the range runs from the start of the text to just
  // before its last newline, which is all that is left.
  ApplyEdit(text, Range{{2, 6}, {0, 0}}, "");  // reversed: taken in order
  EXPECT_EQ(text, "\n");
  ApplyEdit(text, std::nullopt, "all new");
  EXPECT_EQ(text, "all new");
}

TEST(LspTransport, ReadsFramedBodiesAndSkipsBrokenHeaders) {
  // The second header block has an unknown field and a length in lower case, and both are
  // accepted. The third has no usable length, so no body is taken for it and reading goes on with
  // the next header.
  TextSource source(
      "Content-Length: 2\r\n\r\n{}"
      "X-Other: 1\r\ncontent-length: 3\r\n\r\n[1]"
      "Content-Length: nonsense\r\n\r\n"
      "Content-Length: 4\r\n\r\nnull");
  std::ostringstream out;
  Transport transport(source, out);
  EXPECT_EQ(transport.Read(), "{}");
  EXPECT_EQ(transport.Read(), "[1]");
  EXPECT_EQ(transport.Read(), "null");
  // Nothing is left to read, and the next Read says so with no value instead of an empty body.
  EXPECT_FALSE(transport.Pending());
  EXPECT_EQ(transport.Read(), std::nullopt);
  transport.Write("{\"a\":1}");
  EXPECT_EQ(out.str(), "Content-Length: 7\r\n\r\n{\"a\":1}");
}

TEST(LspTransport, DropsAnOversizedBody) {
  // One byte over the limit. The body must still be read past, or its bytes would be taken for the
  // next header and the "{}" after it would be lost.
  const std::size_t size = Transport::kMaxBody + 1;
  TextSource source("Content-Length: " + std::to_string(size) + "\r\n\r\n" +
                    std::string(size, 'x') + "Content-Length: 2\r\n\r\n{}");
  std::ostringstream out;
  Transport transport(source, out);
  EXPECT_EQ(transport.Read(), "{}");
}

TEST(LspScan, SplitsCommandsAsTheReaderDoes) {
  const std::string text = "run <text \"two words\" ab\"cd ef\"> more <key q <br>";
  const auto commands = ScanCommands(text);
  ASSERT_EQ(commands.size(), 3u);
  // The keyword counts as a word, so words[1] is the first argument. A quoted part that touches a
  // plain one joins it: ab"cd ef" is the single word "abcd ef".
  ASSERT_EQ(commands[0].words.size(), 3u);
  EXPECT_EQ(commands[0].words[1].text, "two words");
  EXPECT_EQ(commands[0].words[2].text, "abcd ef");
  EXPECT_TRUE(commands[0].closed);
  EXPECT_FALSE(commands[1].closed);  // cut short by the next '<'
  EXPECT_EQ(commands[1].words.size(), 2u);
  // The first "<" is at offset 4, so 5 is inside its command, while 2 is in the plain text before
  // it.
  EXPECT_EQ(CommandAt(commands, 5), &commands[0]);
  EXPECT_EQ(CommandAt(commands, 2), nullptr);
  EXPECT_EQ(PackageTokenAt("x &MENUS_A& y", 5).key, "MENUS_A");
  // Ampersands with spaces between them make no token, and the key is empty.
  EXPECT_EQ(PackageTokenAt("x & a & y", 4).key, "");
}

TEST(LspLintLine, ReadsPlaceSeveritySuggestionAndInclude) {
  const LintMessage error = ParseLintLine(
      "menus/piece.rmf:3: Command \"text\" : Unrecognised text keyword 'wdth': did you mean "
      "`width`? (included from menus/main.rmf:5)");
  EXPECT_EQ(error.path, "menus/piece.rmf");
  EXPECT_EQ(error.line, 3);
  EXPECT_FALSE(error.warning);
  EXPECT_EQ(error.suggestion, "width");
  EXPECT_EQ(error.includedFrom, "menus/main.rmf:5");
  const LintMessage warning = ParseLintLine(
      "menus/a.rmf:2: warning: Command \"width\" : '12px' is not a number: numbers "
      "take no units: write 12");
  EXPECT_TRUE(warning.warning);
  // The suggestion is taken from "write 12" here and from the backquotes in the error above.
  EXPECT_EQ(warning.suggestion, "12");
  const LintMessage whole = ParseLintLine("menus/a.rmf: File is not in the correct format");
  // 0 stands for a message about the whole file, as real lines start at 1.
  EXPECT_EQ(whole.line, 0);
  EXPECT_EQ(whole.message, "File is not in the correct format");
}

TEST(LspUri, MapsFilesOfTheDataFolder) {
  EXPECT_EQ(PathOfUri("file:///mod/menus/a%20b.rmf"), std::filesystem::path("/mod/menus/a b.rmf"));
  EXPECT_EQ(UriOfPath("/mod/menus/a b.rmf"), "file:///mod/menus/a%20b.rmf");
  // A URI that is not a file's gives an empty path, and below a file outside the data folder gives
  // an empty data path.
  EXPECT_EQ(PathOfUri("untitled:1"), std::filesystem::path());
  EXPECT_EQ(DataPathOf("/mod", "/mod/menus/a.rmf"), "menus/a.rmf");
  EXPECT_EQ(DataPathOf("/mod", "/other/menus/a.rmf"), "");
}

}  // namespace
}  // namespace host::lsp
