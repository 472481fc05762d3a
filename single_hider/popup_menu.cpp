#include "single_hider/popup_menu.h"

namespace vexamin {

desktop::MenuHandle BuildPopupMenu(desktop::Desktop& desktop) {
  const desktop::MenuHandle menu = desktop.CreatePopupMenu();
  if (menu == 0) return 0;
  desktop.AppendMenuA(menu, desktop::kMfString, mnuRestore, kRestoreCaption);
  desktop.AppendMenuA(menu, desktop::kMfString, mnuMinimize, kMinimizeCaption);
  desktop.AppendMenuA(menu, desktop::kMfSeparator, 0, nullptr);
  desktop.AppendMenuA(menu, desktop::kMfString, mnuExit, kExitCaption);
  return menu;
}

}  // namespace vexamin
