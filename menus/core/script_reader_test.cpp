/*
 * Drives a ScriptReader through script text and files and compares what it yields: words,
 * brackets, line numbers, places and the exact console output. The fixture writes the package
 * strings before each test and checks afterwards that no engine heap block is left; tests add
 * their own files, open a reader and pull words from it with ReadArgs. Each read moves one cursor
 * forward, so the order of the reads is part of what is tested, and an include or package text is
 * spliced in at that cursor to be read next. Console output gathers in the shared test engine, so
 * loops over several cases clear it before each one. Table cases go through RunReads, while
 * ReadAll and ReadWithIncludes follow includes to the end of the text.
 */
#include "menus/core/script_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <tuple>

#include "menus/core/engine.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

// One ReadArgs call and its outcome: the number of words asked for, the value returned (true when
// a bracket was met) and the whole argument list afterwards. The list can be shorter than the
// count, as after a bad package key, or end in "error" after a bracket.
struct Read {
  int count;
  bool control;
  std::vector<std::string> args;
};

struct TokenCase {
  const char* name;
  std::string text;
  std::vector<Read> reads;
  std::string developer;  // every line printed
  bool wordPerCharacter = false;
};

// The search resumes one character after each hit, not after the whole match, so overlapping
// matches count too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

std::string ErrorLine(int line, const std::string& message) {
  return "^1" + std::to_string(line) + " : Command \"\" : " + message + "\n";
}

// The base for every test here. An entry of menus.str is reached by the file's name and its key,
// so START_GAME is written &MENUS_START_GAME& in a script.
class ScriptReaderTest : public EngineFixture {
 protected:
  ScriptReaderTest() {
    // NESTED holds another entry's token and SELF holds its own, to test splices within splices.
    // The doubled backslash in LINES puts a backslash and an n in the file, which come back as a
    // real line feed when the text is spliced.
    Write("strings/menus.str",
          "START_GAME Start a new game\n"
          "QUOTED say \"two words\" <b>\n"
          "NESTED &MENUS_START_GAME& now\n"
          "SELF again &MENUS_SELF&\n"
          "LINES one\\ntwo\n");
  }
  // Readers are locals of the test body, so they are destroyed before this runs and each must have
  // given its block back by then.
  void TearDown() override { EXPECT_EQ(Engine().heap.Outstanding(), 0u); }

  // All reads of a case share one reader, so each starts where the last one stopped. A mismatch
  // does not end the loop, and the read number in the message tells which step went wrong first.
  void RunReads(ScriptReader& reader, const TokenCase& c) {
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
      const Read& r = c.reads[i];
      EXPECT_EQ(reader.ReadArgs(r.count), r.control) << c.name << " read " << i;
      std::vector<std::string> args;
      // Collects the full list rather than the expected number of words, so surplus or missing
      // arguments fail as well.
      for (int a = 0; a < reader.ArgCount(); ++a) {
        args.push_back(reader.Arg(a));
      }
      EXPECT_EQ(args, r.args) << c.name << " read " << i;
    }
  }
};

TEST_F(ScriptReaderTest, Tokenizer) {
  // In "<text a>" the read of 3 takes "a", meets ">" and stores it with "error" after it; the
  // message names 'text', the word of the read before. A bracket that comes first in a read gives
  // the same "error" filler but prints nothing. An opening quote continues the word and a closing
  // one ends it, so ab"cd ef"gh gives "abcd ef" and then "gh". A missing package key drops the
  // rest of its command: "<a &MENUS_NOPE& b> c" goes from "a" straight to "c".
  const TokenCase cases[] = {
      {"keyword and parameter",
       "<font small>",
       {{1, true, {"<"}}, {1, false, {"font"}}, {1, false, {"small"}}, {1, true, {">"}}},
       ""},
      {"bracket first in a read fills quietly",
       "<text>",
       {{1, true, {"<"}}, {1, false, {"text"}}, {2, true, {">", "error"}}},
       ""},
      {"bracket later in a read",
       "<text a>",
       {{1, true, {"<"}}, {1, false, {"text"}}, {3, true, {"a", ">", "error"}}},
       ErrorLine(1, "Unexpected control char (not enough params)") + "    'text' takes 3 values\n"},
      {"quotes keep spaces",
       "<set a \"b c\" d>",
       {{1, true, {"<"}}, {1, false, {"set"}}, {2, false, {"a", "b c"}}},
       ""},
      {"quote opens inside a word",
       "ab\"cd ef\"gh",
       {{1, false, {"abcd ef"}}, {1, false, {"gh"}}},
       ""},
      {"empty quotes", "\"\" x", {{2, false, {"", "x"}}}, ""},
      {"brackets end quoted text",
       "\"x>y\"",
       {{1, false, {"x"}}, {1, true, {">"}}, {1, false, {"y"}}},
       // Both quotes are left open: one by the bracket, one by the end.
       ErrorLine(1, "Unclosed quote (opened on line 1)") +
           ErrorLine(1, "Unclosed quote (opened on line 1)")},
      {"bracket opening a quote is a bracket",
       "\" <",
       {{1, true, {"<"}}},
       ErrorLine(1, "Unclosed quote (opened on line 1)")},
      {"quote left open over lines",
       "a \"b\nc\nd",
       {{2, false, {"a", "b\nc\nd"}}},
       ErrorLine(3, "Unclosed quote (opened on line 1)")},
      {"white space of every kind", " \t\r\na\tb\r\nc ", {{3, false, {"a", "b", "c"}}}, ""},
      {"past the end reads empty", "a", {{3, false, {"a", "", ""}}}, ""},
      {"count zero keeps the list", "a b", {{1, false, {"a"}}, {0, false, {"a"}}}, ""},
      {"package text is read as script",
       "&MENUS_START_GAME& rest",
       {{5, false, {"Start", "a", "new", "game", "rest"}}},
       ""},
      {"package text joins the word", "x&MENUS_START_GAME&", {{2, false, {"xStart", "a"}}}, ""},
      {"package text with quotes and brackets",
       "&MENUS_QUOTED&",
       {{2, false, {"say", "two words"}}, {1, true, {"<"}}, {1, false, {"b"}}},
       ""},
      {"package text with a package token",
       "&MENUS_NESTED&",
       {{5, false, {"Start", "a", "new", "game", "now"}}},
       ""},
      {"package key is matched by the engine", "&menus_start_game&", {{1, false, {"Start"}}}, ""},
      {"space in a package key",
       "&MENUS START",
       {{2, false, {}}, {1, false, {"START"}}},
       ErrorLine(1, "Unexpected control char (invalid character in package token)")},
      {"quote in a package key",
       "a &MENUS\"X& x",
       {{3, false, {"a"}}},
       ErrorLine(1, "Unexpected control char (invalid character in package token)")},
      {"missing package key skips the command",
       "<a &MENUS_NOPE& b> c",
       {{1, true, {"<"}}, {1, false, {"a"}}, {1, false, {"c"}}},
       ErrorLine(1, "MENUS_NOPE")},
      {"package key is printed as it is",
       "&MENUS_%s%n& x",
       {{1, false, {""}}},
       ErrorLine(1, "MENUS_%s%n")},
      {"package token at the end", "&MENUS_START_GAME", {{1, false, {"Start"}}}, ""},
      {"word per character splits wide characters",
       "\xE4\xB8\xAD\xE6\x96\x87 ab",
       {{1, false, {"\xE4\xB8\xAD"}}, {1, false, {"\xE6\x96\x87"}}, {1, false, {"ab"}}},
       "",
       true},
      {"a binding mark stays with its character",
       "\xC3\xA9\xCC\x81x",
       {{1, false, {"\xC3\xA9\xCC\x81"}}, {1, false, {"x"}}},
       "",
       true},
      {"quoted wide characters stay one word",
       "\"\xE4\xB8\xAD\xE6\x96\x87\"",
       {{1, false, {"\xE4\xB8\xAD\xE6\x96\x87"}}},
       "",
       true},
      {"without the mode wide characters join",
       "\xE4\xB8\xAD\xE6\x96\x87",
       {{1, false, {"\xE4\xB8\xAD\xE6\x96\x87"}}},
       ""},
      {"zero bytes separate", std::string("a\0b", 3), {{2, false, {"a", "b"}}}, ""},
  };
  for (const TokenCase& c : cases) {
    Engine().console.Clear();
    ScriptReader reader;
    reader.OpenScriptText(c.text, c.wordPerCharacter);
    RunReads(reader, c);
    EXPECT_EQ(Developer(), c.developer) << c.name;
  }
}

// What a read of a whole text gave: each word or bracket with the line and
// place it was read at.
struct Seen {
  std::string word;
  bool bracket;
  int line;
  std::string place;
  // Compares all four fields, so two ways of reading must agree on line and place as well as on
  // the words.
  bool operator==(const Seen&) const = default;
};

// Lets the test library print readable entries when two lists differ.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << (s.bracket ? "bracket " : "word ") << s.word << " @" << s.line << " " << s.place;
}

// Reads to the end, following "<i NAME>" includes, in one-word reads only or
// with runs of plain words between them.
std::vector<Seen> ReadAll(ScriptReader& reader, bool plainRuns) {
  std::vector<Seen> seen;
  // Records one item and then checks whether it closed an include. With "<", "i", "head", ">" as
  // the last four items, n - 4 is the bracket, n - 3 the keyword and n - 2 the name. Waiting for
  // ">" puts the cursor behind the command, so the included text is read next.
  const auto note = [&](const std::string& word, bool bracket) {
    seen.push_back({word, bracket, reader.Line(), reader.Place()});
    const std::size_t n = seen.size();
    if (word == ">" && n >= 4 && seen[n - 4].word == "<" && seen[n - 3].word == "i") {
      reader.IncludeFile(seen[n - 2].word, true);
    }
  };
  while (reader.HasMore()) {
    if (plainRuns) {
      // The callback receives each word of the run. A true result means that the run ended at a
      // bracket, which is then in Arg(0); otherwise the next item is left for the ReadArgs call
      // below.
      const bool ended = reader.ReadPlainWords([&](std::string_view word) {
        // The engine's text calls take the word as it stands.
        EXPECT_EQ(word.data()[word.size()], '\0') << word;
        seen.push_back({std::string(word), false, reader.Line(), reader.Place()});
        return true;
      });
      if (ended) {
        note(reader.Arg(0), true);
        continue;
      }
      if (!reader.HasMore()) {
        break;
      }
    }
    const bool bracket = reader.ReadArgs(1);
    // The terminator reads as an empty word. Leaving empty words out means that a text of nothing
    // but blanks gives an empty list.
    if (bracket || !reader.Arg(0).empty()) {
      note(reader.Arg(0), bracket);
    }
  }
  return seen;
}

// A decoder of another engine: 0xE4 takes the next byte with it, whatever it
// is (the terminator too), and 0x01 does not move the cursor.
int GreedyDecoder(const char** cursor, unsigned char* /*binds*/) {
  // Both odd steps test the reader's own bounds. For "b\xE4" at the end of a text, the step of 2
  // lands one past the terminator, so looking for a zero byte alone would miss the end; with 0x01
  // the cursor stays put, so waiting for it to move would never finish.
  const auto byte = static_cast<unsigned char>(**cursor);
  if (byte == 0x01) {
    return 'x';
  }
  if (byte == 0xE4) {
    *cursor += 2;
    return 0x4E2D;
  }
  ++*cursor;
  return byte;
}

TEST_F(ScriptReaderTest, RunsOfPlainWordsReadAsOneWordReadsDo) {
  // The page includes head twice in the middle of a line, head includes deeper, and deeper ends in
  // a package text that holds another token. Runs of plain words are thus broken by splices at
  // several depths.
  Write("menus/page.rmf",
        "<stm>\nA b\n<i head>c<i head> &MENUS_START_GAME& x&MENUS_LINES&y\n\"q r\"s t\n</stm>");
  Write("menus/head.rmf", "E\n\nF<i deeper>\nG &MENUS_QUOTED& H");
  Write("menus/deeper.rmf", "\nH\xE4\xB8\xAD\xE6\x96\x87 i\"j\" k&MENUS_NESTED&");
  // Words after an include on its line, and a line break after a blank.
  Write("menus/lines.rmf", "<stm>\nA <i tail> B C\nD \n E \t\r\n\nF G\n</stm>");
  Write("menus/tail.rmf", "x y \n z w ");
  struct Case {
    const char* name;
    std::string text;  // empty: the file `file`
    bool wordPerCharacter = false;
    bool readsNothing = false;
    const char* file = "page";
  };
  // The text with zero bytes gives its length of 7, since a plain literal would end at the first
  // zero. The long words are 5,001 characters at most and both exceed the 4,095 bytes that a token
  // keeps, so the cut must fall at the same place in both ways of reading.
  const Case cases[] = {
      {"words and lines", " a bb\tccc\r\n dd \n\n e"},
      {"words against brackets", "a<b c>d >e< f"},
      {"an unclosed command", "<a b <c d> e"},
      {"quotes inside and between words", "ab\"cd ef\"gh \"\" x \"y\nz\" w\"v"},
      {"package tokens",
       "&MENUS_START_GAME& rest x&MENUS_START_GAME&y &MENUS_NOPE& z <a &MENUS_NOPE& b> c"},
      {"package text with quotes and brackets", "a &MENUS_QUOTED& b"},
      {"a bad package key", "a &MENUS START b"},
      {"a token at the end", "a &MENUS_START_GAME"},
      {"zero bytes", std::string("a\0b \0 c", 7)},
      {"a word longer than a token", "x " + std::string(5000, 'a') + " y" + std::string(4096, 'b')},
      {"wide characters joined", "\xE4\xB8\xAD\xE6\x96\x87 a\xE4\xB8\xAD b"},
      {"wide characters apart", "\xE4\xB8\xAD\xE6\x96\x87 a\xE4\xB8\xAD b \xC3\xA9\xCC\x81x", true},
      {"nothing but blanks", " \n\t ", false, true},
      {"a file with includes", ""},
      {"a file with words after an include", "", false, false, "lines"},
      {"a character that takes the terminator", "a b\xE4"},
      {"a character alone that takes the terminator", "a \xE4"},
      {"a character that does not move", "a\x01b \x01 c"},
  };
  const auto standIn = engine::Imports().Get(engine::kReadCharacter);
  // The unary plus turns the function name into a pointer, so it can stand in one list with the
  // decoder taken from the import table.
  for (const auto decoder : {standIn, +GreedyDecoder}) {
    engine::Imports().Set(engine::kReadCharacter, decoder);
    SCOPED_TRACE(decoder == standIn ? "the stand-in engine's decoder" : "a greedy decoder");
    for (const Case& c : cases) {
      std::vector<Seen> results[2];
      std::string developer[2];
      int lines[2] = {};
      // Pass 0 reads word by word and is the reference; pass 1 takes runs of plain words. Each
      // pass has a fresh reader and a cleared console, so nothing carries over from one to the
      // other.
      for (int plain = 0; plain < 2; ++plain) {
        Engine().console.Clear();
        ScriptReader reader;
        if (c.text.empty()) {
          reader.OpenScriptFile(c.file, true, c.wordPerCharacter);
        } else {
          reader.OpenScriptText(c.text, c.wordPerCharacter);
        }
        results[plain] = ReadAll(reader, plain == 1);
        developer[plain] = Developer();
        lines[plain] = reader.Line();
      }
      // Guards the comparison below, which would also pass if both ways read nothing at all.
      EXPECT_EQ(results[0].empty(), c.readsNothing) << c.name;
      EXPECT_EQ(results[1], results[0]) << c.name;
      EXPECT_EQ(developer[1], developer[0]) << c.name;
      EXPECT_EQ(lines[1], lines[0]) << c.name;
    }
  }
  // The import table outlives this test, so the decoder is put back. Failed EXPECT checks do not
  // return, so this line is still reached after them.
  engine::Imports().Set(engine::kReadCharacter, standIn);
}

TEST_F(ScriptReaderTest, ExpectEndAcceptsTheBracketAndSkipsSpuriousWords) {
  ScriptReader reader;
  reader.OpenScriptText("<set a \"b c\" d e> <next>", false);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  reader.SetCommand(reader.Arg(0));
  reader.ReadArgs(2);
  // The cursor stands before "d e>". The words are reported under the command set above, the
  // result is false, and they are skipped together with the bracket, so the next read finds the
  // "<" of "<next>".
  EXPECT_FALSE(reader.ExpectEnd());
  EXPECT_EQ(Developer(), "^11 : Command \"set\" : Spurious parameters\n");
  EXPECT_TRUE(reader.ReadArgs(1));
  EXPECT_TRUE(reader.ReadArgs(1) == false && reader.Arg(0) == "next");
  EXPECT_TRUE(reader.ExpectEnd());
  // The terminator is the last thing read, as an empty word.
  EXPECT_TRUE(reader.HasMore());
  EXPECT_FALSE(reader.ReadArgs(1));
  EXPECT_EQ(reader.Arg(0), "");
  EXPECT_FALSE(reader.HasMore());
}

TEST_F(ScriptReaderTest, LinesCountLineFeedsEverywhere) {
  ScriptReader reader;
  reader.OpenScriptText("a\nb\n\"c\nd\"\n&MENUS_LINES& e\n<x y z>", false);
  EXPECT_EQ(reader.Line(), 1);
  reader.ReadArgs(3);
  EXPECT_EQ(reader.Arg(2), "c\nd");
  // Three line feeds lie behind the cursor: after a, after b and inside the quotes. The closing
  // quote ends the last word, so the line feed after it is not yet counted.
  EXPECT_EQ(reader.Line(), 4);
  reader.ReadArgs(3);  // one, two (after a spliced line feed), e
  EXPECT_EQ(reader.Arg(2), "e");
  EXPECT_EQ(reader.Line(), 7);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  reader.ReadArgs(3);
  EXPECT_EQ(Developer(), ErrorLine(7, "Unexpected control char (not enough params)") +
                             "    'x' takes 3 values\n");
}

TEST_F(ScriptReaderTest, LongTokensAndKeysAreCut) {
  ScriptReader reader;
  reader.OpenScriptText(std::string(5000, 'a') + " b", false);
  reader.ReadArgs(2);
  // The 905 characters over the limit are dropped and do not form a second word, so the next
  // argument is "b".
  EXPECT_EQ(reader.Arg(0), std::string(4095, 'a'));
  EXPECT_EQ(reader.Arg(1), "b");

  Engine().console.Clear();
  reader.OpenScriptText("&MENUS_" + std::string(5000, 'K') + "& b", false);
  reader.ReadArgs(1);
  EXPECT_EQ(reader.Arg(0), "");  // the skip took "b"
  // The key is cut to 4095 bytes and the message to 255.
  EXPECT_EQ(Developer(), ErrorLine(1, "MENUS_" + std::string(255 - 6, 'K')));
}

TEST_F(ScriptReaderTest, ReportErrorFormatsIntoAFixedMessage) {
  ScriptReader reader;
  reader.OpenScriptText("<a b> c", false);
  reader.SetCommand("tint");
  reader.ReportError(false, "Unknown %s %d", "colour", 7);
  // The limit of 255 covers the formatted message alone; the prefix with line and command, and the
  // line feed, come on top of it.
  reader.ReportError(false, "%s", std::string(400, 'x').c_str());
  EXPECT_EQ(Developer(), "^11 : Command \"tint\" : Unknown colour 7\n^11 : Command \"tint\" : " +
                             std::string(255, 'x') + "\n");
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  // With true the rest of the current command is skipped. The cursor is after "<a", so "b>" is
  // passed over and the next word is "c"; the two calls above pass false and leave the cursor
  // alone.
  reader.ReportError(true, "skip");
  reader.ReadArgs(1);
  EXPECT_EQ(reader.Arg(0), "c");
}

TEST_F(ScriptReaderTest, InsertAtCursorSplicesAtTheCursor) {
  ScriptReader reader;
  reader.OpenScriptText("one three", false);
  reader.ReadArgs(1);
  const int size = reader.Size();
  // Reading "one" also took the space after it, so the cursor stands right before "three".
  const int cursor = reader.CursorOffset();
  EXPECT_TRUE(reader.InsertAtCursor("two "));
  EXPECT_EQ(reader.Size(), size + 4);
  // The cursor does not move past the inserted text, which is why that text is the next thing
  // read.
  EXPECT_EQ(reader.CursorOffset(), cursor);
  EXPECT_EQ(reader.Text(), "one two three");
  reader.ReadArgs(2);
  EXPECT_EQ(reader.Arg(0), "two");
  EXPECT_EQ(reader.Arg(1), "three");

  ScriptReader empty;
  // A reader that has opened nothing refuses the text rather than starting a new script with it.
  EXPECT_FALSE(empty.InsertAtCursor("x"));
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(ScriptReaderTest, MenuFileFraming) {
  Write("menus/main.rmf", "header text <x>\n<stm>\n<text hi>\n</stm> trailing <y>");
  ScriptReader reader;
  // The first flag chooses between menus/main.rmf and huds/main.hud, and with it the pair of
  // framing tags that is looked for.
  reader.OpenScriptFile("main", true, false);
  ASSERT_FALSE(reader.IsEmpty());
  // The block keeps its opening tag but stops before the closing one; the header and trailing text
  // are dropped, brackets included.
  EXPECT_EQ(reader.Text(), "<stm>\n<text hi>\n");
  // Size counts the terminator, which Text leaves out.
  EXPECT_EQ(reader.Size(), static_cast<int>(reader.Text().size()) + 1);
  EXPECT_TRUE(reader.ReadArgs(1));
  EXPECT_EQ(reader.Arg(0), "<");
  EXPECT_FALSE(reader.ReadArgs(1));
  EXPECT_EQ(reader.Arg(0), "stm");
  // The engine's file buffer is already returned while the reader is still in use, so the reader
  // works on its own copy.
  EXPECT_EQ(Engine().fileBuffers.Outstanding(), 0u);
  EXPECT_EQ(Developer(), "");
}

TEST_F(ScriptReaderTest, HudFileFraming) {
  Write("huds/main.hud", "<stm></stm><hud>\n<bar></hud>");
  ScriptReader reader;
  reader.OpenScriptFile("main", false, false);
  // In a HUD file the "<stm></stm>" pair is not framing and is passed over like other leading
  // text.
  EXPECT_EQ(reader.Text(), "<hud>\n<bar>");
}

// Every word knows the file and line it stands on, through nested includes;
// package text stands where its token does, whatever line breaks it holds.
TEST_F(ScriptReaderTest, PlacesFollowIncludesAndPackages) {
  Write("menus/page.rmf", "note\n<stm>\nA\n<i head>\nB &MENUS_LINES& C\nD\n</stm>");
  Write("menus/head.rmf", "E\n\nF\n<i deeper>\nG");
  Write("menus/deeper.rmf", "\nH");
  const std::pair<const char*, const char*> words[] = {
      {"A", "menus/page.rmf:3"},
      {"E", "menus/head.rmf:1, included from menus/page.rmf:4"},
      {"F", "menus/head.rmf:3, included from menus/page.rmf:4"},
      {"H", "menus/deeper.rmf:2, included from menus/head.rmf:4, included from menus/page.rmf:4"},
      {"G", "menus/head.rmf:5, included from menus/page.rmf:4"},
      {"B", "menus/page.rmf:5"},
      {"one", "menus/page.rmf:5"},
      {"two", "menus/page.rmf:5"},
      {"C", "menus/page.rmf:5"},
      {"D", "menus/page.rmf:6"},
  };
  ScriptReader reader;
  reader.OpenScriptFile("page", true, false);
  std::size_t next = 0;
  while (reader.HasMore() && next < std::size(words)) {
    if (reader.ReadArgs(1)) {
      if (reader.Arg(0) != "<") {
        continue;
      }
      reader.ReadArgs(1);
      if (reader.Arg(0) == "i") {
        reader.ReadArgs(1);
        // Copied, because the next read replaces the argument list with the closing bracket.
        const std::string name = reader.Arg(0);
        reader.ReadArgs(1);  // ">"
        reader.IncludeFile(name, true);
      }
      continue;
    }
    if (reader.Arg(0).empty()) {
      continue;
    }
    // Stops at the first wrong word, since every later one would be compared with the wrong entry.
    ASSERT_EQ(reader.Arg(0), words[next].first);
    EXPECT_EQ(reader.Place(), words[next].second) << words[next].first;
    ++next;
  }
  // Catches a text that ends before all the expected words were seen.
  EXPECT_EQ(next, std::size(words));
}

TEST_F(ScriptReaderTest, BadlyFramedFilesLeaveTheReaderEmpty) {
  // Each says which tag is wrong and where the block began, on a line of its
  // own after the message players know, and then the file and line.
  const char* kNoStart = "no \"<stm\" starts a block";
  const std::tuple<const char*, const char*, std::string, int> files[] = {
      {"noend", "<stm> text",
       "the block that \"<stm\" begins on line 1 of the file never ends (no \"</stm>\")", 1},
      {"noendlater", "notes\nmore\n<stm> text",
       "the block that \"<stm\" begins on line 3 of the file never ends (no \"</stm>\")", 3},
      {"nostart", "text </stm>", kNoStart, 1},
      {"reversed", "</stm> text <stm>", "\"</stm>\" comes before \"<stm\"", 1},
      {"hudtags", "<hud> text </hud>", kNoStart, 1},
      {"casediffers", "note\n<STM> text </STM>",
       "no \"<stm\" starts a block; the framing tags are lower-case: \"<stm\" and \"</stm>\"", 1},
  };
  for (const auto& [name, text, message, line] : files) {
    Write(std::string("menus/") + name + ".rmf", text);
    Engine().console.Clear();
    ScriptReader reader;
    reader.OpenScriptFile(name, true, false);
    EXPECT_TRUE(reader.IsEmpty()) << name;
    EXPECT_FALSE(reader.ReadArgs(1)) << name;
    EXPECT_EQ(Developer(), ErrorLine(1, "File is not in the correct format") + "    " + message +
                               "\n    at menus/" + name + ".rmf:" + std::to_string(line) + "\n")
        << name;
    EXPECT_EQ(Engine().fileBuffers.Outstanding(), 0u) << name;
  }
}

// Opening a file that does not exist prints nothing, unlike including one, which reports the path
// it tried.
TEST_F(ScriptReaderTest, MissingFileIsQuietlyEmpty) {
  ScriptReader reader;
  reader.OpenScriptFile("nothere", true, false);
  EXPECT_TRUE(reader.IsEmpty());
  EXPECT_FALSE(reader.HasMore());
  EXPECT_EQ(Developer(), "");
}

TEST_F(ScriptReaderTest, UnsafeNamesAreRefusedAndNothingIsLoaded) {
  // This file exists just outside the menus folder, so "../secret" would find it if the name were
  // used as it is.
  Write("secret.rmf", "<stm>secret</stm>");
  Write("menus/good.rmf", "<stm>good</stm>");
  for (const char* name : {"../secret", "a;b", "a\"b", "/etc/x", "\\x", "c:x"}) {
    Engine().console.Clear();
    ScriptReader reader;
    reader.OpenScriptFile(name, true, false);
    EXPECT_TRUE(reader.IsEmpty()) << name;
    EXPECT_EQ(Developer(), ErrorLine(1, std::string("Refused file name ") + name)) << name;

    // Gives the same reader some text again, so that the refused include has something it must
    // leave unchanged.
    reader.OpenScriptText("x", false);
    Engine().console.Clear();
    reader.IncludeFile(name, true);
    EXPECT_EQ(reader.Text(), "x") << name;
    EXPECT_EQ(Developer(), ErrorLine(1, std::string("Refused file name ") + name)) << name;
  }
}

TEST_F(ScriptReaderTest, IncludeSplicesTheWholeFileUnframed) {
  Write("menus/part.rmf", "<stm>\n<text inner>\n</stm>\n");
  ScriptReader reader;
  // Four reads take "before", "<", "include" and "part"; ExpectEnd then takes ">", so the splice
  // lands before " after".
  reader.OpenScriptText("before\n<include part> after", false);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  const std::string name = reader.Arg(0);
  EXPECT_EQ(name, "part");
  EXPECT_TRUE(reader.ExpectEnd());
  reader.IncludeFile(name, true);
  EXPECT_EQ(Engine().fileBuffers.Outstanding(), 0u);
  std::vector<std::string> words;
  // No empty word has to be filtered out here: "after" runs up to the terminator and takes it
  // along, so HasMore turns false with that word.
  while (reader.HasMore()) {
    reader.ReadArgs(1);
    words.push_back(reader.Arg(0));
  }
  EXPECT_EQ(words, (std::vector<std::string>{"<", "stm", ">", "<", "text", "inner", ">", "<",
                                             "/stm", ">", "after"}));
  // Line feeds of the included text count: 2 of the script, 3 included.
  EXPECT_EQ(reader.Line(), 5);
  EXPECT_EQ(Developer(), "");
}

TEST_F(ScriptReaderTest, MissingIncludeChangesNothing) {
  ScriptReader reader;
  reader.OpenScriptText("a b", false);
  reader.ReadArgs(1);
  // The false flag looks in the huds folder, as the path in the message shows.
  reader.IncludeFile("nothere", false);
  EXPECT_EQ(reader.Text(), "a b");
  // The path tried follows on a line of its own.
  EXPECT_EQ(Developer(),
            ErrorLine(1, "Unable to include nothere") + "    no file huds/nothere.hud\n");
}

// The loop every loader runs, with an include keyword.
void ReadWithIncludes(ScriptReader& reader) {
  while (reader.HasMore()) {
    // The second check covers a bracket at the very end, where no command word follows.
    if (!reader.ReadArgs(1) || !reader.HasMore()) {
      continue;
    }
    reader.ReadArgs(1);
    reader.SetCommand(reader.Arg(0));
    if (reader.Command() == "include") {
      reader.ReadArgs(1);
      const std::string name = reader.Arg(0);
      // A name followed by further words makes ExpectEnd fail, and then nothing is included. On
      // success the closing bracket is behind the cursor, so the spliced text follows the command.
      if (reader.ExpectEnd()) {
        reader.IncludeFile(name, true);
      }
    } else {
      reader.SkipToControl();
    }
  }
}

TEST_F(ScriptReaderTest, SelfIncludingFileEnds) {
  Write("menus/self.rmf", "<stm>\n<include self>\n</stm>");
  ScriptReader reader;
  reader.OpenScriptFile("self", true, false);
  ReadWithIncludes(reader);
  // Only the first line of the message is looked for, because the depth limit and the byte limit
  // share it.
  EXPECT_NE(Developer().find("Too much included text"), std::string::npos);
  // The limit counts spliced bytes alone. The 64 leave room for the text that was opened, here 21
  // bytes and the terminator.
  EXPECT_LE(reader.Size(), ScriptReader::kMaxSplicedBytes + 64);
}

TEST_F(ScriptReaderTest, PackageTextHoldingItsOwnTokenEnds) {
  ScriptReader reader;
  reader.OpenScriptText("&MENUS_SELF& end", false);
  int words = 0;
  while (reader.HasMore()) {
    reader.ReadArgs(1);
    ++words;
  }
  // Each "again" stands after the last: the splices are side by side, so
  // only their bytes end them, a splice of "again &MENUS_SELF&" a word.
  const long perSplice = static_cast<long>(std::string("again &MENUS_SELF&").size());
  // One splice is 18 bytes and gives one "again", so the number of reads follows from the byte
  // limit; the upper bound allows two reads beyond that.
  EXPECT_GE(words, ScriptReader::kMaxSplicedBytes / perSplice);
  EXPECT_LE(words, ScriptReader::kMaxSplicedBytes / perSplice + 2);
  EXPECT_NE(Developer().find("Too much included text\n    more than 1 MB"), std::string::npos);
}

// A piece that includes itself with more after it nests: that ends at the
// depth limit, long before the bytes.
TEST_F(ScriptReaderTest, IncludesNestedTooDeepEnd) {
  Write("menus/self.rmf", "<stm>\n<include piece>\n</stm>");
  // The word after the include keeps each level unfinished while the next one opens, so the depth
  // grows. In the package test above the token comes last, and the depth does not.
  Write("menus/piece.rmf", "<include piece> after\n");
  ScriptReader reader;
  reader.OpenScriptFile("self", true, false);
  ReadWithIncludes(reader);
  // The full text with the depth is matched, so stopping at the byte limit would fail here. A
  // failure prints only the first 500 characters of the output.
  EXPECT_EQ(Count(Developer(), "Too much included text\n    includes and package texts nested " +
                                   std::to_string(ScriptReader::kMaxSpliceDepth) + " deep\n"),
            1)
      << Developer().substr(0, 500);
}

// Errors stop at their limit with one line that says so, however long each
// one's place: in a piece included into itself deep down, every error names
// each include round it. Reading goes on to the end all the same.
TEST_F(ScriptReaderTest, ErrorsOfABlockStopAtTheirLimitWithOneLine) {
  Write("menus/self.rmf", "<stm>\n<include piece>\n</stm>");
  // Ten commands that are never closed follow the include, so every level adds errors of its own.
  Write("menus/piece.rmf", "<include piece> <a <b <c <d <e <f <g <h <i <j\n");
  ScriptReader reader;
  reader.OpenScriptFile("self", true, false);
  ReadWithIncludes(reader);
  EXPECT_FALSE(reader.HasMore());
  const std::string& shown = Developer();
  // The upper bound leaves 1,024 bytes for what is printed around the limit; the lower one shows
  // that output really built up towards it and did not stop early for another reason.
  EXPECT_LE(shown.size(), ScriptReader::kMaxMessageBytes + 1024);
  EXPECT_GT(shown.size(), ScriptReader::kMaxMessageBytes / 2);
  EXPECT_EQ(Count(shown,
                  "Too many errors: the rest of them are not shown\n"
                  "    more than 256 KB of script errors in one block\n"),
            1);
  // The message of the limit is the last one shown.
  EXPECT_EQ(shown.rfind("Too many errors"), shown.find("Too many errors"));
  // Each error line starts with "^1", so finding none after the limit message means that no error
  // follows it.
  EXPECT_EQ(shown.find("^1", shown.find("Too many errors")), std::string::npos);
}

// A piece that includes itself twice branches at every level: the limit is
// said once, and nothing more is spliced after it.
TEST_F(ScriptReaderTest, APieceIncludingItselfTwiceEndsWithOneMessage) {
  Write("menus/two.rmf", "<stm>\n<include twice>\n</stm>");
  Write("menus/twice.rmf", "<include twice><include twice> text\n");
  ScriptReader reader;
  reader.OpenScriptFile("two", true, false);
  ReadWithIncludes(reader);
  // Without a lasting stop, the second include of each level would open a new branch: 2 pieces at
  // the first level, 4 at the next, then 8, with a message wherever one hit the limit.
  EXPECT_EQ(Count(Developer(), "Too much included text"), 1);
  EXPECT_LE(reader.Size(), ScriptReader::kMaxSplicedBytes + 64);
}

// Package tokens side by side are never too many: 3,000 of them all stay.
TEST_F(ScriptReaderTest, ManyPackageTokensSideBySideAllStay) {
  // Each package text is finished before the next token is reached, so the depth does not add up,
  // and 3,000 texts of 16 bytes come to 48,000 bytes, well under the 1 MB limit.
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    text += "&MENUS_START_GAME& ";
  }
  ScriptReader reader;
  reader.OpenScriptText(text, false);
  int words = 0;
  while (reader.HasMore()) {
    reader.ReadArgs(1);
    // The last token is followed by a space, so the terminator is read on its own as an empty
    // word, which must not be counted.
    words += reader.Arg(0).empty() ? 0 : 1;
  }
  EXPECT_EQ(words, 3000 * 4);  // "Start a new game"
  EXPECT_EQ(Developer(), "");
}

TEST_F(ScriptReaderTest, ManyMissingKeysWhileSkippingKeepTheStackFlat) {
  std::string text = "<a ";
  for (int i = 0; i < 20000; ++i) {
    text += "&MENUS_NOPE& ";
  }
  text += "> z";
  ScriptReader reader;
  reader.OpenScriptText(text, false);
  reader.ReadArgs(1);
  reader.ReadArgs(1);
  // This one read passes all 20,000 missing keys on its way to ">". Starting a new nested skip for
  // each key would use stack for every one of them.
  reader.ReadArgs(1);
  EXPECT_EQ(reader.Arg(0), "z");
  EXPECT_FALSE(reader.HasMore());
}

TEST_F(ScriptReaderTest, BuffersComeFromTheEngineHeap) {
  {
    // The inner block destroys the reader before the final checks, so its release can be seen
    // within the test.
    ScriptReader reader;
    reader.OpenScriptText("abc", false);
    EXPECT_EQ(Engine().heap.Outstanding(), 1u);
    // Three characters and the terminator.
    EXPECT_EQ(Engine().heap.OutstandingBytes(), 4u);
    reader.InsertAtCursor("xy");
    EXPECT_EQ(Engine().heap.Outstanding(), 1u);
    // The block grows with room to spare, so later splices fit in place.
    EXPECT_GE(Engine().heap.OutstandingBytes(), 6u);
    EXPECT_EQ(reader.Size(), 6);
    // Nothing has been read, so the cursor is at 0 and each insertion goes to the front; that puts
    // "z" before the earlier "xy".
    EXPECT_EQ(reader.Text(), "xyabc");
    reader.InsertAtCursor("z");
    EXPECT_EQ(Engine().heap.Outstanding(), 1u);
    EXPECT_EQ(reader.Text(), "zxyabc");
    reader.OpenScriptText("other", false);
    // Opening another text gives up the old block, so the count stays at one.
    EXPECT_EQ(Engine().heap.Outstanding(), 1u);
  }
  EXPECT_EQ(Engine().heap.Outstanding(), 0u);
  EXPECT_EQ(Engine().heap.BadFrees(), 0u);
}

}  // namespace
}  // namespace menus
