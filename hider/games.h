// The supported games: captions searched with FindWindowA, list titles and
// tray pictures. Texts are in code page 1252 ("\xAE" is the registered sign,
// "\xB2" the superscript two), as the ANSI calls want them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace hider {

// The tray pictures, one on/off pair per game look; picTarnOff is also the
// idle picture.
enum class Picture : int {
  picTarnOn,
  picTarnOff,
  picOrbOn,
  picOrbOff,
  picLantOn,
  picLantOff,
  picPellMPOn,
  picPellMPOff,
  picPellSPOn,
  picPellSPOff,
  picSaltSPOn,
  picSaltSPOff,
  picSiegeOn,
  picSiegeOff,
  picSaltMPOn,
  picSaltMPOff,
  picFrontOn,
  picFrontOff,
  picVexaSPOn,
  picVexaSPOff,
  picVexaMPOn,
  picVexaMPOff,
  PicMustOn,
  picMustOff,
  picRokhOn,
  picRokhOff,
  picGloamOn,
  picGloamOff,
  picRidgeOn,
  picRidgeOff,
};
inline constexpr std::size_t kPictureCount = 30;

struct GameRow {
  std::string_view caption;
  std::string_view title;
  Picture on;
  Picture off;
};

// Detection order: the first caption found wins.
inline constexpr std::array<GameRow, 18> kGames = {{
    {"Tarn 3: Ringfall", "Tarn III Ringfall", Picture::picTarnOn, Picture::picTarnOff},
    {"Orbis: Drift - Mirrorplay", "Orbis Drift: Lantern Guard (MP)", Picture::picOrbOn,
     Picture::picOrbOff},
    {"Lantern Guard II", "Orbis: Lantern Guard II", Picture::picLantOn, Picture::picLantOff},
    {"Pellmark 2: Grey Harrow MP", "Far Banners: Pellmark II: Grey Harrow (MP)",
     Picture::picPellMPOn, Picture::picPellMPOff},
    {"Pellmark 2", "Far Banners: Pellmark II: Grey Harrow (SP)", Picture::picPellSPOn,
     Picture::picPellSPOff},
    {"Orbis: Drift", "Orbis Drift: Lantern Guard (SP)", Picture::picOrbOn, Picture::picOrbOff},
    {"Pellmark\xAE: Salt Tower", "Far Banners: Pellmark: Salt Tower (SP)", Picture::picSaltSPOn,
     Picture::picSaltSPOff},
    {"Grauburg", "Siege of Grauburg (SP + MP)", Picture::picSiegeOn, Picture::picSiegeOff},
    {"Pellmark\xAE: Salt Tower (MP)", "Far Banners: Pellmark: Salt Tower (MP)",
     Picture::picSaltMPOn, Picture::picSaltMPOff},
    {"Frontline Zone", "Siege: Frontline Zone", Picture::picFrontOn, Picture::picFrontOff},
    {"Vexa 2 : Cinder Veil", "Vexa II: Cinder Veil (SP)", Picture::picVexaSPOn,
     Picture::picVexaSPOff},
    {"Vexa MP", "Vexa II: Cinder Veil (MP)", Picture::picVexaMPOn, Picture::picVexaMPOff},
    {"Muster Roll", "Muster Roll (SP)", Picture::PicMustOn, Picture::picMustOff},
    {"Muster Roll Multiplayer", "Muster Roll (MP)", Picture::PicMustOn, Picture::picMustOff},
    {"Brass Thunder: ROKH2", "Brass Thunder: R.O.K.H\xB2", Picture::picRokhOn, Picture::picRokhOff},
    {"GLOAM 3", "Gloam 3", Picture::picGloamOn, Picture::picGloamOff},
    {"MuR:Glass Ridge", "MuR: Glass Ridge (SP)", Picture::picRidgeOn, Picture::picRidgeOff},
    {"MuR:Glass Ridge Multiplayer", "MuR: Glass Ridge (MP)", Picture::picRidgeOn,
     Picture::picRidgeOff},
}};

inline constexpr std::string_view kAutoDetectEntry = "-=Automatic Game Detection=-";
// txtActualGame while detection is chosen.
inline constexpr std::string_view kAutoDetectCaption = " ";

// The games list in display order.
inline constexpr std::array<std::string_view, 19> kGamesListEntries = {
    kAutoDetectEntry,
    "Tarn III Ringfall",
    "Gloam 3",
    "Brass Thunder: R.O.K.H\xB2",
    "Orbis Drift: Lantern Guard (SP)",
    "Orbis Drift: Lantern Guard (MP)",
    "Orbis: Lantern Guard II",
    "Muster Roll (SP)",
    "Muster Roll (MP)",
    "MuR: Glass Ridge (SP)",
    "MuR: Glass Ridge (MP)",
    "Siege of Grauburg (SP + MP)",
    "Siege: Frontline Zone",
    "Vexa II: Cinder Veil (SP)",
    "Vexa II: Cinder Veil (MP)",
    "Far Banners: Pellmark II: Grey Harrow (SP)",
    "Far Banners: Pellmark II: Grey Harrow (MP)",
    "Far Banners: Pellmark: Salt Tower (SP)",
    "Far Banners: Pellmark: Salt Tower (MP)",
};

// The row whose title or caption is this text, or nullptr.
const GameRow* GameByTitle(std::string_view title);
const GameRow* GameByCaption(std::string_view caption);

}  // namespace hider
