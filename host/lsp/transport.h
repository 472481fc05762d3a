// The protocol's framing: "Content-Length: N" headers, a blank line, N bytes
// of JSON. Reads from a byte source that can tell whether more input waits,
// so that the server publishes only when it has caught up.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace host::lsp {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes; 0 at the end of the input.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // True when a read would not wait.
  virtual bool Ready() = 0;
};

// Standard input, unbuffered.
class StdinSource : public ByteSource {
 public:
  StdinSource();
  std::size_t Read(char* buffer, std::size_t size) override;
  bool Ready() override;
};

// A fixed text (tests).
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string text) : text_(std::move(text)) {}
  std::size_t Read(char* buffer, std::size_t size) override;
  bool Ready() override { return at_ < text_.size(); }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

class Transport {
 public:
  // A body larger than this is read past and dropped.
  static constexpr std::size_t kMaxBody = 64u << 20;
  // A header line longer than this ends the input as broken.
  static constexpr std::size_t kMaxHeaderLine = 4096;

  Transport(ByteSource& in, std::ostream& out) : in_(in), out_(out) {}
  // The next message's body; nothing at the end of the input.
  std::optional<std::string> Read();
  // True when another message (or part of one) is waiting.
  bool Pending();
  void Write(const std::string& body);

 private:
  bool Fill();
  std::optional<std::string> Line();

  ByteSource& in_;
  std::ostream& out_;
  std::string buffer_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

}  // namespace host::lsp
