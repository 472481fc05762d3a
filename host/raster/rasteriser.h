// Turns a frame's display list into the picture of the screen.
//
// `lattix-host --png FILE` calls
//   bool WritePng(const DisplayList&, const PictureStore&, const FontStore&,
//                 int width, int height, const std::string& path);
//
// What each call draws, over opaque black, every pixel blended source-over:
// - text: the line's glyphs in the text's colour, `y` the top of the line;
//   the style word is ignored;
// - picture: stretched over the rectangle (bilinear) and multiplied by the
//   colour current at the call; a missing picture is a magenta checkerboard;
// - tinted rectangle: its picture multiplied by its colour, or flat colour
//   when it has no picture;
// - box: a filled rectangle in whole pixels;
// - line: the pixels between the two end points (both drawn), `width` pixels
//   thick across the line's main direction;
// - clip: later draws stay inside the rectangle until clipping is switched off.
// A rectangle covers the pixels whose centres lie inside it. The same list
// always gives the same pixels.
#pragma once

#include <string>

#include "host/display_list.h"
#include "host/fonts.h"
#include "host/pictures.h"

namespace host {

// Sizes above this are refused, so a wrong size cannot ask for gigabytes.
inline constexpr int kMaxScreenSide = 8192;

// An empty image when the size is not a screen size.
Image Render(const DisplayList& list, const PictureStore& pictures, const FontStore& fonts,
             int width, int height);

// False when the size is refused or the file cannot be written.
bool WritePng(const DisplayList& list, const PictureStore& pictures, const FontStore& fonts,
              int width, int height, const std::string& path);

}  // namespace host
