// Block headers ("stm", "hud"), the "frame" statement and "defaults".
#pragma once

namespace menus {

class ScriptReader;
class Stm;

void ReadStmHeader(Stm& stm, ScriptReader& reader);
void ReadHudHeader(Stm& stm, ScriptReader& reader);
void ReadFrameStatement(Stm& stm, ScriptReader& reader);
void ReadDefaults(Stm& stm, ScriptReader& reader);
void ReadBackdrop(Stm& stm, ScriptReader& reader);

}  // namespace menus
