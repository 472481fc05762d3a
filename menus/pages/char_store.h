// Bytes appended a few at a time and read where they stand: the characters of
// a layout's text pieces, and its step stream. It grows by doubling, as a
// vector does, but a word is copied without a library call (most words are a
// few bytes), and a record of several bytes checks for room once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace menus {

class CharStore {
 public:
  CharStore() = default;
  CharStore(const CharStore& other) { *this = other; }
  CharStore& operator=(const CharStore& other) {
    if (this != &other) {
      CharStore copy;
      copy.reserve(other.size_);
      copy.size_ = other.size_;
      if (other.size_ != 0) {
        std::memcpy(copy.data_.get(), other.data_.get(), other.size_);
      }
      *this = std::move(copy);
    }
    return *this;
  }
  CharStore(CharStore&& other) noexcept { *this = std::move(other); }
  CharStore& operator=(CharStore&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }
  ~CharStore() = default;

  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  char& back() { return data_[size_ - 1]; }
  void clear() { size_ = 0; }

  // Appends `word` and a zero byte.
  void Append(std::string_view word) {
    const std::size_t n = word.size() + 1;
    char* out = Room(n);
    for (const char c : word) {
      *out++ = c;
    }
    *out = '\0';
    size_ += n;
  }
  void PushBack(char c) {
    *Room(1) = c;
    ++size_;
  }
  // Where `n` more bytes may be written at the end; Commit keeps those of
  // them that were.
  char* Room(std::size_t n) {
    if (capacity_ - size_ < n) [[unlikely]] {
      reserve(std::max(2 * capacity_, size_ + n));
    }
    return data_.get() + size_;
  }
  void Commit(std::size_t n) { size_ += n; }

  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
      return;
    }
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) {
      std::memcpy(grown.get(), data_.get(), size_);
    }
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  // Gives back the room not used.
  void ShrinkToFit() {
    if (capacity_ > size_) {
      CharStore fitted(*this);
      *this = std::move(fitted);
    }
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace menus
