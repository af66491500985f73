/*
 * Shows the logo picture and starts an editor for the two text files. SetupWindow asks the backend
 * to prepare the picture, and Paint uses that or draws the file itself. The first Paint also runs
 * the owner's callback.
 */
#include "shell/logo_dialog.h"

#include <utility>

#include "data/pictures/picture_files.h"
#include "resources/dialogs/wmuu27_logo.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "shell/launch.h"
#include "views/picture.h"

namespace shell {

// The session is kept by reference and must outlive the dialog.
LogoDialog::LogoDialog(platform::Window& parent, const views::Session& session,
                       std::function<void()> painted)
    : Dialog(parent, resources::ids::wmuu27::kName),
      session_(session),
      painted_(std::move(painted)) {
    OnCommand(resources::ids::wmuu27::kResponseForm, &LogoDialog::CmResponseForm);
    OnCommand(resources::ids::wmuu27::kReadMe, &LogoDialog::CmReadMe);
}

void LogoDialog::CmResponseForm() {
    LaunchDocument(*this, "NOTEPAD", session_.programDir + "response.txt");
}

void LogoDialog::CmReadMe() {
    LaunchDocument(*this, "NOTEPAD", session_.programDir + "README.TXT");
}

void LogoDialog::SetupWindow() {
    Dialog::SetupWindow();
    const platform::Rect r = ClientRect();
    // Area and path are captured by value, so the drawing does not depend on the dialog's members
    // whenever it runs.
    prepared_ = Sys().PreparePicture(
        *this, [area = platform::Rect{0, 0, r.Width(), r.Height()},
                path = session_.programDir + std::string(pictures::kProgramLogo)](
                   platform::Canvas& dc) { views::PlayPicture(dc, area, path); });
}

// The logo fills the client area and keeps its proportions.
void LogoDialog::Paint(platform::Canvas& dc) {
    const platform::Rect r = ClientRect();
    const platform::Rect area{0, 0, r.Width(), r.Height()};
    // Without a prepared picture, or when DrawPrepared returns false, the file is played directly.
    if (!prepared_ || !dc.DrawPrepared(*prepared_, area))
        views::PlayPicture(dc, area, session_.programDir + std::string(pictures::kProgramLogo));
    // The member is emptied before the call, so a repaint caused by the callback cannot run it
    // again.
    if (painted_) std::exchange(painted_, {})();
}

std::vector<platform::AccessibleArea> LogoDialog::AccessibleAreas() const {
    const platform::Rect r = ClientRect();
    return {{{0, 0, r.Width(), r.Height()},
             std::string(resources::LoadString(resources::strings::kSpokenLogo)),
             true}};
}

}  // namespace shell
