#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "hider/region_scan.h"

namespace hider {

// A 24-bit DIB section selected into its own memory DC, so that a picture copied into it
// can be read byte by byte. Owns the DC and the section.
class cDIBSection {
 public:
  cDIBSection() = default;
  ~cDIBSection() { ClearUp(); }
  cDIBSection(const cDIBSection&) = delete;
  cDIBSection& operator=(const cDIBSection&) = delete;

  // Makes an empty section of this size, dropping the previous one.
  bool Create(int width, int height);
  // CreateDIBSection of a bottom-up 24-bit bitmap for `dc`; fills the header and the bits.
  bool CreateDIB(HDC dc, int width, int height, HBITMAP& section);
  // A section of the bitmap's size holding a copy of it.
  bool CreateFromPicture(HBITMAP picture);
  // BitBlt from `source` into the section at 0,0; a negative size means the section's own.
  bool LoadPictureBlt(HDC source, int left, int top, int width = -1, int height = -1,
                      DWORD raster_op = SRCCOPY);
  void ClearUp();

  [[nodiscard]] std::size_t BytesPerScanLine() const { return hider::BytesPerScanLine(width_); }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] std::uint8_t* DIBSectionBitsPtr() const { return bits_; }
  [[nodiscard]] HDC DC() const { return dc_; }
  // The bits as rows for the scan; empty when there is no section. Flushes GDI first.
  [[nodiscard]] PixelRows Rows() const;

 private:
  BITMAPINFO info_{};
  HBITMAP section_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_bitmap_ = nullptr;
  std::uint8_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace hider
