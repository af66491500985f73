#include "views/match_info.h"

namespace views {

// Until the entry dialog has its own class, the template alone is shown.
void ShowMatchInfo(platform::Window& parent, Session& session) {
    (void)session;
    platform::Dialog dialog(parent, "WMUU01_SPIELE_ALLE_INFO");
    dialog.Execute();
}

}  // namespace views
