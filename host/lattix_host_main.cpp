// lattix-host: runs the menu module in the stand-in engine over a data folder.
//   lattix-host --data DIR [--module PATH] [--exec "LINE"]...
// Loads the module, starts it, runs each line through the command buffer,
// shuts it down and prints the console transcript.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "host/engine.h"
#include "host/module_library.h"

namespace {

int Usage() {
  std::fputs("usage: lattix-host --data DIR [--module PATH] [--exec \"LINE\"]...\n", stderr);
  return 2;
}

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

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The transcript is the same bytes on every system: no CR added.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string data;
  std::string module;
  std::vector<std::string> lines;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      return Usage();
    }
    if (arg == "--data") {
      data = argv[++i];
    } else if (arg == "--module") {
      module = argv[++i];
    } else if (arg == "--exec") {
      lines.emplace_back(argv[++i]);
    } else {
      return Usage();
    }
  }
  if (data.empty()) {
    return Usage();
  }
  if (!std::filesystem::is_directory(data)) {
    std::fprintf(stderr, "lattix-host: no data folder %s\n", data.c_str());
    return 1;
  }
  if (module.empty()) {
    module = (ExecutableFolder(argv[0]) / host::ModuleLibrary::DefaultFileName()).string();
  }

  host::Engine engine(data);
  host::ModuleLibrary library(module);
  if (!library.Loaded()) {
    std::fprintf(stderr, "lattix-host: %s\n", library.Error().c_str());
    return 1;
  }
  engine::ModuleExports* exports = library.GetUIAPI()(engine::kMenuApiVersion, &engine.Imports());
  if (exports == nullptr) {
    std::fputs(engine.console.Transcript().c_str(), stdout);
    std::fprintf(stderr, "lattix-host: the module refused the engine's version\n");
    return 1;
  }
  exports->Init();
  for (const std::string& line : lines) {
    engine.RunLine(line);
  }
  exports->Shutdown();
  std::fwrite(engine.console.Transcript().data(), 1, engine.console.Transcript().size(), stdout);
  if (engine.heap.Outstanding() != 0) {
    std::fprintf(stderr, "lattix-host: %zu engine allocations not freed\n",
                 engine.heap.Outstanding());
    return 3;
  }
  return 0;
}
