/*
 * Finds rows of kGames by exact bytes, case included, so "pellmark 2" gives nullptr although
 * "Pellmark 2" is listed.
 */
#include "hider/games.h"

namespace hider {

const GameRow* GameByTitle(std::string_view title) {
  for (const GameRow& row : kGames) {
    if (row.title == title) return &row;
  }
  return nullptr;
}

const GameRow* GameByCaption(std::string_view caption) {
  for (const GameRow& row : kGames) {
    if (row.caption == caption) return &row;
  }
  return nullptr;
}

}  // namespace hider
