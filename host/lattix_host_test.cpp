// Runs the built lattix-host with the built module on the sample data.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// `status` is what `pclose` returns, not the exit code: use `WEXITSTATUS` to compare with 1 or 2.
// Comparing with 0 works directly. It stays -1 when the command could not be started.
struct HostRun {
  std::string output;
  int status = -1;
};

// A path of this run's own in the temporary folder.
std::filesystem::path Scratch(const std::string& name) {
  // The process number in front keeps tests that run at the same time in separate processes out of
  // each other's folders.
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

// Runs the host through the shell and returns its stdout; stderr is dropped, so error messages
// never show in `output`. `arguments` is pasted in as it stands, so callers quote for the shell.
// `prefix` goes before the program, as in "timeout 120 ".
HostRun RunHost(const std::string& arguments, const std::string& prefix = "") {
  const std::string command =
      prefix + std::string(LATTIX_HOST_PATH) + " " + arguments + " 2>/dev/null";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  // Read to the end before `pclose`, or a child with more output than the pipe holds could be
  // stopped while writing.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.output.append(buffer.data(), n);
  }
  run.status = pclose(pipe);
  return run;
}

// Covers the order of steps and both branches of `confirm`: with the cvar at 0 it runs the second
// config, `quit_no`, and after `set ui_confirmquit 1` the first, `quit_yes`. A config name that
// climbs out of the folder gets the usage line instead.
TEST(LattixHost, RunsTheSampleThroughTheModule) {
  const HostRun run =
      RunHost(std::string("--data ") + SAMPLE_DIR +
              " --exec \"exec autoexec.cfg\""
              " --exec \"confirm ui_confirmquit quit_yes quit_no\""
              " --exec \"set ui_confirmquit 1; confirm ui_confirmquit quit_yes quit_no\""
              " --exec \"confirm ui_confirmquit ../autoexec quit_no\""
              " --exec \"usergrenades\" --exec \"menu\"");
  EXPECT_EQ(run.status, 0);
  // The comparison is of the whole transcript, so a stray or missing console line fails too. The
  // first line comes from the module's `Init` and the last from its `Shutdown`.
  EXPECT_EQ(run.output,
            "hud_system initialised...\n"
            "execing autoexec.cfg\n"
            "execing menus/quit_no.cfg\n"
            "Staying in the game\n"
            "execing menus/quit_yes.cfg\n"
            "Leaving the game\n"
            "Usage: confirm <cvar> <config> <config>\n"
            "^5Grenades:\n"
            "Usage: menu <name> [frame]\n"
            "hud_system deleted...\n");
}

// The output is empty because the host stops before it has a transcript to write; the reason goes
// to stderr.
TEST(LattixHost, FailsClearlyWithoutAModule) {
  const HostRun run =
      RunHost(std::string("--data ") + SAMPLE_DIR + " --module /nonexistent/lib.so");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output, "");
}

// Walks from the main page to the options and back, then to the quit question, answers N and
// leaves with Escape. A frame draws first and then runs the command buffer, so what a buffered
// command changes is drawn in the frame after: hence two frames after the keys that open or answer
// a page.
TEST(LattixHost, SampleMenusOpenNavigateAndClose) {
  const HostRun run = RunHost(std::string("--data ") + SAMPLE_DIR +
                              " --exec \"hud main\" --exec \"menu main\" --frames 1"
                              " --keys o --frames 2 --keys escape --keys q --frames 2"
                              " --keys n --frames 2 --keys escape --frames 1 --dump");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("Creating STM options...\n"), std::string::npos);
  EXPECT_NE(run.output.find("Creating STM question...\n"), std::string::npos);
  // Escape from the main page closed the menus; the last frame shows the HUD.
  EXPECT_NE(run.output.find("menu_system deleted...\n"), std::string::npos);
  // The dump follows the transcript directly, so this match across the line break proves that the
  // first thing drawn in the last frame is the HUD's text.
  EXPECT_NE(run.output.find("hud_system deleted...\ntext 8 448 \"Health\""), std::string::npos);
  // The search starts at the end of the transcript, so only the dump is searched for the menu's
  // text.
  EXPECT_EQ(run.output.find("Options (O)\"", run.output.find("hud_system deleted")),
            std::string::npos);
}

// The sample's quit question after its autoexec (which leaves the cvar that
// `confirm` reads at 0): Y leaves the game, N runs neither config.
TEST(LattixHost, SampleQuitQuestionTakesTheAnswer) {
  struct Case {
    const char* key;
    bool leaves;
  };
  // Each answer gets a fresh process, so the cvar and the pages of one case cannot affect the
  // other.
  for (const Case& c : {Case{"y", true}, Case{"n", false}}) {
    const HostRun run = RunHost(std::string("--data ") + SAMPLE_DIR +
                                " --exec \"exec autoexec.cfg\" --exec \"menu main\" --frames 1"
                                " --keys q --frames 2 --keys " +
                                c.key + " --frames 2");
    EXPECT_EQ(run.status, 0) << c.key;
    EXPECT_NE(run.output.find("Creating STM question...\n"), std::string::npos) << c.key;
    EXPECT_EQ(
        run.output.find("execing menus/quit_yes.cfg\nLeaving the game\n") != std::string::npos,
        c.leaves)
        << c.key << "\n"
        << run.output;
    // Holds for both keys: Y runs `quit_yes` alone, and N runs nothing.
    EXPECT_EQ(run.output.find("quit_no"), std::string::npos) << c.key << "\n" << run.output;
  }
}

TEST(LattixHost, LintIsCleanOnTheSample) {
  const HostRun run = RunHost(std::string("--data ") + SAMPLE_DIR + " --lint --werror");
  EXPECT_EQ(run.status, 0);
  // Cutting at " files, " leaves the number of files out, so the sample can grow without changing
  // this test. If the summary is absent, `substr` throws and the test fails.
  EXPECT_EQ(run.output.substr(run.output.find(" files, ")), " files, 0 errors, 0 warnings\n");
}

// "+KEY" again with no "-KEY" between is that key held: the engine sends its
// repeats. A binder waiting since the first Enter binds nothing for them.
TEST(LattixHost, APressAgainWithoutAReleaseIsARepeat) {
  const auto dir = Scratch("lattix-host-repeat");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  // One key binder is the only control, so the dump can show just one of the three states looked
  // for below.
  std::ofstream(dir / "menus" / "binds.rmf") << "<stm><setkey +forward atext \"Move\"></stm>\n";
  const auto shown = [&](const std::string& keys) {
    const HostRun run = RunHost("--data " + dir.string() + " --exec \"menu binds\" --keys \"" +
                                keys + "\" --frames 1 --dump");
    EXPECT_EQ(run.status, 0) << keys;
    for (const char* text : {"\"...\"", "\"ENTER\"", "\"???\""}) {
      if (run.output.find(text) != std::string::npos) {
        return std::string(text);
      }
    }
    return run.output;
  };
  // The first press starts the wait. The second comes with no release between, so the key's count
  // is 2 and the binder goes on waiting.
  EXPECT_EQ(shown("TAB +ENTER +ENTER -ENTER"), "\"...\"");
  // After the release the count is back at 0, so the last press is a new one with count 1, and the
  // binder takes it.
  EXPECT_EQ(shown("TAB +ENTER +ENTER -ENTER ENTER"), "\"ENTER\"");
  // Without Enter the binder has focus but has not started to wait.
  EXPECT_EQ(shown("TAB"), "\"???\"");
  std::filesystem::remove_all(dir);
}

TEST(LattixHost, LintListsErrorsWithFileAndLine) {
  const auto dir = Scratch("lattix-host-lint");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  std::filesystem::create_directories(dir / "huds");
  std::ofstream(dir / "menus" / "bad.rmf") << "first line\n<stm>\ntext\n<bogus>\n<set a>\n</stm>\n";
  // Holds no block, so it is neither built nor counted: the summary says 3 files although the
  // folder has four.
  std::ofstream(dir / "menus" / "piece.rmf") << "<set a 1>\n";
  // A block without an end gives two errors, one for the format and one for the menu that could
  // not be created. The second has no line number.
  std::ofstream(dir / "menus" / "noend.rmf") << "note\n<stm>\ntext\n";
  std::ofstream(dir / "huds" / "broken.hud") << "<hud>\n<frame x 1 1 show none>\n</hud>\n";
  const HostRun run = RunHost("--data " + dir.string() + " --lint");
  // The exact text is checked, so a change of wording, order or count shows here. Menus come
  // before HUDs, and the five errors are two in `bad`, two in `noend` and one in `broken`.
  EXPECT_NE(run.status, 0);
  // The detail the console gives on a line of its own joins the message.
  EXPECT_EQ(run.output,
            "menus/bad.rmf:4: Command \"bogus\" : Unknown keyword\n"
            "menus/bad.rmf:5: Command \"set\" : Unexpected control char (not enough params): "
            "'set' takes 2 values\n"
            "menus/noend.rmf:2: Command \"\" : File is not in the correct format: the block that "
            "\"<stm\" begins on line 2 of the file never ends (no \"</stm>\")\n"
            "menus/noend.rmf: Could not create \"noend\"\n"
            "huds/broken.hud:2: Command \"frame\" : Could not create \"none\"\n"
            "(line numbers are the files' own; in the console, \"^1N\" counts from the block's "
            "start tag as line 1)\n"
            "3 files, 5 errors, 0 warnings\n");
  std::filesystem::remove_all(dir);
}

// Warnings are marked, counted and fail the run only with --werror; errors
// always do. Messages of the defines files carry their own lines.
TEST(LattixHost, LintCountsWarningsAndErrors) {
  const auto dir = Scratch("lattix-host-lint-counts");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  std::ofstream(dir / "menus" / "defines.rmf")
      << "// colours\n<stm>\n<tint a 0xff>\n<tint b c>\n</stm>\n";
  std::ofstream(dir / "menus" / "keys.rmf")
      << "<stm>\n<key n \"set a 1\">\n<key n \"set a 2\">\n</stm>\n";
  const std::string data = "--data " + dir.string() + " --lint";
  const HostRun warned = RunHost(data);
  EXPECT_EQ(WEXITSTATUS(warned.status), 1);  // the defines error
  // With one of each, the summary uses the singular: "1 error, 1 warning".
  EXPECT_EQ(warned.output,
            "menus/defines.rmf:4: Command \"tint\" : 'c' is not a colour number\n"
            "menus/keys.rmf:3: warning: Command \"key\" : the key 'n' has a hot key in this "
            "block already\n"
            "(line numbers are the files' own; in the console, \"^1N\" counts from the block's "
            "start tag as line 1)\n"
            "2 files, 1 error, 1 warning\n");
  // With the defines mended, only the warning about the keys is left. The same folder then gives 0
  // without `--werror` and 1 with it, while the summary stays the same.
  std::ofstream(dir / "menus" / "defines.rmf") << "<stm>\n<tint a 0xff>\n</stm>\n";
  EXPECT_EQ(WEXITSTATUS(RunHost(data).status), 0);
  const HostRun strict = RunHost(data + " --werror");
  EXPECT_EQ(WEXITSTATUS(strict.status), 1);
  EXPECT_NE(strict.output.find("2 files, 0 errors, 1 warning\n"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// A block shown in a frame of another is built inside it: its mistakes are
// its own file's, said once, and the outer file keeps its own.
TEST(LattixHost, LintGivesANestedBlockItsOwnMessages) {
  const auto dir = Scratch("lattix-host-lint-nested");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  // `inner` is met twice, once as a frame of `outer` and once as a menu of its own, yet each of
  // its messages may appear just once.
  std::ofstream(dir / "menus" / "outer.rmf")
      << "<stm>\n<frame f 100 100 show inner>\n<outerwrong>\n</stm>\n";
  std::ofstream(dir / "menus" / "inner.rmf") << "notes\n<stm>\n<innerwrong>\n<set a>\n</stm>\n";
  const HostRun run = RunHost("--data " + dir.string() + " --lint");
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  // Cutting at the note leaves only the messages, so this test does not depend on the summary.
  EXPECT_EQ(run.output.substr(0, run.output.find("(line")),
            "menus/inner.rmf:3: Command \"innerwrong\" : Unknown keyword\n"
            "menus/inner.rmf:4: Command \"set\" : Unexpected control char (not enough params): "
            "'set' takes 2 values\n"
            "menus/outer.rmf:3: Command \"outerwrong\" : Unknown keyword\n");
  std::filesystem::remove_all(dir);
}

// The same mistake on the same line of the outer file and of a block it
// shows is two mistakes, one in each file.
TEST(LattixHost, LintKeepsTheOuterFilesMistakeThatANestedBlockRepeats) {
  const auto dir = Scratch("lattix-host-lint-twice");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  std::ofstream(dir / "menus" / "pa.rmf") << "<stm>\n<frame p 200 200 show pb>\n<zzqx>\n</stm>\n";
  std::ofstream(dir / "menus" / "pb.rmf") << "<stm>\n<br>\n<zzqx>\n</stm>\n";
  const HostRun run = RunHost("--data " + dir.string() + " --lint");
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_EQ(run.output.substr(0, run.output.find("(line")),
            "menus/pa.rmf:3: Command \"zzqx\" : Unknown keyword\n"
            "menus/pb.rmf:3: Command \"zzqx\" : Unknown keyword\n")
      << run.output;
  std::filesystem::remove_all(dir);
}

// Every message names the file and line where the word stands: in a piece,
// through nested includes, after package text with line breaks, and in a
// block whose framing tags are not lower-case.
TEST(LattixHost, LintNamesTheFileAndLineThroughIncludes) {
  const auto dir = Scratch("lattix-host-lint-includes");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  std::filesystem::create_directories(dir / "strings");
  // Line by line: the block starts on 2, the includes are on 3 and 4, the frame is on 5, `<later>`
  // on 6, the package text on 7 and `<last>` on 8. The words after each insertion check that the
  // count returns to this file's own.
  std::ofstream(dir / "menus" / "servers.rmf")
      << "first\n<stm>\n<include servers_filter>\n<include nofilter>\n"
         "<frame f 100 100 show upper>\n<later>\n<text \"x\" &MENUS_TWO&>\n<last>\n</stm>\n";
  std::ofstream(dir / "menus" / "servers_filter.rmf")
      << "<set a 1>\n<text \"open\nmore>\n<include deeper>\n<inner>\n";
  std::ofstream(dir / "menus" / "deeper.rmf") << "\n\n<deepest>";
  std::ofstream(dir / "menus" / "upper.rmf") << "note\n<STM>\nx\n</STM>\n";
  std::ofstream(dir / "strings" / "menus.str") << "TWO width 10\\n\\nheight 5 wibble\n";
  const HostRun run = RunHost("--data " + dir.string() + " --lint");
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  // Messages come in the order the building meets them, so those of a piece stand between those of
  // the file that includes it.
  EXPECT_EQ(run.output.substr(0, run.output.find("(line")),
            "menus/servers_filter.rmf:2: Command \"text\" : Unclosed quote (opened on line 2) "
            "(included from menus/servers.rmf:3)\n"
            "menus/deeper.rmf:3: Command \"deepest\" : Unknown keyword (included from "
            "menus/servers_filter.rmf:4, included from menus/servers.rmf:3)\n"
            "menus/servers_filter.rmf:5: Command \"inner\" : Unknown keyword (included from "
            "menus/servers.rmf:3)\n"
            "menus/servers.rmf:4: Command \"include\" : Unable to include nofilter: no file "
            "menus/nofilter.rmf\n"
            "menus/upper.rmf:1: Command \"\" : File is not in the correct format: no \"<stm\" "
            "starts a block; the framing tags are lower-case: \"<stm\" and \"</stm>\"\n"
            "menus/servers.rmf:5: Command \"frame\" : Could not create \"upper\"\n"
            "menus/servers.rmf:6: Command \"later\" : Unknown keyword\n"
            "menus/servers.rmf:7: Command \"text\" : Unrecognised text keyword 'wibble'\n"
            "menus/servers.rmf:8: Command \"last\" : Unknown keyword: did you mean `list`?\n");
  std::filesystem::remove_all(dir);
}

// Mistakes that build but leave something unseen or unreachable, and names
// that only the whole folder can tell are wrong: each one line, with the file
// and line where it stands (a piece's own line for a piece).
TEST(LattixHost, LintFindsWhatNoSinglePageShows) {
  const auto dir = Scratch("lattix-host-lint-names");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "menus");
  // With this list present, commands and cvars are checked against the names in it, the module's
  // own and those the scripts introduce.
  std::ofstream(dir / "engine_names.txt") << "# the engine's own\nbind\nset\n";
  std::ofstream(dir / "autoexec.cfg")
      << "bind w \"+forward\"\nset r_gamma 1\nselect nosuch\nalias go \"select playername\"\n";
  std::ofstream(dir / "menus" / "main.rmf")
      << "<stm>\n<frame big 700 100>\n<blank width 10 height 10 xoff -20>\n"
         "<text \"a\" key o \"set a 1\">\n<text \"b\" key o \"set a 2\">\n"
         "<key x \"select plyername\">\n<input cvar r_gama name playername>\n"
         "<setkey +forwrad>\n<frame f 10 10 in later>\n<frame later 100 100>\n"
         "<include piece>\n<setkey +forward><slider cvar r_gamma><ctext cvar menu_mouse_x>\n"
         "<setkey go>\n<ikey +atack \"set b 1\">\n</stm>\n";
  std::ofstream(dir / "menus" / "piece.rmf") << "\n<frame wide 100 900>\n";
  const HostRun run = RunHost("--data " + dir.string() + " --lint");
  const char* const expected[] = {
      "menus/main.rmf:2: warning: Command \"frame\" : frame 'big' is larger than the frame "
      "'default' it is placed in: 700 by 100 in a frame of 640 by 480",
      "menus/main.rmf:3: warning: Command \"blank\" : the control lies left of its frame "
      "'default': it starts at -20,0 in a frame of 640 by 480",
      "menus/main.rmf:5: warning: Command \"text\" : the key 'o' is a key of another control of "
      "this block",
      "menus/main.rmf:9: Command \"frame\" : Could not find frame \"later\": a frame of that "
      "name is defined at menus/main.rmf:10",
      "menus/piece.rmf:2: warning: Command \"frame\" : frame 'wide' is larger than the frame "
      "'default' it is placed in: 100 by 900 in a frame of 640 by 480 (included from "
      "menus/main.rmf:11)",
      "menus/main.rmf:6: warning: Command \"key\" : 'select plyername' selects the control "
      "plyername, but no page has a control of that name: did you mean `playername`?",
      "autoexec.cfg:3: warning: 'select nosuch' selects the control nosuch, but no page has a "
      "control of that name",
      "menus/main.rmf:8: warning: Command \"setkey\" : no engine, module or script knows the "
      "command '+forwrad': did you mean `+forward`?",
      "menus/main.rmf:7: warning: Command \"input\" : no engine, module or script knows the cvar "
      "'r_gama': did you mean `r_gamma`?",
      "menus/main.rmf:14: warning: Command \"ikey\" : no engine, module or script knows the "
      "command '+atack'",
      "1 file, 1 error, 9 warnings",
  };
  for (const char* line : expected) {
    // The added line breaks make each match a whole line, the first line of the output included.
    // The order is left free.
    EXPECT_NE(("\n" + run.output).find(std::string("\n") + line + "\n"), std::string::npos)
        << line << "\n"
        << run.output;
  }
  // The extra line is the note on line numbers. An equal count means no message beyond those
  // listed, so a false alarm on the correct lines fails here.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), std::size(expected) + 1)
      << run.output;
  // Without the engine's names only what the folder shows is checked.
  std::filesystem::remove(dir / "engine_names.txt");
  // Without the list, the three messages about `+forwrad`, `r_gama` and `+atack` go, which takes
  // the warnings from 9 to 6. A note says what was not checked, so the lower count is not taken
  // for a better result.
  const HostRun unlisted = RunHost("--data " + dir.string() + " --lint");
  EXPECT_EQ(unlisted.output.find("no engine, module"), std::string::npos) << unlisted.output;
  EXPECT_NE(unlisted.output.find("\n(no engine_names.txt in the data folder, so the commands of "
                                 "key binders and the cvars of controls are not checked)\n"
                                 "1 file, 1 error, 6 warnings\n"),
            std::string::npos)
      << unlisted.output;
  std::filesystem::remove_all(dir);
}

// A picture asked for without a frame drawn shows the page, not black.
TEST(LattixHost, PngWithoutFramesDrawsOne) {
  const auto png = Scratch("lattix-host-first-frame.png");
  // Removed first, so that finding it later proves this run wrote it.
  std::filesystem::remove(png);
  const HostRun run = RunHost(std::string("--data ") + SAMPLE_DIR + " --exec \"menu main\" --png " +
                              png.string() + " --dump");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(std::filesystem::exists(png));
  // The dump prints the last frame in the engine, so the title in it shows that the frame drawn
  // for the picture holds the page.
  EXPECT_NE(run.output.find("\"Vexa: Into the Night\""), std::string::npos) << run.output;
  std::filesystem::remove(png);
}

// All end with 2, the status for a command line that asks for something impossible. The data
// folder is a good one, so a 1 for a missing folder cannot be mistaken for it. The last two are
// bad combinations: steps together with `--lint`, and `--werror` without it.
TEST(LattixHost, BadStepsAreRefused) {
  const std::string data = std::string("--data ") + SAMPLE_DIR;
  EXPECT_EQ(WEXITSTATUS(RunHost(data + " --keys nosuchkey").status), 2);
  EXPECT_EQ(WEXITSTATUS(RunHost(data + " --mouse 5").status), 2);
  EXPECT_EQ(WEXITSTATUS(RunHost(data + " --frames x").status), 2);
  EXPECT_EQ(WEXITSTATUS(RunHost(data + " --lint --frames 1").status), 2);
  EXPECT_EQ(WEXITSTATUS(RunHost(data + " --werror").status), 2);
}

TEST(LattixHost, ScreenSizeIsASetting) {
  const std::string data = std::string("--data ") + SAMPLE_DIR;
  const std::string steps = " --exec \"menu main\" --frames 1 --dump";
  // The cursor starts in the middle of the screen, its art and hot spot
  // (32 by 32 at 16,16 on the virtual screen) scaled with the page.
  struct Case {
    const char* screen;
    const char* cursor;
  };
  // The numbers are left, top, width and height. At 640x480 the middle is 320,240, less the hot
  // spot 16,16 gives 304,224. At 1920x1080 the scales are 3 and 2.25: 960 - 48 = 912, 540 - 36 =
  // 504, size 96 by 72. At 1024x768 both are 1.6: 486.4, 358.4 and 51.2 lose their fractions.
  for (const Case& c :
       {Case{"", "pic 304 224 32 32 "}, Case{" --screen 640x480", "pic 304 224 32 32 "},
        Case{" --screen 1920x1080", "pic 912 504 96 72 "},
        Case{" --screen 1024x768", "pic 486 358 51 51 "}}) {
    const HostRun run = RunHost(data + c.screen + steps);
    EXPECT_EQ(run.status, 0) << c.screen;
    EXPECT_NE(run.output.find(c.cursor), std::string::npos) << c.screen << "\n" << run.output;
  }
  // Besides malformed text this tries both limits: 63 is one below the smallest side, and 99999 is
  // above the largest. The capital X is refused because the separator is a lower-case one.
  for (const char* bad : {"1920", "x1080", "1920x", "0x480", "1920x1080x2", "-640x480", "640X480",
                          "99999x480", "63x480"}) {
    EXPECT_EQ(WEXITSTATUS(RunHost(data + " --screen " + bad).status), 2) << bad;
  }
}

// An alias that runs itself twice, from a page's script and from the console:
// each ends with a message and the host goes on (it used to take all memory).
TEST(LattixHost, AnAliasBombEndsAndTheHostGoesOn) {
  namespace fs = std::filesystem;
  const fs::path data =
      fs::temp_directory_path() / ("lattix-host-bomb-" + std::to_string(getpid()));
  fs::remove_all(data);
  // The test adds files, so it works on a copy and leaves the sample as it is.
  fs::copy(SAMPLE_DIR, data, fs::copy_options::recursive);
  std::ofstream(data / "menus/bomb.rmf") << "<stm><cbuf \"exec menus/bomb.cfg\"></stm>\n";
  // `fan` doubles at each level, so without a limit it would not end. The echo after it shows that
  // the rest of the script still runs.
  std::ofstream(data / "menus/bomb.cfg")
      << "alias fan \"fan;fan\"\nfan\necho after the page's fan\n";
  // The time limit turns a runaway host into a non-zero status instead of a test that hangs. The
  // alias is defined with escaped quotes, so that the shell passes them on to the console.
  const HostRun run = RunHost("--data " + data.string() +
                                  " --exec \"menu bomb\" --frames 1"
                                  " --exec \"alias fan2 \\\"fan2;fan2\\\"\" --exec fan2"
                                  " --exec \"echo after the console's fan\"",
                              "timeout 120 ");
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0);
  // The semicolon keeps this search from matching the message about `fan2`.
  const std::size_t page = run.output.find("nesting too deep: fan;");
  const std::size_t console = run.output.find("nesting too deep: fan2;");
  ASSERT_NE(page, std::string::npos) << run.output.substr(0, 2000);
  ASSERT_NE(console, std::string::npos) << run.output.substr(0, 2000);
  EXPECT_LT(page, run.output.find("after the page's fan"));
  EXPECT_LT(console, run.output.find("after the console's fan"));
  // A missing text gives `npos`, which is greater than every position and would satisfy the
  // comparison above, so the echo is also looked for by itself.
  EXPECT_NE(run.output.find("after the console's fan"), std::string::npos);
}

// After `cmake --install`, the reference's commands run as written: the
// program is on the PATH and finds its module.
TEST(LattixHost, InstalledItRunsFromThePath) {
  const auto prefix = Scratch("lattix-host-install");
  std::filesystem::remove_all(prefix);
  // Installs the build into a scratch prefix, so nothing outside the temporary folder is touched.
  const std::string install = std::string(CMAKE_COMMAND) + " --install " + BUILD_DIR +
                              " --prefix " + prefix.string() + " >/dev/null";
  // Asserted, since without an installed program the checks below mean nothing.
  ASSERT_EQ(std::system(install.c_str()), 0);
  const auto data = Scratch("lattix-host-install-data");
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data / "menus");
  std::ofstream(data / "menus" / "hello.rmf") << "<stm>\nHello\n<bogus>\n</stm>\n";
  // `RunHost` is not used because it names the built program by its path. Here the shell must find
  // `lattix-host` in the installed `bin` folder, and the data folder is the working directory.
  // Stderr is joined in, so a failure to find the module shows in the test's message.
  FILE* pipe = popen(("cd " + data.string() + " && PATH=" + (prefix / "bin").string() +
                      " lattix-host --data . --lint 2>&1")
                         .c_str(),
                     "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  for (std::size_t n = 0; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  std::filesystem::remove_all(prefix);
  std::filesystem::remove_all(data);
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("menus/hello.rmf:3: Command \"bogus\" : Unknown keyword\n"),
            std::string::npos)
      << output;
}

TEST(LattixHost, RefusesAMissingDataFolder) {
  EXPECT_NE(RunHost("--data /nonexistent/folder").status, 0);
  // With no arguments there is no data folder to run on, and that is refused as well.
  EXPECT_NE(RunHost("").status, 0);
}

}  // namespace
