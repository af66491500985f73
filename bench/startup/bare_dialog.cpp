// The yardstick of the start-up timing: a bare Qt main window that opens a
// modal dialog as soon as it is shown, the dialog as large as the program's
// logo, painted in one colour of it and with one button, as a dialog has,
// both centred on the screen as the program's are. Nothing else: no fonts of
// our own, no menu, no data. With --no-button the dialog has no text at all,
// and no font is ever loaded.

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

class PaintedDialog final : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 40, 104)); }
};

QPoint Centred(QSize size) {
    return QApplication::primaryScreen()->geometry().center() -
           QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool button = !QApplication::arguments().contains(QStringLiteral("--no-button"));
    QMainWindow main;
    main.resize(640, 480);
    main.move(Centred(main.size()));
    main.show();
    QTimer::singleShot(0, &main, [&main, button] {
        PaintedDialog dialog(&main);
        dialog.resize(420, 420);
        if (button) (new QPushButton(QStringLiteral("OK"), &dialog))->setGeometry(320, 380, 88, 28);
        dialog.move(Centred(dialog.size()));
        dialog.exec();
    });
    return app.exec();
}
