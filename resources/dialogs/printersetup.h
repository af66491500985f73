#pragma once
// The named control ids of PRINTERSETUP, the printer selection, shared by its
// template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::printersetup {

inline constexpr char kName[] = "PRINTERSETUP";

inline constexpr int kPrinters = 100;  // printers and ports
inline constexpr int kWithLogo = 102;
inline constexpr int kOk = ids::kOk;
inline constexpr int kSetup = 101;  // the driver's own setup
inline constexpr int kCancel = ids::kCancel;

}  // namespace resources::ids::printersetup
