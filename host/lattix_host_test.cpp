// Runs the built lattix-host with the built module on the sample data.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct HostRun {
  std::string output;
  int status = -1;
};

HostRun RunHost(const std::string& arguments) {
  const std::string command = std::string(LATTIX_HOST_PATH) + " " + arguments + " 2>/dev/null";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.output.append(buffer.data(), n);
  }
  run.status = pclose(pipe);
  return run;
}

TEST(LattixHost, RunsTheSampleThroughTheModule) {
  const HostRun run =
      RunHost(std::string("--data ") + SAMPLE_DIR +
              " --exec \"exec autoexec.cfg\""
              " --exec \"confirm ui_confirmquit quit_yes quit_no\""
              " --exec \"set ui_confirmquit 1; confirm ui_confirmquit quit_yes quit_no\""
              " --exec \"confirm ui_confirmquit ../autoexec quit_no\""
              " --exec \"usergrenades\" --exec \"menu\"");
  EXPECT_EQ(run.status, 0);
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

TEST(LattixHost, FailsClearlyWithoutAModule) {
  const HostRun run =
      RunHost(std::string("--data ") + SAMPLE_DIR + " --module /nonexistent/lib.so");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.output, "");
}

TEST(LattixHost, RefusesAMissingDataFolder) {
  EXPECT_NE(RunHost("--data /nonexistent/folder").status, 0);
  EXPECT_NE(RunHost("").status, 0);
}

}  // namespace
