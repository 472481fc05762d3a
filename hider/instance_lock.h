// A named mutex held for the whole run, so a second start can see the first.
#pragma once

#include "desktop/desktop.h"

namespace hider {

class InstanceLock {
 public:
  explicit InstanceLock(desktop::Desktop& desktop) : desktop_(desktop) {}
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the mutex; false when another instance holds it already.
  bool Acquire(const char* name);
  void Release();

 private:
  desktop::Desktop& desktop_;
  desktop::KernelHandle handle_ = 0;
};

}  // namespace hider
