#pragma once
// Opening the match information and result entry dialog for the session's
// currentMatch. The list views call this and rebuild themselves afterwards,
// whatever the dialog did.

#include "platform/window.h"
#include "views/session.h"

namespace views {

void ShowMatchInfo(platform::Window& parent, Session& session);

}  // namespace views
