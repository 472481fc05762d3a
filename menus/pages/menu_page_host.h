// What a menu page asks of its menu system: the system's defines, the
// cursor, where its keys go, its config and cursor art. The menu system
// implements it, so a page never includes the system that stacks it.
#pragma once

#include <string>
#include <vector>

#include "menus/pages/defines.h"

namespace menus {

class MenuPage;

struct CursorDefinition {
  std::string name;
  std::string material;
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
};

class MenuPageHost {
 public:
  virtual ~MenuPageHost() = default;

  virtual const DefineTables& Tables() const = 0;
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
  virtual void MoveMouse(int x, int y) = 0;
  // How often the player has moved the cursor, by the mouse or the cursor
  // keys; a page compares it to tell a move from a cursor at rest.
  virtual unsigned CursorMoves() const = 0;
  // The player drags the page that allows it.
  virtual bool Dragging() const = 0;
  // Hands a key the page got to the control it is for, then to its blocks.
  virtual void DeliverKey(MenuPage& page, int key, bool release) = 0;
  // The cursor of that name; null when none is defined.
  virtual const CursorDefinition* FindCursor(const std::string& name) const = 0;
  // How long a tip of these lines stays up (the module's tip cvars).
  virtual int TipDuration(const std::vector<std::string>& lines) const = 0;
  // Runs "exec menus/<name>.cfg" at once.
  virtual void RunConfig(const std::string& name) = 0;

 protected:
  MenuPageHost() = default;
  MenuPageHost(const MenuPageHost&) = default;
  MenuPageHost& operator=(const MenuPageHost&) = default;
};

}  // namespace menus
