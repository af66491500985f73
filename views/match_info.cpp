#include "views/match_info.h"

#include "views/match_info_dialog.h"

namespace views {

void ShowMatchInfo(platform::Window& parent, Session& session, int match) {
    // An opener without a valid selection has nothing to show.
    if (match < 1 || match > model::kMatchCount) return;
    MatchInfoDialog dialog(parent, session, match);
    dialog.Execute();
}

}  // namespace views
