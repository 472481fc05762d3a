#include "host/console.h"

namespace host {

void Console::Print(std::string_view text) {
  printed_ += text;
  transcript_ += text;
}

void Console::PrintDeveloper(std::string_view text) {
  developer_ += text;
  transcript_ += text;
}

void Console::Clear() {
  printed_.clear();
  developer_.clear();
  transcript_.clear();
}

}  // namespace host
