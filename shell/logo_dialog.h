#pragma once
// The logo shown once at start-up, with buttons that open the read-me and the
// response form. Start-up goes on when it closes.

#include "platform/window.h"
#include "views/session.h"

namespace shell {

class LogoDialog : public platform::Dialog {
  public:
    LogoDialog(platform::Window& parent, const views::Session& session);

    void Paint(platform::Canvas& dc) override;
    // The logo, by its title.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

  private:
    void CmResponseForm();  // kResponseForm
    void CmReadMe();        // kReadMe

    const views::Session& session_;
};

}  // namespace shell
