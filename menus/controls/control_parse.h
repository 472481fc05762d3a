// The block loop of the concrete controls.
#pragma once

#include "menus/controls/control.h"
#include "menus/core/script_reader.h"

namespace menus {

template <class Own>
bool Control::ParseBlock(ScriptReader& reader, Own own, engine::Format unknown) {
  while (true) {
    if (!reader.HasMore() || reader.ReadArgs(1)) {
      FinishParse();
      return true;
    }
    const std::string word = reader.Arg(0);
    if (!own(word) && !CommonKeyword(reader, word)) {
      reader.ReportError(true, unknown, word.c_str());
      return false;
    }
    if (ended_) {
      FinishParse();
      return true;
    }
  }
}

}  // namespace menus
