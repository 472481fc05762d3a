/*
 * Filters a map of in-memory files down to the bare names standing directly in one directory.
 * Names are appended to the caller's list, which is neither cleared nor checked for repeats.
 */
#include "host/memory_listing.h"

#include "host/text_util.h"

namespace host {

void AddMemoryNames(const std::map<std::string, std::string>& files, std::string_view dir,
                    std::string_view ext, std::vector<std::string>& names) {
  if (ext == "/") {
    return;
  }
  const std::string prefix = dir.empty() ? std::string() : std::string(dir) + "/";
  for (const auto& [path, text] : files) {
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    const std::string_view name = std::string_view(path).substr(prefix.size());
    // For "menus", "menus/main.rmf" gives "main.rmf", while "menus/old/a.rmf" still has a slash
    // and is skipped.
    if (name.find('/') != std::string_view::npos) {
      continue;
    }
    if (ext.empty() ||
        (name.size() >= ext.size() && EqualsNoCase(name.substr(name.size() - ext.size()), ext))) {
      names.emplace_back(name);
    }
  }
}

}  // namespace host
