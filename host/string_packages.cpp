/*
 * Turns references such as "MENUS_NEW_GAME" into text, here key NEW_GAME of package "menus".
 * ParsePackage stores keys in upper case and Lookup upper-cases the key it asks for, so the two
 * meet. Load parses a package on first use and keeps it until Clear, which also ends the life of
 * the pointers Lookup returned into it.
 */
#include "host/string_packages.h"

#include <algorithm>

#include "host/text_util.h"

namespace host {

namespace {

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash before another character, or at the end of the text, is kept as it is.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      // Takes the pair as a whole: backslash, backslash, n gives a backslash and an n, not a line
      // break.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> ParsePackage(std::string_view text) {
  std::map<std::string, std::string> entries;
  while (!text.empty()) {
    const std::size_t stop = text.find('\n');
    std::string_view line = text.substr(0, stop);
    text = stop == std::string_view::npos ? std::string_view() : text.substr(stop + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    const std::size_t keyStart = line.find_first_not_of(" \t");
    if (keyStart == std::string_view::npos || line[keyStart] == '#') {
      continue;
    }
    const std::size_t keyStop = std::min(line.find_first_of(" \t", keyStart), line.size());
    const std::string key = Upper(line.substr(keyStart, keyStop - keyStart));
    // For a line with a key alone both searches give npos; clipped to the line's size they yield
    // an empty text, where substr(npos) would throw.
    const std::size_t textStart = std::min(line.find_first_not_of(" \t", keyStop), line.size());
    // A key given twice keeps its last text.
    entries[key] = Unescape(line.substr(textStart));
  }
  return entries;
}

const StringPackages::Package& StringPackages::Load(const std::string& package) {
  auto found = packages_.find(package);
  if (found == packages_.end()) {
    const auto text = folder_.Read("strings/" + package + ".str");
    // A package that cannot be read is stored empty, so it is not tried again before Clear.
    found = packages_.emplace(package, text ? ParsePackage(*text) : Package{}).first;
  }
  return found->second;
}

const char* StringPackages::Lookup(std::string_view reference) {
  const std::size_t split = reference.find('_');
  if (split == std::string_view::npos || split == 0) {
    return "";
  }
  const std::string package = Lower(reference.substr(0, split));
  if (package.find_first_of("/\\.:") != std::string::npos) {
    return "";
  }
  const Package& entries = Load(package);
  const auto found = entries.find(Upper(reference.substr(split + 1)));
  return found != entries.end() ? found->second.c_str() : "";
}

}  // namespace host
