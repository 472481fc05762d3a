// Localised text: a reference "PACKAGE_KEY" names key KEY of the package file
// "strings/<package>.str" (package name lower-cased).
//
// File format, one entry a line:   KEY text to the end of the line
// Keys are matched without regard to case; blank lines and lines starting
// with "#" are ignored; in the text "\n" stands for a line break and "\\" for
// a backslash.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/data_folder.h"

namespace host {

class StringPackages {
 public:
  explicit StringPackages(const DataFolder& folder) : folder_(folder) {}

  // The text of a reference; empty (never null) when it is unknown.
  const char* Lookup(std::string_view reference);
  // Forgets the packages read so far.
  void Clear() { packages_.clear(); }

 private:
  using Package = std::map<std::string, std::string>;
  const Package& Load(const std::string& package);

  const DataFolder& folder_;
  std::map<std::string, Package> packages_;
};

// Parses the text of one package file.
std::map<std::string, std::string> ParsePackage(std::string_view text);

}  // namespace host
