// The live preview of `lattix-host --view`: the module's pages drawn as the
// engine draws them, in a window of the screen's size; keys and the mouse go
// to the module as the engine's key numbers; a page whose script changes on
// disk is read again with the page stack, the focus and the cvars kept; so
// are the pages and HUDs when a string package changes.
//
// Two keys are the preview's own: F11 shows the lint messages of the pages
// built so far over the picture, F12 writes the frame as a PNG file.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/pictures.h"
#include "menus/core/engine_api.h"

namespace host {

// What a window reports: a key by the engine's number, going down or up, or
// the mouse at a point of the screen.
struct PreviewEvent {
  enum class Kind { kKey, kMouse, kQuit };
  Kind kind = Kind::kQuit;
  int key = 0;
  bool down = false;
  int x = 0;
  int y = 0;
};

// The one thing each platform provides: a window that shows frames and
// reports the player's input. No preview logic lives behind it.
class PreviewWindow {
 public:
  virtual ~PreviewWindow() = default;
  // The events since the last call; false once the window is closed.
  virtual bool Poll(std::vector<PreviewEvent>& events) = 0;
  // Shows a frame of the window's size (red, green, blue, alpha bytes).
  virtual void Show(const Image& frame) = 0;
};

// A window of `width` x `height` pixels captioned `title`; null (with the
// reason in `error`) when the platform cannot open one.
std::unique_ptr<PreviewWindow> OpenPreviewWindow(int width, int height, const std::string& title,
                                                 std::string& error);

// The engine's key numbers of the keys a window reports by name: function
// keys F1 to F12 are 145 to 156, as the stand-in engine numbers them.
inline constexpr int kFunctionKey1 = 145;
inline constexpr int kLintKey = kFunctionKey1 + 10;  // F11
inline constexpr int kPngKey = kFunctionKey1 + 11;   // F12

// The modification times of the scripts of a data folder (menus/, huds/,
// strings/); Changed() gives the files (relative paths, '/' separated) that
// changed, appeared or went since the last call.
class ScriptWatch {
 public:
  explicit ScriptWatch(std::filesystem::path root);
  std::vector<std::string> Changed();

 private:
  std::map<std::string, std::filesystem::file_time_type> Scan() const;
  std::filesystem::path root_;
  std::map<std::string, std::filesystem::file_time_type> seen_;
};

// The preview's state over a running module.
class Preview {
 public:
  // `lint` gives the lint lines of the data folder (a separate run, so that
  // the pages of this one stay as they are); `pngPath` is where F12 writes.
  Preview(Engine& engine, engine::ModuleExports& exports, std::string world, std::string pngPath,
          std::function<std::vector<std::string>()> lint);

  // One frame: the events handled, the scripts read again when they
  // changed, the menus and HUDs drawn and the frame shown.
  void Frame(const std::vector<PreviewEvent>& events, PreviewWindow& window);
  // The picture of the last frame, with the lint messages when they are on.
  Image Picture();

 private:
  void Key(int key, bool down);
  void MouseTo(int x, int y);
  // The lint lines of the files of the pages built in this run.
  std::vector<std::string> OpenPagesLint();

  Engine& engine_;
  engine::ModuleExports& exports_;
  std::string world_;
  std::string pngPath_;
  std::function<std::vector<std::string>()> lint_;
  ScriptWatch watch_;
  bool lintShown_ = false;
  std::vector<std::string> lintLines_;
  std::deque<PreviewEvent> pending_;
  bool pictureWanted_ = false;
};

// Opens the window and runs the preview until it is closed; the exit status.
int RunPreview(Engine& engine, Preview& preview);

}  // namespace host
