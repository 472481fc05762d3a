// Builds shaped regions from generated pictures with the real GDI and checks them point
// by point. Prints one line per check; the exit status is the number of failed checks.
// With --measure it times the region build of a 1024x768 skin instead.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/skin_picture.h"
#include "hider/win32/dib_section.h"
#include "hider/win32/region.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

// A device-dependent bitmap, as a picture loaded from a resource is.
class Picture {
 public:
  Picture(int width, int height) {
    HDC screen = GetDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  void Fill(int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT r{left, top, right, bottom};
    FillRect(dc_, &r, brush);
    DeleteObject(brush);
  }
  // The bitmap alone, as a caller hands it over (not selected into any DC).
  HBITMAP Release() {
    GdiFlush();
    SelectObject(dc_, previous_);
    previous_ = nullptr;
    return bitmap_;
  }

 private:
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

struct Probe {
  int x, y;
  bool inside;
  const char* what;
};

void CheckPoints(HRGN region, const Probe* probes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    char text[160];
    std::snprintf(text, sizeof text, "%s (%d,%d) %s", probes[i].what, probes[i].x, probes[i].y,
                  probes[i].inside ? "inside" : "outside");
    Check((PtInRegion(region, probes[i].x, probes[i].y) != FALSE) == probes[i].inside, text);
  }
}

bool SameRegion(HRGN a, HRGN b) {
  return EqualRgn(a, b) != FALSE;
}

HRGN CopyOf(HRGN source) {
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(copy, source, nullptr, RGN_COPY);
  return copy;
}

// 40x30: black background, a white panel with a black hole, a red bar to the right edge.
void DrawPanel(Picture& picture) {
  picture.Fill(0, 0, 40, 30, RGB(0, 0, 0));
  picture.Fill(5, 5, 35, 25, RGB(255, 255, 255));
  picture.Fill(15, 10, 20, 15, RGB(0, 0, 0));
  picture.Fill(30, 27, 40, 29, RGB(255, 0, 0));
}

void CheckScan() {
  Picture picture(40, 30);
  DrawPanel(picture);
  HBITMAP bitmap = picture.Release();

  hider::Region region;
  hider::Colour transparent = hider::kBottomLeftColour;
  Check(region.ScanPicture(bitmap, transparent), "scan of a picture succeeds");
  Check(transparent == RGB(0, 0, 0), "bottom-left colour handed back is black");
  const Probe probes[] = {
      {6, 6, true, "panel corner"},
      {34, 24, true, "panel far corner"},
      {14, 12, true, "left of the hole"},
      {20, 12, true, "right of the hole"},
      {39, 28, true, "last column of a run at the right edge"},
      {30, 27, true, "start of the bar"},
      {0, 0, false, "background top left"},
      {0, 29, false, "background bottom left"},
      {4, 6, false, "left of the panel"},
      {35, 6, false, "one past the panel"},
      {15, 10, false, "hole top left"},
      {19, 14, false, "hole bottom right"},
      {39, 26, false, "above the bar"},
      {40, 28, false, "past the picture"},
  };
  CheckPoints(region.hndRegion(), probes, sizeof probes / sizeof probes[0]);

  RECT box{};
  Check(GetRgnBox(region.hndRegion(), &box) == COMPLEXREGION && box.left == 5 && box.top == 5 &&
            box.right == 40 && box.bottom == 29,
        "region box spans the panel and the bar");

  hider::Colour white = RGB(255, 255, 255);
  Check(region.ScanPicture(bitmap, white) && white == RGB(255, 255, 255),
        "rescan with white keeps the colour given");
  const Probe inverse[] = {
      {6, 6, false, "white panel cut away"},
      {0, 0, true, "black background kept"},
      {15, 10, true, "black hole kept"},
      {39, 28, true, "red bar kept"},
  };
  CheckPoints(region.hndRegion(), inverse, sizeof inverse / sizeof inverse[0]);
  DeleteObject(bitmap);

  Picture framed(8, 6);
  framed.Fill(0, 0, 8, 6, RGB(255, 0, 255));
  framed.Fill(2, 1, 6, 4, RGB(0, 0, 255));
  HBITMAP framed_bitmap = framed.Release();
  hider::Colour key = hider::kBottomLeftColour;
  region.ScanPicture(framed_bitmap, key);
  Check(key == RGB(255, 0, 255), "magenta bottom-left colour handed back");
  const Probe blue[] = {{2, 1, true, "blue block"},
                        {5, 3, true, "blue block end"},
                        {6, 3, false, "magenta frame"},
                        {1, 1, false, "magenta frame left"}};
  CheckPoints(region.hndRegion(), blue, sizeof blue / sizeof blue[0]);
  DeleteObject(framed_bitmap);

  hider::Colour none = hider::kBottomLeftColour;
  Check(!region.ScanPicture(nullptr, none), "no picture: scan reports failure");
  Check(region.hndRegion() != nullptr && GetRgnBox(region.hndRegion(), &box) == NULLREGION,
        "no picture: the region is empty");
}

void CheckSection() {
  hider::cDIBSection section;
  Check(section.Create(5, 3) && section.Width() == 5 && section.Height() == 3 &&
            section.BytesPerScanLine() == 16 && section.DIBSectionBitsPtr() != nullptr,
        "5x3 section has 16-byte rows");
  section.ClearUp();
  Check(section.DIBSectionBitsPtr() == nullptr && section.Width() == 0 && section.DC() == nullptr,
        "ClearUp drops the section");

  Picture picture(40, 30);
  DrawPanel(picture);
  HBITMAP bitmap = picture.Release();
  Check(section.CreateFromPicture(bitmap) && section.Width() == 40 && section.Height() == 30,
        "copy of a 40x30 picture");
  // Line 28 of the picture is memory row 1; its last pixel is red: bytes blue, green, red.
  const std::uint8_t* red = section.DIBSectionBitsPtr() + section.BytesPerScanLine() + 3 * 39;
  Check(red[0] == 0 && red[1] == 0 && red[2] == 255, "bits are bottom-up, blue first");
  DeleteObject(bitmap);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  return DefWindowProcA(window, message, w, l);
}

HWND MakeWindow(DWORD style, int client_width, int client_height, const char* caption) {
  RECT r{0, 0, client_width, client_height};
  AdjustWindowRect(&r, style, FALSE);
  return CreateWindowExA(0, "SkinRegionCheck", caption, style, 50, 50, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void CheckWindows() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SkinRegionCheck";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassA(&wc);

  Picture picture(40, 30);
  DrawPanel(picture);
  HBITMAP bitmap = picture.Release();
  hider::Region region;
  hider::Colour transparent = hider::kBottomLeftColour;
  region.ScanPicture(bitmap, transparent);
  DeleteObject(bitmap);
  HRGN original = CopyOf(region.hndRegion());

  HWND popup = MakeWindow(WS_POPUP, 40, 30, "frameless");
  region.OffsetHeader(popup);
  Check(SameRegion(region.hndRegion(), original), "frameless window: region not moved");
  Check(region.ApplyRgn(popup), "ApplyRgn on a frameless window");
  HRGN given = CreateRectRgn(0, 0, 0, 0);
  Check(GetWindowRgn(popup, given) == COMPLEXREGION && SameRegion(given, original),
        "the window holds a copy of the region");
  DestroyWindow(popup);
  RECT box{};
  Check(GetRgnBox(region.hndRegion(), &box) == COMPLEXREGION, "own region survives the window");

  HWND framed = MakeWindow(WS_OVERLAPPEDWINDOW, 40, 30, "framed");
  RECT outer{};
  GetWindowRect(framed, &outer);
  POINT client{0, 0};
  ClientToScreen(framed, &client);
  const int dx = client.x - outer.left;
  const int dy = client.y - outer.top;
  region.OffsetHeader(framed);
  HRGN moved = CopyOf(original);
  OffsetRgn(moved, dx, dy);
  char text[120];
  std::snprintf(text, sizeof text, "framed window: region moved to the client origin (%d,%d)", dx,
                dy);
  Check(dx > 0 && dy > dx && SameRegion(region.hndRegion(), moved), text);
  DestroyWindow(framed);

  // The whole shaping of a framed window in one call.
  HWND shaped = MakeWindow(WS_OVERLAPPEDWINDOW, 40, 30, "shaped");
  Picture again(40, 30);
  DrawPanel(again);
  HBITMAP again_bitmap = again.Release();
  hider::Region shape;
  Check(hider::ShapeWindow(shape, shaped, again_bitmap), "ShapeWindow on a framed window");
  HRGN held = CreateRectRgn(0, 0, 0, 0);
  Check(GetWindowRgn(shaped, held) == COMPLEXREGION && SameRegion(held, moved),
        "the framed window holds the moved region");
  DeleteObject(held);
  DeleteObject(again_bitmap);
  DestroyWindow(shaped);
  DeleteObject(moved);
  DeleteObject(given);
  DeleteObject(original);
}

void CheckTransparentControl() {
  HWND host = MakeWindow(WS_POPUP | WS_VISIBLE, 200, 40, "controls");
  HWND check = CreateWindowExA(0, "BUTTON", "x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10,
                               120, 20, host, nullptr, GetModuleHandleA(nullptr), nullptr);
  UpdateWindow(host);
  UpdateWindow(check);
  GdiFlush();

  hider::MakeControlTransparent(check, true);
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  RECT box{};
  const int kind = GetWindowRgn(check, shape);
  GetRgnBox(shape, &box);
  Check(kind == COMPLEXREGION, "check box: background pixels removed");
  Check(PtInRegion(shape, 110, 10) == FALSE, "check box: empty right part cut away");
  // The box of the check mark is drawn at the left, centred, white inside.
  Check(PtInRegion(shape, 6, 10) != FALSE, "check box: the box itself stays");

  hider::MakeControlTransparent(check, false);
  const int whole = GetWindowRgn(check, shape);
  GetRgnBox(shape, &box);
  Check(whole == SIMPLEREGION && box.left == 0 && box.top == 0 && box.right == 120 &&
            box.bottom == 20,
        "without apply: the whole rectangle");
  DeleteObject(shape);
  DestroyWindow(host);
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Measure() {
  // A standalone DIB section is a picture the scan can copy from.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bench::kSkinWidth;
  info.bmiHeader.biHeight = bench::kSkinHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (picture == nullptr) return 1;
  std::memset(bits, 0, hider::BytesPerScanLine(bench::kSkinWidth) * bench::kSkinHeight);
  bench::DrawSkin(static_cast<std::uint8_t*>(bits));
  const std::size_t stride = hider::BytesPerScanLine(bench::kSkinWidth);
  const hider::PixelRows rows{{static_cast<const std::uint8_t*>(bits), stride * bench::kSkinHeight},
                              bench::kSkinWidth,
                              bench::kSkinHeight,
                              stride,
                              true};

  // The first copy pays the one-off start of the display driver; time a warm one.
  LARGE_INTEGER c0, c1, c2;
  hider::cDIBSection copy;
  QueryPerformanceCounter(&c0);
  copy.CreateFromPicture(picture);
  QueryPerformanceCounter(&c1);
  copy.CreateFromPicture(picture);
  QueryPerformanceCounter(&c2);
  copy.ClearUp();

  LARGE_INTEGER t0, t1, t2, t3;
  QueryPerformanceCounter(&t0);
  std::size_t opaque = 0;
  const auto key = hider::detail::ToBgr(0);
  for (int r = 0; r < rows.height; ++r) {
    const std::uint8_t* row = rows.bits.data() + static_cast<std::size_t>(r) * rows.stride;
    for (int x = 0; x < rows.width; ++x) opaque += hider::detail::Matches(row + 3 * x, key) ? 0 : 1;
  }
  QueryPerformanceCounter(&t1);

  hider::Region region;
  hider::Colour transparent = hider::kBottomLeftColour;
  region.ScanPicture(picture, transparent);
  QueryPerformanceCounter(&t2);

  HRGN per_pixel = CreateRectRgn(0, 0, 0, 0);
  for (int r = 0; r < rows.height; ++r) {
    const std::uint8_t* row = rows.bits.data() + static_cast<std::size_t>(r) * rows.stride;
    const int line = rows.height - 1 - r;
    for (int x = 0; x < rows.width; ++x) {
      if (hider::detail::Matches(row + 3 * x, key)) continue;
      HRGN pixel = CreateRectRgn(x, line, x + 1, line + 1);
      CombineRgn(per_pixel, per_pixel, pixel, RGN_OR);
      DeleteObject(pixel);
    }
  }
  QueryPerformanceCounter(&t3);
  const bool same = EqualRgn(per_pixel, region.hndRegion()) != FALSE;
  DeleteObject(per_pixel);
  DeleteObject(picture);

  std::printf("plain pass      %10.3f ms (%u opaque pixels)\n", 1000 * Seconds(t0, t1),
              static_cast<unsigned>(opaque));
  std::printf("first copy      %10.3f ms (section and BitBlt, cold)\n", 1000 * Seconds(c0, c1));
  std::printf("picture copy    %10.3f ms (section and BitBlt)\n", 1000 * Seconds(c1, c2));
  std::printf("ScanPicture     %10.3f ms (copy, scan and one CombineRgn per run)\n",
              1000 * Seconds(t1, t2));
  std::printf("per pixel       %10.3f ms (one CombineRgn per opaque pixel)\n",
              1000 * Seconds(t2, t3));
  std::printf("regions equal   %s\n", same ? "yes" : "no");
  return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--measure") == 0) return Measure();
  CheckSection();
  CheckScan();
  CheckWindows();
  CheckTransparentControl();
  std::printf("%d failed\n", failures);
  return failures;
}
