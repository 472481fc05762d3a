/*
 * Copies a bitmap into a 24-bit DIB section whose pixels the program can read straight from
 * memory. CreateFromPicture measures the bitmap, has Create build the DC and section, and blits
 * the picture in; Rows then hands the bits to the region scan. The two scoped classes release the
 * temporary DCs on every return path. Create begins with ClearUp, so an object holds one section
 * at a time.
 */
#include "hider/win32/dib_section.h"

namespace hider {

namespace {

// A memory DC for the lifetime of a scope, with the bitmap it held put back.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC compatible_with) : dc_(CreateCompatibleDC(compatible_with)) {}
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first and
  // the caller's picture is free again.
  ~ScopedMemoryDC() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;

  // Remembers only the first object replaced, so that after several calls the destructor still
  // restores the DC's original one.
  bool Select(HGDIOBJ object) {
    HGDIOBJ old = SelectObject(dc_, object);
    if (old == nullptr || old == HGDI_ERROR) return false;
    if (previous_ == nullptr) previous_ = old;
    return true;
  }
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// A DC from GetDC must go back through ReleaseDC with its window, not through DeleteDC.
class ScopedScreenDC {
 public:
  ScopedScreenDC() : window_(GetDesktopWindow()), dc_(GetDC(window_)) {}
  ~ScopedScreenDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  ScopedScreenDC(const ScopedScreenDC&) = delete;
  ScopedScreenDC& operator=(const ScopedScreenDC&) = delete;
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  // Declared before dc_, because members are initialised in this order and GetDC needs the window.
  HWND window_;
  HDC dc_;
};

}  // namespace

bool cDIBSection::Create(int width, int height) {
  ClearUp();
  if (width <= 0 || height <= 0) return false;
  dc_ = CreateCompatibleDC(nullptr);
  if (dc_ == nullptr) return false;
  HBITMAP section = nullptr;
  // On failure the DC is dropped too, which leaves the object empty.
  if (!CreateDIB(dc_, width, height, section)) {
    DeleteDC(dc_);
    dc_ = nullptr;
    return false;
  }
  section_ = section;
  previous_bitmap_ = SelectObject(dc_, section_);
  width_ = width;
  height_ = height;
  return true;
}

bool cDIBSection::CreateDIB(HDC dc, int width, int height, HBITMAP& section) {
  info_ = {};
  BITMAPINFOHEADER& header = info_.bmiHeader;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = width;
  header.biHeight = height;  // positive: bottom-up rows
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // The free function is named in full because the member of that name uses width_, still 0 here.
  // DIB rows are padded to four bytes: 5 pixels need 15 bytes and take 16.
  header.biSizeImage = static_cast<DWORD>(hider::BytesPerScanLine(width) *
                                          static_cast<std::size_t>(height > 0 ? height : 0));
  void* bits = nullptr;
  section = CreateDIBSection(dc, &info_, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = section != nullptr ? static_cast<std::uint8_t*>(bits) : nullptr;
  return section != nullptr;
}

bool cDIBSection::CreateFromPicture(HBITMAP picture) {
  BITMAP size{};
  if (picture == nullptr || GetObjectA(picture, sizeof(size), &size) != sizeof(size)) {
    ClearUp();
    return false;
  }
  if (!Create(size.bmWidth, size.bmHeight)) return false;
  ScopedScreenDC screen;
  ScopedMemoryDC source(screen.Get());
  if (source.Get() == nullptr || !source.Select(picture)) return false;
  return LoadPictureBlt(source.Get(), 0, 0, -1, -1, SRCCOPY);
}

bool cDIBSection::LoadPictureBlt(HDC source, int left, int top, int width, int height,
                                 DWORD raster_op) {
  if (dc_ == nullptr) return false;
  if (width < 0) width = width_;
  if (height < 0) height = height_;
  return BitBlt(dc_, 0, 0, width, height, source, left, top, raster_op) != FALSE;
}

void cDIBSection::ClearUp() {
  if (dc_ != nullptr) {
    // The section must leave the DC before DeleteObject can free it. The fields are reset below,
    // so a second call does nothing.
    if (previous_bitmap_ != nullptr) SelectObject(dc_, previous_bitmap_);
    if (section_ != nullptr) DeleteObject(section_);
    DeleteDC(dc_);
  }
  section_ = nullptr;
  dc_ = nullptr;
  previous_bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
}

PixelRows cDIBSection::Rows() const {
  if (bits_ == nullptr) return {};
  // GDI may batch its drawing; without the flush the bits could lack the last blit.
  GdiFlush();
  const std::size_t stride = BytesPerScanLine();
  return {{bits_, stride * static_cast<std::size_t>(height_)}, width_, height_, stride, true};
}

}  // namespace hider
