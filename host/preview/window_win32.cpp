// The preview window on Windows: a plain Win32 window that shows each frame
// with StretchDIBits. Keys become the engine's numbers here.
#include <windows.h>
#include <windowsx.h>

#include <vector>

#include "host/preview/preview.h"

namespace host {

namespace {

const char kClassName[] = "LattixHostPreview";

// Gives 0 for a key without an engine number, which Add then drops. Windows sends the same code
// for left and right modifiers, and VK_RETURN for both Enter keys, so both give 13.
int EngineKey(WPARAM vk) {
  switch (vk) {
    case VK_SHIFT:
      return 1;
    case VK_CONTROL:
      return 2;
    case VK_MENU:
      return 3;
    case VK_TAB:
      return 9;
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    case VK_SPACE:
      return 32;
    case VK_BACK:
      return 127;
    case VK_INSERT:
      return 161;
    case VK_DELETE:
      return 162;
    case VK_NEXT:
      return 163;
    case VK_PRIOR:
      return 164;
    case VK_HOME:
      return 165;
    case VK_END:
      return 166;
    case VK_UP:
      return 170;
    case VK_DOWN:
      return 171;
    case VK_LEFT:
      return 172;
    case VK_RIGHT:
      return 173;
    case VK_CAPITAL:
      return 174;
    default:
      break;
  }
  if (vk >= VK_F1 && vk <= VK_F12) {
    return kFunctionKey1 + static_cast<int>(vk - VK_F1);
  }
  if (vk >= 'A' && vk <= 'Z') {
    // Windows codes letters as capitals while the engine's numbers are the small ones: 'A' (65)
    // gives 97.
    return static_cast<int>(vk - 'A' + 'a');
  }
  if (vk >= '0' && vk <= '9') {
    return static_cast<int>(vk);
  }
  // Other printable keys: their unshifted character on this keyboard.
  const UINT c = MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_CHAR) & 0x7fffu;
  // Windows marks a dead key in the top bit; the mask removes that, so an accent key still gives
  // its character. A key without a character maps to 0 and fails the range.
  return c >= 32 && c < 127 ? static_cast<int>(c) : 0;
}

// Input reaches Procedure as messages, gathers in events_ and leaves through Poll. Show keeps a
// converted copy of the frame, so WM_PAINT can draw it again whenever Windows asks. The window
// stores a pointer to this object, so the object must stay at its address while the window lives.
class Win32Window : public PreviewWindow {
 public:
  Win32Window(int width, int height) : width_(width), height_(height) {}
  ~Win32Window() override {
    if (hwnd_ != nullptr) {
      // DestroyWindow sends messages to Procedure before it returns; called here, they still find
      // the members alive.
      DestroyWindow(hwnd_);
    }
  }
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  bool Create(const std::string& title) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    // The result is not needed: if the class is already registered, the existing one serves, and
    // if there is none, CreateWindowA fails below.
    RegisterClassA(&wc);
    RECT rect = {0, 0, width_, height_};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // Grows the rectangle so that the client area, not the outer window, has the screen's size.
    // Left and top turn negative: with borders of 3, a width of 640 runs from -3 to 643, hence the
    // subtraction below.
    AdjustWindowRect(&rect, style, FALSE);
    hwnd_ = CreateWindowA(kClassName, title.c_str(), style | WS_VISIBLE, CW_USEDEFAULT,
                          CW_USEDEFAULT, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                          nullptr, wc.hInstance, this);
    if (hwnd_ == nullptr) {
      return false;
    }
    // Started from a console, the window must ask for the keyboard.
    SetForegroundWindow(hwnd_);
    SetFocus(hwnd_);
    return true;
  }

  bool Poll(std::vector<PreviewEvent>& events) override {
    events_.clear();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0) {
      if (msg.message == WM_QUIT) {
        return false;
      }
      // No TranslateMessage is needed, since keys are taken from the key messages and not from
      // WM_CHAR.
      DispatchMessageA(&msg);
    }
    // Hands the events over without copying; what the caller's vector held lands in events_ and is
    // cleared by the next Poll.
    events.swap(events_);
    return !closed_;
  }

  void Show(const Image& frame) override {
    // The frame's bytes are red first; a DIB wants blue first.
    bgra_.resize(frame.rgba.size());
    // Red ff 00 00 becomes 00 00 ff. The bound skips a last pixel with fewer than four bytes.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
      bgra_[i] = frame.rgba[i + 2];
      bgra_[i + 1] = frame.rgba[i + 1];
      bgra_[i + 2] = frame.rgba[i];
      bgra_[i + 3] = 255;
    }
    frameWidth_ = frame.width;
    frameHeight_ = frame.height;
    // UpdateWindow sends WM_PAINT at once, so the pixels and the frame size must be set before
    // this. FALSE leaves the background unerased, as the frame is drawn over it.
    InvalidateRect(hwnd_, nullptr, FALSE);
    UpdateWindow(hwnd_);
  }

 private:
  // The object's pointer arrives with WM_NCCREATE as the last argument of CreateWindowA. Messages
  // before that find no object and get the default handling, as does WM_NCCREATE itself, whose
  // default answer lets the creation go on.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self != nullptr && self->Handle(hwnd, message, wparam, lparam)) {
      return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }

  void Add(PreviewEvent::Kind kind, int key, bool down, LPARAM lparam) {
    PreviewEvent event;
    event.kind = kind;
    event.key = key;
    event.down = down;
    event.x = GET_X_LPARAM(lparam);
    event.y = GET_Y_LPARAM(lparam);
    // Mouse events carry key 0 by design; a key event with 0 is a key the engine has no number
    // for.
    if (kind == PreviewEvent::Kind::kMouse || key != 0) {
      events_.push_back(event);
    }
  }

  void Button(int key, bool down, LPARAM lparam) {
    // The position goes first, so the press lands where the click was.
    Add(PreviewEvent::Kind::kMouse, 0, false, lparam);
    Add(PreviewEvent::Kind::kKey, key, down, lparam);
  }

  // True means the message is finished and Procedure answers 0. Uses the `hwnd` it is given,
  // because messages sent during creation arrive before hwnd_ is set.
  bool Handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_CLOSE:
        // Only noted, and Poll then returns false. The default handling would destroy the window
        // here, but that is left to the destructor.
        closed_ = true;
        return true;
      case WM_KEYDOWN:
      // Windows sends these for F10 and for keys pressed with Alt. Taking them keeps the default
      // handling away, so Alt+F4 is reported as keys and does not close the window.
      case WM_SYSKEYDOWN:
        Add(PreviewEvent::Kind::kKey, EngineKey(wparam), true, 0);
        return true;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        Add(PreviewEvent::Kind::kKey, EngineKey(wparam), false, 0);
        return true;
      case WM_MOUSEMOVE:
        Add(PreviewEvent::Kind::kMouse, 0, false, lparam);
        return true;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        Button(141, message == WM_LBUTTONDOWN, lparam);
        return true;
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        Button(142, message == WM_RBUTTONDOWN, lparam);
        return true;
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
        Button(143, message == WM_MBUTTONDOWN, lparam);
        return true;
      case WM_MOUSEWHEEL: {
        const int key = GET_WHEEL_DELTA_WPARAM(wparam) > 0 ? 137 : 139;
        // A wheel message gives its point in screen coordinates, unlike the button messages, so no
        // position is passed on.
        Add(PreviewEvent::Kind::kKey, key, true, 0);
        Add(PreviewEvent::Kind::kKey, key, false, 0);
        return true;
      }
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        // Empty until the first Show.
        if (!bgra_.empty()) {
          BITMAPINFO info = {};
          info.bmiHeader.biSize = sizeof info.bmiHeader;
          info.bmiHeader.biWidth = frameWidth_;
          info.bmiHeader.biHeight = -frameHeight_;  // top row first
          info.bmiHeader.biPlanes = 1;
          info.bmiHeader.biBitCount = 32;
          info.bmiHeader.biCompression = BI_RGB;
          StretchDIBits(dc, 0, 0, frameWidth_, frameHeight_, 0, 0, frameWidth_, frameHeight_,
                        bgra_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
        // Needed even when nothing was drawn: BeginPaint and EndPaint mark the area as painted,
        // and without them WM_PAINT would keep coming and Poll's loop would not end.
        EndPaint(hwnd, &paint);
        return true;
      }
      default:
        return false;
    }
  }

  int width_;
  int height_;
  HWND hwnd_ = nullptr;
  bool closed_ = false;
  std::vector<PreviewEvent> events_;
  std::vector<unsigned char> bgra_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
};

}  // namespace

std::unique_ptr<PreviewWindow> OpenPreviewWindow(int width, int height, const std::string& title,
                                                 std::string& error) {
  auto window = std::make_unique<Win32Window>(width, height);
  if (!window->Create(title)) {
    error = "cannot open a window (error " + std::to_string(GetLastError()) + ")";
    return nullptr;
  }
  return window;
}

}  // namespace host
