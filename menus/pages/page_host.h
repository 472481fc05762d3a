// What a page asks of the module besides what its controls ask: the block
// commands, the count of builds running, the command queue and the shape of
// the screen. The module implements it once per system, so a page never
// reaches the module's state.
#pragma once

#include <string>

namespace menus {

class ScriptReader;
class Stm;

class PageHost {
 public:
  virtual ~PageHost() = default;

  // Runs the block command in argument 0 of the reader's last read; false
  // for a word the command table does not have.
  virtual bool ReadCommand(Stm& block, ScriptReader& reader) = 0;
  // A block of the system's pages is being built (or a menu page runs its
  // config) from BeginBuild to EndBuild: commands that change a stack wait.
  virtual void BeginBuild() = 0;
  virtual void EndBuild() = 0;
  // Runs a console line on a later frame; without `force` nothing is queued
  // while earlier lines still wait.
  virtual void QueueCommand(const std::string& line, bool force) = 0;
  // A hot key's line: queued as without `force`; until it has run, the keys
  // that follow it act on nothing.
  virtual void QueueHotKeyCommand(const std::string& line) = 0;
  // A control holds the keyboard: the blocks' hot keys leave it alone.
  virtual bool KeyboardCaptured() const = 0;
  // "ui_keepaspect": pages keep the virtual screen's 4:3 shape.
  virtual bool KeepAspect() const = 0;

 protected:
  PageHost() = default;
  PageHost(const PageHost&) = default;
  PageHost& operator=(const PageHost&) = default;
};

// Counts one build for as long as it lives.
class PageBuild {
 public:
  explicit PageBuild(PageHost& host) : host_(&host) { host_->BeginBuild(); }
  ~PageBuild() { host_->EndBuild(); }
  PageBuild(const PageBuild&) = delete;
  PageBuild& operator=(const PageBuild&) = delete;

 private:
  PageHost* host_;
};

}  // namespace menus
