// The hidden main window of the single-game hider: tray icon, the Ctrl+Z toggle of the
// game window and the display-mode switch that goes with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "desktop/desktop.h"
#include "single_hider/global_atom.h"
#include "single_hider/hot_key.h"
#include "single_hider/tray_icon.h"
#include "single_hider/window_subclass.h"

namespace vexamin {

inline constexpr const char* kFormCaption = "Vexa Minimizer";
inline constexpr const char* kGameCaption = "vexa mp";
inline constexpr std::uintptr_t kTimer1 = 1;
inline constexpr std::uint32_t kTimer1Interval = 500;
inline constexpr std::uint32_t kToggleModifiers = desktop::kModControl;
inline constexpr std::uint32_t kToggleKey = 'Z';

// What the Windows shell made for the form.
struct Form1Windows {
  desktop::Window form = desktop::kNoWindow;
  desktop::Window picture1 = desktop::kNoWindow;  // receives the tray icon's messages
  desktop::IconHandle image1 = 0;                 // the tray icon
  desktop::MenuHandle mnuPopup = 0;               // hung into the form's menu bar
};

class Form1 final : public desktop::MessageHandler {
 public:
  // `now_text` names the hotkey's atom: the date and time of the start.
  Form1(desktop::Desktop& desktop, Form1Windows windows, std::function<std::string()> now_text);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  void Load();
  // Toggles the game between minimised and shown, switching the display with it.
  void Minimize();
  // Opens mnuPopup at the corner of the taskbar.
  void MyPopupmenu();
  void Timer1_Timer();
  // A message that reached Picture1.
  void Picture1_Message(std::uint32_t message, std::intptr_t lParam);
  // WM_COMMAND of a menu item; mnuExit unloads the form.
  void MenuCommand(std::uint32_t id);
  // Gives up the atom, the hotkey, the subclass and the tray icon; the program ends after.
  void Unload();

  std::intptr_t OnMessage(desktop::Window window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam) override;

  // true while the game is considered shown.
  bool State = false;
  int w = 0, h = 0, colordepth = 0, freq = 0;
  int gamew = 0, gameh = 0, gamecolordepth = 0;

  [[nodiscard]] desktop::Window game_window() const { return game_window_; }
  [[nodiscard]] bool timer1_enabled() const { return timer1_enabled_; }
  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] int hotkey_id() const { return hotkey_id_; }
  [[nodiscard]] bool menu_enabled(std::uint32_t item) const;

 private:
  desktop::Window FindGame();
  void SetMenuEnabled(std::uint32_t item, bool enabled);

  desktop::Desktop& desktop_;
  Form1Windows windows_;
  std::function<std::string()> now_text_;

  TrayIcon tray_;
  GlobalAtom atom_;
  WindowSubclass subclass_;
  HotKey hotkey_;

  desktop::Window game_window_ = desktop::kNoWindow;
  int hotkey_id_ = 0;
  bool timer1_enabled_ = false;
  bool loaded_ = false;
  bool restore_enabled_ = true;
  bool minimize_enabled_ = true;
};

// Tray mouse messages that open the menu: a left or a right click let go.
[[nodiscard]] bool OpensTrayMenu(std::intptr_t mouse_message);

// The local date and time as text.
std::string NowText();

}  // namespace vexamin
