// lattix-host: runs the menu module in the stand-in engine over a data folder:
// the steps of its command line in order, then the transcript, a picture, the
// lint report or the live preview. `lattix-host --help` lists the options.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "host/command_line.h"
#include "host/engine.h"
#include "host/host_run.h"
#include "host/module_library.h"
#if defined(LATTIX_HOST_LSP)
#include "host/lsp/server.h"
#endif
#if defined(LATTIX_HOST_PNG)
#include "host/preview/preview.h"
#include "host/raster/rasteriser.h"
#endif

namespace {

// Returns the exit status for a command line that cannot be run, so callers can return it
// directly. The text goes to stderr, which keeps stdout for the transcript and reports.
int Usage(const std::string& reason) {
  std::fprintf(stderr, "lattix-host: %s\n%s", reason.c_str(), host::kHostUsage);
  return 2;
}

// The system is asked first because `argv0` can be a bare name found through the PATH, which says
// nothing of the folder. Only when that fails is `argv0` resolved against the working directory.
std::filesystem::path ExecutableFolder(const char* argv0) {
#if defined(_WIN32)
  char path[MAX_PATH] = {};
  if (GetModuleFileNameA(nullptr, path, MAX_PATH) > 0) {
    return std::filesystem::path(path).parent_path();
  }
#else
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    return self.parent_path();
  }
#endif
  return std::filesystem::absolute(argv0).parent_path();
}

// Gets the path as `ExecutableFolder` does but keeps the file name, since `LintLines` starts this
// same program again.
std::string ExecutablePath(const char* argv0) {
#if defined(_WIN32)
  char path[MAX_PATH] = {};
  if (GetModuleFileNameA(nullptr, path, MAX_PATH) > 0) {
    return path;
  }
#else
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    return self.string();
  }
#endif
  return std::filesystem::absolute(argv0).string();
}

// The lint lines of the data folder, from a run of its own: the preview's
// pages stay as they are.
std::vector<std::string> LintLines(const std::string& self, const std::string& data,
                                   const std::string& module, int width, int height) {
  // Each of the three goes between double quotes in the command below, where a quote of its own
  // would end the argument early.
  for (const std::string* part : {&self, &data, &module}) {
    if (part->find('"') != std::string::npos) {
      return {"lattix-host: a path with a double quote cannot be linted"};
    }
  }
  // The child gets the same screen size because the lint measures frames against it. The exit
  // status is not used: the preview wants the lines, whether or not they hold errors.
  const std::string command = "\"" + self + "\" --data \"" + data + "\" --module \"" + module +
                              "\" --screen " + std::to_string(width) + "x" +
                              std::to_string(height) + " --lint";
#if defined(_WIN32)
  // cmd.exe drops the outer quotes of a line that starts with one.
  FILE* pipe = _popen(("\"" + command + "\"").c_str(), "rb");
#else
  FILE* pipe = popen(command.c_str(), "r");
#endif
  std::vector<std::string> lines;
  if (pipe == nullptr) {
    return {"lattix-host: the lint run could not start"};
  }
  std::string output;
  char buffer[4096];
  std::size_t n = 0;
  // The whole output is gathered before it is split, since a line can straddle two reads.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    output.append(buffer, n);
  }
#if defined(_WIN32)
  _pclose(pipe);
#else
  pclose(pipe);
#endif
  // Empty lines are kept and a last line without a newline counts: "a\n\nb" gives "a", "" and "b",
  // while "a\n" gives just "a".
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) {
      end = output.size();
    }
    lines.push_back(output.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void Write(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The transcript is the same bytes on every system: no CR added.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // With `argc` 0 there is no program name to skip, and the range is empty.
  const host::HostCommandLine commandLine =
      host::ParseHostCommandLine(std::vector<std::string>(argc > 0 ? argv + 1 : argv, argv + argc));
  switch (commandLine.outcome) {
    case host::HostCommandLine::Outcome::kHelp:
      Write(commandLine.text);
      return 0;
    case host::HostCommandLine::Outcome::kUsage:
      return Usage(commandLine.text);
    case host::HostCommandLine::Outcome::kBadValue:
      std::fprintf(stderr, "lattix-host: %s\n", commandLine.text.c_str());
      return 2;
    case host::HostCommandLine::Outcome::kRun:
      break;
  }
  const host::HostOptions& options = commandLine.options;
  const std::string& data = options.data;
  std::string module = options.module;
  const std::string& png = options.png;
  const std::string& world = options.world;
  const int screenWidth = options.screenWidth;
  const int screenHeight = options.screenHeight;
  const bool lint = options.lint;
  const bool werror = options.werror;
  const bool view = options.view;
  const bool dump = options.dump;
  const std::vector<host::HostStep>& steps = options.steps;
#if !defined(LATTIX_HOST_PNG)
  if (!png.empty() || view) {
    std::fputs("lattix-host: this build writes no pictures\n", stderr);
    return 2;
  }
#endif
  // Status 1 tells a missing folder or module from a wrong command line, which gives 2.
  if (!std::filesystem::is_directory(data)) {
    std::fprintf(stderr, "lattix-host: no data folder %s\n", data.c_str());
    return 1;
  }
  // The default module is looked for beside the program, so the working directory does not matter.
  if (module.empty()) {
    module = (ExecutableFolder(argv[0]) / host::ModuleLibrary::DefaultFileName()).string();
  }

  // The server is handed the module's entry point and the folder, and returns before an engine is
  // made here or any step runs.
  if (options.lsp) {
#if defined(LATTIX_HOST_LSP)
    host::ModuleLibrary server(module);
    if (!server.Loaded()) {
      std::fprintf(stderr, "lattix-host: %s\n", server.Error().c_str());
      return 1;
    }
    return host::lsp::ServeStdio(data, server.GetUIAPI());
#else
    std::fputs("lattix-host: this build has no language server\n", stderr);
    return 2;
#endif
  }

  // The size is set before the module gets the imports, so `Init` already runs with the requested
  // screen.
  host::Engine engine(data);
  engine.screenWidth = screenWidth;
  engine.screenHeight = screenHeight;
  if (!png.empty() || view) {
    // Only pictures need the faces; without them text is drawn as cells.
    engine.fontStore.LoadFaces(
        [&engine](std::string_view path) { return engine.files.Read(path); });
  }
  // Declared after `engine`, so it is destroyed first, while the imports handed to the module
  // still exist.
  host::ModuleLibrary library(module);
  if (!library.Loaded()) {
    std::fprintf(stderr, "lattix-host: %s\n", library.Error().c_str());
    return 1;
  }
  // The transcript is written on refusal too, as it holds whatever the module printed to the
  // console.
  engine::ModuleExports* exports = library.GetUIAPI()(engine::kMenuApiVersion, &engine.Imports());
  if (exports == nullptr) {
    Write(engine.console.Transcript());
    std::fprintf(stderr, "lattix-host: the module refused the engine's version\n");
    return 1;
  }
  // From here each way out calls `Shutdown` once before returning.
  exports->Init();
  if (lint) {
    const host::LintReport report = host::Lint(engine, *exports);
    exports->Shutdown();
    for (const std::string& line : report.lines) {
      Write(line + "\n");
    }
    if (!report.lines.empty()) {
      // The same messages in the console carry the block's own count.
      Write(std::string(host::kLintLineNote) + "\n");
    }
    for (const std::string& note : report.notes) {
      Write(note + "\n");
    }
    Write(report.Summary() + "\n");
    // Two warnings and no error give 0, or 1 with `--werror`; one error gives 1 either way.
    return report.errors > 0 || (werror && report.warnings > 0) ? 1 : 0;
  }
  int status = 0;
  // The first bad step ends the run, but shutdown, transcript and dump still follow, so the output
  // shows how far it got.
  for (const host::HostStep& step : steps) {
    std::string error;
    if (!host::RunStep(engine, *exports, step, error)) {
      std::fprintf(stderr, "lattix-host: %s\n", error.c_str());
      status = 2;
      break;
    }
  }
#if defined(LATTIX_HOST_PNG)
  // The callback holds references to locals of `main`, which outlive it because `RunPreview`
  // returns before they go. This path writes no transcript and does not count allocations.
  if (view && status == 0) {
    const std::string self = ExecutablePath(argv[0]);
    host::Preview preview(engine, *exports, world, png.empty() ? "preview.png" : png,
                          [&] { return LintLines(self, data, module, screenWidth, screenHeight); });
    status = host::RunPreview(engine, preview);
    exports->Shutdown();
    return status;
  }
#endif
  if (!png.empty() && status == 0 && engine.frames.Frames().empty()) {
    // A picture of no frame would be black: draw the one the steps lead to.
    host::DrawFrames(engine, *exports, 1);
  }
  // Must come before the transcript, which includes the module's closing messages, and before the
  // heap count, which would otherwise include what the module frees here.
  exports->Shutdown();
  Write(engine.console.Transcript());
  if (dump) {
    Write(engine.frames.Last().Dump());
  }
#if defined(LATTIX_HOST_PNG)
  if (status == 0 && !png.empty() &&
      !host::WritePng(host::LastFrameOver(engine, world), engine.pictures, engine.fontStore,
                      engine.screenWidth, engine.screenHeight, png)) {
    std::fprintf(stderr, "lattix-host: cannot write %s\n", png.c_str());
    status = 1;
  }
#endif
  // Checked last and only on success, so that 3 does not hide an earlier failure's status.
  if (status == 0 && engine.heap.Outstanding() != 0) {
    std::fprintf(stderr, "lattix-host: %zu engine allocations not freed\n",
                 engine.heap.Outstanding());
    return 3;
  }
  return status;
}
