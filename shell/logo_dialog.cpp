#include "shell/logo_dialog.h"

#include "views/picture.h"
#include "shell/launch.h"

namespace shell {

LogoDialog::LogoDialog(platform::Window& parent, const views::Session& session)
    : Dialog(parent, "WMUU27_LOGO"), session_(session) {
    OnCommand(3701, &LogoDialog::CmResponseForm);
    OnCommand(3702, &LogoDialog::CmReadMe);
}

void LogoDialog::CmResponseForm() {
    LaunchDocument(*this, "NOTEPAD", session_.programDir + "response.txt");
}

void LogoDialog::CmReadMe() { LaunchDocument(*this, "NOTEPAD", session_.programDir + "README.TXT"); }

// The logo fills the client area and keeps its proportions.
void LogoDialog::Paint(platform::Canvas& dc) {
    const platform::Rect r = ClientRect();
    dc.Save();
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowExt(r.Width(), r.Height());
    dc.SetViewportExt(r.Width(), r.Height());
    views::PlayPicture(dc, session_.programDir + "turnwart.wmf");
    dc.Restore();
}

}  // namespace shell
