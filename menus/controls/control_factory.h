// Makes the control of each kind, for the command table.
#pragma once

#include <memory>

#include "menus/pages/control.h"

namespace menus {

std::unique_ptr<Control> MakeControl(ControlBlock& block, ControlKind kind);

}  // namespace menus
