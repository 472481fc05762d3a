// A block of engine heap memory (`Allocate` zero-filled, `Free` on release).
#pragma once

#include <memory>

namespace menus {

class EngineBuffer {
 public:
  EngineBuffer() = default;
  // Zero-filled; `size` must be positive.
  explicit EngineBuffer(int size);

  char* data() const { return data_.get(); }
  int size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }
  void reset() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
  }
  // Opens `extra` bytes at `at` (the bytes from `at` on move up). The block
  // grows by doubling, so that many splices into one script stay cheap.
  // False, with nothing changed, when the engine gives no memory.
  bool InsertGap(int at, int extra);

 private:
  struct Release {
    void operator()(char* p) const noexcept;
  };
  std::unique_ptr<char, Release> data_;
  int size_ = 0;
  int capacity_ = 0;
};

}  // namespace menus
