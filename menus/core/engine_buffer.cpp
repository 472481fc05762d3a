#include "menus/core/engine_buffer.h"

#include <algorithm>
#include <cstring>

#include "menus/core/engine.h"

namespace menus {

EngineBuffer::EngineBuffer(int size)
    : data_(static_cast<char*>(engine::Allocate(size))),
      size_(data_ ? size : 0),
      capacity_(size_) {}

bool EngineBuffer::InsertGap(int at, int extra) {
  const int needed = size_ + extra;
  if (needed > capacity_) {
    const int capacity = std::max(needed, capacity_ < (1 << 29) ? capacity_ * 2 : needed);
    EngineBuffer grown(capacity);
    if (!grown) {
      return false;
    }
    std::memcpy(grown.data(), data(), static_cast<std::size_t>(at));
    std::memcpy(grown.data() + at + extra, data() + at, static_cast<std::size_t>(size_ - at));
    data_ = std::move(grown.data_);
    capacity_ = capacity;
  } else {
    std::memmove(data() + at + extra, data() + at, static_cast<std::size_t>(size_ - at));
  }
  size_ = needed;
  return true;
}

void EngineBuffer::Release::operator()(char* p) const noexcept {
  engine::Free(p);
}

}  // namespace menus
