// The block loop of the concrete controls. A block may already have ended
// while the control read its leading values.
#pragma once

#include "menus/core/nearest_word.h"
#include "menus/core/script_reader.h"
#include "menus/pages/control.h"

namespace menus {

// Own rows are searched before the common ones, so a control's keyword hides a common one of the
// same word. True means the word is known, even when TakeValues fails and the handler does not
// run.
template <class Self>
bool Control::Keyword(ScriptReader& reader, std::span<const ControlKeyword<Self>> own,
                      const std::string& word) {
  const ControlKeyword<Self>* row = FindKeyword(own, word);
  if (row == nullptr) {
    return CommonKeyword(reader, word);
  }
  if (TakeValues(reader, row->args)) {
    row->handler(static_cast<Self&>(*this), reader);
  }
  return true;
}

template <class Self>
bool Control::ParseBlock(ScriptReader& reader, std::span<const ControlKeyword<Self>> own,
                         engine::Format unknown) {
  while (!ended_ && reader.HasMore() && !reader.ReadArgs(1)) {
    const std::string word = reader.Arg(0);
    if (!Keyword<Self>(reader, own, word)) {
      NearestWord nearest(word, reader.Suggests());
      nearest.ConsiderRows(own);
      nearest.ConsiderTable(kCommonKeywords);
      ReportUnknownWord(reader, unknown, word, nearest.Suggestion());
      return false;
    }
  }
  // Also reached when the block had ended before the loop began. An unknown word returns earlier,
  // so the parse is then not finished.
  FinishParse();
  return true;
}

}  // namespace menus
