// winprobe: a helper for the Wine suites. It opens windows titled like games,
// reads window states, posts messages, answers message boxes and reads or sets
// the display mode. Captions may carry \xNN escapes for code page 1252 bytes.
//
//   winprobe open CAPTION [WxH]     open a window (and switch the display to WxH,
//                                   as a full-screen game does); runs until closed
//   winprobe state CAPTION          prints visible, hidden, iconic or none
//   winprobe close CAPTION          posts WM_CLOSE
//   winprobe post CAPTION|@CLASS MSG WPARAM LPARAM
//   winprobe hotkey CAPTION|@CLASS ID
//   winprobe hotkeys [--sent N] CAPTION|@CLASS GAME COUNT ID...   posts COUNT WM_HOTKEY
//                                   at once (or sends them, from N threads together,
//                                   as another program may), the ids taken from the
//                                   list in turn, then watches the window GAME and the
//                                   display until neither has changed for 2 s; prints
//                                   "STATE WxH" (STATE as for state), or "busy" when
//                                   that takes over a minute. It stays one process
//                                   throughout: under Wine a program that starts and
//                                   reads the mode while another switches it can undo
//                                   the switch
//   winprobe handle CAPTION|@CLASS  prints the window's handle as a decimal number
//   winprobe clientpos CAPTION|@CLASS X Y   prints the screen point of a client point
//   winprobe controls CAPTION|@CLASS   prints one line per child window:
//                                   "id class visible|hidden left top width height
//                                   vscroll|- region text", the position in the
//                                   parent's client area, region the kind of
//                                   window region and its pixel count (none, empty,
//                                   simple:N, complex:N), text the window's text
//   winprobe windowpos CAPTION|@CLASS  prints "left top width height" of the window
//   winprobe boxes                  prints "caption|text" per message box
//   winprobe answer ok|yes|no|cancel [TEXT]   answers the first box (holding TEXT)
//   winprobe holdkey MODS VK        registers a hotkey, as another program would,
//                                   and holds it until killed
//   winprobe checked CAPTION|@CLASS ID   prints the check state (0, 1, 2) of child ID
//   winprobe pid CAPTION|@CLASS     prints the Windows process id of the window
//   winprobe crash PID              makes that process fault (a thread of it starts
//                                   at an address that holds no code)
//   winprobe mode                   prints the current mode as WxH
//   winprobe setmode WxH
// Every command prints an answer: "sent" for a message posted or a box answered,
// "none" when the window or box is not there (and for boxes when none is open),
// so that a probe that printed nothing has failed.
// Exit status: 0 on success, 1 when the window or box is not there, 2 on misuse.
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Unescape(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '\\' && p[1] == 'x' && std::isxdigit(static_cast<unsigned char>(p[2])) &&
        std::isxdigit(static_cast<unsigned char>(p[3]))) {
      const char hex[3] = {p[2], p[3], '\0'};
      out += static_cast<char>(std::strtoul(hex, nullptr, 16));
      p += 3;
    } else {
      out += *p;
    }
  }
  return out;
}

// "@Class" names a window class, anything else a caption.
HWND Find(const char* target) {
  if (target[0] == '@') return ::FindWindowA(target + 1, nullptr);
  return ::FindWindowA(nullptr, Unescape(target).c_str());
}

int None() {
  std::printf("none\n");
  return 1;
}

int Sent(bool ok) {
  if (!ok) return None();
  std::printf("sent\n");
  return 0;
}

bool ParseSize(const char* text, DWORD* w, DWORD* h) {
  return std::sscanf(text, "%lux%lu", w, h) == 2 && *w > 0 && *h > 0;
}

LRESULT CALLBACK GameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

int Open(const char* caption, const char* size) {
  if (size != nullptr) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!ParseSize(size, &mode.dmPelsWidth, &mode.dmPelsHeight)) return 2;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    ::ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = GameProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = "winprobe.game";
  ::RegisterClassA(&wc);
  HWND hwnd = ::CreateWindowExA(0, wc.lpszClassName, Unescape(caption).c_str(),
                                WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 320, 240, nullptr,
                                nullptr, wc.hInstance, nullptr);
  if (hwnd == nullptr) return 1;
  std::printf("opened %p\n", static_cast<void*>(hwnd));
  std::fflush(stdout);
  MSG msg;
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return 0;
}

struct Box {
  HWND hwnd;
  std::string caption;
  std::string text;
};

BOOL CALLBACK CollectBox(HWND hwnd, LPARAM param) {
  char cls[64] = {};
  ::GetClassNameA(hwnd, cls, sizeof cls);
  if (std::strcmp(cls, "#32770") != 0 || !::IsWindowVisible(hwnd)) return TRUE;
  Box box{hwnd, {}, {}};
  char buffer[2048] = {};
  ::GetWindowTextA(hwnd, buffer, sizeof buffer);
  box.caption = buffer;
  // The message text sits in the static control with id 0xFFFF.
  buffer[0] = '\0';
  ::GetDlgItemTextA(hwnd, 0xFFFF, buffer, sizeof buffer);
  box.text = buffer;
  reinterpret_cast<std::vector<Box>*>(param)->push_back(box);
  return TRUE;
}

std::vector<Box> Boxes() {
  std::vector<Box> boxes;
  ::EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&boxes));
  return boxes;
}

int Answer(const char* button, const char* needle) {
  WPARAM id = 0;
  if (std::strcmp(button, "ok") == 0) id = IDOK;
  if (std::strcmp(button, "yes") == 0) id = IDYES;
  if (std::strcmp(button, "no") == 0) id = IDNO;
  if (std::strcmp(button, "cancel") == 0) id = IDCANCEL;
  if (id == 0) return 2;
  for (const Box& box : Boxes()) {
    if (needle != nullptr && box.text.find(Unescape(needle)) == std::string::npos) continue;
    return Sent(::PostMessageA(box.hwnd, WM_COMMAND, id, 0) != FALSE);
  }
  return None();
}

// The kind of the window's region and the number of pixels in it: "none",
// "empty", "simple:N" or "complex:N".
std::string RegionKind(HWND hwnd) {
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  const int kind = ::GetWindowRgn(hwnd, region);
  long area = 0;
  const DWORD size = ::GetRegionData(region, 0, nullptr);
  std::vector<char> data(size);
  if (size > 0 && ::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data())) != 0) {
    const auto* header = reinterpret_cast<const RGNDATA*>(data.data());
    const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
    for (DWORD i = 0; i < header->rdh.nCount; ++i) {
      area += (rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
    }
  }
  ::DeleteObject(region);
  switch (kind) {
    case NULLREGION:
      return "empty";
    case SIMPLEREGION:
      return "simple:" + std::to_string(area);
    case COMPLEXREGION:
      return "complex:" + std::to_string(area);
    default:
      return "none";
  }
}

BOOL CALLBACK PrintChild(HWND hwnd, LPARAM param) {
  const auto parent = reinterpret_cast<HWND>(param);
  if (::GetParent(hwnd) != parent) return TRUE;  // grandchildren, such as a list's edit
  char cls[64] = {};
  ::GetClassNameA(hwnd, cls, sizeof cls);
  RECT r{};
  ::GetWindowRect(hwnd, &r);
  POINT origin{r.left, r.top};
  ::ScreenToClient(parent, &origin);
  const LONG style = ::GetWindowLongA(hwnd, GWL_STYLE);
  // WM_GETTEXT reaches into the other process; GetWindowText would not for an edit.
  char text[256] = {};
  DWORD_PTR copied = 0;
  ::SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::printf("%d %s %s %ld %ld %ld %ld %s %s %s\n", ::GetDlgCtrlID(hwnd), cls,
              (style & WS_VISIBLE) != 0 ? "visible" : "hidden", origin.x, origin.y,
              r.right - r.left, r.bottom - r.top, (style & WS_VSCROLL) != 0 ? "vscroll" : "-",
              RegionKind(hwnd).c_str(), text);
  return TRUE;
}

const char* StateOf(HWND hwnd) {
  return hwnd == nullptr            ? "none"
         : !::IsWindowVisible(hwnd) ? "hidden"
         : ::IsIconic(hwnd)         ? "iconic"
                                    : "visible";
}

std::string ModeText() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  if (!::EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return "none";
  return std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight);
}

// "STATE WxH" of a window and the display.
std::string WatchedState(const char* target) {
  return std::string(StateOf(Find(target))) + " " + ModeText();
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: winprobe "
      "open|state|close|post|hotkey|hotkeys|handle|clientpos|controls|windowpos|boxes|answer|"
      "holdkey|checked|pid|crash|mode|setmode\n");
  return 2;
}

struct KeySender {
  HWND target;
  std::vector<WPARAM> ids;  // one per key
  int threads;
  int first;
};

DWORD WINAPI SendKeys(void* param) {
  const auto* sender = static_cast<const KeySender*>(param);
  for (std::size_t i = sender->first; i < sender->ids.size(); i += sender->threads) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(sender->target, WM_HOTKEY, sender->ids[i], 0, SMTO_NORMAL, 20000,
                          &result);
  }
  return 0;
}

// hotkeys [--sent N] TARGET GAME COUNT ID...
int HotKeys(int argc, char** argv) {
  int threads = 0;
  if (argc >= 2 && std::strcmp(argv[0], "--sent") == 0) {
    threads = std::atoi(argv[1]);
    if (threads <= 0 || threads > 16) return 2;
    argc -= 2;
    argv += 2;
  }
  if (argc < 4) return Usage();
  HWND hwnd = Find(argv[0]);
  const char* game = argv[1];
  const long count = std::strtol(argv[2], nullptr, 10);
  if (count <= 0) return 2;
  std::vector<WPARAM> ids;
  for (long i = 0; i < count; ++i) {
    ids.push_back(static_cast<WPARAM>(std::strtoul(argv[3 + i % (argc - 3)], nullptr, 0)));
  }
  if (hwnd == nullptr) return None();
  // Sets up this process's view of the display before the first switch.
  std::string last = WatchedState(game);
  if (threads == 0) {
    for (const WPARAM id : ids) {
      if (!::PostMessageA(hwnd, WM_HOTKEY, id, 0)) return None();
    }
  } else {
    std::vector<KeySender> senders;
    for (int t = 0; t < threads; ++t) senders.push_back({hwnd, ids, threads, t});
    std::vector<HANDLE> running;
    for (KeySender& sender : senders) {
      HANDLE thread = ::CreateThread(nullptr, 0, SendKeys, &sender, 0, nullptr);
      if (thread != nullptr) running.push_back(thread);
    }
    ::WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), TRUE, INFINITE);
    for (HANDLE thread : running) ::CloseHandle(thread);
    if (running.size() != senders.size()) return None();
  }
  constexpr DWORD kQuiet = 2000;
  constexpr DWORD kLimit = 60000;
  const DWORD start = ::GetTickCount();
  DWORD changed = start;
  for (;;) {
    ::Sleep(20);
    const DWORD now = ::GetTickCount();
    const std::string state = WatchedState(game);
    if (state != last) {
      last = state;
      changed = now;
    } else if (now - changed >= kQuiet) {
      std::printf("%s\n", last.c_str());
      return 0;
    }
    if (now - start >= kLimit) {
      std::printf("busy\n");
      return 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "open" && argc >= 3) return Open(argv[2], argc >= 4 ? argv[3] : nullptr);
  if (command == "state" && argc == 3) {
    std::printf("%s\n", StateOf(Find(argv[2])));
    return 0;
  }
  if (command == "close" && argc == 3) {
    HWND hwnd = Find(argv[2]);
    return Sent(hwnd != nullptr && ::PostMessageA(hwnd, WM_CLOSE, 0, 0));
  }
  if (command == "post" && argc == 6) {
    HWND hwnd = Find(argv[2]);
    const auto message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
    const auto wparam = static_cast<WPARAM>(std::strtoul(argv[4], nullptr, 0));
    const auto lparam = static_cast<LPARAM>(std::strtol(argv[5], nullptr, 0));
    return Sent(hwnd != nullptr && ::PostMessageA(hwnd, message, wparam, lparam));
  }
  if (command == "hotkey" && argc == 4) {
    HWND hwnd = Find(argv[2]);
    const auto id = static_cast<WPARAM>(std::strtoul(argv[3], nullptr, 0));
    return Sent(hwnd != nullptr && ::PostMessageA(hwnd, WM_HOTKEY, id, 0));
  }
  if (command == "hotkeys") return HotKeys(argc - 2, argv + 2);
  if (command == "handle" && argc == 3) {
    HWND hwnd = Find(argv[2]);
    if (hwnd == nullptr) return None();
    std::printf("%lu\n", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(hwnd)));
    return 0;
  }
  if (command == "clientpos" && argc == 5) {
    HWND hwnd = Find(argv[2]);
    POINT p{std::atoi(argv[3]), std::atoi(argv[4])};
    if (hwnd == nullptr || !::ClientToScreen(hwnd, &p)) return None();
    std::printf("%ld %ld\n", p.x, p.y);
    return 0;
  }
  if (command == "controls" && argc == 3) {
    HWND hwnd = Find(argv[2]);
    if (hwnd == nullptr) return None();
    ::EnumChildWindows(hwnd, PrintChild, reinterpret_cast<LPARAM>(hwnd));
    return 0;
  }
  if (command == "windowpos" && argc == 3) {
    HWND hwnd = Find(argv[2]);
    RECT r{};
    if (hwnd == nullptr || !::GetWindowRect(hwnd, &r)) return None();
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (command == "boxes" && argc == 2) {
    const std::vector<Box> boxes = Boxes();
    if (boxes.empty()) std::printf("none\n");
    for (const Box& box : boxes) std::printf("%s|%s\n", box.caption.c_str(), box.text.c_str());
    return 0;
  }
  if (command == "answer" && argc >= 3) return Answer(argv[2], argc >= 4 ? argv[3] : nullptr);
  if (command == "holdkey" && argc == 4) {
    const auto mods = static_cast<UINT>(std::strtoul(argv[2], nullptr, 0));
    const auto vk = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
    if (!::RegisterHotKey(nullptr, 1, mods, vk)) return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    return 0;
  }
  if (command == "checked" && argc == 4) {
    HWND hwnd = Find(argv[2]);
    HWND box = hwnd == nullptr ? nullptr : ::GetDlgItem(hwnd, std::atoi(argv[3]));
    if (box == nullptr) return None();
    std::printf("%ld\n", static_cast<long>(::SendMessageA(box, BM_GETCHECK, 0, 0)));
    return 0;
  }
  if (command == "pid" && argc == 3) {
    HWND hwnd = Find(argv[2]);
    DWORD pid = 0;
    if (hwnd == nullptr || ::GetWindowThreadProcessId(hwnd, &pid) == 0) return None();
    std::printf("%lu\n", pid);
    return 0;
  }
  if (command == "crash" && argc == 3) {
    const auto pid = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 0));
    HANDLE process = ::OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
    if (process == nullptr) return None();
    // Address 16 is never mapped: the new thread faults at its first step.
    auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(static_cast<std::uintptr_t>(16));
    HANDLE thread = ::CreateRemoteThread(process, nullptr, 0, nowhere, nullptr, 0, nullptr);
    ::CloseHandle(process);
    if (thread == nullptr) return None();
    ::CloseHandle(thread);
    return Sent(true);
  }
  if (command == "mode" && argc == 2) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!::EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return None();
    std::printf("%lux%lu\n", mode.dmPelsWidth, mode.dmPelsHeight);
    return 0;
  }
  if (command == "setmode" && argc == 3) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!ParseSize(argv[2], &mode.dmPelsWidth, &mode.dmPelsHeight)) return 2;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return Sent(::ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL);
  }
  return Usage();
}
