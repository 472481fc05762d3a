
#include "menus/controls/control_factory.h"

#include "menus/controls/file_boxes.h"
#include "menus/controls/image_control.h"
#include "menus/controls/input_control.h"
#include "menus/controls/list_control.h"
#include "menus/controls/meter_control.h"
#include "menus/controls/model_control.h"
#include "menus/controls/save_boxes.h"
#include "menus/controls/scroll_bars.h"
#include "menus/controls/selection_control.h"
#include "menus/controls/setkey_control.h"
#include "menus/controls/slider_control.h"
#include "menus/controls/text_controls.h"
#include "menus/controls/ticker_control.h"

namespace menus {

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
    case ControlKind::kTicker:
      return std::make_unique<TickerControl>(owner);
    case ControlKind::kModel:
      return std::make_unique<ModelControl>(owner);
    case ControlKind::kFileBox:
      return std::make_unique<FileBoxControl>(owner);
    case ControlKind::kFileRequester:
      return std::make_unique<FileRequesterControl>(owner);
    case ControlKind::kLoadBox:
      return std::make_unique<LoadBoxControl>(owner);
    case ControlKind::kLoadList:
      return std::make_unique<LoadListControl>(owner);
    case ControlKind::kHBar:
      return std::make_unique<HBarControl>(owner);
    case ControlKind::kVBar:
      return std::make_unique<VBarControl>(owner);
    case ControlKind::kSelection:
      return std::make_unique<SelectionControl>(owner);
    case ControlKind::kMeter:
      return std::make_unique<MeterControl>(owner);
  }
  return std::make_unique<BlankControl>(owner);
}

}  // namespace menus
