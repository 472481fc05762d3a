/*
 * Carries protocol messages over a byte stream. A source hands out raw bytes, with 0 meaning the
 * end; Fill appends them to `buffer_`, and `at_` marks how far they are used. Line takes header
 * lines from there, and Read follows the headers to return one body. Pending tells the caller
 * whether more input waits, and Write frames an answer.
 */
#include "host/lsp/transport.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace host::lsp {

#if defined(_WIN32)
StdinSource::StdinSource() {
  // The framing counts bytes: no CR LF translation.
  _setmode(_fileno(stdin), _O_BINARY);
}

std::size_t StdinSource::Read(char* buffer, std::size_t size) {
  const int n = _read(0, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 20)));
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool StdinSource::Ready() {
  // Editors start servers on pipes; anything else counts as drained.
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD waiting = 0;
  return GetFileType(input) == FILE_TYPE_PIPE &&
         PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr) != 0 && waiting > 0;
}
#else
StdinSource::StdinSource() = default;

std::size_t StdinSource::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n >= 0) {
      return static_cast<std::size_t>(n);
    }
    // A signal can interrupt the read before any byte arrives; that is tried again, while other
    // errors count as the end.
    if (errno != EINTR) {
      return 0;
    }
  }
}

bool StdinSource::Ready() {
  // A timeout of 0 asks without waiting.
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  return ::poll(&fd, 1, 0) > 0;
}
#endif

std::size_t TextSource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, text_.size() - at_);
  std::memcpy(buffer, text_.data() + at_, n);
  at_ += n;
  return n;
}

bool Transport::Fill() {
  if (ended_) {
    return false;
  }
  // Only a fully used buffer is emptied, so no unread byte is lost. This moves `at_`, so callers
  // must not keep offsets across a call.
  if (at_ > 0 && at_ == buffer_.size()) {
    buffer_.clear();
    at_ = 0;
  }
  char chunk[65536];
  const std::size_t n = in_.Read(chunk, sizeof chunk);
  if (n == 0) {
    ended_ = true;
    return false;
  }
  buffer_.append(chunk, n);
  return true;
}

std::optional<std::string> Transport::Line() {
  for (;;) {
    const std::size_t end = buffer_.find('\n', at_);
    if (end != std::string::npos) {
      std::string line = buffer_.substr(at_, end - at_);
      at_ = end + 1;
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      return line;
    }
    // The limit stops a line without an end from growing the buffer for ever. Both this and the
    // input's end make Read give up, and Serve then leaves its loop.
    if (buffer_.size() - at_ > kMaxHeaderLine || !Fill()) {
      return std::nullopt;
    }
  }
}

namespace {

// A length past any body: larger counts stop growing here.
constexpr std::size_t kMaxCounted = std::numeric_limits<std::size_t>::max() / 16;

}  // namespace

std::optional<std::string> Transport::Read() {
  for (;;) {
    std::optional<std::size_t> length;
    for (;;) {
      const auto line = Line();
      if (!line) {
        return std::nullopt;
      }
      if (line->empty()) {
        if (length) {
          break;
        }
        continue;  // blank lines between messages
      }
      static constexpr std::string_view kLength = "content-length:";
      if (line->size() > kLength.size() &&
          std::equal(kLength.begin(), kLength.end(), line->begin(), [](char a, char b) {
            return a == static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
          })) {
        const std::string digits = line->substr(kLength.size());
        std::size_t value = 0;
        bool any = false;
        for (const char c : digits) {
          if (c >= '0' && c <= '9') {
            // Capping at a sixteenth of the largest size keeps the next value * 10 + 9 from
            // overflowing, however many digits follow.
            value = std::min(value * 10 + static_cast<std::size_t>(c - '0'), kMaxCounted);
            any = true;
          } else if (c != ' ' && c != '\t') {
            any = false;
            break;
          }
        }
        // " 52" gives 52, while "12x" gives no length, and the blank line after it is then passed
        // over like one between messages.
        length = any ? std::optional(value) : std::nullopt;
      }
    }
    if (*length > kMaxBody) {
      // Read past as it comes, so an oversized body holds no memory.
      for (std::size_t left = *length; left > 0;) {
        if (at_ == buffer_.size() && !Fill()) {
          return std::nullopt;
        }
        const std::size_t take = std::min(left, buffer_.size() - at_);
        at_ += take;
        left -= take;
      }
      continue;
    }
    while (buffer_.size() - at_ < *length) {
      if (!Fill()) {
        return std::nullopt;
      }
    }
    std::string body = buffer_.substr(at_, *length);
    at_ += *length;
    return body;
  }
}

bool Transport::Pending() {
  // Part of a message in the buffer counts as pending too, so diagnostics wait for the rest of it.
  return at_ < buffer_.size() || (!ended_ && in_.Ready());
}

void Transport::Write(const std::string& body) {
  out_ << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  // Without the flush an answer could sit in the stream's buffer while the editor waits for it.
  out_.flush();
}

}  // namespace host::lsp
