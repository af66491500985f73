#pragma once
// The few words the Qt backend itself shows: the help viewer's window and
// buttons and the message-box buttons, from the string table.

#include "resources/resources.h"

namespace platform::qt::texts {

inline const char* const kHelpTitle = resources::LoadString(5100).data();
inline const char* const kHelpBack = resources::LoadString(5101).data();
inline const char* const kHelpContents = resources::LoadString(5102).data();
// %s: the path of the help file.
inline const char* const kHelpFileUnreadable = resources::LoadString(5103).data();
inline const char* const kHelpNoTopic = resources::LoadString(5104).data();

inline const char* const kButtonOk = resources::LoadString(5110).data();
inline const char* const kButtonCancel = resources::LoadString(5111).data();
inline const char* const kButtonYes = resources::LoadString(5112).data();
inline const char* const kButtonNo = resources::LoadString(5113).data();

}  // namespace platform::qt::texts
