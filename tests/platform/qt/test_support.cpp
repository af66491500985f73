#include "test_support.h"

#include <QWindow>
#include <QtTest/QTest>

namespace platform::qt::testing {

QtServices& Sys() {
    static int argc = 1;
    static char name[] = "qt_backend_test";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the program; the application object must outlast every test.
    static QtServices* services = new QtServices(argc, argv);
    return *services;
}

void Click(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
}

void DoubleClick(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
}

}  // namespace platform::qt::testing

// The font library keeps a little memory to the end of the program on purpose;
// the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
