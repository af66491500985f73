#pragma once
// The logo shown once at start-up, with buttons that open the read-me and the
// response form. Start-up goes on when it closes.

#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/window.h"
#include "views/session.h"

namespace shell {

class LogoDialog : public platform::Dialog {
  public:
    // `painted` runs once, when the logo has been painted for the first time.
    LogoDialog(platform::Window& parent, const views::Session& session,
               std::function<void()> painted = {});

    // Has the logo drawn ahead where the backend can, while its window is
    // being put on screen.
    void SetupWindow() override;
    void Paint(platform::Canvas& dc) override;
    // The logo, by its title.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

  private:
    void CmResponseForm();  // kResponseForm
    void CmReadMe();        // kReadMe

    const views::Session& session_;
    std::function<void()> painted_;
    std::shared_ptr<const platform::PreparedPicture> prepared_;
};

}  // namespace shell
