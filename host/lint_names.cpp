/*
 * Collects the names that menu scripts, hud scripts and console configs define or use, then turns
 * uses that nothing defines into lint warnings. A scanner splits scripts into bracketed commands
 * and words, and passes the console text inside them to the same reader that configs go through.
 * Everything found lands in one FolderNames, so a name used in one file may be defined in another;
 * checking must therefore wait until the whole folder is scanned. A separate pass over finished
 * report lines adds where a missing frame is defined.
 */
#include "host/lint_names.h"

#include <algorithm>
#include <map>

#include "host/text_util.h"
#include "menus/core/nearest_word.h"
#include "menus/core/printable.h"

namespace host {

namespace {

// Console lines inside console lines (a bound or aliased text) are read this
// deep, so a text that names itself ends.
constexpr int kMaxConsoleDepth = 2;
// Searches for the nearest name in one lint run: each looks at every name.
constexpr int kMaxSuggestions = 64;

struct Word {
  // Text without its quotes. It can be empty when quoted, since "" still counts as a word and
  // keeps later words at their positions.
  std::string text;
  bool quoted = false;
  // Where the word starts, even if a quoted text runs over several lines.
  int line = 1;
};

// A name made at run time or from a package cannot be checked here.
bool Checkable(const std::string& name) {
  // An empty name fails too, so callers can pass the result of a substr without testing it first.
  return !name.empty() && name.find_first_of("$&\"") == std::string::npos;
}

std::string Place(const std::string& file, int line) {
  return file + ":" + std::to_string(line);
}

// Holds a reference to the caller's FolderNames, which must outlive it. One scanner serves many
// files: results add up in out_, while file_ is replaced at each file and only labels places.
class Scanner {
 public:
  explicit Scanner(FolderNames& out) : out_(out) {}

  // Reads character by character with three states: outside a command, in a bare word, in a quoted
  // word. Text outside brackets is ignored but its line ends still count. For `<setkey "toggle
  // x">` Command gets the two words setkey and `toggle x`.
  void Script(const std::string& file, std::string_view text) {
    file_ = file;
    std::vector<Word> words;
    Word word;
    bool inCommand = false;
    bool inWord = false;
    bool quoted = false;
    int line = 1;
    const auto endWord = [&] {
      if (inWord) {
        words.push_back(std::move(word));
        // The moved-from word has unspecified text, so it is reset before reuse.
        word = Word{};
      }
      inWord = false;
      quoted = false;
    };
    const auto endCommand = [&] {
      endWord();
      Command(words);
      words.clear();
    };
    for (const char c : text) {
      if (!inCommand) {
        inCommand = c == '<';
      } else if (quoted && c != '"' && c != '<' && c != '>') {
        word.text += c;
      } else if (c == '"') {
        // endWord clears the quoted flag, so whether this quote opens or closes must be saved
        // first.
        const bool closes = quoted;
        endWord();
        if (!closes) {
          // Set at the opening quote rather than at the first character, so that an empty quoted
          // word is kept.
          inWord = quoted = true;
          word = Word{{}, true, line};
        }
      } else if (c == '>' || c == '<') {
        // A bracket also cuts a quote short, as the reader does.
        endCommand();
        inCommand = c == '<';
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        endWord();
      } else {
        if (!inWord) {
          inWord = true;
          word = Word{{}, false, line};
        }
        word.text += c;
      }
      // Counted after the character is handled, so a word that begins on the next line gets the
      // next number.
      line += c == '\n' ? 1 : 0;
    }
    // A last command without its closing bracket is still read.
    if (inCommand) {
      endCommand();
    }
  }

  void Config(const std::string& file, std::string_view text) {
    file_ = file;
    Console(text, 1, {}, 0);
  }

 private:
  // Handles what depends on the keyword first, then walks the bare words for options that can
  // stand at several positions. Words are reached through a bounds check, so a command cut short
  // yields fewer names.
  void Command(const std::vector<Word>& words) {
    if (words.empty()) {
      return;
    }
    const std::string keyword = Lower(words[0].text);
    // Null past the last word.
    const auto at = [&](std::size_t i) -> const Word* {
      return i < words.size() ? &words[i] : nullptr;
    };
    const auto console = [&](std::size_t i) {
      if (const Word* w = at(i)) {
        Console(w->text, w->line, words[0].text, 0);
      }
    };
    const bool setter = keyword == "set" || keyword == "enterset" || keyword == "exitset";
    if ((setter || keyword == "alias") && at(1) != nullptr) {
      Made(words[1].text);
    }
    if (keyword == "alias" || keyword == "cbuf") {
      console(keyword == "alias" ? 2 : 1);
    }
    if (keyword == "frame" && at(1) != nullptr) {
      out_.frames[words[1].text].push_back(Place(file_, words[1].line));
    }
    // What a key binder shows, and what an ikey listens for: keys bound to
    // a command.
    const auto binder = [&](std::size_t i) {
      // Only the first word of the action is the command: "toggle r_x" is recorded as toggle.
      const std::string& action = words[i].text;
      const std::string first = action.substr(0, action.find_first_of(" \t"));
      if (Checkable(first)) {
        out_.binders.push_back({first, Place(file_, words[i].line), words[0].text, {}});
      }
    };
    if (keyword == "setkey" && at(1) != nullptr) {
      binder(1);
    }
    const bool header = keyword == "stm" || keyword == "hud";
    for (std::size_t i = 0; i < words.size(); ++i) {
      // Quoted words are values or labels here, so a label reading "key" does not start an option.
      if (words[i].quoted) {
        continue;
      }
      const std::string word = Lower(words[i].text);
      if (word == "key" || word == "ikey") {
        if (word == "ikey" && at(i + 1) != nullptr) {
          binder(i + 1);
        }
        // Two words on: in `key F1 "cmd"` the key word is at i, F1 at i + 1 and the console text
        // at i + 2.
        console(i + 2);
      } else if (word == "ckey") {
        console(i + 3);
        console(i + 4);
      } else if (i == 0 || at(i + 1) == nullptr) {
        continue;
      } else if (word == "name") {
        out_.controls.insert(words[i + 1].text);
      } else if (word == "cvar" && !setter && keyword != "alias" && keyword != "frame") {
        if (Checkable(words[i + 1].text)) {
          out_.cvars.push_back(
              {words[i + 1].text, Place(file_, words[i + 1].line), words[0].text, {}});
        }
      } else if (word == "timed") {
        Made(words[i + 1].text);
      } else if (header && (word == "command" || word == "complete" || word == "escapable")) {
        console(i + 1);
      }
    }
  }

  // Console lines, split at ';' and line ends outside quotes.
  void Console(std::string_view text, int line, const std::string& keyword, int depth) {
    std::string current;
    bool quoted = false;
    int start = line;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      // One extra line end past the text flushes a last line that has none.
      const char c = i < text.size() ? text[i] : '\n';
      quoted = c == '"' ? !quoted : quoted;
      if (quoted || (c != ';' && c != '\n')) {
        current += c;
        continue;
      }
      ConsoleLine(current, start, keyword, depth);
      current.clear();
      line += c == '\n' ? 1 : 0;
      start = line;
    }
  }

  void ConsoleLine(const std::string& text, int line, const std::string& keyword, int depth) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    // The added blank ends the last word. Unlike in a script command, a quote does not split a
    // word here: a"b c" is the single word `ab c`.
    for (const char c : text + " ") {
      if (c == '"') {
        quoted = !quoted;
        inWord = true;
      } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
        if (inWord) {
          words.push_back(word);
        }
        word.clear();
        inWord = false;
      } else {
        word += c;
        inWord = true;
      }
    }
    if (words.empty()) {
      return;
    }
    // A line that reads a cvar ("demo $ui_demo") knows it.
    for (const std::string& w : words) {
      if (w.size() > 1 && w[0] == '$') {
        Made(w.substr(1));
      }
    }
    const std::string verb = Lower(words[0]);
    // Joins the words from one index on with single blanks and no quotes, so a ';' that was quoted
    // in a bind or alias separates commands when the result is read again.
    const auto rest = [&](std::size_t from) {
      std::string joined;
      for (std::size_t i = from; i < words.size(); ++i) {
        joined += (i > from ? " " : "") + words[i];
      }
      return joined;
    };
    if (words.size() >= 2 &&
        (verb == "set" || verb == "seta" || verb == "sets" || verb == "setu" || verb == "alias")) {
      Made(words[1]);
    }
    // The trimmed line is kept whole because the warning quotes it.
    if (verb == "select" && words.size() >= 2 && Checkable(words[1])) {
      std::size_t begin = text.find_first_not_of(" \t");
      out_.selects.push_back({words[1], Place(file_, line), keyword, text.substr(begin)});
    }
    // Index of the first word of the bound text, or 0 for a verb that has none.
    const std::size_t bound = verb == "bind" ? 2 : verb == "alias" ? 2 : 0;
    if (bound != 0 && words.size() > bound) {
      const std::string inner = rest(bound);
      if (verb == "bind") {
        // A command bound in a console line counts as known, so `bind F1 "+scores; wait"` makes
        // +scores known.
        Made(inner.substr(0, inner.find_first_of(" \t;")));
      }
      // The outer text is depth 0, so two levels inside it are read and a third is left alone.
      if (depth < kMaxConsoleDepth) {
        Console(inner, line, keyword, depth + 1);
      }
    }
  }

  void Made(const std::string& name) {
    if (Checkable(name)) {
      // Stored in lower case, which CheckFolderNames relies on when it looks names up.
      out_.made.insert(Lower(name));
    }
  }

  FolderNames& out_;
  std::string file_;
};

// "did you mean `x`?" among `names`, while the run may still suggest.
std::string Nearest(const std::string& word, const std::vector<std::string>& names,
                    int& suggestions) {
  // The counter belongs to the caller and covers selects, commands and cvars together. Past the
  // limit warnings still appear, just without a suggestion.
  if (suggestions >= kMaxSuggestions) {
    return {};
  }
  ++suggestions;
  menus::NearestWord nearest(word);
  for (const std::string& name : names) {
    nearest.Consider(name);
  }
  return nearest.Suggestion();
}

// Builds "place: warning: Command "keyword" : message: suggestion". The keyword part is left out
// for names from a config, which have no script command around them.
std::string Warning(const NameUse& use, const std::string& message, const std::string& suggestion) {
  std::string line = use.place + ": warning: ";
  if (!use.keyword.empty()) {
    line += "Command \"" + menus::Printable(use.keyword) + "\" : ";
  }
  line += menus::Printable(message);
  if (!suggestion.empty()) {
    line += ": " + menus::Printable(suggestion);
  }
  return line;
}

}  // namespace

// One name per line, with '#' starting a comment: "  r_fov # angle" gives r_fov. Lines left blank
// are skipped, and blanks inside a name stay.
std::vector<std::string> ReadNamesList(std::string_view text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      const std::size_t last = line.find_last_not_of(" \t\r");
      names.emplace_back(line.substr(first, last - first + 1));
    }
    start = end + 1;
  }
  return names;
}

// A file that gives no text is passed over and adds no names.
FolderNames ScanFolder(const DataFolder& files) {
  FolderNames names;
  Scanner scanner(names);
  for (const auto& [dir, ext] : {std::pair{"menus", ".rmf"}, std::pair{"huds", ".hud"}}) {
    for (const std::string& file : files.List(dir, ext)) {
      const std::string path = std::string(dir) + "/" + file;
      if (const auto text = files.Read(path)) {
        scanner.Script(path, *text);
      }
    }
  }
  for (const char* dir : {"", "menus", "huds"}) {
    for (const std::string& file : files.List(dir, ".cfg")) {
      // The folder's own configs get no leading slash, so places read "autoexec.cfg:3".
      const std::string path = *dir == '\0' ? file : std::string(dir) + "/" + file;
      if (const auto text = files.Read(path)) {
        scanner.Config(path, *text);
      }
    }
  }
  return names;
}

// Selects are checked against the scanned controls alone, so they are checked even without an
// engine list. Commands and cvars need that list: without it one note replaces what would be a
// warning for nearly each use.
void CheckFolderNames(const FolderNames& names,
                      const std::optional<std::vector<std::string>>& engine,
                      const std::vector<std::string>& module, LintReport& report) {
  int suggestions = 0;
  std::vector<std::string> controls(names.controls.begin(), names.controls.end());
  std::sort(controls.begin(), controls.end());
  for (const NameUse& use : names.selects) {
    // Neither side is put in lower case here, unlike the command and cvar lookups below.
    if (names.controls.count(use.name) == 0) {
      report.lines.push_back(Warning(use,
                                     "'" + use.line + "' selects the control " + use.name +
                                         ", but no page has a control of that name",
                                     Nearest(use.name, controls, suggestions)));
      ++report.warnings;
    }
  }
  if (!engine) {
    if (!names.binders.empty() || !names.cvars.empty()) {
      report.notes.push_back(std::string("(no ") + kEngineNamesFile +
                             " in the data folder, so the commands of key binders and the cvars "
                             "of controls are not checked)");
    }
    return;
  }
  // Case as first written, for suggestions; the console ignores case.
  std::map<std::string, std::string> known;
  for (const auto* list : {&*engine, &module}) {
    for (const std::string& name : *list) {
      // try_emplace keeps the first spelling, so the order matters: engine, then module, then the
      // lower-case made names. An engine name toggleMenu is suggested that way even if a script
      // also made togglemenu.
      known.try_emplace(Lower(name), name);
    }
  }
  for (const std::string& name : names.made) {
    known.try_emplace(name, name);
  }
  std::vector<std::string> candidates;
  candidates.reserve(known.size());
  for (const auto& [lower, name] : known) {
    candidates.push_back(name);
  }
  const auto check = [&](const std::vector<NameUse>& uses, const char* what) {
    for (const NameUse& use : uses) {
      if (known.count(Lower(use.name)) == 0) {
        report.lines.push_back(Warning(
            use,
            std::string("no engine, module or script knows the ") + what + " '" + use.name + "'",
            Nearest(use.name, candidates, suggestions)));
        ++report.warnings;
      }
    }
  };
  check(names.binders, "command");
  check(names.cvars, "cvar");
}

// Edits the report's lines in place and expects to run once on them: an edited line still holds
// the text searched for, so a second run would add the place again.
void NoteFrameDefinitions(const FolderNames& names, LintReport& report) {
  static const std::string kMissing = "Could not find frame \"";
  static const std::string kIncluded = " (included from ";
  for (std::string& line : report.lines) {
    const std::size_t at = line.find(kMissing);
    if (at == std::string::npos) {
      continue;
    }
    const std::size_t from = at + kMissing.size();
    const std::size_t end = line.find('"', from);
    if (end == std::string::npos) {
      continue;
    }
    const auto found = names.frames.find(line.substr(from, end - from));
    if (found == names.frames.end()) {
      continue;
    }
    // The definition in the same file, else the first.
    const std::string file = line.substr(0, line.find(':'));
    const std::vector<std::string>& places = found->second;
    const auto same = std::find_if(places.begin(), places.end(), [&](const std::string& place) {
      // The colon in the prefix keeps a file from matching another whose path merely starts the
      // same way.
      return place.rfind(file + ":", 0) == 0;
    });
    // front() is valid because the scanner creates a frame's entry only while adding a place to
    // it.
    const std::string& place = same != places.end() ? *same : places.front();
    const std::size_t included = line.find(kIncluded, end);
    // Goes before the include chain, so that the chain stays at the end of the line; without a
    // chain it is appended.
    line.insert(included == std::string::npos ? line.size() : included,
                ": a frame of that name is defined at " + place);
  }
}

}  // namespace host
