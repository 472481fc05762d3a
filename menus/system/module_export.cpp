// The module's only exported symbol.
#include "menus/system/module_api.h"

#if defined(_WIN32)
#define LATTIX_EXPORT
#define LATTIX_CDECL __cdecl
#else
#define LATTIX_EXPORT __attribute__((visibility("default")))
#define LATTIX_CDECL
#endif

extern "C" LATTIX_EXPORT engine::ModuleExports* LATTIX_CDECL
GetUIAPI(int version, engine::ImportTable* imports) {
  return menus::GetModuleApi(version, imports);
}
