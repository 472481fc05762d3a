// The block loop of the concrete controls. A block may already have ended
// while the control read its leading values.
#pragma once

#include "menus/controls/control.h"
#include "menus/core/script_reader.h"

namespace menus {

template <class Own>
bool Control::ParseBlock(ScriptReader& reader, Own own, engine::Format unknown) {
  while (!ended_ && reader.HasMore() && !reader.ReadArgs(1)) {
    const std::string word = reader.Arg(0);
    if (!own(word) && !CommonKeyword(reader, word)) {
      reader.ReportError(true, unknown, word.c_str());
      return false;
    }
  }
  FinishParse();
  return true;
}

}  // namespace menus
