// The engine console: what the module prints, kept as two streams (ordinary
// and developer) and one transcript of both in order.
#pragma once

#include <string>
#include <string_view>

namespace host {

class Console {
 public:
  void Print(std::string_view text);
  void PrintDeveloper(std::string_view text);

  const std::string& Printed() const { return printed_; }
  const std::string& Developer() const { return developer_; }
  const std::string& Transcript() const { return transcript_; }
  void Clear();

 private:
  std::string printed_;
  std::string developer_;
  std::string transcript_;
};

}  // namespace host
