#pragma once
// The application style: the style Qt would use anyway, except that the menu
// bar's overflow button gets its icon only when the button is first drawn.
// Qt reads that icon's picture through every image plug-in it has (the SVG,
// JPEG, GIF and ICO ones), which cost the start-up over a millisecond before
// the first window could show, for a button that appears only in a window too
// narrow for its menus.

#include <QProxyStyle>

namespace platform::qt {

class ProgramStyle final : public QProxyStyle {
  public:
    // Takes over `base`, the style the application has.
    explicit ProgramStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace platform::qt
