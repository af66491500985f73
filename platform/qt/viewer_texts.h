#pragma once
// The few words the Qt backend itself shows: the help viewer's window and
// buttons, from the string table (message boxes take theirs from their template).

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

}  // namespace platform::qt::texts
