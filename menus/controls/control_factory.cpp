#include <memory>

#include "menus/controls/control.h"
#include "menus/controls/image_control.h"
#include "menus/controls/input_control.h"
#include "menus/controls/list_control.h"
#include "menus/controls/setkey_control.h"
#include "menus/controls/slider_control.h"
#include "menus/controls/text_controls.h"
#include "menus/core/script_reader.h"

namespace menus {

namespace {

// The kinds whose own behaviour is not built yet (ticker, meter, selection,
// the file and saved-game boxes, the scroll bars, the model view): they read
// the common keywords and their block, so that pages with them still load,
// and draw as a blank control does.
class UnfinishedControl : public Control {
 public:
  UnfinishedControl(Stm& stm, ControlKind k) : Control(stm, k) {}
  bool Parse(ScriptReader& reader) override {
    while (reader.HasMore() && !reader.ReadArgs(1)) {
      if (!CommonKeyword(reader, reader.Arg(0))) {
        continue;
      }
      if (BlockEnded()) {
        break;
      }
    }
    FinishParse();
    return true;
  }
};

}  // namespace

std::unique_ptr<Control> MakeControl(Stm& owner, ControlKind kind) {
  switch (kind) {
    case ControlKind::kSetKey:
      return std::make_unique<SetKeyControl>(owner);
    case ControlKind::kText:
      return std::make_unique<TextControl>(owner);
    case ControlKind::kCText:
      return std::make_unique<CTextControl>(owner);
    case ControlKind::kImage:
      return std::make_unique<ImageControl>(owner);
    case ControlKind::kList:
      return std::make_unique<ListControl>(owner);
    case ControlKind::kSlider:
      return std::make_unique<SliderControl>(owner);
    case ControlKind::kInput:
      return std::make_unique<InputControl>(owner);
    case ControlKind::kBlank:
      return std::make_unique<BlankControl>(owner);
    case ControlKind::kLine:
      return std::make_unique<LineControl>(owner);
    default:
      return std::make_unique<UnfinishedControl>(owner, kind);
  }
}

}  // namespace menus
