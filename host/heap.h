// The engine heap behind `Allocate`/`Free`: zero-filled blocks, tracked so
// tests can check that the module gives back everything it took.
#pragma once

#include <cstddef>
#include <map>

namespace host {

class Heap {
 public:
  Heap() = default;
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;
  ~Heap();

  void* Allocate(int size);
  // A pointer the heap never gave out is counted, not freed.
  void Free(void* pointer);

  std::size_t Outstanding() const { return blocks_.size(); }
  std::size_t OutstandingBytes() const;
  std::size_t BadFrees() const { return badFrees_; }
  std::size_t TotalAllocations() const { return total_; }
  // Frees what is left and starts the counts again.
  void Reset();

 private:
  std::map<void*, std::size_t> blocks_;
  std::size_t badFrees_ = 0;
  std::size_t total_ = 0;
};

}  // namespace host
