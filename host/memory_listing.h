// The in-memory files of a data folder that a listing of one directory shows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Adds to `names` the files of `files` (paths below the folder) that stand
// directly in `dir` and end with `ext` (any letter case; "" for all, "/" for
// none: memory files make no directories).
void AddMemoryNames(const std::map<std::string, std::string>& files, std::string_view dir,
                    std::string_view ext, std::vector<std::string>& names);

}  // namespace host
