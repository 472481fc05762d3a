
/*
 * Turns a control kind into a new object of the matching class, built on the block it belongs to,
 * so that callers need only the base type and none of the concrete headers.
 */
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

// The caller owns the result; nothing here reads the control's keywords or adds it to the block's
// list.
std::unique_ptr<Control> MakeControl(ControlBlock& block, ControlKind kind) {
  // There is no default case, so a compiler with switch warnings on can point out a kind added to
  // the enum but not here. Each case returns directly, and the order of the cases has no effect.
  switch (kind) {
    case ControlKind::kSetKey:
      return std::make_unique<SetKeyControl>(block);
    case ControlKind::kText:
      return std::make_unique<TextControl>(block);
    case ControlKind::kCText:
      return std::make_unique<CTextControl>(block);
    case ControlKind::kImage:
      return std::make_unique<ImageControl>(block);
    case ControlKind::kList:
      return std::make_unique<ListControl>(block);
    case ControlKind::kSlider:
      return std::make_unique<SliderControl>(block);
    case ControlKind::kInput:
      return std::make_unique<InputControl>(block);
    case ControlKind::kBlank:
      return std::make_unique<BlankControl>(block);
    case ControlKind::kLine:
      return std::make_unique<LineControl>(block);
    case ControlKind::kTicker:
      return std::make_unique<TickerControl>(block);
    case ControlKind::kModel:
      return std::make_unique<ModelControl>(block);
    case ControlKind::kFileBox:
      return std::make_unique<FileBoxControl>(block);
    case ControlKind::kFileRequester:
      return std::make_unique<FileRequesterControl>(block);
    case ControlKind::kLoadBox:
      return std::make_unique<LoadBoxControl>(block);
    case ControlKind::kLoadList:
      return std::make_unique<LoadListControl>(block);
    case ControlKind::kHBar:
      return std::make_unique<HBarControl>(block);
    case ControlKind::kVBar:
      return std::make_unique<VBarControl>(block);
    case ControlKind::kSelection:
      return std::make_unique<SelectionControl>(block);
    case ControlKind::kMeter:
      return std::make_unique<MeterControl>(block);
  }
  // Reached only by a value that matches no case, which a cast from a plain number can produce. It
  // yields a blank control, so the result is never null.
  return std::make_unique<BlankControl>(block);
}

}  // namespace menus
