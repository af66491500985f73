#pragma once
// The few words the Qt backend itself shows: the help viewer's window and
// buttons and the message-box buttons, from the string table.

#include "resources/resources.h"
#include "resources/string_ids.h"

namespace platform::qt::texts {

inline const char* const kHelpTitle =
    resources::LoadString(resources::strings::kHelpViewerTitle).data();
inline const char* const kHelpBack =
    resources::LoadString(resources::strings::kHelpViewerBack).data();
inline const char* const kHelpContents =
    resources::LoadString(resources::strings::kHelpViewerContents).data();
// %s: the path of the help file.
inline const char* const kHelpFileUnreadable =
    resources::LoadString(resources::strings::kHelpViewerUnreadable).data();
inline const char* const kHelpNoTopic =
    resources::LoadString(resources::strings::kHelpViewerNoTopic).data();

inline const char* const kButtonOk = resources::LoadString(resources::strings::kButtonOk).data();
inline const char* const kButtonCancel =
    resources::LoadString(resources::strings::kButtonCancel).data();
inline const char* const kButtonYes = resources::LoadString(resources::strings::kButtonYes).data();
inline const char* const kButtonNo = resources::LoadString(resources::strings::kButtonNo).data();

}  // namespace platform::qt::texts
