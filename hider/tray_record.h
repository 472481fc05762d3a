// The tray icon's record as the tray last took it, so that a tick whose
// record is the same sends nothing.
#pragma once

#include <optional>

#include "desktop/desktop.h"

namespace hider {

class TrayRecord {
 public:
  // NIM_ADD; the record is remembered when the tray took it.
  bool Add(desktop::Desktop& desktop, const desktop::TrayIconData& data);
  // NIM_MODIFY, only when the record differs from the one the tray holds (or
  // the tray holds none of ours, when the modify is tried each time).
  void Modify(desktop::Desktop& desktop, const desktop::TrayIconData& data);
  // The tray no longer holds it (deleted, or Explorer restarted).
  void Forget() { taken_.reset(); }

 private:
  std::optional<desktop::TrayIconData> taken_;
};

// Every field of the record the tray reads, the whole tip buffer included.
bool SameTrayRecord(const desktop::TrayIconData& a, const desktop::TrayIconData& b);

}  // namespace hider
