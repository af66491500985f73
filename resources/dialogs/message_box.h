#pragma once
// The named control ids of MESSAGEBOX, the message box of the desktop backend,
// shared by its template, the backend and their tests. The buttons' ids are
// the answers the box gives.

#include "resources/resources.h"

namespace resources::ids::message_box {

inline constexpr char kName[] = "MESSAGEBOX";

inline constexpr int kIcon = 100;  // the warning sign, shown only when the box warns
inline constexpr int kText = 101;  // the message, broken where its lines break
inline constexpr int kOk = ids::kOk;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kCancel = ids::kCancel;  // also the answer of Escape where it is shown

}  // namespace resources::ids::message_box
