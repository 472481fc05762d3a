/*
 * Holds at most one global atom: adding deletes the previous one first, and releasing zeroes the
 * id, so a repeat does nothing.
 */
#include "single_hider/global_atom.h"

namespace vexamin {

desktop::Atom GlobalAtom::Add(const char* name) {
  Release();
  atom_ = desktop_.GlobalAddAtomA(name);
  return atom_;
}

void GlobalAtom::Release() {
  if (atom_ != 0) desktop_.GlobalDeleteAtom(atom_);
  atom_ = 0;
}

}  // namespace vexamin
