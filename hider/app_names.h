// Names the program shows or stores; fixed because stored settings and the
// start-up entry of earlier versions use them.
#pragma once

namespace hider {

inline constexpr const char* kAppTitle = "Tarnex Minimizer v1.45";
inline constexpr const char* kSettingsKey =
    "Software\\VB and VBA Program Settings\\Tarnex Minimizer v1.45\\program";
inline constexpr const char* kRunOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
inline constexpr const char* kInstanceMutex = "Tarnex Minimizer v1.45 single instance";

}  // namespace hider
