// Keeps the script reference true: every word the module reads from a script
// (and every cvar, command and picture name it uses) is in the reference;
// every keyword the reference lists is taken where the reference says; every
// example builds without a message under `lattix-host --lint`; each keyword
// table of the module is listed exactly, table by table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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
struct Example {
  std::string kind;
  std::string path;
  int line = 0;
  std::string text;
};

struct Reference {
  std::vector<KeywordTable> tables;
  std::vector<int> badMarkers;  // lines that start a marker the reader cannot read
  std::vector<Example> examples;
  std::set<std::string> named;  // every word in backticks or a heading, lower case
};

Reference ReadReference(const std::string& text) {
  Reference ref;
  const std::vector<std::string> lines = Lines(text);
  static const std::regex kMarker(R"(^<!-- keywords ([a-z-]+)(: (.*))? -->$)");
  static const std::regex kFence(R"(^```([a-z]*) ?(\S*)$)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    if (std::regex_match(line, m, kFence) && !m[1].str().empty()) {
      Example example{m[1], m[2], static_cast<int>(i + 1), {}};
      for (++i; i < lines.size() && lines[i] != "```"; ++i) {
        example.text += lines[i] + "\n";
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

struct LintLine {
  std::string path;
  int line = 0;
  std::string message;
};

std::vector<LintLine> RunLint(const fs::path& data, int* status) {
  const std::string command =
      std::string(LATTIX_HOST_PATH) + " --data " + data.string() + " --lint 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return {};
  }
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), n);
  }
  *status = pclose(pipe);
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
    std::string path = example.path;
    std::string text = example.text;
    if (path.empty()) {
      const bool hud = example.kind == "hud";
      path = std::string(hud ? "huds" : "menus") + "/docs_example_" + std::to_string(i) +
             (example.kind == "cfg" ? ".cfg"
              : hud                 ? ".hud"
                                    : ".rmf");
      const char* tag = hud ? "<hud" : "<stm";
      if (example.kind != "cfg" && text.find(tag) == std::string::npos) {
        text = std::string(tag) + ">\n" + text + (hud ? "</hud>\n" : "</stm>\n");
      }
    } else if (fs::exists(data_ / path)) {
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

}  // namespace
