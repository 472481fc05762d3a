// Splitting console text the way the engine's interpreter reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The words of one command: white space separates, double quotes group (and
// are dropped), "//" outside quotes starts a comment.
std::vector<std::string> SplitArguments(std::string_view command);

// Takes the first command off `text`: it ends at a ';' or a line break that is
// not inside quotes. Returns it without the separator.
std::string TakeCommand(std::string& text);

}  // namespace host
