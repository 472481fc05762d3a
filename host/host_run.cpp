#include "host/host_run.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "host/lint_names.h"

namespace host {

namespace {

// Lines of the file before its block starts: error lines count from there.
int LinesBeforeBlock(const Engine& engine, const std::string& path, const char* tag) {
  const auto text = engine.files.Read(path);
  if (!text) {
    return 0;
  }
  const std::size_t start = text->find(tag);
  if (start == std::string::npos) {
    return 0;
  }
  int lines = 0;
  for (std::size_t i = 0; i < start; ++i) {
    lines += (*text)[i] == '\n' ? 1 : 0;
  }
  return lines;
}

// Files without a block are pieces for includes, not pages.
bool HasBlock(const Engine& engine, const std::string& path, const char* tag) {
  const auto text = engine.files.Read(path);
  return text && text->find(tag) != std::string::npos;
}

// The error lines a build printed, with the file and its line number. The
// module marks a warning by starting its message with "warning: ", and gives
// the detail of an error, then its file and line ("at FILE:LINE", with
// ", included from FILE:LINE" for a piece), on indented lines after it.
void Collect(const std::string& developer, const std::string& path, int offset, LintReport& out) {
  static const std::string kWarning = "warning: ";
  static const std::string kIndent = "    ";
  static const std::string kPlace = kIndent + "at ";
  static const std::string kIncluded = ", included from ";
  struct Pending {
    std::string place;
    std::string message;
    std::string included;
  };
  std::optional<Pending> pending;
  const auto flush = [&] {
    if (pending) {
      out.lines.push_back(pending->place + ": " + pending->message +
                          (pending->included.empty() ? "" : " (" + pending->included + ")"));
      pending.reset();
    }
  };
  std::istringstream lines(developer);
  std::string line;
  while (std::getline(lines, line)) {
    if (pending && line.rfind(kPlace, 0) == 0) {
      const std::string place = line.substr(kPlace.size());
      const std::size_t included = place.find(kIncluded);
      pending->place = place.substr(0, included);
      if (included != std::string::npos) {
        pending->included = "included from " + place.substr(included + kIncluded.size());
      }
      continue;
    }
    if (pending && line.rfind(kIndent, 0) == 0) {
      pending->message += ": " + line.substr(kIndent.size());
      continue;
    }
    flush();
    if (line.rfind("^1", 0) == 0) {
      const std::size_t colon = line.find(" : ");
      const int number = std::atoi(line.c_str() + 2);
      std::string message = colon == std::string::npos ? line : line.substr(colon + 3);
      const std::size_t mark = message.find(" : " + kWarning);
      const bool warning = mark != std::string::npos;
      if (warning) {
        message =
            kWarning + message.substr(0, mark + 3) + message.substr(mark + 3 + kWarning.size());
      }
      ++(warning ? out.warnings : out.errors);
      pending = Pending{path + ":" + std::to_string(number + offset), message, {}};
    } else if (line.rfind("Error : ", 0) == 0) {
      ++out.errors;
      out.lines.push_back(path + ": " + line.substr(8));
    }
  }
  flush();
}

}  // namespace

bool SendKeys(Engine& engine, engine::ModuleExports& exports, const std::string& keys,
              std::string& error) {
  std::istringstream words(keys);
  std::string word;
  while (words >> word) {
    bool press = true;
    bool release = true;
    if (word.size() > 1 && (word[0] == '+' || word[0] == '-')) {
      press = word[0] == '+';
      release = !press;
      word.erase(0, 1);
    }
    const int key = engine.keys.NameToNumber(word);
    if (key < 0) {
      error = "unknown key " + word;
      return false;
    }
    // A press again without a release is the key held: the table counts it
    // as a repeat, as the engine does.
    if (press) {
      engine.keys.SetDown(key, true);
      exports.KeyEvent(key, 0, 0);
    }
    if (release) {
      engine.keys.SetDown(key, false);
      exports.KeyEvent(key, 1, 0);
    }
    engine.ExecutePending();
  }
  return true;
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
    return false;
  }
  const auto number = [](const std::string& digits, int& out) {
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      return false;
    }
    out = std::stoi(digits);
    return out >= 64 && out <= 8192;
  };
  int w = 0;
  int h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

void DrawFrames(Engine& engine, engine::ModuleExports& exports, int count) {
  for (int i = 0; i < count; ++i) {
    engine.milliseconds += kFrameMilliseconds;
    engine.frames.BeginFrame();
    exports.DrawHuds();
    exports.DrawMenus();
    engine.ExecutePending();
  }
}

bool RunStep(Engine& engine, engine::ModuleExports& exports, const HostStep& step,
             std::string& error) {
  switch (step.kind) {
    case HostStep::Kind::kExec:
      engine.RunLine(step.text);
      return true;
    case HostStep::Kind::kKeys:
      return SendKeys(engine, exports, step.text, error);
    case HostStep::Kind::kMouse: {
      int dx = 0;
      int dy = 0;
      char comma = 0;
      std::istringstream in(step.text);
      if (!(in >> dx >> comma >> dy) || comma != ',') {
        error = "bad mouse move " + step.text + " (want DX,DY)";
        return false;
      }
      exports.MouseMove(dx, dy);
      return true;
    }
    case HostStep::Kind::kFrames: {
      char* end = nullptr;
      const long count = std::strtol(step.text.c_str(), &end, 10);
      if (end == step.text.c_str() || *end != '\0' || count < 0 || count > 100000) {
        error = "bad frame count " + step.text;
        return false;
      }
      DrawFrames(engine, exports, static_cast<int>(count));
      return true;
    }
  }
  return false;
}

std::string BlockOfLintLine(const std::string& line) {
  static const std::string kIncluded = "included from ";
  const std::size_t included = line.rfind(kIncluded);
  const std::size_t from = included == std::string::npos ? 0 : included + kIncluded.size();
  const std::size_t slash = line.find('/', from);
  const std::size_t dot = line.find('.', slash == std::string::npos ? from : slash);
  if (slash == std::string::npos || dot == std::string::npos) {
    return {};
  }
  return line.substr(slash + 1, dot - slash - 1);
}

std::string LintReport::Summary() const {
  const auto count = [](int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(files, "file") + ", " + count(errors, "error") + ", " + count(warnings, "warning");
}

namespace {

// One file's build: what the module said while building it.
struct LintRun {
  std::string path;
  std::string name;
  std::string developer;
  int offset = 0;
};

// The lines of a text, each with the detail lines that follow it (those
// starting with four blanks): an error and its place go together.
std::vector<std::string> Messages(const std::string& developer) {
  std::vector<std::string> messages;
  std::istringstream in(developer);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("    ", 0) == 0 && !messages.empty()) {
      messages.back() += "\n" + line;
    } else {
      messages.push_back(line);
    }
  }
  return messages;
}

// The script errors of a text, each with its detail and place lines.
std::set<std::string> ErrorLines(const std::string& developer) {
  std::set<std::string> errors;
  for (std::string& message : Messages(developer)) {
    if (message.rfind("^1", 0) == 0) {
      errors.insert(std::move(message));
    }
  }
  return errors;
}

// A block builds the blocks of its frames inside it: the errors after
// "Creating STM <other>..." that the other file's own build gave as well,
// with the same place, are that file's, not this one's.
std::string OwnLines(const LintRun& run, const std::map<std::string, std::set<std::string>>& of) {
  static const std::string kMark = "Creating STM ";
  std::string own;
  const std::set<std::string>* nested = nullptr;
  for (const std::string& message : Messages(run.developer)) {
    if (message.rfind(kMark, 0) == 0 && message.size() > kMark.size() + 3) {
      const std::string block = message.substr(kMark.size(), message.size() - kMark.size() - 3);
      const auto it = of.find(block);
      nested = block != run.name && it != of.end() ? &it->second : nullptr;
    }
    if (nested != nullptr && nested->count(message) != 0) {
      continue;
    }
    own += message + "\n";
  }
  return own;
}

void CollectRuns(const std::vector<LintRun>& runs, LintReport& report) {
  std::map<std::string, std::set<std::string>> of;
  for (const LintRun& run : runs) {
    of[run.name] = ErrorLines(run.developer);
  }
  for (const LintRun& run : runs) {
    Collect(OwnLines(run, of), run.path, run.offset, report);
  }
}

}  // namespace

LintReport Lint(Engine& engine, engine::ModuleExports& exports) {
  LintReport errors;
  const std::string hudDefines = engine.console.Developer();
  // What the module makes as it starts and as its menu system starts, before
  // any page makes more: a start without a page, its messages dropped.
  exports.OpenMenu("", nullptr, 0);
  exports.CloseMenus(1);
  std::vector<std::string> moduleNames = engine.ModuleCommands();
  for (std::string& cvar : engine.cvars.Names()) {
    moduleNames.push_back(std::move(cvar));
  }
  engine.console.Clear();
  // The HUD defines were read when the module started.
  if (engine.files.Read("huds/defines.hud")) {
    ++errors.files;
  }
  Collect(hudDefines, "huds/defines.hud", LinesBeforeBlock(engine, "huds/defines.hud", "<hud"),
          errors);
  bool menuDefinesRead = false;
  const auto stem = [](const std::string& name) { return name.substr(0, name.rfind('.')); };
  std::vector<LintRun> menus;
  for (const std::string& file : engine.files.List("menus", ".rmf")) {
    const std::string name = stem(file);
    if (name == "defines") {
      continue;
    }
    const std::string path = "menus/" + file;
    if (!HasBlock(engine, path, "<stm")) {
      continue;
    }
    ++errors.files;
    engine.console.Clear();
    exports.OpenMenu(name.c_str(), nullptr, 0);
    exports.CloseMenus(1);
    // The menu defines are read as the menu system starts, before the page.
    std::string developer = engine.console.Developer();
    const std::string started = "menu_system initialised...\n";
    if (const std::size_t at = developer.find(started); at != std::string::npos) {
      if (!menuDefinesRead) {
        Collect(developer.substr(0, at), "menus/defines.rmf",
                LinesBeforeBlock(engine, "menus/defines.rmf", "<stm"), errors);
        menuDefinesRead = true;
        errors.files += engine.files.Read("menus/defines.rmf") ? 1 : 0;
      }
      developer.erase(0, at + started.size());
    }
    menus.push_back({path, name, developer, LinesBeforeBlock(engine, path, "<stm")});
  }
  CollectRuns(menus, errors);
  std::vector<LintRun> huds;
  for (const std::string& file : engine.files.List("huds", ".hud")) {
    const std::string name = stem(file);
    if (name == "defines") {
      continue;
    }
    const std::string path = "huds/" + file;
    if (!HasBlock(engine, path, "<hud")) {
      continue;
    }
    ++errors.files;
    engine.console.Clear();
    exports.PopAllHuds();
    exports.ShowHud(name.c_str(), nullptr);
    exports.PopAllHuds();
    huds.push_back(
        {path, name, engine.console.Developer(), LinesBeforeBlock(engine, path, "<hud")});
  }
  CollectRuns(huds, errors);
  engine.console.Clear();
  const FolderNames names = ScanFolder(engine.files);
  NoteFrameDefinitions(names, errors);
  std::optional<std::vector<std::string>> engineNames;
  if (const auto list = engine.files.Read(kEngineNamesFile)) {
    engineNames = ReadNamesList(*list);
  }
  CheckFolderNames(names, engineNames, moduleNames, errors);
  return errors;
}

DisplayList LastFrameOver(Engine& engine, const std::string& world) {
  const DisplayList& last = engine.frames.Last();
  DisplayList picture(last.Start());
  if (!world.empty()) {
    // Untinted under everything, as a game draws its world first.
    picture.Add(PicCall{0, 0, static_cast<float>(engine.screenWidth),
                        static_cast<float>(engine.screenHeight), engine.pictures.Register(world),
                        kWhite});
  }
  for (const DrawCall& call : last.Calls()) {
    picture.Add(call);
  }
  return picture;
}

}  // namespace host
