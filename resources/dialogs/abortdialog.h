#pragma once
// The named control ids of ABORTDIALOG, the abort dialog shown while printing,
// shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::abortdialog {

inline constexpr char kName[] = "ABORTDIALOG";

inline constexpr int kDocument = 101;         // document title
inline constexpr int kPrinter = 102;          // printer name
inline constexpr int kPort = 103;             // port
inline constexpr int kCancel = ids::kCancel;  // stops the print job

}  // namespace resources::ids::abortdialog
