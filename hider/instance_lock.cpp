/*
 * Takes and gives back a named mutex, closing any handle already held before a new one is taken.
 */
#include "hider/instance_lock.h"

namespace hider {

bool InstanceLock::Acquire(const char* name) {
  Release();
  handle_ = desktop_.CreateMutexA(name);
  const bool existed = desktop_.GetLastError() == desktop::kErrorAlreadyExists;
  if (existed) Release();
  // If no mutex could be created for another reason, the result is still true, so the start goes
  // on.
  return handle_ != 0 || !existed;
}

void InstanceLock::Release() {
  if (handle_ != 0) desktop_.CloseHandle(handle_);
  handle_ = 0;
}

}  // namespace hider
