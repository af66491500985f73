#pragma once
// Message boxes on the desktop: the MESSAGEBOX template with the buttons a
// message asks for, laid out around its text by rules of our own.

#include <string>
#include <vector>

#include "platform/qt/dialog_builder.h"
#include "platform/window.h"

namespace platform::qt {

// Shows the buttons of the style in their order and answers with the id of
// the button pressed. Escape and the close box answer with the last button
// shown (Cancel, or No, or the only OK); Return with the button that has the
// focus, at first the first one.
class MessageBoxDialog final : public Dialog {
  public:
    MessageBoxDialog(Services& services, std::string text, std::string caption, unsigned style);

    void SetupWindow() override;

    const std::string& Message() const { return text_; }
    bool Warns() const;
    const std::vector<int>& Buttons() const { return buttons_; }

  private:
    void Answer(int id);

    std::string text_;
    std::string caption_;
    unsigned style_;
    std::vector<int> buttons_;
};

// Places the controls of the built box: the warning sign at the top left, the
// text beside it broken only where its lines break (as far as the screen has
// room), the buttons at the right below, all of the same width; the box is no
// narrower than its caption needs. A button's letter answers with it also
// without Alt.
void ArrangeMessageBox(const MessageBoxDialog& box, const BuiltDialog& built);

}  // namespace platform::qt
