// file: URIs and the data folder's paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host::lsp {

// The local path of a file: URI; empty for any other scheme.
std::filesystem::path PathOfUri(std::string_view uri);
std::string UriOfPath(const std::filesystem::path& path);
// "menus/main.rmf" for a file below `root` (both absolute, made canonical);
// empty for one outside it.
std::string DataPathOf(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace host::lsp
