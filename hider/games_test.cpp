/*
 * Guards the agreement between the games table, the list shown to the user and the tray pictures,
 * which are kept by hand as separate constants.
 */
#include "hider/games.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hider {
namespace {

TEST(Games, EveryListEntryButDetectionIsATableTitle) {
  std::set<std::string_view> titles;
  for (const GameRow& row : kGames) titles.insert(row.title);
  // A set drops duplicates, so equal sizes prove that no two rows share a title.
  EXPECT_EQ(titles.size(), kGames.size());
  EXPECT_EQ(kGamesListEntries.front(), kAutoDetectEntry);
  // The first entry is the detection choice, which has no row.
  std::set<std::string_view> listed(kGamesListEntries.begin() + 1, kGamesListEntries.end());
  EXPECT_EQ(listed, titles);
}

TEST(Games, CaptionsAndTitlesAreAnsiBytes) {
  EXPECT_EQ(kGames[6].caption, "Pellmark\xAE: Salt Tower");
  EXPECT_EQ(kGames[6].caption.size(), 21u);  // one byte for the registered sign
  EXPECT_EQ(kGames[14].title, "Brass Thunder: R.O.K.H\xB2");
}

TEST(Games, LookupsAreExactAndFindTheRow) {
  const struct {
    const char* text;
    bool by_title;
    int row;
  } cases[] = {
      {"Pellmark 2", false, 4},
      {"Pellmark 2: Grey Harrow MP", false, 3},
      {"pellmark 2", false, -1},
      {"Muster Roll Multiplayer", false, 13},
      {"Muster Roll (MP)", true, 13},
      {"Orbis: Drift", false, 5},
      {" ", false, -1},
      {"-=Automatic Game Detection=-", true, -1},
      {"Gloam 3", true, 15},
  };
  for (const auto& c : cases) {
    const GameRow* row = c.by_title ? GameByTitle(c.text) : GameByCaption(c.text);
    // Rows are returned as pointers into kGames, so subtracting its start gives the row number; -1
    // stands for no match.
    const int index = row == nullptr ? -1 : static_cast<int>(row - kGames.data());
    EXPECT_EQ(index, c.row) << c.text;
  }
}

TEST(Games, SharedPicturePairs) {
  EXPECT_EQ(kGames[1].on, kGames[5].on);
  EXPECT_EQ(kGames[12].off, kGames[13].off);
  EXPECT_EQ(kGames[16].on, kGames[17].on);
  EXPECT_EQ(kGames[12].on, Picture::PicMustOn);
  std::set<Picture> pictures;
  for (const GameRow& row : kGames) {
    pictures.insert(row.on);
    pictures.insert(row.off);
  }
  // 18 rows with three shared pairs leave 15 pairs, which makes 30 pictures.
  EXPECT_EQ(pictures.size(), kPictureCount);
}

}  // namespace
}  // namespace hider
