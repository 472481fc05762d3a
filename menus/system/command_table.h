// The script command table: every keyword of a block and its handler.
#pragma once

namespace menus {

class ScriptReader;
class Stm;

// Runs the keyword in argument 0 of the reader's last read for `stm`; false
// for a keyword outside the table ("Unknown keyword", rest skipped).
bool DispatchCommand(Stm& stm, ScriptReader& reader);

}  // namespace menus
