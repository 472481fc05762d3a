/*
 * Takes and returns the memory of `EngineBuffer` through the engine's `Allocate` and `Free`.
 */
#include "menus/core/engine_buffer.h"

#include "menus/core/engine.h"

namespace menus {

// `data_` is declared before `size_`, so a null allocation yields size 0.
EngineBuffer::EngineBuffer(int size)
    : data_(static_cast<char*>(engine::Allocate(size))), size_(data_ ? size : 0) {}

void EngineBuffer::Release::operator()(char* p) const noexcept {
  engine::Free(p);
}

}  // namespace menus
