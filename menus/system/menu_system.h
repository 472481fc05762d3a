// The menu system: exists while at least one menu is up. It owns the page
// stack, the cursor cvars, the key-cursor speed and the define tables, and
// keeps the game paused while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/core/engine_api.h"
#include "menus/pages/defines.h"
#include "menus/pages/menu_page_host.h"
#include "menus/system/router.h"

namespace menus {

class Control;
class ControlHost;
class PageHost;
class MenuPage;

class MenuSystem final : public MenuPageHost {
 public:
  MenuSystem(ControlHost& controls, PageHost& pages);
  ~MenuSystem() override;
  MenuSystem(const MenuSystem&) = delete;
  MenuSystem& operator=(const MenuSystem&) = delete;

  // What the controls of its pages ask of the module.
  ControlHost& Controls() const { return *controls_; }
  MenuPage* Top() const { return pages_.empty() ? nullptr : pages_.back().get(); }
  const std::vector<std::unique_ptr<MenuPage>>& Pages() const { return pages_; }

  // The page of that name brought back to the top (pages above it go), or
  // null after a new page was pushed or when the top page is busy.
  MenuPage* PushPage(const std::string& name);
  bool LoadIntoFrame(const std::string& name, const std::string& frame);
  // Leaves the top page (refused: invalid feedback); whether a page is left.
  bool PopPage();
  bool KillTopPage();
  // The top page's exit config when its cvar asks for it; empty otherwise.
  std::string ExitConfigOfTop();
  void ReloadAll();
  void SelectControl(const std::string& name);
  void RefreshTop();
  // One cursor step by key: direction 0 up, 1 down, 2 left, 3 right.
  void KeyStep(int direction);

  const DefineTables& Tables() const override { return tables_; }
  int MouseX() const override;
  int MouseY() const override;
  void MoveMouse(int x, int y) override;
  unsigned CursorMoves() const override { return cursorMoves_; }
  bool Dragging() const override { return dragging_; }
  void DeliverKey(MenuPage& page, int key, bool release) override;
  const CursorDefinition* FindCursor(const std::string& name) const override;
  int TipDuration(const std::vector<std::string>& lines) const override;
  void RunConfig(const std::string& name) override;

  // Keys and the mouse reach pages only once the first page is up.
  bool Ready() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }
  // The player may not leave the first page ("menu ... noreturn").
  bool NoReturn() const { return noReturn_; }
  void ForbidReturn() { noReturn_ = true; }
  // The control that takes every key press, while one has the keyboard:
  // dropped whenever a page goes, so it never outlives its control.
  Control* Captured() const { return capture_; }
  void Capture(Control& control) { capture_ = &control; }
  void Release(const Control& control);
  void ReleaseCapture() { capture_ = nullptr; }
  void SetDragging(bool dragging) { dragging_ = dragging; }
  // Lines the wheel scrolls a notch (the player's setting).
  float WheelLines() const;
  // The mouse moved by (dx, dy) pixels, kept a little past the screen.
  void MoveMouseBy(int dx, int dy);
  // After a frame: the key cursor slows down unless a key moved it.
  void SettleKeySpeed();
  Router& KeyRouter() { return router_; }

 private:
  ControlHost* controls_;
  PageHost* host_;
  bool ready_ = false;
  bool noReturn_ = false;
  bool keyMoved_ = false;
  bool dragging_ = false;
  Control* capture_ = nullptr;
  engine::CvarRecord* mouseX_ = nullptr;
  engine::CvarRecord* mouseY_ = nullptr;
  engine::CvarRecord* wheel_ = nullptr;
  engine::CvarRecord* cursorSpeed_ = nullptr;
  engine::CvarRecord* cursorAccel_ = nullptr;
  float keySpeed_ = 0.0f;
  unsigned cursorMoves_ = 0;
  DefineTables tables_;
  Router router_{*this};
  bool MayLeaveTop() const;
  // Counts a move of the player's when the cursor left (x, y).
  void NoteCursorMove(int x, int y);
  void Relink();
  // After the top page went: the new top is entered; whether any page is left.
  bool TopChanged();

  std::vector<std::unique_ptr<MenuPage>> pages_;  // back() is the top
};

// The time a tip box stays up for these lines, in milliseconds.
int TipMilliseconds(const std::vector<std::string>& lines);

}  // namespace menus
