#include "host/preview/preview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <sstream>
#include <system_error>

#include "host/host_run.h"
#include "host/raster/png_file.h"
#include "host/raster/rasteriser.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <time.h>
#endif

namespace host {

namespace {

void SleepMilliseconds(int ms) {
#if defined(_WIN32)
  ::Sleep(static_cast<DWORD>(ms));
#else
  timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
#endif
}

// The block names this run built: the module says "Creating STM <name>...".
std::set<std::string> BuiltBlocks(const std::string& developer) {
  std::set<std::string> names;
  static const std::string kMark = "Creating STM ";
  std::istringstream lines(developer);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(kMark, 0) == 0 && line.size() > kMark.size() + 3) {
      names.insert(line.substr(kMark.size(), line.size() - kMark.size() - 3));
    }
  }
  return names;
}

// The HUDs this run showed and their frames: "Creating hud <name> in <frame>...".
std::map<std::string, std::string> ShownHuds(const std::string& developer) {
  std::map<std::string, std::string> huds;
  static const std::string kMark = "Creating hud ";
  std::istringstream lines(developer);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t in = line.rfind(" in ");
    if (line.rfind(kMark, 0) == 0 && in != std::string::npos && line.size() > in + 7) {
      huds[line.substr(kMark.size(), in - kMark.size())] =
          line.substr(in + 4, line.size() - in - 7);
    }
  }
  return huds;
}

}  // namespace

ScriptWatch::ScriptWatch(std::filesystem::path root) : root_(std::move(root)), seen_(Scan()) {}

std::map<std::string, std::filesystem::file_time_type> ScriptWatch::Scan() const {
  std::map<std::string, std::filesystem::file_time_type> times;
  for (const char* dir : {"menus", "huds", "strings"}) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root_ / dir, error), end;
         !error && it != end; it.increment(error)) {
      std::error_code timeError;
      const auto time = it->last_write_time(timeError);
      if (!timeError && it->is_regular_file(timeError)) {
        times[it->path().lexically_relative(root_).generic_string()] = time;
      }
    }
  }
  return times;
}

std::vector<std::string> ScriptWatch::Changed() {
  auto now = Scan();
  std::vector<std::string> changed;
  for (const auto& [path, time] : now) {
    const auto it = seen_.find(path);
    if (it == seen_.end() || it->second != time) {
      changed.push_back(path);
    }
  }
  for (const auto& [path, time] : seen_) {
    if (now.count(path) == 0) {
      changed.push_back(path);
    }
  }
  seen_ = std::move(now);
  return changed;
}

Preview::Preview(Engine& engine, engine::ModuleExports& exports, std::string world,
                 std::string pngPath, std::function<std::vector<std::string>()> lint)
    : engine_(engine),
      exports_(exports),
      world_(std::move(world)),
      pngPath_(std::move(pngPath)),
      lint_(std::move(lint)),
      watch_(engine.files.Root()) {}

void Preview::Key(int key, bool down) {
  if (key == kLintKey || key == kPngKey) {
    // The preview's own keys never reach the module.
    if (!down) {
      return;
    }
    if (key == kLintKey) {
      lintShown_ = !lintShown_;
      if (lintShown_) {
        lintLines_ = OpenPagesLint();
      }
    } else {
      // Written once this frame is drawn: after the reloads it brings.
      pictureWanted_ = true;
    }
    return;
  }
  if (key <= 0 || key >= engine::kKeyCount) {
    return;
  }
  engine_.keys.Records()[key].down = down ? 1 : 0;
  exports_.KeyEvent(key, down ? 0 : 1, 0);
  engine_.ExecutePending();
}

void Preview::MouseTo(int x, int y) {
  // The engine hands the module moves; the window knows where the mouse is.
  const int dx = x - static_cast<int>(engine_.cvars.Value("menu_mouse_x"));
  const int dy = y - static_cast<int>(engine_.cvars.Value("menu_mouse_y"));
  if (dx != 0 || dy != 0) {
    exports_.MouseMove(dx, dy);
  }
}

std::vector<std::string> Preview::OpenPagesLint() {
  const std::set<std::string> built = BuiltBlocks(engine_.console.Developer());
  std::vector<std::string> lines;
  const std::vector<std::string> all = lint_ ? lint_() : std::vector<std::string>{};
  for (const std::string& line : all) {
    if (built.count(BlockOfLintLine(line)) != 0 || line.find(" files, ") != std::string::npos ||
        line.rfind("menus/defines.rmf", 0) == 0 || line.rfind("huds/defines.hud", 0) == 0) {
      lines.push_back(line);
    }
  }
  return lines;
}

void Preview::Frame(const std::vector<PreviewEvent>& events, PreviewWindow& window) {
  pending_.insert(pending_.end(), events.begin(), events.end());
  // One key press a frame: what a press queues runs and is drawn before the
  // next press, however slow the frames are (a picture key shows the page
  // the keys before it led to).
  bool pressed = false;
  while (!pending_.empty()) {
    const PreviewEvent event = pending_.front();
    const bool press = event.kind == PreviewEvent::Kind::kKey && event.down;
    if (press && pressed) {
      break;
    }
    pending_.pop_front();
    pressed = pressed || press;
    if (event.kind == PreviewEvent::Kind::kKey) {
      Key(event.key, event.down);
    } else if (event.kind == PreviewEvent::Kind::kMouse) {
      MouseTo(event.x, event.y);
    }
  }
  if (const std::vector<std::string> changed = watch_.Changed(); !changed.empty()) {
    const auto under = [&changed](const char* folder) {
      return std::any_of(changed.begin(), changed.end(),
                         [folder](const std::string& p) { return p.rfind(folder, 0) == 0; });
    };
    // The engine keeps a package once read: forgotten, the pages built from
    // here on (those of the stack first) read the new text.
    const bool stringsChanged = under("strings/");
    if (stringsChanged) {
      engine_.packages.Clear();
    }
    // The state stays: cvars are the engine's, and the module reads every
    // page of the stack again in place.
    engine_.RunLine("reloadall");
    // HUDs are read again by their own command, in the frames they were
    // shown in (a block may sit in a frame of another): the whole pages first.
    const bool hudChanged = stringsChanged || under("huds/");
    if (hudChanged) {
      const std::map<std::string, std::string> huds = ShownHuds(engine_.console.Developer());
      for (const bool whole : {true, false}) {
        for (const auto& [name, frame] : huds) {
          if ((frame == "default") == whole) {
            engine_.RunLine("rehud \"" + name + "\" \"" + frame + "\"");
          }
        }
      }
    }
    if (lintShown_) {
      lintLines_ = OpenPagesLint();
    }
  }
  DrawFrames(engine_, exports_, 1);
  const Image picture = Picture();
  if (pictureWanted_) {
    pictureWanted_ = false;
    if (!SavePng(picture, pngPath_)) {
      std::fprintf(stderr, "lattix-host: cannot write %s\n", pngPath_.c_str());
    } else {
      std::printf("lattix-host: wrote %s\n", pngPath_.c_str());
      std::fflush(stdout);
    }
  }
  window.Show(picture);
}

Image Preview::Picture() {
  DisplayList list = LastFrameOver(engine_, world_);
  if (lintShown_) {
    // The messages over a dark band at the top, one line each.
    // Registered as the engine's font service registers one.
    engine_.fontStore.Register("small");
    const int font = engine_.fonts.Register("small");
    const float line = engine_.fontStore.Height(font, 1.0f) + 2.0f;
    // A message wider than the screen goes on in lines of its own.
    const float room = static_cast<float>(engine_.screenWidth) - 12.0f;
    std::vector<std::pair<std::string, engine::Colour>> rows;
    for (const std::string& text : lintLines_) {
      const bool warning = text.find(": warning: ") != std::string::npos;
      const bool summary = text.find(" files, ") != std::string::npos;
      const engine::Colour colour = summary ? 0xffffffffu : warning ? 0xff40d0ffu : 0xff6060ffu;
      std::string row;
      std::size_t start = 0;
      while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string word = text.substr(start, end - start);
        if (!row.empty() && engine_.fontStore.Width(row + word, font, 1.0f) > room) {
          rows.emplace_back(row, colour);
          row = "  ";
        }
        row += word;
        start = end;
      }
      rows.emplace_back(row, colour);
    }
    const std::size_t count = std::max<std::size_t>(rows.size(), 1);
    list.SetClipRect(-1, -1, -1, -1, false);
    list.DrawBox(0, 0, engine_.screenWidth,
                 static_cast<int>(line * static_cast<float>(count) + 8.0f), 0xe0100820u);
    float y = 4.0f;
    for (const auto& [text, colour] : rows) {
      list.DrawString(6.0f, y, text.c_str(), colour, font, 1.0f, 0);
      y += line;
    }
  }
  return Render(list, engine_.pictures, engine_.fontStore, engine_.screenWidth,
                engine_.screenHeight);
}

int RunPreview(Engine& engine, Preview& preview) {
  std::string error;
  const std::unique_ptr<PreviewWindow> window =
      OpenPreviewWindow(engine.screenWidth, engine.screenHeight,
                        "lattix-host " + engine.files.Root().string(), error);
  if (!window) {
    std::fprintf(stderr, "lattix-host: no preview window: %s\n", error.c_str());
    return 1;
  }
  std::printf("lattix-host: preview open (F11: lint messages, F12: picture)\n");
  std::fflush(stdout);
  std::vector<PreviewEvent> events;
  while (window->Poll(events)) {
    const auto start = std::chrono::steady_clock::now();
    preview.Frame(events, *window);
    // A frame of the engine's clock takes as long on the wall clock.
    const auto spent = std::chrono::steady_clock::now() - start;
    const auto wait = std::chrono::milliseconds(kFrameMilliseconds) - spent;
    if (wait.count() > 0) {
      SleepMilliseconds(
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()));
    }
  }
  return 0;
}

}  // namespace host
