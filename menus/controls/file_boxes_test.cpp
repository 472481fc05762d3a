/*
 * Checks the row boxes from the script text to the cvar: a test writes files into a data folder,
 * opens a page with one box, sends keys or clicks and compares rows, cvars and draw calls.
 * RowBoxTest holds the helpers, and the fixtures built on it add a folder tree or a set of saved
 * games. Files have to be written before the page is opened, since a box keeps the rows it has
 * read until it reads them again.
 */
#include "menus/controls/file_boxes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "menus/controls/control_fixture.h"
#include "menus/controls/file_list.h"
#include "menus/controls/row_box.h"
#include "menus/controls/save_boxes.h"

namespace menus {
namespace {

// The geometry in these tests is the default one: a box of 240 by 96 pixels with rows of 16, so
// six rows are in sight.
class RowBoxTest : public ControlFixture {
 protected:
  // A file of `size` bytes written `age` seconds before a fixed time.
  void File(const std::string& path, std::size_t size, int age) {
    // The size is set first: writing renews a file's time, so the age has to come after it.
    Write(path, std::string(size, 'x'));
    Age(path, age);
  }
  void Age(const std::string& path, int seconds) {
    // The clock is read at each call, so two files also differ by the time between the calls. Ages
    // ten seconds apart are far enough from each other to keep their order.
    const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(root_ / path, base - std::chrono::seconds(seconds));
  }
  // Gives the first control of the page, or null when the page did not open, has no control or
  // starts with one that is no row box. Tests assert on the result before they use it.
  RowBoxControl* Box(const std::string& block) {
    stm_ = Open(block);
    if (stm_ == nullptr || stm_->Controls().empty()) {
      return nullptr;
    }
    return dynamic_cast<RowBoxControl*>(stm_->Controls().front().get());
  }
  // These are the labels the user sees; a row's value, which goes into the cvar, can differ from
  // them.
  static std::vector<std::string> Texts(const RowBoxControl& box) {
    std::vector<std::string> texts;
    for (const Row& row : box.Rows()) {
      texts.push_back(row.text);
    }
    return texts;
  }
  // Clicks the middle of row `index` (rows of 16 pixels).
  void ClickRow(const Control& box, int index) {
    const auto [sx, sy] = Origin(box);
    // Row 2 is hit at 2 * 16 + 8 = 40 pixels below the top of the box. This holds only for
    // unspaced rows and counts from the first row in sight, not from the first row of the list.
    MouseTo(sx + 20, sy + index * 16 + 8);
    Press(141);
  }

  Stm* stm_ = nullptr;
};

// Upper and lower case count the same both for the extension ("c.DEM" is listed) and for the order
// ("A" before "b"). The extension is cut from the labels, and the text file is left out.
TEST_F(RowBoxTest, FileBoxListsTheFolderByName) {
  Write("demos/b.dem", "x");
  Write("demos/A.dem", "x");
  Write("demos/c.DEM", "x");
  Write("demos/notes.txt", "x");
  RowBoxControl* box = Box("<filebox demos/ .dem cvar ui_demo>");
  ASSERT_NE(box, nullptr) << Developer();
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_TRUE(box->CanFocus());
  const auto [sx, sy] = Origin(*box);
  const auto& list = DrawFrame();
  for (int i = 0; i < 3; ++i) {
    const auto calls = TextsOf(list, box->Rows()[static_cast<std::size_t>(i)].text);
    // Exactly one call for each label shows that no row is drawn twice; the text starts 4 pixels
    // in from the left edge.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].x, static_cast<float>(sx + 4));
    EXPECT_FLOAT_EQ(calls[0].y, static_cast<float>(sy + 16 * i));
  }
  // Clipped to the box.
  const auto clips = list.Of<host::ClipCall>();
  ASSERT_FALSE(clips.empty());
  // The clip covers the whole box: 96 pixels are six rows of 16.
  EXPECT_EQ(clips[0].clip, (host::ClipState{sx, sy, 240, 96, true}));
}

struct SortCase {
  const char* dir;
  const char* key;
  std::vector<std::string> order;
};

// GoogleTest finds this function by its name and uses it to show the case when a test fails;
// without it the struct would be printed as raw bytes.
void PrintTo(const SortCase& c, std::ostream* out) {
  *out << c.dir << " " << c.key;
}

// Takes the file helpers from RowBoxTest and the case from GoogleTest's parameter interface.
class SortTest : public RowBoxTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortTest, OrdersTheFiles) {
  // Sizes 30, 10, 20; a is the oldest but one, b the newest.
  File("demos/a.dem", 30, 20);
  File("demos/b.dem", 10, 10);
  File("demos/c.dem", 20, 30);
  const SortCase& c = GetParam();
  // The key is given as a script word, so the case covers the parsing of "sort" as well as the
  // sorting itself.
  RowBoxControl* box = Box(std::string("<filebox ") + c.dir + " .dem sort " + c.key + ">");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box), c.order);
}

// These lists have to stand above kSortCases: objects of one source file are initialised in the
// order of their definitions, and the cases copy them.
const std::vector<std::string> kByName = {"a", "b", "c"};
const std::vector<std::string> kBySize = {"b", "c", "a"};
// Oldest first: c is 30 seconds old, a 20 and b 10.
const std::vector<std::string> kByTime = {"c", "a", "b"};

// An upper-case key works like the lower-case one, and an unknown key falls back to the name.
const SortCase kSortCases[] = {
    {"demos/", "name", kByName},
    {"demos/", "size", kBySize},
    {"demos/", "time", kByTime},
    {"demos/", "rname", {"c", "b", "a"}},
    {"demos/", "rsize", {"a", "c", "b"}},
    {"demos/", "rtime", {"b", "a", "c"}},
    {"demos/", "SIZE", kBySize},
    {"demos/", "bogus", kByName},
    // The folder without its slash is the same folder.
    {"demos", "size", kBySize},
    {"demos", "rtime", {"b", "a", "c"}},
};

// Test names must be unique within a suite. The folder is part of the name because "size" and
// "rtime" are tried with both spellings of it.
INSTANTIATE_TEST_SUITE_P(Keys, SortTest, ::testing::ValuesIn(kSortCases), [](const auto& p) {
  return TestName(std::string(p.param.dir) + " " + p.param.key);
});

// The reverse order turns ties round too: a and b have 10 bytes each and come out as b, a, with
// the 5 bytes of c last.
TEST_F(RowBoxTest, SameSizesAreOrderedByName) {
  File("demos/b.dem", 10, 0);
  File("demos/a.dem", 10, 0);
  File("demos/c.dem", 5, 0);
  RowBoxControl* box = Box("<filebox demos/ .dem sort rsize>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(RowBoxTest, ClickPicksTheRowUnderTheMouse) {
  for (const char* name : {"a", "b", "c"}) {
    Write(std::string("demos/") + name + ".dem", "x");
  }
  RowBoxControl* box =
      Box("<font tint 0xff0000ff atint 0xff00ff00>"
          "<filebox demos/ .dem cvar ui_demo backfill 0x80112233>");
  ASSERT_NE(box, nullptr);
  // The cvar is still empty and no row has an empty value, so nothing is chosen yet.
  EXPECT_EQ(box->Chosen(), -1);
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "b");
  EXPECT_EQ(box->Chosen(), 1);
  EXPECT_EQ(Played("select"), 1);
  const auto [sx, sy] = Origin(*box);
  const auto& list = DrawFrame();
  const auto boxes = list.Of<host::BoxCall>();
  // Only the chosen row gets a backfill: a single box, one row of 16 pixels below the top, over
  // the full width.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], (host::BoxCall{sx, sy + 16, 240, 16, 0x80112233u}));
  // The chosen row is drawn in the "atint" colour, the others in the "tint" colour.
  EXPECT_EQ(TextsOf(list, "b").at(0).colour, 0xff00ff00u);
  EXPECT_EQ(TextsOf(list, "a").at(0).colour, 0xff0000ffu);
  // Below the last row nothing is picked.
  ClickRow(*box, 4);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "b");
}

// With nothing chosen the first press down takes the first row. Three more presses would pass the
// end and stay on "c"; in the same way the last press up stays on "a".
TEST_F(RowBoxTest, ArrowsMoveTheChoiceWithinTheRows) {
  for (const char* name : {"a", "b", "c"}) {
    Write(std::string("demos/") + name + ".dem", "x");
  }
  RowBoxControl* box = Box("<filebox demos/ .dem cvar ui_demo>");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(TabTo(*box));
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "a");
  Press(171);
  Press(171);
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "c");
  Press(170);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "b");
  Press(170);
  Press(170);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "a");
}

// Tab puts the cursor on the middle of the box, on row "d"; Enter confirms
// the row the arrows chose, a click picks the row under the cursor.
TEST_F(RowBoxTest, EnterConfirmsTheChosenRowAndAClickTheRowUnderTheCursor) {
  // Six rows fill the box, so its middle, 48 pixels down, is the top of row 3, "d". The arrows go
  // to "b" instead, so that the chosen row and the row under the cursor differ.
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    Write(std::string("demos/") + name + ".dem", "x");
  }
  RowBoxControl* box = Box("<filebox demos/ .dem cvar ui_demo>");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(TabTo(*box));
  Press(171);
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "b");
  EXPECT_EQ(Played("select"), 2);
  // Both codes count as Enter, and neither may take the row under the cursor.
  for (const int enter : {13, 10}) {
    Press(enter);
    EXPECT_EQ(Engine().cvars.Text("ui_demo"), "b") << enter;
    EXPECT_EQ(box->Chosen(), 1) << enter;
  }
  // Two sounds came from the arrows and two from Enter, which plays one although the choice does
  // not move.
  EXPECT_EQ(Played("select"), 4);
  Press(141);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "d");
}

TEST_F(RowBoxTest, ChoiceIsKeptInSight) {
  for (int i = 0; i < 10; ++i) {
    Write("demos/d" + std::to_string(i) + ".dem", "x");
  }
  RowBoxControl* box = Box("<filebox demos/ .dem cvar ui_demo>");
  ASSERT_NE(box, nullptr);
  // The choice is changed from outside the box, so the scrolling has to follow the cvar and not
  // only the box's own keys.
  Engine().RunLine("set ui_demo d9");
  auto& list = DrawFrame();
  const auto last = TextsOf(list, "d9");
  ASSERT_EQ(last.size(), 1u);
  // Six rows fit: the last one is at the bottom.
  EXPECT_FLOAT_EQ(last[0].y, static_cast<float>(Origin(*box).second + 80));
  // With d9 on the sixth line the rows in sight are d4 to d9, so the first ones are not drawn.
  EXPECT_TRUE(TextsOf(list, "d0").empty());
  // A click picks among the rows in sight.
  ClickRow(*box, 0);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "d4");
}

TEST_F(RowBoxTest, EmptyFolderTakesNoFocusAndNoKeys) {
  RowBoxControl* box = Box("<filebox none/ .dem cvar ui_demo><input cvar ui_other>");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Rows().empty());
  EXPECT_FALSE(box->CanFocus());
  EXPECT_NE(Focused(), box);
  // The keys go straight to the box, past the focus it does not take, so the box itself has to
  // cope with having no rows.
  box->KeyEvent(141, false);
  box->KeyEvent(171, false);
  EXPECT_EQ(Engine().cvars.Text("ui_demo"), "");
  DrawFrame();
}

// The second file is written after the page was opened: the box still shows its one old row until
// PageEntered reads the folder again.
TEST_F(RowBoxTest, RowsAreReadAgainWhenThePageIsEntered) {
  Write("demos/a.dem", "x");
  RowBoxControl* box = Box("<filebox demos/ .dem>");
  ASSERT_NE(box, nullptr);
  Write("demos/b.dem", "x");
  EXPECT_EQ(box->Rows().size(), 1u);
  box->PageEntered();
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"a", "b"}));
}

// Here the page stack does the work: another page is opened over this one and closed again, and
// the game saved meanwhile has to appear without a direct call to the box.
TEST_F(RowBoxTest, SavedGamesAreReadAgainWhenThePageComesBack) {
  Write("save/first.vexa", "time 1\n");
  Menu("other", "Other page");
  RowBoxControl* box = Box("<loadbox cvar ui_save>");
  ASSERT_NE(box, nullptr);
  Engine().RunLine("menu other");
  Write("save/second.vexa", "time 2\n");
  Engine().RunLine("popmenu");
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"first", "second"}));
}

// A listed name goes into a cvar and from there into command lines: names that
// could end a line or a command, or open a quote, are not listed at all.
TEST_F(RowBoxTest, NamesThatCouldEndACommandAreNotListed) {
  // Not every file system takes quotes and line breaks in a file name; Windows refuses them.
  for (const char* name : {"save/good.vexa", "save/semi;echo X.vexa", "save/quote\"q.vexa",
                           "save/line\necho Y.vexa", "save/ret\recho Z.vexa"}) {
    Write(name, "time 1\n");
  }
  Write("demos/ok.dem", "x");
  Write("demos/bad;quit.dem", "x");
  std::filesystem::create_directories(root_ / "demos" / "sub;quit");
  std::filesystem::create_directories(root_ / "demos" / "plain");
  RowBoxControl* saves = Box("<loadbox cvar ui_save>");
  ASSERT_NE(saves, nullptr) << Developer();
  EXPECT_EQ(Texts(*saves), std::vector<std::string>{"good"});
  // Asks the list directly, for files and then for folders, because a folder's name can reach a
  // cvar in the same way as a file's.
  const auto names = [](const std::string& ext) {
    std::vector<std::string> listed;
    for (const FileEntry& entry : ListDataFiles("demos", ext, "name")) {
      listed.push_back(entry.name);
    }
    return listed;
  };
  EXPECT_EQ(names(".dem"), std::vector<std::string>{"ok"});
  EXPECT_EQ(names("/"), std::vector<std::string>{"plain"});
}

TEST_F(RowBoxTest, MissingValuesMakeNoCrash) {
  Write("saves/one.vexa", "x");
  // Each control lacks at least one value it needs. The "set" at the end shows that the script is
  // read on after all four of them.
  Stm* stm = Open("<filebox><filereq demos/><loadbox sort><loadlist timecvar><set after 1>");
  ASSERT_NE(stm, nullptr);
  EXPECT_EQ(Engine().cvars.Text("after"), "1");
  // The author hears of each, with its line.
  for (const char* report : {"^11 : Command \"filebox\" : ", "^11 : Command \"filereq\" : ",
                             "^11 : Command \"loadbox\" : ", "^11 : Command \"loadlist\" : "}) {
    EXPECT_NE(Developer().find(report), std::string::npos) << report << "\n" << Developer();
  }
  // A control with missing values is still made, so the keys and the drawing below meet all four.
  ASSERT_EQ(stm->Controls().size(), 4u);
  // A file box with no folder lists nothing and takes no focus.
  const auto* files = dynamic_cast<const RowBoxControl*>(stm->Controls()[0].get());
  ASSERT_NE(files, nullptr);
  EXPECT_TRUE(files->Rows().empty());
  EXPECT_FALSE(files->TakesFocus());
  // Counted before the keys are sent, so that a cvar made by one of them shows as a difference
  // afterwards.
  const std::size_t cvars = Engine().cvars.Count();
  for (const auto& control : stm->Controls()) {
    control->KeyEvent(141, false);
    control->KeyEvent(171, false);
  }
  DrawFrame();
  DrawFrame();
  // The keys ran nothing and wrote no cvar, not even one named after the
  // missing value.
  EXPECT_TRUE(Module().queue.Empty());
  EXPECT_EQ(Engine().Pending(), "");
  EXPECT_EQ(Engine().cvars.Count(), cvars);
  EXPECT_EQ(Engine().cvars.Find("error"), nullptr);
}

// Gives a start folder with one file and two sub-folders, one of which holds another folder, so
// that paths of two levels can be walked down and up again.
class FileRequesterTest : public RowBoxTest {
 protected:
  FileRequesterTest() {
    Write("demos/top.dem", "x");
    Write("demos/old/first.dem", "x");
    Write("demos/old/deeper/far.dem", "x");
    Write("demos/new/fresh.dem", "x");
  }
};

TEST_F(FileRequesterTest, FoldersComeFirstAndAClickOpensOne) {
  RowBoxControl* box = Box("<filereq demos/ .dem cvar ui_file>");
  ASSERT_NE(box, nullptr);
  // No way up from the folder it starts in.
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
  // Row 1 is "old/". Opening it puts the folder's path into the cvar and ".." at the top, which
  // moves the folder's own entries down by one row.
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/");
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "deeper/", "first"}));
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/deeper/");
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "far"}));
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/deeper/far");
  // Row 0 is ".." and goes up one level at a time: from "old/deeper/" to "old/", then to the start
  // folder, whose path is empty.
  ClickRow(*box, 0);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/");
  ClickRow(*box, 0);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "");
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
}

// Moving onto a folder writes its path to the cvar but must not open it, so the rows are compared
// after each press. The repeated "top" and "new/" are presses at the ends of the list, which
// change nothing.
TEST_F(FileRequesterTest, ArrowsMoveOverFoldersToEveryFile) {
  RowBoxControl* box = Box("<filereq demos/ .dem cvar ui_file>");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(TabTo(*box));
  for (const char* expected : {"new/", "old/", "top", "top"}) {
    Press(171);
    EXPECT_EQ(Engine().cvars.Text("ui_file"), expected);
    EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
  }
  for (const char* expected : {"old/", "new/", "new/"}) {
    Press(170);
    EXPECT_EQ(Engine().cvars.Text("ui_file"), expected);
    EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
  }
}

// Inside a folder the choice starts on "..", which holds the folder's path.
TEST_F(FileRequesterTest, EnterOpensTheChosenFolderAndDotDotGoesBackUp) {
  RowBoxControl* box = Box("<filereq demos/ .dem cvar ui_file>");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(TabTo(*box));
  Press(171);
  Press(171);
  Press(13);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "deeper/", "first"}));
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/");
  // The cvar holds "old/" now, which is the value of the ".." row, so row 0 counts as chosen and
  // the next press down goes to "deeper/".
  EXPECT_EQ(box->Chosen(), 0);
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/deeper/");
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/first");
  // Enter on a file opens nothing.
  Press(13);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/first");
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "deeper/", "first"}));
  // Up from "first" to "deeper/", which Enter then opens.
  Press(170);
  Press(13);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "far"}));
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "old/deeper/far");
  // Up from "far" to "..": Enter on it leaves "old/deeper/" for "old/", with the choice on the
  // ".." of that folder.
  Press(170);
  Press(13);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "deeper/", "first"}));
  EXPECT_EQ(box->Chosen(), 0);
  Press(10);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "");
  // An empty path matches no row in the start folder, so the arrow begins at the first row again.
  Press(171);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "new/");
}

// The slash has to be added before the sub-folder is joined on: "demos" and "new/" must give
// "demos/new/".
TEST_F(FileRequesterTest, FolderWithoutItsSlashWalksTheSame) {
  RowBoxControl* box = Box("<filereq demos .dem cvar ui_file>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"new/", "old/", "top"}));
  ClickRow(*box, 0);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"..", "fresh"}));
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_file"), "new/fresh");
}

// Folders and files are two lists, each sorted alone, so folders stay in front even in reverse
// order. The extra file makes two of each kind, enough to show an order.
TEST_F(FileRequesterTest, SortsFoldersAndFilesEachByTheKey) {
  Write("demos/zed.dem", "x");
  RowBoxControl* box = Box("<filereq demos/ .dem sort rname>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"old/", "new/", "zed", "top"}));
}

// Three saved games with known facts and ages: alpha is the oldest, then auto_docks, then beta.
// The text file must never turn up in a list, and the string files give the titles for the map
// names.
class SaveBoxTest : public RowBoxTest {
 protected:
  SaveBoxTest() {
    Write("save/alpha.vexa", "level docks\ntime 01:10\ndifficulty hard\n");
    // This one has carriage returns at its line ends, which must not become part of the facts read
    // from it, and it names no difficulty.
    Write("save/beta.vexa", "level tunnels\r\ntime 02:20\r\n");
    Write("save/auto_docks.vexa", "level docks\ntime 00:05\n");
    Age("save/alpha.vexa", 30);
    Age("save/auto_docks.vexa", 20);
    Age("save/beta.vexa", 10);
    Write("save/notes.txt", "x");
    Write("strings/levelnames.str", "DOCKS The Docks\nTUNNELS The Tunnels\n");
    Write("strings/generic.str", "ENTERING Entering\nHARD Hard\n");
  }
};

TEST_F(SaveBoxTest, LoadBoxListsSavedGamesOldestFirstWithTheirTime) {
  RowBoxControl* box = Box("<loadbox cvar ui_save>");
  ASSERT_NE(box, nullptr) << Developer();
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"alpha", "auto_docks", "beta"}));
  EXPECT_FALSE(box->TipBelowControl());
  const auto [sx, sy] = Origin(*box);
  const auto& list = DrawFrame();
  const auto time = TextsOf(list, "02:20");
  ASSERT_EQ(time.size(), 1u);
  // At the right edge, on the row of its game.
  EXPECT_FLOAT_EQ(time[0].x + 40.0f, static_cast<float>(sx + 240 - 4));
  EXPECT_FLOAT_EQ(time[0].y, static_cast<float>(sy + 32));
  ClickRow(*box, 2);
  EXPECT_EQ(Engine().cvars.Text("ui_save"), "beta");
}

TEST_F(SaveBoxTest, LoadBoxSortsByNameAndSpacesItsRows) {
  RowBoxControl* box = Box("<loadbox cvar ui_save sort rname spacing 4>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"beta", "auto_docks", "alpha"}));
  const auto [sx, sy] = Origin(*box);
  // Row 1 covers the pixels 20 to 39, so 25 hits it. ClickRow would aim by rows of 16 pixels.
  MouseTo(sx + 20, sy + 25);  // rows of 20 pixels
  Press(141);
  EXPECT_EQ(Engine().cvars.Text("ui_save"), "auto_docks");
  const auto row = TextsOf(DrawFrame(), "auto_docks");
  ASSERT_EQ(row.size(), 1u);
  // The 4 pixels of spacing are split, so the text starts 2 pixels below the top of its row.
  EXPECT_FLOAT_EQ(row[0].y, static_cast<float>(sy + 20 + 2));
}

TEST_F(SaveBoxTest, SavingOffersANewSavedGameFirst) {
  // The cvar starts with a name, so the click has to empty it for the test to pass.
  Engine().RunLine("set ui_save beta");
  RowBoxControl* box = Box("<loadbox cvar ui_save saving>");
  ASSERT_NE(box, nullptr);
  // The three saved games, the automatic one among them, and the row for a new one.
  ASSERT_EQ(box->Rows().size(), 4u);
  EXPECT_EQ(box->Rows()[0].text, "New saved game");
  ClickRow(*box, 0);
  EXPECT_EQ(Engine().cvars.Text("ui_save"), "");
  // The new game's row stands for an empty name, so with an empty cvar it is the chosen one.
  EXPECT_EQ(box->Chosen(), 0);
}

TEST_F(SaveBoxTest, LoadListShowsTheMapsNewestFirst) {
  RowBoxControl* box = Box("<loadlist cvar ui_save>");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->TipBelowControl());
  // The automatic save is left out without "auto".
  EXPECT_EQ(Texts(*box), (std::vector<std::string>{"The Tunnels", "The Docks"}));
  // The label is the map's title, but the value stays the file's name, which is what the cvar
  // needs to tell two saves of one map apart.
  EXPECT_EQ(box->Rows()[1].value, "alpha");
  EXPECT_EQ(box->Rows()[1].detail, "01:10");
}

// The automatic save is sorted by its time among the others: beta is 10 seconds old, auto_docks 20
// and alpha 30.
TEST_F(SaveBoxTest, AutoShowsTheAutomaticSavesAsTheMapTheyEnter) {
  RowBoxControl* box = Box("<loadlist cvar ui_save auto>");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Texts(*box),
            (std::vector<std::string>{"The Tunnels", "Entering The Docks", "The Docks"}));
}

TEST_F(SaveBoxTest, PickGivesTheTimeAndDifficultyCvars) {
  RowBoxControl* box = Box("<loadlist cvar ui_save timecvar ui_time diffcvar ui_diff>");
  ASSERT_NE(box, nullptr);
  // Row 1 is alpha, as the newest game comes first. Its "hard" is shown through the text of
  // generic.str as "Hard".
  ClickRow(*box, 1);
  EXPECT_EQ(Engine().cvars.Text("ui_save"), "alpha");
  EXPECT_EQ(Engine().cvars.Text("ui_time"), "01:10");
  EXPECT_EQ(Engine().cvars.Text("ui_diff"), "Hard");
  // A saved game without a difficulty empties it.
  ClickRow(*box, 0);
  EXPECT_EQ(Engine().cvars.Text("ui_time"), "02:20");
  // Without this the "Hard" of the game picked before would stay beside a game that has no
  // difficulty.
  EXPECT_EQ(Engine().cvars.Text("ui_diff"), "");
}

// The sort goes by file name and not by label: alpha, bare, beta, odd. A "level" line with no
// value counts as no level, so bare shows its file name.
TEST_F(SaveBoxTest, SavedGameWithoutFactsShowsItsFileName) {
  Write("save/bare.vexa", "nothing here\nlevel\n");
  Write("save/odd.vexa", "level unknownmap\n");
  RowBoxControl* box = Box("<loadlist sort name>");
  ASSERT_NE(box, nullptr);
  // No package text: the map's own name.
  EXPECT_EQ(Texts(*box),
            (std::vector<std::string>{"The Docks", "bare", "The Tunnels", "unknownmap"}));
}

TEST_F(SaveBoxTest, SavedGameFactsAreReadFromItsFile) {
  const SaveInfo info = ReadSaveInfo("beta");
  EXPECT_EQ(info.level, "tunnels");
  EXPECT_EQ(info.time, "02:20");
  EXPECT_EQ(info.difficulty, "");
  EXPECT_EQ(ReadSaveInfo("missing").level, "");
  // The path leads to a file that exists, so an empty level shows that the name was refused and
  // not merely not found.
  EXPECT_EQ(ReadSaveInfo("../save/alpha").level, "");  // names stay in the folder
}

}  // namespace
}  // namespace menus
