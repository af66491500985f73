#pragma once
// Opening the match information and result entry dialog on one match. The
// list views call this and rebuild themselves afterwards, whatever the dialog
// did.

#include "platform/window.h"
#include "views/session.h"

namespace views {

// match outside 1..52 opens nothing.
void ShowMatchInfo(platform::Window& parent, Session& session, int match);

}  // namespace views
