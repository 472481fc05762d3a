// Where a page's virtual 640x480 screen lies on the real screen: made once
// when the page is made, and read by its frames, text, tab stops, controls,
// tips and cursor, so that a page looks the same at any size.
#pragma once

#include <algorithm>
#include <cmath>

namespace menus {

struct ScreenSpace {
  static constexpr int kVirtualWidth = 640;
  static constexpr int kVirtualHeight = 480;

  // The real screen.
  int width = kVirtualWidth;
  int height = kVirtualHeight;
  // Virtual units to pixels.
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  // The screen pixel of the virtual screen's top-left corner.
  int originX = 0;
  int originY = 0;
  // A HUD's main frame spans the whole screen even when the virtual screen
  // keeps its shape: what is placed against an edge stays at that edge.
  bool fillScreen = false;

  // The space of a `width` x `height` screen: stretched to fill it, or, when
  // `keepAspect`, one factor for both axes (the smaller) and the virtual
  // screen centred, the sides (or top and bottom) left to the world.
  static ScreenSpace For(int screenWidth, int screenHeight, bool keepAspect) {
    ScreenSpace s;
    s.width = screenWidth;
    s.height = screenHeight;
    s.scaleX = static_cast<float>(screenWidth) / kVirtualWidth;
    s.scaleY = static_cast<float>(screenHeight) / kVirtualHeight;
    if (keepAspect) {
      s.scaleX = s.scaleY = std::min(s.scaleX, s.scaleY);
      s.originX = (screenWidth - s.VirtualPixelsX()) / 2;
      s.originY = (screenHeight - s.VirtualPixelsY()) / 2;
    }
    return s;
  }

  // The virtual screen's size in pixels.
  int VirtualPixelsX() const { return static_cast<int>(std::lround(kVirtualWidth * scaleX)); }
  int VirtualPixelsY() const { return static_cast<int>(std::lround(kVirtualHeight * scaleY)); }
  // Text is drawn at one scale for both axes: the smaller factor, so that it
  // fits the room its width and its height were given on either.
  float TextScale() const { return std::min(scaleX, scaleY); }
  // A virtual length in pixels, rounded.
  int X(float v) const { return static_cast<int>(std::lround(v * scaleX)); }
  int Y(float v) const { return static_cast<int>(std::lround(v * scaleY)); }
};

// The pixels a length gained when `exact` was rounded (or clamped) to
// `rounded`; a clamp is not rounding and gains nothing.
inline float RoundingGain(int rounded, float exact) {
  const float gain = static_cast<float>(rounded) - exact;
  return std::abs(gain) <= 0.5f ? gain : 0.0f;
}

}  // namespace menus
