#pragma once

#include <windows.h>

#include "hider/region_scan.h"
#include "hider/win32/dib_section.h"

namespace hider {

// A window shape cut from a picture: every pixel but the transparent colour. Owns the
// region it builds; windows get copies of it.
class Region {
 public:
  Region() = default;
  ~Region() { Release(); }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  // Builds the region from the picture, one rectangle per run of a row. `transparent`
  // of kBottomLeftColour takes the bottom-left pixel's colour and hands it back. A picture
  // that cannot be copied leaves the region empty; false then.
  bool ScanPicture(HBITMAP picture, Colour& transparent);
  // Moves the region by the frame and caption of a window that has a border, so that
  // it lines up with the client area the picture was drawn for.
  void OffsetHeader(HWND window);
  // Gives the window a copy of the region; the window owns the copy.
  bool ApplyRgn(HWND window) const;

  [[nodiscard]] HRGN hndRegion() const { return region_; }

 private:
  void Release();

  HRGN region_ = nullptr;
  cDIBSection section_;
};

// Shapes a window from its background picture: the bottom-left colour cut away, the
// region lined up with the client area and given to the window. `region` must live as
// long as the window.
bool ShapeWindow(Region& region, HWND window, HBITMAP picture);

// Clips a control to the pixels that are not the button-face colour, so that the skin
// behind shows through its background. Reads every pixel with GetPixel: small controls
// only. Without `apply` the control gets its whole rectangle back.
void MakeControlTransparent(HWND control, bool apply);

}  // namespace hider
