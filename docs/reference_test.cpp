// Keeps the script reference true: every word the module reads from a script
// (and every cvar, command and picture name it uses) is in the reference;
// every keyword the reference lists is taken where the reference says; every
// example builds without a message under `lattix-host --lint` and does what
// the effect block after it says; each keyword table of the module is listed
// exactly, table by table.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "menus/core/keyword_table.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The words between backticks of a piece of text, split at blanks.
std::vector<std::string> Quoted(const std::string& text) {
  std::vector<std::string> words;
  static const std::regex kQuoted("`([^`]+)`");
  for (std::sregex_iterator it(text.begin(), text.end(), kQuoted), end; it != end; ++it) {
    std::istringstream parts((*it)[1].str());
    for (std::string word; parts >> word;) {
      words.push_back(word);
    }
  }
  return words;
}

// A keyword table of the reference: its context, the probe that tries a
// keyword there ("%s" stands for it; empty: not tried), and its keywords.
struct KeywordTable {
  std::string context;
  std::string probe;
  int line = 0;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> values;  // lower-case keyword -> its values cell
};

// An example: its kind (rmf, hud or cfg), the file it goes to (empty: one of
// its own) and its text.
// What an example is said to do, from the ```effect block after it: how the
// page is opened and driven (lattix-host steps) and what must follow.
// A "then:" line starts a stage: its steps follow those before it, and its
// checks are of the frame and console after them.
struct Stage {
  std::string steps;                // lattix-host steps
  std::vector<std::string> checks;  // "draws: ...", "prints: ...", "cvar: ..." lines
};

struct Effect {
  int line = 0;
  std::string open;  // the console line that opens it (default: its own page)
  std::vector<Stage> stages;
};

struct Example {
  std::string kind;
  std::string path;
  int line = 0;
  std::string text;
  std::optional<Effect> effect;
};

struct Reference {
  std::vector<KeywordTable> tables;
  std::vector<int> badMarkers;  // lines that start a marker the reader cannot read
  std::vector<Example> examples;
  std::vector<int> strayEffects;  // effect blocks that follow no example directly
  std::set<std::string> named;    // every word in backticks or a heading, lower case
};

Effect ReadEffect(const Example& block) {
  Effect effect;
  effect.line = block.line;
  effect.stages.emplace_back();
  for (const std::string& line : Lines(block.text)) {
    if (line.rfind("open: ", 0) == 0) {
      effect.open = line.substr(6);
    } else if (line == "then:") {
      effect.stages.emplace_back();
    } else if (line.rfind("steps: ", 0) == 0) {
      effect.stages.back().steps += " " + line.substr(7);
    } else if (!line.empty()) {
      effect.stages.back().checks.push_back(line);
    }
  }
  return effect;
}

Reference ReadReference(const std::string& text) {
  Reference ref;
  const std::vector<std::string> lines = Lines(text);
  static const std::regex kMarker(R"(^<!-- keywords ([a-z-]+)(: (.*))? -->$)");
  static const std::regex kFence(R"(^```([a-z]*) ?(\S*)$)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    if (std::regex_match(line, m, kFence) && !m[1].str().empty()) {
      Example example{m[1], m[2], static_cast<int>(i + 1), {}, std::nullopt};
      for (++i; i < lines.size() && lines[i] != "```"; ++i) {
        example.text += lines[i] + "\n";
      }
      if (example.kind == "effect" && !ref.examples.empty() && !ref.examples.back().effect &&
          ref.examples.back().line + 1 + static_cast<int>(Lines(ref.examples.back().text).size()) +
                  2 ==
              example.line) {
        ref.examples.back().effect = ReadEffect(example);
      } else if (example.kind == "effect") {
        ref.strayEffects.push_back(example.line);
      }
      if (example.kind == "rmf" || example.kind == "hud" || example.kind == "cfg") {
        ref.examples.push_back(example);
      }
      continue;
    }
    for (const std::string& word : Quoted(line)) {
      ref.named.insert(Lower(word));
    }
    if (line.rfind("#", 0) == 0) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        ref.named.insert(Lower(word));
      }
    }
    if (!std::regex_match(line, m, kMarker)) {
      if (line.find("<!-- keywords") != std::string::npos) {
        ref.badMarkers.push_back(static_cast<int>(i + 1));
      }
      continue;
    }
    KeywordTable table{m[1], m[3], static_cast<int>(i + 1), {}, {}};
    // The rows that follow; the first cell holds the keywords.
    for (std::size_t row = i + 1; row < lines.size() && lines[row].rfind("|", 0) == 0; ++row) {
      const std::size_t end = lines[row].find('|', 1);
      const std::size_t cell = lines[row].find('|', end + 1);
      for (const std::string& word : Quoted(lines[row].substr(1, end - 1))) {
        table.keywords.push_back(word);
        table.values[Lower(word)] = lines[row].substr(end + 1, cell - end - 1);
      }
    }
    ref.tables.push_back(table);
  }
  return ref;
}

// Words of the module's sources that look like script words, cvar, command or
// picture names: the quoted texts of letters, digits, '_', '/' and '+' (single
// letters are keys).
std::map<std::string, std::string> SourceWords(const fs::path& root) {
  std::map<std::string, std::string> words;  // lower case word -> a file that has it
  static const std::regex kWord(R"re("([A-Za-z/][A-Za-z0-9_/+]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if ((ext != ".cpp" && ext != ".h") || name.find("test") != std::string::npos ||
        name.find("fixture") != std::string::npos) {
      continue;
    }
    for (const std::string& line : Lines(ReadFile(entry.path()))) {
      if (line.rfind("#include", 0) == 0 || line.find("//") == 0) {
        continue;
      }
      for (std::sregex_iterator it(line.begin(), line.end(), kWord), end; it != end; ++it) {
        words.emplace(Lower((*it)[1]), entry.path().lexically_relative(root).string());
      }
    }
  }
  return words;
}

// Quoted texts of the sources that are not script words, and why.
const std::set<std::string> kNotScriptWords = {
    // Names of engine entries in trace lines.
    "closemenus", "openmenu",
    // Path starts the reference gives whole ("models/FOLDER/NAME.glm").
    "models/", "save/", "menus/", "huds/", "sound/misc/menus/",
    // Texts the module makes for itself: a missing value, an empty frame name.
    "error", "empty"};

// The file an example goes to and its text: one of its own (framed as a
// block when it has no tags) unless it names the file it stands for.
std::pair<std::string, std::string> ExampleFile(const Example& example, std::size_t index) {
  if (!example.path.empty()) {
    return {example.path, example.text};
  }
  const bool hud = example.kind == "hud";
  const std::string path = std::string(hud ? "huds" : "menus") + "/docs_example_" +
                           std::to_string(index) +
                           (example.kind == "cfg" ? ".cfg"
                            : hud                 ? ".hud"
                                                  : ".rmf");
  const char* tag = hud ? "<hud" : "<stm";
  if (example.kind == "cfg" || example.text.find(tag) != std::string::npos) {
    return {path, example.text};
  }
  return {path, std::string(tag) + ">\n" + example.text + (hud ? "</hud>\n" : "</stm>\n")};
}

// What a command prints, and its status.
std::string RunCommand(const std::string& command, int* status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    *status = -1;
    return output;
  }
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), n);
  }
  *status = pclose(pipe);
  return output;
}

struct LintLine {
  std::string path;
  int line = 0;
  std::string message;
};

std::vector<LintLine> RunLint(const fs::path& data, int* status) {
  const std::string output = RunCommand(
      std::string(LATTIX_HOST_PATH) + " --data " + data.string() + " --lint 2>&1", status);
  std::vector<LintLine> lines;
  static const std::regex kLine(R"(^([^:]+):([0-9]+): (.*)$)");
  for (const std::string& line : Lines(output)) {
    std::smatch m;
    if (std::regex_match(line, m, kLine)) {
      lines.push_back({m[1], std::stoi(m[2]), m[3]});
    } else if (line.find(':') != std::string::npos && line.find(" files, ") == std::string::npos) {
      lines.push_back({line.substr(0, line.find(':')), 0, line});
    }
  }
  return lines;
}

class ReferenceTest : public ::testing::Test {
 protected:
  ReferenceTest()
      : ref_(ReadReference(ReadFile(fs::path(SOURCE_DIR) / "docs" / "scripting.md"))),
        data_(fs::temp_directory_path() /
              ("lattix-docs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(data_);
    fs::copy(fs::path(SOURCE_DIR) / "sample", data_, fs::copy_options::recursive);
  }
  ~ReferenceTest() override { fs::remove_all(data_); }

  Reference ref_;
  fs::path data_;
};

TEST_F(ReferenceTest, HasItsTablesAndExamples) {
  // The reader of the reference itself: a marker or fence it cannot read
  // would let whole sections go unchecked.
  for (const KeywordTable& table : ref_.tables) {
    EXPECT_FALSE(table.keywords.empty()) << "docs/scripting.md:" << table.line;
  }
  for (const int line : ref_.badMarkers) {
    ADD_FAILURE() << "docs/scripting.md:" << line << ": a keywords marker it cannot read";
  }
  EXPECT_GE(ref_.examples.size(), 20u);
}

TEST_F(ReferenceTest, ListsExactlyTheKeywordsOfEachTable) {
  std::map<std::string, std::set<std::string>> listed;  // context -> its reference's keywords
  for (const KeywordTable& table : ref_.tables) {
    for (const std::string& keyword : table.keywords) {
      listed[table.context].insert(Lower(keyword));
    }
  }
  std::set<std::string> tables;
  for (const menus::KeywordTableView* table : menus::KeywordTables()) {
    const std::string context(table->context);
    tables.insert(context);
    EXPECT_TRUE(listed.count(context) != 0) << "the " << context << " table has no reference table";
    const std::set<std::string>& reference = listed[context];
    std::set<std::string> module;
    for (std::size_t i = 0; i < table->size; ++i) {
      const std::string keyword((*table)[i].keyword);
      module.insert(keyword);
      EXPECT_TRUE(reference.count(keyword) != 0)
          << "`" << keyword << "` of the " << context << " table is not in its reference table";
    }
    for (const std::string& keyword : reference) {
      EXPECT_TRUE(module.count(keyword) != 0)
          << "the " << context << " reference table lists `" << keyword
          << "`, which its keyword table does not have";
    }
  }
  for (const auto& [context, keywords] : listed) {
    EXPECT_TRUE(tables.count(context) != 0)
        << "the reference table " << context << " is of no keyword table";
  }
}

// A keyword that takes a fixed number of values names each of them in its
// row's values cell.
TEST_F(ReferenceTest, NamesTheValuesEachKeywordTakes) {
  for (const menus::KeywordTableView* table : menus::KeywordTables()) {
    for (std::size_t i = 0; i < table->size; ++i) {
      const menus::KeywordDoc row = (*table)[i];
      if (row.args.more) {
        continue;
      }
      const std::string keyword(row.keyword);
      for (const KeywordTable& listed : ref_.tables) {
        const auto cell = listed.values.find(keyword);
        if (listed.context != table->context || cell == listed.values.end()) {
          continue;
        }
        std::istringstream words(cell->second);
        std::size_t named = 0;
        for (std::string word; words >> word;) {
          ++named;
        }
        EXPECT_EQ(named, row.args.count)
            << "docs/scripting.md:" << listed.line << ": the values of `" << keyword << "` are \""
            << cell->second << "\", the module reads " << static_cast<int>(row.args.count);
      }
    }
  }
}

TEST_F(ReferenceTest, NamesEveryWordTheModuleReads) {
  for (const auto& [word, file] : SourceWords(fs::path(SOURCE_DIR) / "menus")) {
    if (kNotScriptWords.count(word) != 0) {
      continue;
    }
    EXPECT_TRUE(ref_.named.count(word) != 0)
        << "menus/" << file << " reads \"" << word
        << "\", which docs/scripting.md does not name (in backticks)";
  }
}

TEST_F(ReferenceTest, EveryListedKeywordExists) {
  // Each keyword in its own probe, so that a message points at one keyword.
  struct Probe {
    std::string path;
    int line;
    std::string keyword;
    int table;
  };
  std::vector<Probe> probes;
  std::map<std::string, std::string> lineFiles;
  for (const KeywordTable& table : ref_.tables) {
    for (const std::string& keyword : table.keywords) {
      if (table.probe.empty() || keyword.find('/') != std::string::npos) {
        continue;
      }
      std::string text = table.probe;
      text.replace(text.find("%s"), 2, keyword);
      const bool hud = text.find("<hud") != std::string::npos;
      if (hud || text.find("<stm") != std::string::npos) {
        const std::string path = std::string(hud ? "huds" : "menus") + "/docs_probe_" +
                                 std::to_string(probes.size()) + (hud ? ".hud" : ".rmf");
        WriteFile(data_ / path, text + "\n");
        probes.push_back({path, 1, keyword, table.line});
      } else {
        const std::string path = "menus/docs_probe_" + table.context + ".rmf";
        std::string& body = lineFiles[path];
        if (body.empty()) {
          body = "<stm>\n";
        }
        body += text + "\n";
        probes.push_back({path, static_cast<int>(std::count(body.begin(), body.end(), '\n')),
                          keyword, table.line});
      }
    }
  }
  for (const auto& [path, body] : lineFiles) {
    WriteFile(data_ / path, body + "</stm>\n");
  }
  int status = 0;
  const std::vector<LintLine> lint = RunLint(data_, &status);
  // Probes may be reported (status 1), but a lint that dies proves nothing.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "lint status " << status;
  EXPECT_FALSE(lint.empty());
  static const std::regex kUnknown("Unknown|Unrecognised");
  for (const Probe& probe : probes) {
    for (const LintLine& line : lint) {
      if (line.path == probe.path && line.line == probe.line) {
        EXPECT_FALSE(std::regex_search(line.message, kUnknown))
            << "docs/scripting.md:" << probe.table << ": `" << probe.keyword
            << "` is not taken there: " << line.message;
      }
    }
  }
}

TEST_F(ReferenceTest, ExamplesBuildWithoutAMessage) {
  std::map<std::string, int> exampleLines;  // file -> line of the reference
  // An example that stands for a file the sample has (its defines) is tried
  // on its own, in place of that file: the sample's pages may need more.
  std::vector<std::pair<std::string, const Example*>> replacing;
  for (std::size_t i = 0; i < ref_.examples.size(); ++i) {
    const Example& example = ref_.examples[i];
    const auto [path, text] = ExampleFile(example, i);
    if (!example.path.empty() && fs::exists(data_ / path)) {
      replacing.emplace_back(path, &example);
      continue;
    }
    WriteFile(data_ / path, text);
    exampleLines[path] = example.line;
  }
  int status = 0;
  const std::vector<LintLine> lint = RunLint(data_, &status);
  for (const LintLine& line : lint) {
    ADD_FAILURE() << line.path << ":" << line.line << ": " << line.message
                  << (exampleLines.count(line.path) != 0
                          ? " (example at docs/scripting.md:" +
                                std::to_string(exampleLines[line.path]) + ")"
                          : "");
  }
  EXPECT_EQ(status, 0);
  for (const auto& [path, example] : replacing) {
    const fs::path alone = data_.string() + "-alone";
    fs::remove_all(alone);
    fs::copy(fs::path(SOURCE_DIR) / "sample", alone, fs::copy_options::recursive);
    WriteFile(alone / path, example->text);
    for (const LintLine& line : RunLint(alone, &status)) {
      EXPECT_NE(line.path, path) << line.path << ":" << line.line << ": " << line.message
                                 << " (example at docs/scripting.md:" << example->line << ")";
    }
    fs::remove_all(alone);
  }
}

// The console transcript and the draw calls of the last frame of one run.
struct HostRun {
  std::vector<std::string> transcript;
  std::vector<std::string> draws;
  int status = 0;
};

HostRun RunHost(const fs::path& data, const std::string& steps) {
  HostRun run;
  const std::string output = RunCommand(
      std::string(LATTIX_HOST_PATH) + " --data " + data.string() + " " + steps + " --dump 2>&1",
      &run.status);
  // The dump follows the transcript, whose last lines are the shutdown's.
  const std::vector<std::string> lines = Lines(output);
  std::size_t split = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "hud_system deleted..." || lines[i] == "menu_system deleted...") {
      split = i + 1;
    }
  }
  run.transcript.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(split));
  run.draws.assign(lines.begin() + static_cast<std::ptrdiff_t>(split), lines.end());
  return run;
}

// A text call of the dump: "text X Y "TEXT" #RRGGBBAA ...".
struct DrawnText {
  std::string x, y, text, colour;
};

std::vector<DrawnText> DrawnTexts(const HostRun& run) {
  std::vector<DrawnText> texts;
  static const std::regex kText(R"re(^text (\S+) (\S+) "((?:[^"\\]|\\.)*)" (#[0-9a-f]{8}) .*$)re");
  for (const std::string& line : run.draws) {
    std::smatch m;
    if (std::regex_match(line, m, kText)) {
      texts.push_back({m[1], m[2], m[3], m[4]});
    }
  }
  return texts;
}

// Checks one line of an effect against a run; empty when it holds, else why
// not. "draws: "TEXT" [at X Y] [#RRGGBBAA]", "draws-not: "TEXT"", "box: W H
// #RRGGBBAA" (or "box: X Y W H #RRGGBBAA"), "pic: W H" (or "pic: X Y W H"),
// "dump: CALL" (a whole line of the dump), "prints: TEXT", "prints-not: TEXT",
// "cvar: NAME VALUE".
std::string CheckEffect(const std::string& check, const HostRun& run) {
  std::smatch m;
  static const std::regex kDraws(
      R"re(^draws(-not)?: "([^"]*)"( at (\S+) (\S+))?( (#[0-9a-f]{8}))?$)re");
  static const std::regex kBox(R"(^box: ((\S+) (\S+) )?(\S+) (\S+) (#[0-9a-f]{8})$)");
  static const std::regex kPic(R"(^pic: ((\S+) (\S+) )?(\S+) (\S+)$)");
  static const std::regex kPrints(R"(^prints(-not)?: (.+)$)");
  static const std::regex kCvar(R"(^cvar: (\S+) (.*)$)");
  if (std::regex_match(check, m, kDraws)) {
    const bool wanted = !m[1].matched;
    bool found = false;
    for (const DrawnText& text : DrawnTexts(run)) {
      found =
          found || (text.text == m[2] && (!m[3].matched || (text.x == m[4] && text.y == m[5])) &&
                    (!m[6].matched || text.colour == m[7]));
    }
    if (found == wanted) {
      return {};
    }
    std::string drawn;
    for (const DrawnText& text : DrawnTexts(run)) {
      drawn += "\n  text " + text.x + " " + text.y + " \"" + text.text + "\" " + text.colour;
    }
    return std::string(wanted ? "not drawn" : "drawn") + "; the frame's texts:" + drawn;
  }
  if (std::regex_match(check, m, kBox)) {
    for (const std::string& line : run.draws) {
      std::smatch b;
      static const std::regex kDrawnBox(R"(^box (\S+) (\S+) (\S+) (\S+) (#[0-9a-f]{8})$)");
      if (std::regex_match(line, b, kDrawnBox) && b[3] == m[4] && b[4] == m[5] && b[5] == m[6] &&
          (!m[1].matched || (b[1] == m[2] && b[2] == m[3]))) {
        return {};
      }
    }
    std::string boxes;
    for (const std::string& line : run.draws) {
      if (line.rfind("box ", 0) == 0) {
        boxes += "\n  " + line;
      }
    }
    return "no such box; the frame's boxes:" + boxes;
  }
  if (check.rfind("dump: ", 0) == 0) {
    const std::string wanted = check.substr(6);
    if (std::find(run.draws.begin(), run.draws.end(), wanted) != run.draws.end()) {
      return {};
    }
    std::string draws;
    for (const std::string& line : run.draws) {
      draws += "\n  " + line;
    }
    return "no such draw call; the frame:" + draws;
  }
  if (std::regex_match(check, m, kPic)) {
    for (const std::string& line : run.draws) {
      std::smatch p;
      static const std::regex kDrawnPic(R"(^pic (\S+) (\S+) (\S+) (\S+) .*$)");
      if (std::regex_match(line, p, kDrawnPic) && p[3] == m[4] && p[4] == m[5] &&
          (!m[1].matched || (p[1] == m[2] && p[2] == m[3]))) {
        return {};
      }
    }
    std::string pics;
    for (const std::string& line : run.draws) {
      if (line.rfind("pic ", 0) == 0) {
        pics += "\n  " + line;
      }
    }
    return "no such picture; the frame's pictures:" + pics;
  }
  if (std::regex_match(check, m, kPrints)) {
    const bool wanted = !m[1].matched;
    const std::string text = m[2];
    const bool found =
        std::any_of(run.transcript.begin(), run.transcript.end(),
                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    if (found == wanted) {
      return {};
    }
    std::string transcript;
    for (const std::string& line : run.transcript) {
      transcript += "\n  " + line;
    }
    return std::string(wanted ? "not printed" : "printed") + "; the transcript:" + transcript;
  }
  if (std::regex_match(check, m, kCvar)) {
    const std::string wanted = "\"" + m[1].str() + "\" is:\"" + m[2].str() + "\"";
    for (const std::string& line : run.transcript) {
      if (line.rfind("\"" + m[1].str() + "\" is:", 0) == 0) {
        return line == wanted ? std::string() : "the console says " + line;
      }
    }
    return "the cvar does not exist";
  }
  return "a check this test cannot read";
}

// The cvars an effect's checks ask for, as steps that print them last.
std::string CvarQueries(const Stage& stage) {
  std::string steps;
  static const std::regex kCvar(R"(^cvar: (\S+) .*$)");
  for (const std::string& check : stage.checks) {
    std::smatch m;
    if (std::regex_match(check, m, kCvar)) {
      steps += " --exec " + m[1].str();
    }
  }
  return steps;
}

TEST_F(ReferenceTest, EveryExampleSaysWhatItDoes) {
  for (const Example& example : ref_.examples) {
    EXPECT_TRUE(example.effect.has_value())
        << "docs/scripting.md:" << example.line << ": an example without an effect block after it";
    if (example.effect) {
      for (const Stage& stage : example.effect->stages) {
        EXPECT_FALSE(stage.checks.empty()) << "docs/scripting.md:" << example.effect->line
                                           << ": an effect stage that checks nothing";
      }
    }
  }
  for (const int line : ref_.strayEffects) {
    ADD_FAILURE() << "docs/scripting.md:" << line << ": an effect block that follows no example";
  }
}

// Each example in a data folder of its own: the sample with every other
// example beside it (a page may show another's block), the example's own file
// last so that it replaces a file of the sample.
TEST_F(ReferenceTest, EveryExampleDoesWhatItsEffectSays) {
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  for (std::size_t i = 0; i < ref_.examples.size(); ++i) {
    const Example& example = ref_.examples[i];
    const auto [path, text] = ExampleFile(example, i);
    files.emplace_back(path, text);
  }
  for (std::size_t i = 0; i < ref_.examples.size(); ++i) {
    const Example& example = ref_.examples[i];
    if (!example.effect) {
      continue;
    }
    const fs::path data = data_.string() + "-effect";
    fs::remove_all(data);
    fs::copy(fs::path(SOURCE_DIR) / "sample", data, fs::copy_options::recursive);
    for (std::size_t j = 0; j < files.size(); ++j) {
      if (j != i && !fs::exists(data / files[j].first)) {
        WriteFile(data / files[j].first, files[j].second);
      }
    }
    WriteFile(data / files[i].first, files[i].second);
    const fs::path file(files[i].first);
    std::string open = example.effect->open;
    if (open.empty()) {
      open = std::string(example.kind == "hud" ? "hud " : "menu ") + file.stem().string();
    }
    // "$PAGE" in the steps stands for the example's own page.
    const auto own = [&](std::string text) {
      for (std::size_t at = text.find("$PAGE"); at != std::string::npos; at = text.find("$PAGE")) {
        text.replace(at, 5, file.stem().string());
      }
      return text;
    };
    std::string steps = "--exec \"exec autoexec.cfg\" --exec \"" + own(open) + "\" --frames 1";
    for (std::size_t k = 0; k < example.effect->stages.size(); ++k) {
      const Stage& stage = example.effect->stages[k];
      steps += own(stage.steps);
      const HostRun run = RunHost(data, steps + CvarQueries(stage));
      const std::string where = "docs/scripting.md:" + std::to_string(example.effect->line) +
                                " (stage " + std::to_string(k + 1) + "): ";
      EXPECT_EQ(run.status, 0) << where << "lattix-host failed";
      for (const std::string& check : stage.checks) {
        const std::string failure = CheckEffect(check, run);
        EXPECT_TRUE(failure.empty()) << where << check << ": " << failure;
      }
    }
    fs::remove_all(data);
  }
}

}  // namespace
