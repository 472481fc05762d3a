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
  }

 private:
  struct Release {
    void operator()(char* p) const noexcept;
  };
  std::unique_ptr<char, Release> data_;
  int size_ = 0;
};

}  // namespace menus
