/*
 * Opens a shared library and looks up its GetUIAPI entry, with one implementation for Windows and
 * one for dlopen systems. The constructor does not throw on a failed load but leaves a text in
 * error_, so callers check Loaded() first. The entry pointer is good only while the object lives.
 */
#include "host/module_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {

#if defined(_WIN32)

ModuleLibrary::ModuleLibrary(const std::string& path) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) {
    error_ = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return;
  }
  handle_ = module;
  const FARPROC entry = GetProcAddress(module, "GetUIAPI");
  if (entry == nullptr) {
    // handle_ is already set here, so the destructor still unloads a library that lacks the entry.
    error_ = path + " has no GetUIAPI";
    return;
  }
  entry_ = reinterpret_cast<engine::GetUIAPIFn>(reinterpret_cast<void*>(entry));
}

ModuleLibrary::~ModuleLibrary() {
  if (handle_ != nullptr) {
    FreeLibrary(static_cast<HMODULE>(handle_));
  }
}

const char* ModuleLibrary::DefaultFileName() {
  return "lattix86.dll";
}

#else

ModuleLibrary::ModuleLibrary(const std::string& path) {
  // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
  // the module's symbols from serving libraries loaded afterwards.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = "cannot load " + path + (why != nullptr ? std::string(": ") + why : std::string());
    return;
  }
  void* entry = dlsym(handle_, "GetUIAPI");
  if (entry == nullptr) {
    error_ = path + " has no GetUIAPI";
    return;
  }
  entry_ = reinterpret_cast<engine::GetUIAPIFn>(entry);
}

ModuleLibrary::~ModuleLibrary() {
  if (handle_ != nullptr) {
    dlclose(handle_);
  }
}

const char* ModuleLibrary::DefaultFileName() {
  return "liblattix86.so";
}

#endif

}  // namespace host
