// Loads the menu module the way an engine does: the shared library by path,
// then its `GetUIAPI` by name. The library is unloaded with the object.
#pragma once

#include <string>

#include "menus/core/engine_api.h"

namespace host {

class ModuleLibrary {
 public:
  explicit ModuleLibrary(const std::string& path);
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  bool Loaded() const { return entry_ != nullptr; }
  // Why loading failed; empty when it worked.
  const std::string& Error() const { return error_; }
  engine::GetUIAPIFn GetUIAPI() const { return entry_; }

  // The module's file name on this system ("liblattix86.so", "lattix86.dll").
  static const char* DefaultFileName();

 private:
  void* handle_ = nullptr;
  engine::GetUIAPIFn entry_ = nullptr;
  std::string error_;
};

}  // namespace host
