/*
 * Keeps the stack of open menu pages and the cursor they share, from the construction that pauses
 * the game to the destruction that queues the unpause. Pages enter through PushPage and leave
 * through PopPage, KillTopPage or a PushPage that returns to an older page. Each of these drops
 * the key capture before pages are destroyed, then relinks the rest. Cursor position lives in two
 * engine cvars, written by both mouse and key steps. The define tables are read before the first
 * page exists and again ahead of a reload.
 */
#include "menus/system/menu_system.h"

#include <algorithm>
#include <cctype>

#include "menus/core/engine.h"
#include "menus/core/printable.h"
#include "menus/core/text_case.h"
#include "menus/input/keys.h"
#include "menus/pages/control.h"
#include "menus/pages/control_host.h"
#include "menus/pages/frame.h"
#include "menus/pages/menu_page.h"
#include "menus/pages/styled_text.h"
#include "menus/system/module_state.h"

namespace menus {

namespace {

// A transient page is never popped back to: one marked fragile or nopush.
bool IsTransient(const MenuPage& page) {
  return page.IsFragile() || page.IsNoPush();
}

}  // namespace

MenuSystem::MenuSystem(ControlHost& controls, PageHost& pages)
    : controls_(&controls), host_(&pages) {
  const int half[2] = {engine::ScreenWidth() >> 1, engine::ScreenHeight() >> 1};
  mouseX_ = engine::CvarGet("menu_mouse_x", "0", 0);
  mouseY_ = engine::CvarGet("menu_mouse_y", "0", 0);
  engine::CvarSetValue(mouseX_->name, static_cast<float>(half[0]));
  engine::CvarSetValue(mouseY_->name, static_cast<float>(half[1]));
  // Moves are written into the numbers alone, so the text may still read
  // the middle from the last time: an engine then leaves the number as it is.
  mouseX_->value = static_cast<float>(half[0]);
  mouseY_->value = static_cast<float>(half[1]);
  wheel_ = engine::CvarGet("m_sensitivity_wheel", "1", 0);
  cursorSpeed_ = engine::CvarGet("m_cursor_speed", "8", engine::kCvarArchive);
  cursorAccel_ = engine::CvarGet("m_cursor_accel", "2", engine::kCvarArchive);
  // Saving is judged once, as the menus open; menu_allowSave is not updated here afterwards.
  const bool canSave =
      engine::ConnectionState() == engine::connection::kInGame && engine::CanSaveGame();
  engine::CvarSetValue("menu_allowSave", canSave ? 1.0f : 0.0f);
  engine::CvarSet("cl_paused", "1");
  if (int* flags = engine::InputCatchFlags()) {
    *flags |= engine::kCatchMenus;
  }
  ReadDefines(tables_, false);
  engine::PrintDeveloper("menu_system initialised...\n");
}

// The cast drops the fraction, while the cvar keeps it, so steps smaller than a pixel still add
// up.
int MenuSystem::MouseX() const {
  return static_cast<int>(mouseX_->value);
}

int MenuSystem::MouseY() const {
  return static_cast<int>(mouseY_->value);
}

// Places the cursor without clamping, without counting a player's move and without touching the
// key speed.
void MenuSystem::MoveMouse(int x, int y) {
  mouseX_->value = static_cast<float>(x);
  mouseY_->value = static_cast<float>(y);
}

// On a 640x480 screen the cursor stays within -16..656 by -16..496, so a move of -1000 from x 320
// ends at -16.
void MenuSystem::MoveMouseBy(int dx, int dy) {
  const int x = MouseX();
  const int y = MouseY();
  // The cursor cvars are written in place, as the engine reads them.
  mouseX_->value = engine::ClampFloat(-16.0f, static_cast<float>(engine::ScreenWidth() + 16),
                                      mouseX_->value + static_cast<float>(dx));
  mouseY_->value = engine::ClampFloat(-16.0f, static_cast<float>(engine::ScreenHeight() + 16),
                                      mouseY_->value + static_cast<float>(dy));
  // The next key step starts again from the acceleration value alone.
  keySpeed_ = 0.0f;
  NoteCursorMove(x, y);
}

void MenuSystem::NoteCursorMove(int x, int y) {
  // A push against a screen edge leaves the cursor at rest.
  if (MouseX() != x || MouseY() != y) {
    ++cursorMoves_;
  }
}

// KeyStep raises the flag and this clears it, so speed survives a frame with a key step and drops
// to zero after one without.
void MenuSystem::SettleKeySpeed() {
  if (!keyMoved_) {
    keySpeed_ = 0.0f;
  }
  keyMoved_ = false;
}

float MenuSystem::WheelLines() const {
  return wheel_->value;
}

// A control that does not hold the capture changes nothing, so a late release cannot take it from
// another control.
void MenuSystem::Release(const Control& control) {
  if (capture_ == &control) {
    capture_ = nullptr;
  }
}

void MenuSystem::DeliverKey(MenuPage& page, int key, bool release) {
  router_.Deliver(page, key, release,
                  key::IsMouseButton(key) ? Router::Target::kCursor : Router::Target::kFocus);
}

// The match is exact in case and the first one wins. The pointer goes into the module's vector, so
// it must not be kept across a change to that vector.
const CursorDefinition* MenuSystem::FindCursor(const std::string& name) const {
  const std::vector<CursorDefinition>& cursors = Module().cursors;
  const auto found = std::find_if(cursors.begin(), cursors.end(),
                                  [&](const CursorDefinition& c) { return c.name == name; });
  return found != cursors.end() ? &*found : nullptr;
}

int MenuSystem::TipDuration(const std::vector<std::string>& lines) const {
  return TipMilliseconds(lines);
}

void MenuSystem::RunConfig(const std::string& name) {
  RunMenuConfig(name);
}

// Pages go one by one from the top down, while the tables and the other members they reach through
// this object still exist.
MenuSystem::~MenuSystem() {
  capture_ = nullptr;
  while (!pages_.empty()) {
    pages_.pop_back();
  }
  if (int* flags = engine::InputCatchFlags()) {
    *flags &= ~engine::kCatchMenus;
  }
  engine::NotifyMenuSystemDeleted();
  engine::AddCommandText("pause off\n");
  engine::PrintDeveloper("menu_system deleted...\n");
  tables_.Clear();
}

// The links are raw pointers, so this has to follow every change to the stack before a page uses
// them.
void MenuSystem::Relink() {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->below = i == 0 ? nullptr : pages_[i - 1].get();
  }
}

// The search runs from the top down: with main, options and confirm open, "Options" destroys
// confirm and activates options. A new page is only pushed and linked here, not activated.
MenuPage* MenuSystem::PushPage(const std::string& name) {
  if (MenuPage* top = Top(); top != nullptr && !top->InputEnabled()) {
    Controls().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
    return nullptr;
  }
  for (std::size_t i = pages_.size(); i-- > 0;) {
    MenuPage& page = *pages_[i];
    // A transient page is skipped even when its name matches, so asking for it again pushes a
    // second copy.
    if (IsTransient(page) || !EqualsNoCase(page.Name(), name)) {
      continue;
    }
    capture_ = nullptr;
    pages_.resize(i + 1);
    Relink();
    page.Activate();
    return &page;
  }
  pages_.push_back(std::make_unique<MenuPage>(name, *controls_, *host_, *this));
  Relink();
  return nullptr;
}

// A busy top page yields true although nothing is loaded; false means there is no page or
// CreateInFrame failed.
bool MenuSystem::LoadIntoFrame(const std::string& name, const std::string& frame) {
  MenuPage* top = Top();
  if (top == nullptr) {
    return false;
  }
  if (!top->InputEnabled()) {
    return true;
  }
  return top->CreateInFrame(name, frame, 0.0f);
}

bool MenuSystem::MayLeaveTop() const {
  if (!noReturn_) {
    return true;
  }
  // The top page itself is left out of the search. Writing i + 1 < size also keeps an empty stack
  // from wrapping around, as size - 1 would.
  for (std::size_t i = 0; i + 1 < pages_.size(); ++i) {
    if (!IsTransient(*pages_[i])) {
      return true;
    }
  }
  return false;
}

// A refusal returns true because the page is still there. The exit config is not consulted here; a
// caller that honours it asks ExitConfigOfTop first.
bool MenuSystem::PopPage() {
  if (pages_.empty()) {
    return false;
  }
  if (!MayLeaveTop()) {
    Controls().PlayFeedback(Sound::kInvalid, Effect::kInvalid);
    return true;
  }
  capture_ = nullptr;
  pages_.pop_back();
  engine::PrintDeveloper("Menu page popped...\n");
  // With base, a fragile page and top open, one pop leaves base. Under noReturn_, MayLeaveTop has
  // already found a page that stops this loop.
  while (!pages_.empty() && IsTransient(*pages_.back())) {
    pages_.pop_back();
  }
  return TopChanged();
}

bool MenuSystem::TopChanged() {
  Relink();
  if (MenuPage* top = Top()) {
    top->Activate();
  }
  return !pages_.empty();
}

// Ignores noReturn_ and removes one page at most, so a transient page below it becomes the top and
// is activated.
bool MenuSystem::KillTopPage() {
  if (!pages_.empty()) {
    capture_ = nullptr;
    pages_.pop_back();
  }
  return TopChanged();
}

std::string MenuSystem::ExitConfigOfTop() {
  MenuPage* top = Top();
  return top != nullptr ? top->ExitConfig() : std::string();
}

// The capture is dropped first because reloading replaces the controls it may point to.
void MenuSystem::ReloadAll() {
  capture_ = nullptr;
  // The defines are a script too: changed tints and sizes show at once.
  tables_.Clear();
  ReadDefines(tables_, false);
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
    (*it)->Reload();
  }
}

void MenuSystem::SelectControl(const std::string& name) {
  if (name.empty()) {
    engine::Print("Usage: select <control>\n");
    return;
  }
  MenuPage* top = Top();
  if (top != nullptr && !top->Select(name)) {
    engine::PrintDeveloper("Error : Cannot find control \"%s\"\n", Printable(name).c_str());
    // Which page was looked at, and the name that was probably meant.
    const std::string suggestion = top->NearestControlName(name);
    engine::PrintDeveloper("    on the page %s%s%s\n", Printable(top->Name()).c_str(),
                           suggestion.empty() ? "" : ": ", suggestion.c_str());
  }
}

void MenuSystem::RefreshTop() {
  if (MenuPage* top = Top()) {
    top->Activate();
  }
}

void MenuSystem::KeyStep(int direction) {
  const int x = MouseX();
  const int y = MouseY();
  // With acceleration 2 and top speed 8, successive steps move 2, 4, 6, 8 and then 8 pixels.
  keySpeed_ = std::min(keySpeed_ + cursorAccel_->value, cursorSpeed_->value);
  keyMoved_ = true;
  engine::CvarRecord* axis = direction < 2 ? mouseY_ : mouseX_;
  const float sign = direction == 0 || direction == 2 ? -1.0f : 1.0f;
  // The cursor cvars are written in place, as the engine reads them.
  axis->value += sign * keySpeed_;
  NoteCursorMove(x, y);
}

// Unset cvars fall back to 75 per character, 250 per line and at least 2500. Ten characters come
// to 1000 and are raised to 2500; lines of 40 and 2 characters give 3250 + 400 = 3650. No lines at
// all give the minimum.
int TipMilliseconds(const std::vector<std::string>& lines) {
  const ModuleState& m = Module();
  const int perChar = m.tipMillisecPerChar ? m.tipMillisecPerChar->integer : 75;
  const int perLine = m.tipMillisecPerLine ? m.tipMillisecPerLine->integer : 250;
  const int least = m.tipMillisecMin ? m.tipMillisecMin->integer : 2500;
  int total = 0;
  for (const std::string& line : lines) {
    // Characters are counted, not bytes, so accented text does not stay up longer: 41 characters
    // in 83 bytes give 41 * 75 + 250 = 3325.
    total += static_cast<int>(CharacterCount(line)) * perChar + perLine;
  }
  return std::max(total, least);
}

}  // namespace menus
