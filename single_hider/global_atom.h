// A global atom added for the run and deleted when its owner goes.
#pragma once

#include "desktop/desktop.h"

namespace vexamin {

class GlobalAtom {
 public:
  explicit GlobalAtom(desktop::Desktop& desktop) : desktop_(desktop) {}
  ~GlobalAtom() { Release(); }
  GlobalAtom(const GlobalAtom&) = delete;
  GlobalAtom& operator=(const GlobalAtom&) = delete;

  // GlobalAddAtomA; 0 when Windows refused the name.
  desktop::Atom Add(const char* name);
  void Release();

  [[nodiscard]] desktop::Atom atom() const { return atom_; }

 private:
  desktop::Desktop& desktop_;
  desktop::Atom atom_ = 0;
};

}  // namespace vexamin
