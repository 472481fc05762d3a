#include "host/command_line.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct SplitCase {
  const char* input;
  std::vector<std::string> words;
};

TEST(SplitArguments, QuotesGroupAndCommentsEnd) {
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"echo hi", {"echo", "hi"}},
      {"  set  name\t value ", {"set", "name", "value"}},
      {"bind x \"menu main\"", {"bind", "x", "menu main"}},
      {"say \"\"", {"say", ""}},
      {"a\"b c\"", {"a", "b c"}},
      {"say \"unterminated text", {"say", "unterminated text"}},
      {"echo one // two", {"echo", "one"}},
      {"echo \"one // two\"", {"echo", "one // two"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitArguments(c.input), c.words) << c.input;
  }
}

TEST(TakeCommand, SeparatorsOutsideQuotesOnly) {
  std::string text = "echo a; echo \"b;c\"\nset x 1";
  EXPECT_EQ(TakeCommand(text), "echo a");
  EXPECT_EQ(TakeCommand(text), " echo \"b;c\"");
  EXPECT_EQ(TakeCommand(text), "set x 1");
  EXPECT_TRUE(text.empty());
}

using Outcome = HostCommandLine::Outcome;

std::string Describe(const std::vector<HostStep>& steps) {
  std::string text;
  for (const HostStep& step : steps) {
    const char* kinds[] = {"exec", "keys", "mouse", "frames"};
    text += std::string(kinds[static_cast<int>(step.kind)]) + "=" + step.text + ";";
  }
  return text;
}

TEST(ParseHostCommandLine, StepsKeepTheirOrderAcrossKinds) {
  const HostCommandLine line = ParseHostCommandLine(
      {"--data", "d", "--exec", "menu main", "--frames", "1", "--keys", "-escape", "--mouse",
       "-5,3", "--exec", "echo \"x\"", "--frames", "2", "--keys", "+o o"});
  ASSERT_EQ(line.outcome, Outcome::kRun) << line.text;
  EXPECT_EQ(Describe(line.options.steps),
            "exec=menu main;frames=1;keys=-escape;mouse=-5,3;exec=echo \"x\";frames=2;keys=+o o;");
  EXPECT_EQ(line.options.data, "d");
  EXPECT_EQ(line.options.screenWidth, 640);
  EXPECT_EQ(line.options.screenHeight, 480);
}

TEST(ParseHostCommandLine, ValuesAndFlags) {
  const HostCommandLine line =
      ParseHostCommandLine({"--screen", "1024x768", "--data", "old", "--module", "m.so", "--data",
                            "new", "--png", "a.png", "--world", "gfx/world", "--dump"});
  ASSERT_EQ(line.outcome, Outcome::kRun) << line.text;
  const HostOptions& o = line.options;
  EXPECT_EQ(o.data, "new");  // the last one counts
  EXPECT_EQ(o.module, "m.so");
  EXPECT_EQ(o.png, "a.png");
  EXPECT_EQ(o.world, "gfx/world");
  EXPECT_EQ(o.screenWidth, 1024);
  EXPECT_EQ(o.screenHeight, 768);
  EXPECT_TRUE(o.dump);
  EXPECT_FALSE(o.lint || o.werror || o.view);
  EXPECT_TRUE(o.steps.empty());

  const HostCommandLine lint = ParseHostCommandLine({"--data", "d", "--lint", "--werror"});
  ASSERT_EQ(lint.outcome, Outcome::kRun) << lint.text;
  EXPECT_TRUE(lint.options.lint && lint.options.werror);
  const HostCommandLine view =
      ParseHostCommandLine({"--data", "d", "--keys", "o", "--view", "--png", "f12.png"});
  ASSERT_EQ(view.outcome, Outcome::kRun) << view.text;
  EXPECT_TRUE(view.options.view);
  EXPECT_EQ(Describe(view.options.steps), "keys=o;");
  const HostCommandLine lsp = ParseHostCommandLine({"--data", "d", "--lsp"});
  ASSERT_EQ(lsp.outcome, Outcome::kRun) << lsp.text;
  EXPECT_TRUE(lsp.options.lsp);
  EXPECT_FALSE(view.options.lsp);
}

TEST(ParseHostCommandLine, RefusesWhatMakesNoRun) {
  struct Case {
    std::vector<std::string> arguments;
    Outcome outcome;
    const char* text;  // a part of the reason
  };
  const Case cases[] = {
      {{}, Outcome::kUsage, "--data"},
      {{"--data"}, Outcome::kUsage, "--data"},
      {{"--data", ""}, Outcome::kUsage, "--data"},
      {{"--data", "d", "--exec"}, Outcome::kUsage, "--exec"},
      {{"--data", "d", "--exec", "a", "b"}, Outcome::kUsage, "b"},
      {{"--data", "d", "--nosuch"}, Outcome::kUsage, "--nosuch"},
      {{"--data", "d", "--lint", "--frames", "1"}, Outcome::kUsage, "--lint"},
      {{"--data", "d", "--lint", "--png", "a.png"}, Outcome::kUsage, "--lint"},
      {{"--data", "d", "--lint", "--view"}, Outcome::kUsage, "--lint"},
      {{"--data", "d", "--werror"}, Outcome::kUsage, "--werror"},
      {{"--data", "d", "--lsp", "--lint"}, Outcome::kUsage, "--lsp"},
      {{"--data", "d", "--lsp", "--exec", "menu main"}, Outcome::kUsage, "--lsp"},
      {{"--data", "d", "--lsp", "--view"}, Outcome::kUsage, "--lsp"},
      {{"--data", "d", "--view", "--dump"}, Outcome::kUsage, "--dump"},
      {{"--data", "d", "--world", "gfx/world"}, Outcome::kUsage, "--world"},
      {{"--data", "d", "--screen", "640X480"},
       Outcome::kBadValue,
       "bad screen size 640X480 (want WxH)"},
      {{"--data", "d", "--screen", ""}, Outcome::kBadValue, "bad screen size  (want WxH)"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) {
      shown += "[" + a + "]";
    }
    const HostCommandLine line = ParseHostCommandLine(c.arguments);
    EXPECT_EQ(line.outcome, c.outcome) << shown << " " << line.text;
    EXPECT_NE(line.text.find(c.text), std::string::npos) << shown << " " << line.text;
  }
}

TEST(ParseHostCommandLine, HelpNamesEveryOption) {
  for (const char* flag : {"--help", "-h"}) {
    const HostCommandLine line = ParseHostCommandLine({flag});
    ASSERT_EQ(line.outcome, Outcome::kHelp) << flag;
    for (const char* option : {"--data DIR", "--module PATH", "--screen WxH", "--exec LINE",
                               "--keys KEYS", "--mouse DX,DY", "--frames N", "--png FILE",
                               "--world PIC", "--dump", "--lint", "--werror", "--view", "--lsp"}) {
      const std::size_t at = line.text.find(option);
      ASSERT_NE(at, std::string::npos) << option << "\n" << line.text;
      // Each with a text of its own after the name.
      const std::size_t end = line.text.find('\n', at);
      EXPECT_GT(line.text.substr(at, end - at).size(), std::string(option).size() + 30) << option;
    }
  }
}

}  // namespace
}  // namespace host
