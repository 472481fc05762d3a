#include "hider/win32/region.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace hider {

namespace {

struct DeleteGdiObject {
  void operator()(HRGN region) const { DeleteObject(region); }
};
using OwnedRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, DeleteGdiObject>;

OwnedRegion RectRegion(int left, int top, int right, int bottom) {
  return OwnedRegion(CreateRectRgn(left, top, right, bottom));
}

class ScopedWindowDC {
 public:
  explicit ScopedWindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~ScopedWindowDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  ScopedWindowDC(const ScopedWindowDC&) = delete;
  ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// SetWindowRgn takes the region only when it succeeds.
bool GiveRegion(HWND window, OwnedRegion region) {
  if (SetWindowRgn(window, region.get(), TRUE) == 0) return false;
  region.release();
  return true;
}

}  // namespace

void Region::Release() {
  if (region_ != nullptr) DeleteObject(region_);
  region_ = nullptr;
}

bool Region::ScanPicture(HBITMAP picture, Colour& transparent) {
  Release();
  region_ = CreateRectRgn(0, 0, 0, 0);
  if (region_ == nullptr) return false;
  if (!section_.CreateFromPicture(picture)) return false;

  const PixelRows rows = section_.Rows();
  transparent = ResolveTransparent(rows, transparent);
  return ForEachRun(rows, transparent, [this](const RunRect& run) {
    OwnedRegion piece = RectRegion(run.left, run.top, run.right, run.bottom);
    if (piece) CombineRgn(region_, region_, piece.get(), RGN_OR);
  });
}

void Region::OffsetHeader(HWND window) {
  if (region_ == nullptr) return;
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  const bool has_border = (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0;
  RECT outer{};
  RECT inner{};
  if (!GetWindowRect(window, &outer) || !GetClientRect(window, &inner)) return;
  const RegionOffset offset =
      HeaderOffset(has_border, outer.right - outer.left, outer.bottom - outer.top,
                   inner.right - inner.left, inner.bottom - inner.top);
  if (offset.x != 0 || offset.y != 0) OffsetRgn(region_, offset.x, offset.y);
}

bool Region::ApplyRgn(HWND window) const {
  if (region_ == nullptr) return false;
  OwnedRegion copy = RectRegion(0, 0, 0, 0);
  if (!copy || CombineRgn(copy.get(), copy.get(), region_, RGN_OR) == ERROR) return false;
  return GiveRegion(window, std::move(copy));
}

bool ShapeWindow(Region& region, HWND window, HBITMAP picture) {
  Colour transparent = kBottomLeftColour;
  const bool scanned = region.ScanPicture(picture, transparent);
  region.OffsetHeader(window);
  // An unreadable picture still gives the window its (empty) region.
  return region.ApplyRgn(window) && scanned;
}

void MakeControlTransparent(HWND control, bool apply) {
  RECT bounds{};
  if (!GetWindowRect(control, &bounds)) return;
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  OwnedRegion shape = RectRegion(0, 0, width, height);
  if (!shape) return;
  if (apply) {
    ScopedWindowDC dc(control);
    if (dc.Get() != nullptr) {
      const COLORREF face = GetSysColor(COLOR_BTNFACE);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (GetPixel(dc.Get(), x, y) != face) continue;
          OwnedRegion pixel = RectRegion(x, y, x + 1, y + 1);
          if (pixel) CombineRgn(shape.get(), shape.get(), pixel.get(), RGN_XOR);
        }
      }
    }
  }
  GiveRegion(control, std::move(shape));
}

}  // namespace hider
