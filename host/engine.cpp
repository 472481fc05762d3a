/*
 * Runs console text for the menu module and holds the state its services work on. Text is queued
 * in pending_ or run directly; either way it is cut into commands that go through Execute, which
 * tries builtins, aliases, module commands and cvars in that order. Handlers may queue or run more
 * text, so nesting depth, alias text and commands per flush are counted and bounded. The services
 * find the engine through one global pointer, so an engine must be made before they are called.
 */
#include "host/engine.h"

#include <cstdlib>
#include <utility>

#include "host/command_line.h"
#include "host/text_util.h"

namespace host {

namespace {

// The engine made or reset last. It is not owned here; the destructor of that engine clears it.
Engine* current = nullptr;

// Alias and exec chains deeper than this are cut, so a loop ends.
constexpr int kMaxDepth = 64;
// Commands one flush may run, those aliases run included; a buffer that keeps
// refilling itself ends.
constexpr long kMaxCommandsPerFlush = 100000;

// Puts single spaces between the words from index `from` on. A `from` at or past the end gives an
// empty string, so callers need no check of their own.
std::string Join(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) {
      text += ' ';
    }
    text += words[i];
  }
  return text;
}

}  // namespace

// The packages and the picture reader both use `files`, which the class declares before them so
// that it is built first. The lambda and the import table keep addresses inside this object, so it
// must stay where it is.
Engine::Engine(std::filesystem::path dataFolder)
    : files(std::move(dataFolder)),
      packages(files),
      pictures([this](std::string_view path) { return files.Read(path); }) {
  current = this;
  FillImportTable(imports_, *this);
  RegisterBuiltins();
}

// The import table and the builtins are left alone: they refer to this object and its members,
// which are assigned in place and keep their addresses. A new member that holds run state needs a
// line here, or it leaks into the next run.
void Engine::Reset() {
  current = this;
  console = Console();
  cvars = CvarStore();
  files = DataFolder(std::filesystem::path(files.Root()));
  fileBuffers = FileBuffers();
  packages.Clear();
  heap.Reset();
  keys.Reset();
  for (NameRegistry* registry : {&shaders, &sounds, &fonts, &effects, &models}) {
    *registry = NameRegistry();
  }
  playedSounds.clear();
  playedEffects.clear();
  // Emptied along with the registries above, because a font or shader handle is looked up in both
  // and the numbering has to restart together.
  fontStore = FontStore();
  pictures.Reset();
  frames = FrameLog();
  lights.clear();
  inventory.clear();
  screenWidth = 640;
  screenHeight = 480;
  inputCatchFlags = 0;
  connectionState = 0;
  milliseconds = 0;
  wordPerCharacter = false;
  canSaveGame = false;
  menusBlocked = false;
  clipboard.clear();
  tempText = "";
  pending_.clear();
  nesting_ = 0;
  aliasText_ = 0;
  cut_ = false;
  flushing_ = false;
  flushed_ = 0;
  args_.clear();
  moduleCommands_.clear();
  aliases_.clear();
  events_.clear();
  stubCalls_.clear();
  temp_[0].clear();
  temp_[1].clear();
  tempIndex_ = 0;
}

// Destroying an older engine leaves a newer current one in place. Destroying the current one does
// not bring back an earlier engine.
Engine::~Engine() {
  if (current == this) {
    current = nullptr;
  }
}

Engine& Engine::Current() {
  if (current == nullptr) {
    std::abort();  // a service called with no engine: a harness bug
  }
  return *current;
}

bool Engine::HasCurrent() {
  return current != nullptr;
}

std::string Engine::Argv(int index) const {
  return index >= 0 && index < Argc() ? args_[static_cast<std::size_t>(index)] : std::string();
}

int Engine::StubCalls(int slot) const {
  const auto found = stubCalls_.find(slot);
  return found != stubCalls_.end() ? found->second : 0;
}

// Two buffers take turns, so a result stays valid through one further call and is overwritten by
// the second. That lets a caller use two formatted strings in one expression.
std::string Engine::FormatTemp(std::string text) {
  tempIndex_ ^= 1;
  temp_[tempIndex_] = std::move(text);
  tempText = temp_[tempIndex_].c_str();
  return temp_[tempIndex_];
}

// Must be asked before pending_ is changed, since a refusal also empties it. With 65000 characters
// queued, 536 more fit exactly; 600 more lose both the queue and the new text.
bool Engine::RoomFor(std::size_t size) {
  if (pending_.size() + size <= kMaxPendingText) {
    return true;
  }
  // Only a runaway fills it (a file that execs itself twice); dropping just
  // the new text would keep it near full until the flush bound.
  console.Print("Command buffer full; rest dropped\n");
  pending_.clear();
  return false;
}

// Nothing is put between this text and what is queued already, so a caller that wants a separate
// command must end its text with a separator.
void Engine::AddCommandText(std::string_view text) {
  if (RoomFor(text.size())) {
    pending_ += text;
  }
}

// Works on its own copy, so queued text is not touched. Whatever these commands queue waits for
// the next ExecutePending.
void Engine::ExecuteNow(std::string_view text) {
  std::string rest(text);
  while (!rest.empty()) {
    Execute(TakeCommand(rest));
  }
}

void Engine::ExecutePending() {
  // A flush that a handler starts inside another shares its count.
  const bool outermost = !flushing_;
  if (outermost) {
    flushing_ = true;
    flushed_ = 0;
  }
  while (!pending_.empty()) {
    // Execute does the counting, with commands inside aliases included, so a single queued command
    // can carry the count past the limit before it is checked here.
    if (flushed_ >= kMaxCommandsPerFlush) {
      console.Print("Command buffer runs away; rest dropped\n");
      pending_.clear();
      break;
    }
    Execute(TakeCommand(pending_));
  }
  if (outermost) {
    flushing_ = false;
  }
}

void Engine::RunLine(std::string_view line) {
  AddCommandText(std::string(line) + "\n");
  ExecutePending();
}

// The event is recorded even when the name is taken. Names compare without case and the first
// handler stays.
void Engine::AddCommand(std::string_view name, engine::CommandHandler handler) {
  Record("AddCommand " + std::string(name));
  for (auto& [known, existing] : moduleCommands_) {
    if (EqualsNoCase(known, name)) {
      console.Print("Command " + std::string(name) + " already defined\n");
      return;
    }
  }
  moduleCommands_.emplace_back(std::string(name), handler);
}

void Engine::RemoveCommand(std::string_view name) {
  Record("RemoveCommand " + std::string(name));
  for (auto it = moduleCommands_.begin(); it != moduleCommands_.end(); ++it) {
    if (EqualsNoCase(it->first, name)) {
      moduleCommands_.erase(it);
      return;
    }
  }
}

std::vector<std::string> Engine::ModuleCommands() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : moduleCommands_) {
    names.push_back(name);
  }
  return names;
}

// The names come out sorted, as the map keeps them, not in order of registration.
std::vector<std::string> Engine::BuiltinCommands() const {
  std::vector<std::string> names;
  for (const auto& [name, builtin] : builtins_) {
    names.push_back(name);
  }
  return names;
}

// Nothing is unwound here. Execute returns early while the flag is set, and the next outermost
// command clears it.
void Engine::Cut(const std::string& why) {
  console.Print(why + "; rest of the command dropped\n");
  cut_ = true;
}

void Engine::Execute(const std::string& command) {
  // Only an outermost command resets the limits, so everything it starts draws on the same
  // allowance.
  if (nesting_ == 0) {
    aliasText_ = 0;
    cut_ = false;
  }
  std::vector<std::string> args = SplitArguments(command);
  if (args.empty() || cut_) {
    return;
  }
  // Counted by the commands running now, so a handler that runs its own
  // alias again at once is cut too.
  if (nesting_ > kMaxDepth) {
    Cut("Alias or exec nesting too deep: " + args[0]);
    return;
  }
  Record("cmd " + Join(args, 0));
  ++flushed_;
  const std::string name = Lower(args[0]);
  // Arguments stay those of the running command while its handler runs, and
  // return to the outer command's afterwards.
  struct Running {
    Engine& engine;
    std::vector<std::string> saved;
    ~Running() {
      --engine.nesting_;
      engine.args_ = std::move(saved);
    }
  } running{*this, std::exchange(args_, args)};
  ++nesting_;
  if (const auto builtin = builtins_.find(name); builtin != builtins_.end()) {
    builtin->second(args_);
  } else if (const auto alias = aliases_.find(name); alias != aliases_.end()) {
    // An alias that runs itself twice doubles at each level: the depth alone
    // would let it run for ever.
    aliasText_ += alias->second.size();
    // The length is added before the body runs. An alias of 100 characters can expand 163 times
    // (16300) under one command; the 164th makes 16400, over 16384, and is cut.
    if (aliasText_ > kMaxAliasText) {
      Cut("Alias expansion too long: " + args[0]);
    } else {
      // A copy, because the body may redefine its own alias while it runs.
      std::string rest = alias->second;
      while (!rest.empty() && !cut_) {
        Execute(TakeCommand(rest));
      }
    }
  } else {
    engine::CommandHandler handler = nullptr;
    // The handler is called after the loop, since it may add or remove commands and so invalidate
    // the iteration.
    for (const auto& [known, h] : moduleCommands_) {
      if (EqualsNoCase(known, name)) {
        handler = h;
      }
    }
    if (handler != nullptr) {
      handler();
    } else if (const engine::CvarRecord* cvar = cvars.Find(args[0]); cvar != nullptr) {
      // Just the first word is stored here, whereas `set` joins the rest: `name a b` gives "a",
      // `set name a b` gives "a b".
      if (args.size() >= 2) {
        cvars.Set(args[0], args[1]);
      } else {
        console.Print("\"" + std::string(cvar->name) + "\" is:\"" + cvar->string + "\"\n");
      }
    } else {
      console.Print("Unknown command \"" + args[0] + "\"\n");
    }
  }
}

void Engine::Exec(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    console.Print("exec <filename> : execute a script file\n");
    return;
  }
  const auto text = files.Read(args[1]);
  if (!text) {
    console.Print("couldn't exec " + args[1] + "\n");
    return;
  }
  // The file goes in front of the queue, so its lines run before commands that followed the exec.
  // The added newline keeps its last line from merging with them.
  std::string queued = *text;
  if (!queued.empty() && queued.back() != '\n') {
    queued += '\n';
  }
  if (!RoomFor(queued.size())) {
    return;
  }
  console.Print("execing " + args[1] + "\n");
  pending_.insert(0, queued);
}

// Keys must be lower case, because Execute lowers the typed name before it looks here.
void Engine::RegisterBuiltins() {
  auto set = [this](const std::vector<std::string>& args, int flags) {
    if (args.size() < 3) {
      console.Print("usage: " + args[0] + " <variable> <value>\n");
      return;
    }
    cvars.Set(args[1], Join(args, 2), flags);
  };
  builtins_["set"] = [set](const std::vector<std::string>& args) { set(args, 0); };
  builtins_["seta"] = [set](const std::vector<std::string>& args) {
    set(args, engine::kCvarArchive);
  };
  builtins_["alias"] = [this](const std::vector<std::string>& args) {
    if (args.size() < 2) {
      console.Print("alias <name> <command>\n");
      return;
    }
    // With no command given, an empty body is stored. Such an alias does nothing, yet still hides
    // a module command or cvar of that name.
    aliases_[Lower(args[1])] = Join(args, 2);
  };
  builtins_["exec"] = [this](const std::vector<std::string>& args) { Exec(args); };
  builtins_["echo"] = [this](const std::vector<std::string>& args) {
    console.Print(Join(args, 1) + "\n");
  };
  builtins_["bind"] = [this](const std::vector<std::string>& args) {
    if (args.size() < 2) {
      console.Print("bind <key> [command] : attach a command to a key\n");
      return;
    }
    const int key = keys.NameToNumber(args[1]);
    if (key < 0) {
      console.Print("\"" + args[1] + "\" isn't a valid key\n");
      return;
    }
    if (args.size() == 2) {
      const char* binding = keys.Binding(key);
      console.Print("\"" + args[1] + "\" = \"" + (binding != nullptr ? binding : "") + "\"\n");
      return;
    }
    keys.Bind(key, Join(args, 2).c_str());
  };
  builtins_["unbind"] = [this](const std::vector<std::string>& args) {
    if (args.size() < 2) {
      console.Print("unbind <key> : remove commands from a key\n");
      return;
    }
    const int key = keys.NameToNumber(args[1]);
    if (key < 0) {
      console.Print("\"" + args[1] + "\" isn't a valid key\n");
      return;
    }
    keys.Bind(key, nullptr);
  };
  // Lines the module sends to the engine; here they only change state.
  builtins_["pause"] = [this](const std::vector<std::string>& args) {
    // Any argument other than "off", or none, pauses.
    cvars.Set("cl_paused", args.size() >= 2 && EqualsNoCase(args[1], "off") ? "0" : "1");
  };
  builtins_["newgame"] = [this](const std::vector<std::string>&) { connectionState = 8; };
}

}  // namespace host
