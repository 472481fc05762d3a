/*
 * Runs DataFolder against a real directory tree, and FileBuffers on its own. The fixture builds a
 * game folder, a file beside it that must stay out of reach, and a link inside that points to that
 * file; single tests add more links, files or a pipe. A refused path gives nothing, just as a
 * missing file does, so the tests expect nullopt for both. Where Linux offers openat2, Read serves
 * link-free paths directly and leaves paths with links to Locate, so both ways are covered here.
 */
#include "host/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the test's name, so tests running at once in separate processes do not
    // share a tree.
    base_ =
        fs::temp_directory_path() /
        ("h1-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run cut short may have left its tree behind, and create_symlink throws when the link
    // already exists.
    fs::remove_all(base_);
    root_ = base_ / "game";
    fs::create_directories(root_ / "menus" / "sub");
    fs::create_directories(root_ / "save");
    Write(root_ / "menus" / "main.rmf", "<stm>hello</stm>");
    Write(root_ / "menus" / "b.RMF", "x");
    Write(root_ / "menus" / "notes.txt", "x");
    Write(base_ / "secret.txt", "outside");
    // Passes every check on the written path; only following the link shows that it leads outside.
    fs::create_symlink(base_ / "secret.txt", root_ / "menus" / "link.rmf");
  }
  void TearDown() override { fs::remove_all(base_); }
  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path base_;
  fs::path root_;
};

TEST_F(DataFolderTest, ReadsFilesBelowTheFolder) {
  DataFolder folder(root_);
  EXPECT_EQ(folder.Read("menus/main.rmf"), "<stm>hello</stm>");
  // The path would end inside the folder at a file that exists, but a ".." part is refused before
  // the disk is looked at.
  EXPECT_EQ(folder.Read("menus/sub/../main.rmf"), std::nullopt);
  EXPECT_EQ(folder.Read("menus/missing.rmf"), std::nullopt);
  EXPECT_EQ(folder.Read("menus"), std::nullopt);
}

// Whole files of every size, byte for byte; a named pipe or a folder is no
// file and is not waited on.
TEST_F(DataFolderTest, ReadsWholeFilesButNoPipeOrFolder) {
  std::string large;
  // Numbers 0, 7, 14 and so on are followed by a zero byte, the others by " \r\n", so a read that
  // stops at a zero or translates line ends would show. The size passes 1 MiB, far more than one
  // 16 KiB piece of the portable read.
  for (int i = 0; large.size() < (1u << 20) + 3; ++i) {
    large += std::to_string(i) + (i % 7 == 0 ? std::string(1, '\0') : std::string(" \r\n"));
  }
  for (const std::string& text : {std::string(), std::string(1, 'x'), large}) {
    Write(root_ / "menus" / "sized.rmf", text);
    EXPECT_EQ(DataFolder(root_).Read("menus/sized.rmf"), text) << text.size();
  }
  // The pipe has no writer, so a plain blocking open for reading would hang the test here.
  ASSERT_EQ(::mkfifo((root_ / "menus" / "pipe.rmf").c_str(), 0600), 0);
  DataFolder folder(root_);
  EXPECT_EQ(folder.Read("menus/pipe.rmf"), std::nullopt);
  EXPECT_EQ(folder.Read("menus/sub"), std::nullopt);
  // A file used as a folder counts as missing.
  EXPECT_EQ(folder.Read("menus/main.rmf/x"), std::nullopt);
}

TEST_F(DataFolderTest, RefusesPathsLeavingTheFolder) {
  DataFolder folder(root_);
  // All but the last are refused by their text alone; "menus/link.rmf" is a plain path and is
  // refused for where its target lies.
  const char* refused[] = {"../secret.txt",      "menus/../../secret.txt", "/etc/passwd",
                           "C:/windows/win.ini", "menus\\main.rmf",        "",
                           "menus/link.rmf"};
  for (const char* path : refused) {
    EXPECT_EQ(folder.Read(path), std::nullopt) << path;
  }
}

TEST_F(DataFolderTest, RefusesLinksThatLeadOutsideAtAnyDepth) {
  fs::create_directories(base_ / "elsewhere");
  Write(base_ / "elsewhere" / "page.rmf", "outside");
  // One link is the first part of its path and the other the third, since Locate has to test each
  // part on the way down and not just the last.
  fs::create_directory_symlink(base_ / "elsewhere", root_ / "outdir");
  fs::create_directory_symlink(base_ / "elsewhere", root_ / "menus" / "sub" / "deep");
  DataFolder folder(root_);
  for (const char* path : {"outdir/page.rmf", "menus/sub/deep/page.rmf", "outdir"}) {
    EXPECT_EQ(folder.Read(path), std::nullopt) << path;
    EXPECT_EQ(folder.Resolve(path), std::nullopt) << path;
  }
  EXPECT_TRUE(folder.List("outdir", "").empty());
  // Resolve refuses these without asking the disk, even the one that would come back to a file
  // inside.
  for (const char* path : {"/etc/passwd", "C:/x", "menus/../menus/main.rmf", "..", "a\\b"}) {
    EXPECT_EQ(folder.Resolve(path), std::nullopt) << path;
  }
}

TEST_F(DataFolderTest, FollowsLinksThatStayInside) {
  fs::create_symlink(root_ / "menus" / "main.rmf", root_ / "menus" / "alias.rmf");
  fs::create_directory_symlink(root_ / "menus", root_ / "pages");
  DataFolder folder(root_);
  EXPECT_EQ(folder.Read("menus/alias.rmf"), "<stm>hello</stm>");
  EXPECT_EQ(folder.Read("pages/main.rmf"), "<stm>hello</stm>");
  // Through a link, Resolve gives the target's real place and not the path as written.
  EXPECT_EQ(folder.Resolve("pages/main.rmf"), fs::canonical(root_ / "menus" / "main.rmf"));
  // link.rmf is listed because the entry's type is that of the link's target, a regular file;
  // listing a name does not promise that Read will give its text.
  EXPECT_EQ(folder.List("pages", ".rmf"),
            (std::vector<std::string>{"alias.rmf", "b.RMF", "link.rmf", "main.rmf"}));
}

TEST_F(DataFolderTest, ResolvesPlainPathsBelowTheCanonicalRoot) {
  // The folder named through a link and a "." part: paths are found below
  // where it really is.
  fs::create_directory_symlink(root_, base_ / "game-link");
  DataFolder folder(base_ / "game-link" / ".");
  EXPECT_EQ(folder.Root(), fs::canonical(root_));
  EXPECT_EQ(folder.Read("menus/./main.rmf"), "<stm>hello</stm>");
  EXPECT_EQ(folder.Read("menus//main.rmf"), "<stm>hello</stm>");
  EXPECT_EQ(folder.Resolve("menus/main.rmf"), fs::canonical(root_) / "menus" / "main.rmf");
  // Resolve does not need the file to exist: a plain path to a new file still gets its place below
  // the root.
  EXPECT_EQ(folder.Resolve("menus/new.rmf"), fs::canonical(root_) / "menus" / "new.rmf");
  EXPECT_EQ(folder.Read("menus/link.rmf"), std::nullopt);
  EXPECT_EQ(folder.Read("menus/sub"), std::nullopt);
  Write(root_ / "menus" / "empty.rmf", "");
  // An empty file reads as empty text, which callers can tell from nullopt.
  EXPECT_EQ(folder.Read("menus/empty.rmf"), "");
}

TEST_F(DataFolderTest, ListsByExtensionOrDirectories) {
  DataFolder folder(root_);
  // The trailing slash is trimmed, and the extension matches in any case, hence b.RMF.
  EXPECT_EQ(folder.List("menus/", ".rmf"),
            (std::vector<std::string>{"b.RMF", "link.rmf", "main.rmf"}));
  EXPECT_EQ(folder.List("menus", "/"), (std::vector<std::string>{"sub"}));
  EXPECT_TRUE(folder.List("save/", ".vexa").empty());
  // Trimmed to "..", which Resolve refuses, so nothing is listed.
  EXPECT_TRUE(folder.List("../", "/").empty());
}

TEST(FileBuffers, HandsOutTerminatedCopiesAndTracksThem) {
  FileBuffers buffers;
  char* text = buffers.Hold("abc");
  EXPECT_STREQ(text, "abc");
  char** list = buffers.HoldList({"one", "two"});
  EXPECT_STREQ(list[1], "two");
  // The closing null lets a caller walk the list without a count.
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(buffers.Outstanding(), 2u);
  EXPECT_TRUE(buffers.Release(text));
  // The first release dropped the entry, so a second finds none and returns false instead of
  // freeing twice.
  EXPECT_FALSE(buffers.Release(text));
  EXPECT_TRUE(buffers.ReleaseList(list));
  EXPECT_EQ(buffers.Outstanding(), 0u);
}

}  // namespace
}  // namespace host
