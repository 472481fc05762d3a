/*
 * Drives a whole engine over a temporary game folder, mostly through the import table a module
 * would call, and checks what it leaves in the console, cvars, keys, files and heap. The fixture
 * builds folder and engine afresh for each test, and a parameterised class derived from it feeds
 * in scripts that would otherwise not end. Text added to the command buffer waits for a flush,
 * while RunLine also finishes what its line queues, so the call a test picks decides when effects
 * can be seen.
 */
#include "host/engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

class EngineTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests running side by side out of each other's folders. A
  // parameterised test's name holds a slash, so its root lies one folder deeper.
  EngineTest()
      : root_(fs::temp_directory_path() /
              ("lattix-engine-test-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Clears what an interrupted run may have left under the same name. The subfolders must exist
    // before Write, because an ofstream creates files but not folders.
    fs::remove_all(root_);
    fs::create_directories(root_ / "menus");
    fs::create_directories(root_ / "strings");
    Write("menus/setup.cfg", "set from_cfg yes\necho cfg ran");
    Write("menus/self.cfg", "exec menus/self.cfg");
    // On disk the escape in MULTI is a backslash and an n, and empty_key has no text after it;
    // PackageStrings checks how both are read.
    Write("strings/menus.str",
          "# menu texts\nSTART_GAME Start a new game\nMULTI Two\\nlines\n\nempty_key\n");
    engine_ = std::make_unique<Engine>(root_);
  }
  ~EngineTest() override {
    // The engine goes first, so it never outlives the folder it was built over.
    engine_.reset();
    fs::remove_all(root_);
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root_ / path, std::ios::binary) << text;
  }
  // The slot's type parameter carries the function or data type, so calls through the result are
  // checked by the compiler.
  template <class T>
  T Slot(engine::Slot<T> slot) {
    return engine_->Imports().Get(slot);
  }

  fs::path root_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, EverySlotIsFilled) {
  for (int i = 0; i < engine::kImportCount; ++i) {
    EXPECT_NE(engine_->Imports().entries[i], nullptr) << "slot " << i;
  }
  // A slot without a service of its own counts its calls.
  reinterpret_cast<void (*)()>(engine_->Imports().entries[2])();
  EXPECT_EQ(engine_->StubCalls(2), 1);
}

// The developer line is printed between the two ordinary ones, so only a transcript that follows
// call order can match the last check.
TEST_F(EngineTest, PrintStreamsStaySeparateAndTheTranscriptKeepsOrder) {
  Slot(engine::kPrint)("one %d\n", 1);
  Slot(engine::kPrintDeveloper)("two %s\n", "dev");
  Slot(engine::kPrint)("%s", "three\n");
  EXPECT_EQ(engine_->console.Printed(), "one 1\nthree\n");
  EXPECT_EQ(engine_->console.Developer(), "two dev\n");
  EXPECT_EQ(engine_->console.Transcript(), "one 1\ntwo dev\nthree\n");
}

// A module-side command handler: reads its words through the table, as the
// module does.
std::vector<std::string> seenWords;
// A command handler takes no arguments, so it finds its engine through Current and leaves its
// words in a global. The loop runs to argc inclusive: the probe line has four words, and the fifth
// one recorded is the read past the end.
void RecordingHandler() {
  Engine& e = Engine::Current();
  const int argc = e.Imports().Get(engine::kCommandArgc)();
  seenWords.clear();
  for (int i = 0; i <= argc; ++i) {
    char word[64];
    e.Imports().Get(engine::kCommandArgv)(i, word, static_cast<int>(sizeof word));
    seenWords.emplace_back(word);
  }
}

TEST_F(EngineTest, ModuleCommandsGetQuotedArgumentsAndAnEmptyWordPastTheEnd) {
  Slot(engine::kAddCommand)("probe", RecordingHandler);
  engine_->RunLine("probe first \"second word\" \"\"");
  EXPECT_EQ(seenWords, (std::vector<std::string>{"probe", "first", "second word", "", ""}));
  // With the handler gone, the same word must fall through to the unknown command message.
  Slot(engine::kRemoveCommand)("probe");
  engine_->RunLine("probe");
  EXPECT_NE(engine_->console.Printed().find("Unknown command \"probe\""), std::string::npos);
}

TEST_F(EngineTest, CommandBufferRunsInOrderAndExecQueuesInFront) {
  Slot(engine::kAddCommandText)("echo a\n");
  // When exec runs, "echo b" is already waiting. The file's text goes in front of it, which is why
  // "cfg ran" is printed before "b".
  Slot(engine::kAddCommandText)("exec menus/setup.cfg; echo b\n");
  EXPECT_EQ(engine_->console.Printed(), "");
  // A null text means flush the buffer; until then nothing queued above has printed.
  Slot(engine::kExecuteCommandText)(0, nullptr);
  EXPECT_EQ(engine_->console.Printed(), "a\nexecing menus/setup.cfg\ncfg ran\nb\n");
  EXPECT_EQ(engine_->cvars.Text("from_cfg"), "yes");
}

// The exec command itself runs at once, but it only queues the file's text. The cvar therefore
// appears after the flush and not before.
TEST_F(EngineTest, ImmediateExecFinishesOnlyWithTheFlush) {
  Slot(engine::kExecuteCommandText)(0, "exec menus/setup.cfg\n");
  EXPECT_EQ(engine_->cvars.Find("from_cfg"), nullptr);
  Slot(engine::kExecuteCommandText)(0, nullptr);
  EXPECT_EQ(engine_->cvars.Text("from_cfg"), "yes");
}

// The file queues itself again each time it runs, and the alias expands to its own name. The first
// is stopped by a limit on the flush, the second by a limit on nesting, hence the two messages.
TEST_F(EngineTest, RunawayExecAndAliasLoopsEnd) {
  engine_->RunLine("exec menus/self.cfg");
  EXPECT_NE(engine_->console.Printed().find("runs away"), std::string::npos);
  engine_->RunLine("alias loop loop");
  engine_->RunLine("loop");
  EXPECT_NE(engine_->console.Printed().find("nesting too deep"), std::string::npos);
}

// Aliases, a handler and files that would run for ever or fill the memory:
// each ends with one message, and the engine runs the next line.
void RunLoopAgain() {
  // With "alias loop again" this re-enters the interpreter from inside the alias that called it:
  // loop, again, loop and so on. The nesting limit has to hold across these calls as well as
  // within one expansion.
  Engine::Current().Imports().Get(engine::kExecuteCommandText)(0, "loop\n");
}

struct Bomb {
  const char* name;
  std::vector<std::string> lines;  // the last one sets it off
  const char* message;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in its output, in
// place of a dump of the struct's bytes.
void PrintTo(const Bomb& bomb, std::ostream* out) {
  *out << bomb.name;
}

class EngineBombTest : public EngineTest, public ::testing::WithParamInterface<Bomb> {};

TEST_P(EngineBombTest, EndsWithOneMessageAndTheEngineGoesOn) {
  Engine& e = *engine_;
  e.files.AddMemoryFile("menus/fan.cfg", "alias fan \"fan;fan\"\nfan\n");
  // Each run of this file queues two more copies of it, so the waiting text grows until the
  // buffer's bound stops it.
  e.files.AddMemoryFile("menus/double.cfg", "exec menus/double.cfg\nexec menus/double.cfg\n");
  e.AddCommand("again", RunLoopAgain);
  for (const std::string& line : GetParam().lines) {
    e.RunLine(line);
  }
  // This is a reference, not a copy, so the echo at the end of the test shows up in it too.
  const std::string& printed = e.console.Printed();
  const std::size_t at = printed.find(GetParam().message);
  ASSERT_NE(at, std::string::npos) << printed.substr(0, 400);
  // Searching from one past the first match finds a second message, which would mean that the
  // limit was hit again after the bomb had been dropped.
  EXPECT_EQ(printed.find(GetParam().message, at + 1), std::string::npos) << "said twice";
  EXPECT_LE(e.Events().size(), 110000u);
  // What remained of the bomb must be gone, or the echo below would have to wait behind it.
  EXPECT_EQ(e.Pending(), "");
  e.RunLine("echo still here");
  EXPECT_TRUE(printed.ends_with("still here\n"));
}

std::vector<std::string> WideAliases() {
  // w0 runs w1 eight times, w1 runs w2 eight times, ...: 8^8 echoes.
  std::vector<std::string> lines;
  // Level 0 gives "w1;w1;w1;w1;w1;w1;w1;w1". The chain is only nine aliases deep, so nesting stays
  // shallow while the work multiplies to 16,777,216 echoes; it is the bound on expanded text that
  // must end it.
  for (int level = 0; level < 8; ++level) {
    std::string body;
    for (int i = 0; i < 8; ++i) {
      body += (i > 0 ? ";w" : "w") + std::to_string(level + 1);
    }
    lines.push_back("alias w" + std::to_string(level) + " \"" + body + "\"");
  }
  lines.push_back("alias w8 \"echo x\"");
  lines.push_back("w0");
  return lines;
}

// The last argument turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores. The message for Wide stops at "w" because the level at
// which the bound is reached is not pinned down.
INSTANTIATE_TEST_SUITE_P(
    Bombs, EngineBombTest,
    ::testing::Values(
        Bomb{"Fan", {"alias fan \"fan;fan\"", "fan"}, "nesting too deep: fan"},
        Bomb{"FanFromAFile", {"exec menus/fan.cfg"}, "nesting too deep: fan"},
        Bomb{"Wide", WideAliases(), "Alias expansion too long: w"},
        Bomb{"HandlerRunsItsAliasAtOnce", {"alias loop again", "loop"}, "nesting too deep"},
        Bomb{"ExecThatDoubles", {"exec menus/double.cfg"}, "Command buffer full"}),
    [](const ::testing::TestParamInfo<Bomb>& bomb) { return std::string(bomb.param.name); });

TEST_F(EngineTest, TheBufferHoldsItsBoundAndNotAByteMore) {
  Engine& e = *engine_;
  const auto fill = [&e] {
    // Together with the newline this fills the buffer to exactly its bound, which is still
    // accepted without a message.
    e.AddCommandText(std::string(Engine::kMaxPendingText - 1, ' '));
    e.AddCommandText("\n");
  };
  fill();
  EXPECT_EQ(e.Pending().size(), Engine::kMaxPendingText);
  EXPECT_EQ(e.console.Printed(), "");
  // One byte too many empties the whole buffer, not just the text being added.
  e.AddCommandText("x");
  EXPECT_EQ(e.console.Printed(), "Command buffer full; rest dropped\n");
  EXPECT_EQ(e.Pending(), "");
  fill();
  // The exec runs at once, but its file no longer fits in front of the full buffer. File and
  // waiting text are both dropped, so the later flush has nothing to run and from_cfg is never
  // made.
  e.ExecuteNow("exec menus/setup.cfg");
  EXPECT_EQ(e.Pending(), "");
  e.ExecutePending();
  EXPECT_EQ(e.cvars.Find("from_cfg"), nullptr);
  EXPECT_EQ(e.console.Printed(),
            "Command buffer full; rest dropped\nCommand buffer full; rest dropped\n");
}

TEST_F(EngineTest, AnAliasRunsUpToItsBoundOfText) {
  Engine& e = *engine_;
  for (const auto& [size, runs] :
       {std::pair{Engine::kMaxAliasText, true}, std::pair{Engine::kMaxAliasText + 1, false}}) {
    e.console.Clear();
    e.RunLine("set v 0");
    std::string body = "set v 1";
    // Trailing blanks bring the body to the exact size without changing what it does: at the bound
    // v becomes 1, one character more and it stays 0.
    body.resize(size, ' ');
    e.RunLine("alias big \"" + body + "\"");
    e.RunLine("big");
    EXPECT_EQ(e.cvars.Text("v"), runs ? "1" : "0") << size;
    EXPECT_EQ(e.console.Printed(),
              runs ? "" : "Alias expansion too long: big; rest of the command dropped\n")
        << size;
  }
}

TEST_F(EngineTest, InterpreterBuiltins) {
  engine_->RunLine("set a 1; seta b \"two words\"");
  EXPECT_EQ(engine_->cvars.Text("a"), "1");
  // The two commands differ only in the flag: seta marks the cvar for archiving, set leaves the
  // flags at zero.
  EXPECT_EQ(engine_->cvars.Find("a")->flags, 0);
  EXPECT_EQ(engine_->cvars.Text("b"), "two words");
  EXPECT_EQ(engine_->cvars.Find("b")->flags, engine::kCvarArchive);
  engine_->RunLine("alias greet \"echo hello; echo there\"");
  engine_->RunLine("greet");
  engine_->RunLine("bind ENTER \"menu main\"");
  // Unquoted words are joined by a blank, so this stores the same text as the quoted form above.
  engine_->RunLine("bind x menu main");
  engine_->RunLine("bind nosuchkey x");
  EXPECT_EQ(engine_->console.Printed(), "hello\nthere\n\"nosuchkey\" isn't a valid key\n");
  const auto find = Slot(engine::kFindKeyForCommand);
  // The search starts at the given key, ignores case and returns 0 when nothing matches. ENTER is
  // 13, so starting at 14 skips it and finds 'x'; starting after 'x' finds none.
  EXPECT_EQ(find(0, "menu main"), 13);
  EXPECT_EQ(find(14, "MENU MAIN"), 'x');
  EXPECT_EQ(find('x' + 1, "menu main"), 0);
  engine_->RunLine("unbind enter");
  EXPECT_EQ(find(0, "menu main"), 'x');
  EXPECT_EQ(engine_->keys.Records()[13].binding, nullptr);
}

TEST_F(EngineTest, ACvarNameShowsOrSetsItsValue) {
  engine_->RunLine("set volume 3");
  engine_->RunLine("volume");
  // Setting prints nothing and ignores the case of the name, so the console holds only the line
  // from the query before it.
  engine_->RunLine("VOLUME 4");
  EXPECT_EQ(engine_->console.Printed(), "\"volume\" is:\"3\"\n");
  EXPECT_EQ(engine_->cvars.Integer("volume"), 4);
  engine_->RunLine("pause off");
  EXPECT_EQ(engine_->cvars.Text("cl_paused"), "0");
}

TEST_F(EngineTest, KeyNamesAndNumbers) {
  EXPECT_EQ(Slot(engine::kKeyNameToNumber)("escape"), 27);
  EXPECT_EQ(Slot(engine::kKeyNameToNumber)("MOUSE1"), 141);
  // A letter's key number is its lower-case code, whichever case is asked for.
  EXPECT_EQ(Slot(engine::kKeyNameToNumber)("A"), 'a');
  EXPECT_STREQ(Slot(engine::kKeyNumberToName)(173), "RIGHTARROW");
  EXPECT_STREQ(Slot(engine::kKeyNumberToName)(2), "CTRL");
  Slot(engine::kSetKeyBinding)(9, "toggleconsole");
  EXPECT_STREQ(engine_->keys.Binding(9), "toggleconsole");
  // A null command removes the binding, and Binding then gives null and not an empty text.
  Slot(engine::kSetKeyBinding)(9, nullptr);
  EXPECT_EQ(engine_->keys.Binding(9), nullptr);
}

TEST_F(EngineTest, LoadFileIsTerminatedAndRefusesEscapes) {
  void* buffer = nullptr;
  const int length = Slot(engine::kLoadFile)("menus/setup.cfg", &buffer);
  ASSERT_NE(buffer, nullptr);
  // The first line is 17 characters with its newline and the second 12 without one. The terminator
  // comes after these 29 and isn't counted.
  EXPECT_EQ(length, 29);
  EXPECT_EQ(static_cast<char*>(buffer)[length], '\0');
  EXPECT_EQ(engine_->fileBuffers.Outstanding(), 1u);
  Slot(engine::kFreeFile)(buffer);
  EXPECT_EQ(engine_->fileBuffers.Outstanding(), 0u);
  // Any non-null value will do here: it shows that the refused call itself writes the null.
  buffer = &buffer;
  EXPECT_EQ(Slot(engine::kLoadFile)("../outside.cfg", &buffer), -1);
  EXPECT_EQ(buffer, nullptr);
}

TEST_F(EngineTest, ListFilesCountsAndReleases) {
  int count = -1;
  // Names come back sorted and without the folder.
  engine::FileList list = Slot(engine::kListFiles)("menus/", ".cfg", 0, &count);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(list[0], "self.cfg");
  EXPECT_STREQ(list[1], "setup.cfg");
  Slot(engine::kFreeFileList)(list);
  // A slash as the extension asks for folders, here menus and strings.
  engine::FileList dirs = Slot(engine::kListFiles)("", "/", 0, &count);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(dirs[0], "menus");
  Slot(engine::kFreeFileList)(dirs);
  EXPECT_EQ(engine_->fileBuffers.Outstanding(), 0u);
}

// The part before the first underscore names the file and the rest is the key, both in either
// case. Whatever can't be found gives an empty string, never null, as EXPECT_STREQ tells the two
// apart.
TEST_F(EngineTest, PackageStrings) {
  const auto get = Slot(engine::kGetPackageString);
  EXPECT_STREQ(get("MENUS_START_GAME"), "Start a new game");
  EXPECT_STREQ(get("menus_start_game"), "Start a new game");
  EXPECT_STREQ(get("MENUS_MULTI"), "Two\nlines");
  EXPECT_STREQ(get("MENUS_EMPTY_KEY"), "");
  EXPECT_STREQ(get("MENUS_NOPE"), "");
  EXPECT_STREQ(get("NOPACKAGE_X"), "");
  EXPECT_STREQ(get("NOUNDERSCORE"), "");
  EXPECT_STREQ(get("../MENUS_START_GAME"), "");
}

TEST_F(EngineTest, AllocateIsZeroFilledAndTracked) {
  auto* bytes = static_cast<unsigned char*>(Slot(engine::kAllocate)(64, 32, 1));
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(bytes[i], 0);
  }
  EXPECT_EQ(engine_->heap.Outstanding(), 1u);
  Slot(engine::kFree)(bytes);
  EXPECT_EQ(engine_->heap.Outstanding(), 0u);
  int notFromHeap = 0;
  // A stack address must be recognised as foreign and only counted, since passing it to the real
  // free would be undefined.
  Slot(engine::kFree)(&notFromHeap);
  EXPECT_EQ(engine_->heap.BadFrees(), 1u);
}

TEST_F(EngineTest, FormattingAndClockAndData) {
  char small[8];
  Slot(engine::kFormatString)(small, static_cast<int>(sizeof small), "menus/%s.rmf", "main");
  // Eight bytes hold seven characters and the terminator, so "menus/main.rmf" is cut after the
  // first letter of the name.
  EXPECT_STREQ(small, "menus/m");
  char* first = Slot(engine::kFormatTemp)("exec %s\n", "a");
  EXPECT_STREQ(first, "exec a\n");
  char* second = Slot(engine::kFormatTemp)("%d", 2);
  EXPECT_STREQ(first, "exec a\n");  // still valid after the next call
  EXPECT_STREQ(second, "2");
  engine_->milliseconds = 1500;
  EXPECT_EQ(Slot(engine::kMilliseconds)(0), 1500);
  engine_->screenWidth = 1024;
  // This slot holds a pointer to data, so a change to the engine's field is seen through it at
  // once.
  EXPECT_EQ(*Slot(engine::kScreenWidth), 1024);
}

TEST_F(EngineTest, RegistrationsGiveStableHandles) {
  const auto shader = Slot(engine::kRegisterShader);
  const int blank = shader("gfx/menus/hud/blank", 8);
  EXPECT_NE(blank, 0);
  EXPECT_NE(shader("cursor/cursor", 8), blank);
  EXPECT_EQ(shader("gfx/menus/hud/blank", 8), blank);
  // Repeated registrations are recorded as calls too: three calls, but two handles.
  EXPECT_EQ(engine_->shaders.Calls().size(), 3u);
  EXPECT_EQ(engine_->shaders.Name(blank), "gfx/menus/hud/blank");
}

TEST_F(EngineTest, NotificationsAreRecorded) {
  Slot(engine::kNotifyMenuState)(0);
  Slot(engine::kNotifyMenusClosed)();
  EXPECT_EQ(engine_->Events(), (std::vector<std::string>{"notify 35 0", "notify 81"}));
}

TEST_F(EngineTest, ModelFramesComeFromTheModelFile) {
  fs::create_directories(root_ / "models/a");
  fs::create_directories(root_ / "models/b");
  Write("models/a/a.glm", "stand-in model, frames 12");
  Write("models/b/b.glm", "stand-in model");
  const auto registerModel = Slot(engine::kRegisterModel);
  const auto frames = Slot(engine::kModelFrameCount);
  EXPECT_EQ(frames(registerModel("models/a/a.glm")), 12);
  // A model whose text gives no frame count has one frame, while a missing file gets handle 0,
  // which has none.
  EXPECT_EQ(frames(registerModel("models/b/b.glm")), 1);
  EXPECT_EQ(registerModel("models/c/c.glm"), 0);
  EXPECT_EQ(frames(0), 0);
}

// A reset engine is a new one over the same folder: nothing of the run
// before is left, and the folder's own files are still found.
TEST_F(EngineTest, ResetForgetsEverythingOfTheRunBefore) {
  Engine& e = *engine_;
  e.files.AddMemoryFile("menus/mem.cfg", "set mem 1");
  e.RunLine("set a 1; alias go \"echo gone\"; exec menus/mem.cfg; bind x go");
  e.AddCommandText("echo waiting\n");
  e.Imports().Get(engine::kAllocate)(16, 32, 1);
  e.shaders.Register("gfx/a");
  e.frames.BeginFrame();
  e.milliseconds = 500;
  e.screenWidth = 1024;
  // Proves that the memory file was there and ran, so its absence after the reset means something.
  ASSERT_NE(e.cvars.Find("mem"), nullptr);
  e.Reset();
  EXPECT_EQ(e.cvars.Find("a"), nullptr);
  EXPECT_FALSE(e.files.Read("menus/mem.cfg").has_value());
  EXPECT_TRUE(e.files.Read("menus/setup.cfg").has_value());
  EXPECT_EQ(e.heap.Outstanding(), 0u);
  EXPECT_EQ(e.heap.TotalAllocations(), 0u);
  EXPECT_TRUE(e.shaders.Names().empty());
  EXPECT_TRUE(e.frames.Frames().empty());
  EXPECT_TRUE(e.Events().empty());
  EXPECT_TRUE(e.Pending().empty());
  EXPECT_EQ(e.keys.Binding(e.keys.NameToNumber("x")), nullptr);
  EXPECT_EQ(e.milliseconds, 0);
  EXPECT_EQ(e.screenWidth, 640);
  // Checked before the next command prints, so the unknown command message below must be the
  // console's entire text.
  EXPECT_EQ(e.console.Transcript(), "");
  e.RunLine("go");
  EXPECT_EQ(e.console.Printed(), "Unknown command \"go\"\n");
  e.RunLine("exec menus/setup.cfg");
  EXPECT_EQ(e.cvars.Text("from_cfg"), "yes");
  // The reset works in place: the object keeps its address and stays the current engine, so
  // references to it remain good.
  EXPECT_EQ(&Engine::Current(), &e);
}

}  // namespace
}  // namespace host
