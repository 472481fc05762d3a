/*
 * Runs short menu scripts through the whole module on a test engine and looks at what they leave
 * behind: cvars, developer messages, console events, queued lines and the fields of the opened
 * block. A trailing `<set after 1>` shows in several tests that the reader came out of the command
 * before it at the right place. Tests that walk through a list of bodies close the menus before
 * each one, so that no case opens on top of the last.
 */
#include "menus/system/command_table.h"

#include <gtest/gtest.h>

#include "menus/core/script_reader.h"
#include "menus/pages/control.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/stm.h"
#include "menus/system/menu_system.h"
#include "menus/system/module_state.h"
#include "menus/system/test_engine.h"

namespace menus {
namespace {

class CommandTableTest : public ModuleFixture {
 protected:
  std::string ErrorLine(int line, const std::string& command, const std::string& message) {
    return "^1" + std::to_string(line) + " : Command \"" + command + "\" : " + message + "\n";
  }
  bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(CommandTableTest, UnknownKeywordIsReportedAndSkipped) {
  // The nested `<b>` belongs to the unknown command: skipping must not stop at its bracket, or `
  // c>` would be left over.
  Stm* stm = Open("<frobnicate a <b> c> <set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_TRUE(Contains(Developer(), ErrorLine(1, "frobnicate", "Unknown keyword")));
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(CommandTableTest, KeywordsMatchInAnyCase) {
  Write("menus/part.rmf", "<set included yes>");
  // `part` stands for menus/part.rmf. The second command shows that reading goes on behind the
  // included text.
  Open("<INCLUDE part><Set second 2>");
  EXPECT_EQ(Engine().cvars.Text("included"), "yes");
  EXPECT_EQ(Engine().cvars.Text("second"), "2");
}

TEST_F(CommandTableTest, ConditionalIncludes) {
  Write("menus/yes.rmf", "<set picked yes>");
  Write("menus/no.rmf", "<set picked no>");
  struct Case {
    const char* cvarText;
    const char* body;
    const char* picked;  // empty: nothing spliced
  };
  // "00" counts as set by its length though its number is 0, while "a" has neither the number nor
  // the length. "abc" passes cninclude because its number is 0.
  const Case cases[] = {
      {"1", "<cinclude t yes>", "yes"},       {"a", "<cinclude t yes>", ""},
      {"00", "<cinclude t yes>", "yes"},      {"", "<cinclude t yes>", ""},
      {"abc", "<cninclude t yes>", "yes"},    {"1", "<cninclude t yes>", ""},
      {"1", "<exinclude t yes no>", "yes"},   {"0", "<exinclude t yes no>", "no"},
      {"YeS", "<einclude t yes yes>", "yes"}, {"nope", "<einclude t yes yes>", ""},
  };
  for (const Case& c : cases) {
    Engine().cvars.Set("t", c.cvarText);
    // Emptied so that the value from the case before cannot pass for this one's.
    Engine().cvars.Set("picked", "");
    exports_->CloseMenus(1);
    Open(c.body);
    EXPECT_EQ(Engine().cvars.Text("picked"), c.picked) << c.body << " with " << c.cvarText;
  }
}

TEST_F(CommandTableTest, CvarIncludesSpliceTheCvarText) {
  // The cvars hold script and not plain text: what is spliced in has to run as a command.
  Engine().cvars.Set("src", "<set picked spliced>");
  Engine().cvars.Set("other", "<set picked other>");
  struct Case {
    const char* test;
    const char* body;
    const char* picked;
  };
  // `t` plays no part in the first case. "Go" against `go` shows that the comparison ignores
  // letter case.
  const Case cases[] = {
      {"0", "<includecvar src>", "spliced"},
      {"1", "<cincludecvar t src>", "spliced"},
      {"0", "<cincludecvar t src>", ""},
      {"abc", "<cnincludecvar t src>", "spliced"},
      {"1", "<exincludecvar t src other>", "spliced"},
      {"0", "<exincludecvar t src other>", "other"},
      {"Go", "<eincludecvar t go src>", "spliced"},
      {"go", "<eincludecvar t stop src>", ""},
  };
  for (const Case& c : cases) {
    Engine().cvars.Set("t", c.test);
    Engine().cvars.Set("picked", "");
    exports_->CloseMenus(1);
    Open(c.body);
    EXPECT_EQ(Engine().cvars.Text("picked"), c.picked) << c.body << " with " << c.test;
  }
}

TEST_F(CommandTableTest, IncludesNestAndMissingOnesAreReported) {
  Write("menus/outer.rmf", "<include inner><set outer 1>");
  Write("menus/inner.rmf", "<set inner 1>");
  // `inner` comes in while `outer` is being read, and the set behind it in `outer` must still run.
  // The missing file comes last and is only reported.
  Open("<include outer><include missing>");
  EXPECT_EQ(Engine().cvars.Text("inner"), "1");
  EXPECT_EQ(Engine().cvars.Text("outer"), "1");
  EXPECT_TRUE(Contains(Developer(), "Unable to include missing"));
}

TEST_F(CommandTableTest, SelfIncludeEnds) {
  // Each inclusion brings in the next one, so only a limit on the included text lets OpenMenu
  // return.
  Write("menus/self.rmf", "<stm><include self></stm>");
  exports_->OpenMenu("self", nullptr, 0);
  EXPECT_TRUE(Contains(Developer(), "Too much included text"));
}

TEST_F(CommandTableTest, SetAliasAndEmptyValues) {
  Engine().cvars.Set("name", "old");
  Open("<set name \"\"><set full \"a b\"><alias greet \"echo hi\">");
  // The space behind the name is all that is left after the prefix: the value given to the command
  // was empty.
  EXPECT_EQ(EventsStarting("cmd set name"), std::vector<std::string>{" "});
  EXPECT_EQ(Engine().cvars.Text("name"), "");
  EXPECT_EQ(Engine().cvars.Text("full"), "a b");
  EXPECT_EQ(EventsStarting("cmd alias "), std::vector<std::string>{"greet echo hi"});
  Engine().console.Clear();
  // Running the alias shows that the console has taken the definition.
  Engine().RunLine("greet");
  EXPECT_EQ(Printed(), "hi\n");
}

// The lines built from script words stay one command: a name or a value that
// would end the line or the command (or open a quote) is refused.
TEST_F(CommandTableTest, SetAndAliasLinesStayOneCommand) {
  struct Case {
    const char* body;
    const char* message;
  };
  // Names are tried with a ';', a space, a line feed and a control byte, values with a ';', a line
  // feed and a carriage return. A space is refused in a name only. Where the expected text has a
  // backslash, the byte must appear escaped in the message.
  const Case cases[] = {
      {"<set \"x;echo A\" 1>", "Refused name x;echo A"},
      {"<set \"x echo\" 1>", "Refused name x echo"},
      {"<set y \"1;echo B\">", "Refused value 1;echo B"},
      {"<set y \"1\necho B\">", "Refused value 1\\necho B\n"},
      {"<set y \"1\rB\">", "Refused value 1\\rB\n"},
      {"<alias a \"x\necho C\">", "Refused value x\\necho C\n"},
      {"<alias \"a;echo C\" x>", "Refused name a;echo C"},
      {"<alias \"a\nb\" x>", "Refused name a\\nb\n"},
      {"<set \"z\x01;echo D\" 1>", "Refused name z\\x01;echo D\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Engine().console.Clear();
    exports_->CloseMenus(1);
    Open(c.body);
    // Runs whatever is waiting, so that a second command hidden in a line would print or leave an
    // event.
    Engine().ExecutePending();
    EXPECT_EQ(Printed(), "");
    EXPECT_TRUE(Contains(Developer(), c.message)) << Developer();
    // The refused text is shown escaped: it starts no console line of its own.
    EXPECT_FALSE(Contains("\n" + Developer(), "\necho")) << Developer();
    EXPECT_TRUE(EventsStarting("cmd echo").empty());
  }
  // What a script may write still works: spaces in a value, several commands
  // in an alias.
  exports_->CloseMenus(1);
  Open("<set full \"a b\"><alias both \"echo one;echo two\">");
  EXPECT_EQ(Engine().cvars.Text("full"), "a b");
  Engine().console.Clear();
  Engine().RunLine("both");
  EXPECT_EQ(Printed(), "one\ntwo\n");
}

// A package text that goes into a command line may not end the line or the
// command; the same text in running text is shown as it is.
TEST_F(CommandTableTest, PackageTextsInCommandsMayNotEndThem) {
  // The file's name becomes a prefix: PKG_CMD of menus.str is written `&MENUS_PKG_CMD&` in a
  // script. The doubled backslash puts a backslash and an n into the file, not a line feed.
  Write("strings/menus.str", "PKG_CMD ;echo X\nPKG_LINE a\\necho Y\nPKG_NAME player\n");
  Stm* stm = Open(
      "&MENUS_PKG_CMD& <key a \"set name &MENUS_PKG_CMD&\"><key b \"set name &MENUS_PKG_LINE&\">"
      "<key c \"set name &MENUS_PKG_NAME&\"><key d \"echo 1;echo 2\"><cbuf \"&MENUS_PKG_CMD&\">"
      "<set y &MENUS_PKG_CMD&><text t key e \"&MENUS_PKG_CMD&\">");
  ASSERT_NE(stm, nullptr);
  Engine().ExecutePending();
  EXPECT_TRUE(Contains(Developer(), "Refused package text in a command: set name ;echo X"))
      << Developer();
  EXPECT_TRUE(Contains(Developer(), "Refused package text in a command: set name a\\necho Y\n"));
  EXPECT_FALSE(Contains("\n" + Developer(), "\necho")) << Developer();
  EXPECT_TRUE(Module().queue.Empty());
  // Only the keys c and d are left. The text in c ends nothing, and the ';' in d was written by
  // the script itself; a and b were refused for their package texts.
  ASSERT_EQ(stm->HotKeys().size(), 2u);
  EXPECT_EQ(stm->HotKeys()[0].command, "set name player");
  EXPECT_EQ(stm->HotKeys()[1].command, "echo 1;echo 2");
  EXPECT_TRUE(EventsStarting("cmd echo").empty());
  // The set was refused before a line was built, so the cvar does not even exist.
  EXPECT_EQ(Engine().cvars.Find("y"), nullptr);
  EXPECT_EQ(DrawFrame().Texts().front(), ";echo X");
}

// Script text repeated in any message is escaped: whatever it holds, each
// message stays one console line.
TEST_F(CommandTableTest, ScriptTextInMessagesStaysOnItsLine) {
  struct Case {
    std::string body;
    const char* shown;
  };
  const Case cases[] = {
      {"<\"bad\necho A\">", "^12 : Command \"bad\\necho A\" : Unknown keyword\n"},
      {"<frame f 10 10 show \"no\recho B\">", "Could not create \"no\\recho B\"\n"},
      {"<include \"x\necho C\">", "Refused file name x\\necho C\n"},
      {"&A\x01\x7f&", ": A\\x01\\x7f\n"},
      {"<text \"a\" wobble\x1b[2J>", "Unrecognised text keyword 'wobble\\x1b[2J'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Engine().console.Clear();
    exports_->CloseMenus(1);
    Open(c.body);
    EXPECT_TRUE(Contains(Developer(), c.shown)) << Developer();
    // The line feed put in front lets the search also find an echo at the very start of the
    // output.
    EXPECT_FALSE(Contains("\n" + Developer(), "\necho")) << Developer();
    // Apart from line feeds, no byte below 0x20 may be left in the output.
    for (const char ch : Developer()) {
      EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << int(ch);
    }
  }
}

// Suggestions stop after a few dozen in one block: a block of nothing but
// mistakes costs no more than its messages.
TEST_F(CommandTableTest, ABlockSuggestsOnlySoOften) {
  std::string body;
  // Six more mistakes than there may be suggestions, each of them close to `text`.
  for (int i = 0; i < ScriptReader::kMaxSuggestions + 6; ++i) {
    body += "<txet>";
  }
  Open(body);
  int suggested = 0;
  // Going on from one past the last find counts each suggestion once.
  for (auto at = Developer().find("did you mean `text`?"); at != std::string::npos;
       at = Developer().find("did you mean `text`?", at + 1)) {
    ++suggested;
  }
  EXPECT_EQ(suggested, ScriptReader::kMaxSuggestions);
}

// A zero byte ends a quoted key command; what follows it is not run.
TEST_F(CommandTableTest, ZeroByteEndsAKeyCommand) {
  // The length is given because a plain literal would end at the zero byte: 23 bytes up to the
  // first closing bracket and 13 for the set make 36.
  Stm* stm = Open(std::string("<key a \"echo A\0echo B\"><set after 1>", 36));
  ASSERT_NE(stm, nullptr);
  ASSERT_EQ(stm->HotKeys().size(), 1u);
  EXPECT_EQ(stm->HotKeys()[0].command, "echo A");
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(CommandTableTest, CbufQueuesWithForce) {
  // The ';' splits the first text into two lines. The second cbuf is added although lines are
  // waiting, where the command of a hot key would be dropped.
  Open("<cbuf \"echo one;echo two\"><cbuf \"echo three\">");
  EXPECT_EQ(Module().queue.Lines(),
            (std::deque<std::string>{"echo one", "echo two", "echo three"}));
}

TEST_F(CommandTableTest, ConfigRunsAtOnceAndNamesAreChecked) {
  // setup.cfg lies in the menus folder and evil.cfg above it, where `../evil` would reach it.
  Write("menus/setup.cfg", "set configured 1");
  Write("evil.cfg", "set evil 1");
  // The first set uses a cvar that the config gives a value, so the config must have run by then.
  Open("<config setup><set after $configured><config ../evil><exitcfg leave ../evil>");
  EXPECT_EQ(Engine().cvars.Text("configured"), "1");
  // The refused name that came later has not replaced this one.
  EXPECT_EQ(Module().menu->Top()->ConfigName(), "setup");
  EXPECT_EQ(Engine().cvars.Find("evil"), nullptr);
  EXPECT_TRUE(Contains(Developer(), "Refused file name ../evil"));
  // Both searches run in one copy of the events, since iterators can only be compared within the
  // same container.
  const auto all = Engine().Events();
  const auto configured = std::find(all.begin(), all.end(), "cmd set configured 1");
  const auto after = std::find(all.begin(), all.end(), "cmd set after $configured");
  EXPECT_LT(configured, after);
}

TEST_F(CommandTableTest, EnterAndExitSettings) {
  Open("<enterset entered 1><exitset left 1>");
  EXPECT_EQ(Engine().cvars.Text("entered"), "1");
  EXPECT_EQ(Engine().cvars.Find("left"), nullptr);
  // Changed by hand, so the 1 found after the return must come from entering again.
  Engine().cvars.Set("entered", "0");
  exports_->OpenMenu("page", nullptr, 0);  // back to the same page: entered again
  EXPECT_EQ(Engine().cvars.Text("entered"), "1");
  // Opening the page again is not leaving it, so the exit setting still waits.
  EXPECT_EQ(Engine().cvars.Find("left"), nullptr);
  exports_->CloseMenus(0);
  EXPECT_EQ(Engine().cvars.Text("left"), "1");
}

TEST_F(CommandTableTest, HotKeys) {
  Engine().keys.Bind(149, "quicksave");  // F5
  Engine().keys.Bind(150, "quicksave");  // F6
  Stm* stm = Open(
      "<key any \"echo any\"><key ESCAPE \"echo esc\"><ikey quicksave \"echo saved\">"
      "<ikey nothing \"echo never\"><ckey x mode \"echo off\" \"echo on\"><key nosuchkey x>");
  ASSERT_NE(stm, nullptr);
  // `any` and ESCAPE give one each, the first ikey two for the keys bound above and the second
  // none, the ckey and the unknown name one each: six.
  ASSERT_EQ(stm->HotKeys().size(), 6u);
  EXPECT_EQ(stm->HotKeys()[0].key, 0);
  EXPECT_EQ(stm->HotKeys()[1].key, 27);
  EXPECT_EQ(stm->HotKeys()[2].key, 149);
  EXPECT_EQ(stm->HotKeys()[3].key, 150);
  EXPECT_EQ(stm->HotKeys()[4].key, 'x');
  EXPECT_EQ(stm->HotKeys()[4].command2, "echo on");
  // An unknown key name keeps its entry, with -1 as the key.
  EXPECT_EQ(stm->HotKeys()[5].key, -1);
}

TEST_F(CommandTableTest, HotKeysFireOnPressesOnly) {
  Stm* stm = Open("<key any \"echo any\"><ckey y mode \"echo off\" \"echo on\">");
  ASSERT_NE(stm, nullptr);
  stm->Key('q', true);
  // Of the two calls for q, only the one with false queues the command.
  EXPECT_TRUE(Module().queue.Empty());
  stm->Key('q', false);
  EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"echo any"}));
  Module().queue.Clear();
  Engine().cvars.Set("mode", "1");
  // y matches both hot keys; the one for any key was added first and fills the queue.
  stm->Key('y', false);
  // The second hot key was dropped: a line was already waiting.
  EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"echo any"}));
  Module().queue.Clear();
  // Without the hot key for any key, the cvar picks the second command.
  exports_->CloseMenus(0);
  // Runs and clears what is left over, so that no waiting line can hold back the next press.
  Engine().ExecutePending();
  Module().queue.Clear();
  stm = Open("<ckey y mode \"echo off\" \"echo on\">");
  ASSERT_NE(stm, nullptr);
  stm->Key('y', false);
  EXPECT_EQ(Module().queue.Lines(), (std::deque<std::string>{"echo on"}));
}

TEST_F(CommandTableTest, TimersScrollTabsLightsAndComments) {
  // `fast` and `other` are words that autoscroll passes over. `x` is no constant of the page, so
  // its tab stop comes out as 0.
  Stm* stm = Open(
      "<timeout 2.5><autoscroll 3 fast timed scrolled other><tab 10 20.4 x>"
      "<light 1 2 3 4 misc/glow><comment anything at all><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_FLOAT_EQ(stm->autoScrollSpeed, 3.0f);
  EXPECT_TRUE(stm->autoScrollTimed);
  EXPECT_EQ(stm->autoScrollCvar, Engine().cvars.Find("scrolled"));
  // With auto-scroll the block never times out.
  EXPECT_FLOAT_EQ(stm->timeout, -1.0f);
  EXPECT_EQ(stm->layout.TabStops(), (std::vector<int>{10, 20, 0}));
  ASSERT_EQ(stm->lights.size(), 1u);
  EXPECT_FLOAT_EQ(stm->lights[0].origin[2], 3.0f);
  EXPECT_FLOAT_EQ(stm->lights[0].radius, 4.0f);
  EXPECT_EQ(stm->lights[0].handle, Engine().shaders.Find("misc/glow"));
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

TEST_F(CommandTableTest, CommandsLeftOpenAtTheEndOfTheBlockEnd) {
  // Each reads words up to a bracket that never comes.
  for (const char* body :
       {"<comment a b", "<tab 1 2", "<autoscroll 1 timed", "<font tint 5", "<stm nopush",
        "<defaults tiptint", "<frame f 10 10 border", "<backdrop pic a"}) {
    exports_->CloseMenus(1);
    Menu("open", body);  // the block ends before the command does
    // A handler that went on reading without asking whether there is more would not return from
    // this call.
    exports_->OpenMenu("open", nullptr, 0);
    EXPECT_NE(Module().menu, nullptr) << body;
  }
}

TEST_F(CommandTableTest, FrameTimeoutIsMarked) {
  Stm* stm = Open("<frametimeout 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_TRUE(stm->frameTimeout);
  // With no auto-scroll in the block, the time read from the script stays.
  EXPECT_FLOAT_EQ(stm->timeout, 1.0f);
}

TEST_F(CommandTableTest, MissingParametersArriveAsError) {
  Open("<include>\n<einclude a b>");
  // The bracket itself was taken for the file name.
  EXPECT_TRUE(Contains(Developer(), "Unable to include >"));
  EXPECT_TRUE(Contains(Developer(),
                       ErrorLine(2, "einclude", "Unexpected control char (not enough params)") +
                           "    'einclude' takes 3 values\n"));
  // The reader is quiet when the bracket comes first; the keyword is not.
  EXPECT_TRUE(
      Contains(Developer(), ErrorLine(1, "include", "Unexpected control char (not enough params)") +
                                "    'include' takes 1 value\n"));
}

TEST_F(CommandTableTest, ControlKeywordsMakeControlsThatReadTheirBlock) {
  Stm* stm = Open("<text \"a\" regular><ctext cvar y><slider cvar s><blank><set after 1>");
  ASSERT_NE(stm, nullptr);
  // Four controls here and the set at the end show that each control stopped at its own bracket
  // and left the next command whole.
  ASSERT_EQ(stm->Controls().size(), 4u);
  EXPECT_EQ(stm->Controls()[0]->Kind(), ControlKind::kText);
  EXPECT_EQ(stm->Controls()[2]->Kind(), ControlKind::kSlider);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
}

}  // namespace
}  // namespace menus
