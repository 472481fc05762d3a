// The module's side of what pages ask: one for the menu pages, one for the
// HUDs, each counting the builds of its own system.
#pragma once

#include "menus/pages/page_host.h"

namespace menus {

class ModulePages final : public PageHost {
 public:
  explicit ModulePages(bool menu) : menu_(menu) {}

  bool ReadCommand(Stm& block, ScriptReader& reader) override;
  void BeginBuild() override;
  void EndBuild() override;
  void QueueCommand(const std::string& line, bool force) override;
  void QueueHotKeyCommand(const std::string& line) override;
  bool KeyboardCaptured() const override;
  bool KeepAspect() const override;

 private:
  int& Builds() const;

  bool menu_;
};

}  // namespace menus
