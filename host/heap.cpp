/*
 * Hands out zeroed blocks and keeps each with its size in one map, from which Free, Reset and the
 * outstanding counts all work.
 */
#include "host/heap.h"

#include <cstdlib>

namespace host {

Heap::~Heap() {
  Reset();
}

void Heap::Reset() {
  for (const auto& [pointer, size] : blocks_) {
    std::free(pointer);
  }
  blocks_.clear();
  badFrees_ = 0;
  total_ = 0;
}

void* Heap::Allocate(int size) {
  // Zero and negative sizes take one byte, so the caller still gets a pointer of its own.
  const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) : 1;
  void* pointer = std::calloc(1, bytes);
  if (pointer == nullptr) {
    std::abort();  // the module relies on allocation never failing
  }
  blocks_.emplace(pointer, bytes);
  ++total_;
  return pointer;
}

void Heap::Free(void* pointer) {
  if (pointer == nullptr) {
    return;
  }
  const auto found = blocks_.find(pointer);
  if (found == blocks_.end()) {
    ++badFrees_;
    return;
  }
  std::free(pointer);
  blocks_.erase(found);
}

std::size_t Heap::OutstandingBytes() const {
  std::size_t bytes = 0;
  for (const auto& [pointer, size] : blocks_) {
    bytes += size;
  }
  return bytes;
}

}  // namespace host
