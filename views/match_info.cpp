#include "views/match_info.h"

#include "views/match_info_dialog.h"

namespace views {

void ShowMatchInfo(platform::Window& parent, Session& session) {
    // An opener without a valid selection has nothing to show.
    if (session.currentMatch < 1 || session.currentMatch > model::kMatchCount) return;
    MatchInfoDialog dialog(parent, session);
    dialog.Execute();
}

}  // namespace views
