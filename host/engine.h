// The stand-in engine: everything a game engine gives the menu module, over a
// data folder, recorded so tests and tools can see what the module did.
// Its services reach the engine object through `Engine::Current()`; one
// engine is current at a time (the last one made).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/console.h"
#include "host/cvar_store.h"
#include "host/data_folder.h"
#include "host/display_list.h"
#include "host/fonts.h"
#include "host/heap.h"
#include "host/key_table.h"
#include "host/name_registry.h"
#include "host/pictures.h"
#include "host/string_packages.h"
#include "menus/core/engine_api.h"

namespace host {

class Engine {
 public:
  using Builtin = std::function<void(const std::vector<std::string>& args)>;

  explicit Engine(std::filesystem::path dataFolder);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Back to the state of a new engine over the same folder, without the cost
  // of making one (fuzz targets reuse one engine for every run). It becomes
  // the current engine again.
  void Reset();

  static Engine& Current();
  static bool HasCurrent();

  // The table handed to `GetUIAPI`; every slot is filled.
  engine::ImportTable& Imports() { return imports_; }

  // Command buffer. Text that would make it hold more than this is dropped
  // with all the buffer holds.
  static constexpr std::size_t kMaxPendingText = 1 << 16;
  // Alias text one command may expand to, its nested aliases included.
  static constexpr std::size_t kMaxAliasText = 1 << 14;
  void AddCommandText(std::string_view text);
  // Runs `text` now; "exec" queues the file's lines in front of the buffer.
  void ExecuteNow(std::string_view text);
  // Runs everything in the buffer, including what it adds.
  void ExecutePending();
  // A console line typed by the player: added, then the buffer is run.
  void RunLine(std::string_view line);
  const std::string& Pending() const { return pending_; }

  // Commands the module registered, in the order they are registered now.
  void AddCommand(std::string_view name, engine::CommandHandler handler);
  void RemoveCommand(std::string_view name);
  std::vector<std::string> ModuleCommands() const;
  // The commands the engine itself runs (set, bind, exec, ...).
  std::vector<std::string> BuiltinCommands() const;
  int Argc() const { return static_cast<int>(args_.size()); }
  std::string Argv(int index) const;

  // What happened, in order: "AddCommand menu", "RemoveCommand menu",
  // "notify 35", "cmd <line>" for each executed command, ...
  const std::vector<std::string>& Events() const { return events_; }
  void Record(std::string event) { events_.push_back(std::move(event)); }
  // Calls of slots that have no service of their own.
  int StubCalls(int slot) const;
  void RecordStub(int slot) { ++stubCalls_[slot]; }

  // Variadic-free forms of the services, used by the C-callable table.
  std::string FormatTemp(std::string text);

  Console console;
  CvarStore cvars;
  DataFolder files;
  FileBuffers fileBuffers;
  StringPackages packages;
  Heap heap;
  KeyTable keys;
  NameRegistry shaders;
  NameRegistry sounds;
  NameRegistry fonts;
  NameRegistry effects;
  NameRegistry models;
  std::vector<int> playedSounds;
  std::vector<int> playedEffects;
  // Metrics and picture sizes behind the font and shader handles (the same
  // handles as `fonts` and `shaders`: both count from 1 in registration order).
  FontStore fontStore;
  PictureStore pictures;
  // Every draw call, one display list per frame (`BeginFrame` starts one).
  FrameLog frames;
  struct Light {
    float origin[3];
    float radius;
    int handle;
  };
  std::vector<Light> lights;
  std::map<int, std::vector<std::string>> inventory;  // by category mask

  // Engine state the module reads or sets.
  int screenWidth = 640;
  int screenHeight = 480;
  int inputCatchFlags = 0;
  int connectionState = 0;
  int milliseconds = 0;
  bool wordPerCharacter = false;
  bool canSaveGame = false;
  bool menusBlocked = false;
  std::string clipboard;
  const char* tempText = "";  // the last `FormatTemp` result

 private:
  void Execute(const std::string& command);
  // Drops the rest of the command that runs now, saying why.
  void Cut(const std::string& why);
  bool RoomFor(std::size_t size);
  void RegisterBuiltins();
  void Exec(const std::vector<std::string>& args);

  engine::ImportTable imports_{};
  std::string pending_;
  // The command that runs now: how deep, how much alias text it expanded,
  // whether its rest is dropped. A flush counts every command it ran.
  int nesting_ = 0;
  std::size_t aliasText_ = 0;
  bool cut_ = false;
  bool flushing_ = false;
  long flushed_ = 0;
  std::vector<std::string> args_;
  std::vector<std::pair<std::string, engine::CommandHandler>> moduleCommands_;
  std::map<std::string, Builtin> builtins_;
  std::map<std::string, std::string> aliases_;
  std::vector<std::string> events_;
  std::map<int, int> stubCalls_;
  std::string temp_[2];
  int tempIndex_ = 0;
};

// Fills `table` with the engine services (defined with the services).
void FillImportTable(engine::ImportTable& table, Engine& engine);

}  // namespace host
