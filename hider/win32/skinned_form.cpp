#include "hider/win32/skinned_form.h"

#include "hider/mouse_region.h"
#include "hider/win32/resource_ids.h"
#include "hider/win32/shell.h"

namespace hider::win32 {

namespace {

constexpr const char* kDragClass = "TarnexMinimizerDragArea";
constexpr const char* kShadowProcProp = "hider.ShadowProc";
constexpr const char* kLabelAboveProp = "hider.LabelAbove";

class MemoryDC {
 public:
  explicit MemoryDC(HDC like) : dc_(::CreateCompatibleDC(like)) {}
  ~MemoryDC() {
    if (previous_ != nullptr) ::SelectObject(dc_, previous_);
    if (dc_ != nullptr) ::DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  bool Select(HGDIOBJ object) {
    previous_ = ::SelectObject(dc_, object);
    return previous_ != nullptr && previous_ != HGDI_ERROR;
  }
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

LRESULT CALLBACK DragAreaProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      Shell* shell = ShellOf(::GetParent(hwnd));
      if (shell != nullptr && shell->desktop != nullptr) {
        lblMouseRegion_MouseMove(*shell->desktop,
                                 reinterpret_cast<desktop::Window>(::GetParent(hwnd)),
                                 (wParam & MK_LBUTTON) != 0);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // Nothing of its own to show: the skin below is the parent's.
      PAINTSTRUCT ps;
      ::BeginPaint(hwnd, &ps);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT CALLBACK ShadowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(::GetPropA(hwnd, kShadowProcProp));
  const LRESULT result = ::CallWindowProcA(previous, hwnd, message, wParam, lParam);
  if (message == WM_PAINT) {
    auto label = static_cast<HWND>(::GetPropA(hwnd, kLabelAboveProp));
    if (label != nullptr) ::RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  if (message == WM_NCDESTROY) {
    ::RemovePropA(hwnd, kShadowProcProp);
    ::RemovePropA(hwnd, kLabelAboveProp);
  }
  return result;
}

}  // namespace

SkinnedForm::SkinnedForm(HINSTANCE instance, int picture_id, Dpi dpi)
    : dpi_(dpi),
      picture_(static_cast<HBITMAP>(
          ::LoadImageA(instance, MAKEINTRESOURCEA(picture_id), IMAGE_BITMAP, 0, 0, 0))) {
  BITMAP size{};
  if (picture_ && ::GetObjectA(picture_.get(), sizeof size, &size) == sizeof size) {
    width_ = size.bmWidth;
    height_ = size.bmHeight;
  }
}

bool SkinnedForm::Shape(HWND window) {
  return ShapeWindow(region_, window, picture_.get());
}

void SkinnedForm::PaintBackground(HDC dc) const {
  if (!picture_) return;
  MemoryDC source(dc);
  if (source.Get() == nullptr || !source.Select(picture_.get())) return;
  ::BitBlt(dc, 0, 0, width_, height_, source.Get(), 0, 0, SRCCOPY);
}

HFONT SkinnedForm::Font(double points, bool bold) {
  const int pixels = FontPixels(points, dpi_.y);
  auto& font = fonts_[{pixels, bold}];
  if (!font) {
    LOGFONTA face{};
    face.lfHeight = -pixels;
    face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    face.lfCharSet = ANSI_CHARSET;
    face.lfQuality = DEFAULT_QUALITY;
    lstrcpynA(face.lfFaceName, "Tahoma", LF_FACESIZE);
    font.reset(::CreateFontIndirectA(&face));
  }
  return font.get();
}

LRESULT SkinnedForm::Colour(HDC dc, const ControlLook& look) {
  ::SetTextColor(dc, look.text);
  if (look.transparent) {
    ::SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
  }
  // The exact face colour: the transparency cut looks for it pixel by pixel.
  const COLORREF back = look.button_face ? ::GetSysColor(COLOR_BTNFACE) : look.back;
  ::SetBkColor(dc, back);
  auto& brush = brushes_[back];
  if (!brush) brush.reset(::CreateSolidBrush(back));
  return reinterpret_cast<LRESULT>(brush.get());
}

HWND CreateChild(HWND parent, const char* window_class, const char* text, DWORD style,
                 DWORD ex_style, int id, const PlacedControl& placed, HFONT font) {
  if (placed.visible) style |= WS_VISIBLE;
  HWND child = ::CreateWindowExA(
      ex_style, window_class, text, WS_CHILD | style, placed.left, placed.top, placed.width,
      placed.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  if (child != nullptr && font != nullptr) {
    ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return child;
}

void InsetText(HWND edit, int dx, int dy) {
  RECT r{};
  if (!::GetClientRect(edit, &r)) return;
  ::InflateRect(&r, -dx, -dy);
  ::SendMessageA(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

void InsetScrollingText(HWND edit, int dx, int dy) {
  // Laid out without the bar first: the wider lines may need no bar at all.
  ::ShowScrollBar(edit, SB_VERT, FALSE);
  InsetText(edit, dx, dy);
  HDC dc = ::GetDC(edit);
  if (dc == nullptr) return;
  auto font = reinterpret_cast<HFONT>(::SendMessageA(edit, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  const bool measured = ::GetTextMetricsA(dc, &metrics) != 0;
  if (previous != nullptr) ::SelectObject(dc, previous);
  ::ReleaseDC(edit, dc);
  const auto lines = static_cast<LONG>(::SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
  RECT text{};
  ::SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  // It fits when the last line stands in the box above its descenders.
  if (measured && (lines - 1) * metrics.tmHeight + metrics.tmAscent <= text.bottom - text.top) {
    return;
  }
  ::ShowScrollBar(edit, SB_VERT, TRUE);
  InsetText(edit, dx, dy);
}

bool RegisterCheckBox(HINSTANCE instance) {
  WNDCLASSA wc{};
  if (!::GetClassInfoA(nullptr, "BUTTON", &wc)) return false;
  wc.style &= ~static_cast<UINT>(CS_PARENTDC);
  wc.hInstance = instance;
  wc.lpszClassName = kCheckBoxClass;
  return ::RegisterClassA(&wc) != 0;
}

bool RegisterDragArea(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DragAreaProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.lpszClassName = kDragClass;
  return ::RegisterClassA(&wc) != 0;
}

HWND CreateDragArea(HWND parent, int id, const PlacedControl& placed) {
  return CreateChild(parent, kDragClass, "", WS_CLIPSIBLINGS, 0, id, placed, nullptr);
}

void StackAtBottom(std::initializer_list<HWND> below) {
  for (HWND window : below) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void KeepAbove(HWND shadow, HWND label) {
  if (shadow == nullptr || label == nullptr) return;
  ::SetPropA(shadow, kLabelAboveProp, label);
  const LONG_PTR previous =
      ::SetWindowLongPtrA(shadow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ShadowProc));
  ::SetPropA(shadow, kShadowProcProp, reinterpret_cast<HANDLE>(previous));
}

POINT CentredOnScreen(int width, int height) {
  RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return {work.left + (work.right - work.left - width) / 2,
          work.top + (work.bottom - work.top - height) / 2};
}

void KeepOnScreen(HWND window) {
  RECT now{};
  if (!::GetWindowRect(window, &now)) return;
  const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  RECT work = screen;
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // The work area can lag behind a mode change; the screen cannot.
  ::IntersectRect(&work, &work, &screen);
  const ScreenRect kept = KeptInside({now.left, now.top, now.right, now.bottom},
                                     {work.left, work.top, work.right, work.bottom});
  if (kept.left != now.left || kept.top != now.top) {
    ::SetWindowPos(window, nullptr, kept.left, kept.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void FollowScreen(HWND window, UINT message, WPARAM wParam) {
  if ((message == WM_SHOWWINDOW && wParam) ||
      (message == WM_DISPLAYCHANGE && ::IsWindowVisible(window))) {
    KeepOnScreen(window);
  }
}

HWND CreateFormWindow(HINSTANCE instance, HWND owner, WNDPROC proc, const char* class_name,
                      const char* caption, const FormTwips& twips, Dpi dpi, void* param) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  wc.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.lpszClassName = class_name;
  if (!::RegisterClassA(&wc)) return nullptr;
  const FormSize size = PlaceForm(twips, dpi);
  const POINT at = CentredOnScreen(size.width, size.height);
  return ::CreateWindowExA(WS_EX_TOOLWINDOW, class_name, caption, WS_POPUP | WS_CLIPSIBLINGS, at.x,
                           at.y, size.width, size.height, owner, nullptr, instance, param);
}

}  // namespace hider::win32
