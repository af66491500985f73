// The messages about the results file on the desktop backend, offscreen: the
// offered copy, the repairs made while loading and a refused name, each with
// texts as long as they get. Grabbed to TW_SCREENSHOT_DIR when that is set;
// every text label must show its whole text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_services.h"
#include "resources/dialogs/message_box.h"
#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace {

namespace strings = resources::strings;
using resources::LoadString;

// One box to show: file names the screenshot and labels the failures, and the other members are
// passed to MessageBox.
struct Message {
    const char* file;
    std::string text;
    std::string caption;
    unsigned style;
};

TEST(FileMessagesLook, WholeTextsShow) {
    // Qt needs argc and argv to stay valid as long as its application object lives, so they are
    // declared before the services and outlast them.
    int argc = 1;
    char name[] = "file_messages_look_test";
    char* argv[] = {name, nullptr};
    platform::qt::QtServices services(argc, argv);

    // A long folder name, which the offered copy's message receives twice, once for each file.
    const std::string dir = "/home/fan/Dokumente/Weltmeisterschaft 1994/Ergebnisse/";
    const Message messages[] = {
        {"offer_copy",
         resources::Format(LoadString(strings::kOfferCopy),
                           {dir + "endrunde.dat", dir + "endrunde.tmp"}),
         std::string(LoadString(strings::kCaptionRecover)),
         platform::kMbYesNo | platform::kMbIconExclamation},
        {"repairs",
         std::string(LoadString(strings::kRepairedOnLoad)) + "\n" +
             resources::Format(LoadString(strings::kRepairedMatches),
                               {"5, 37, 38, 41, 45, 46, 49, 50, 51, 52"}) +
             "\n" + resources::Format(LoadString(strings::kRepairedGroups), {"A, B, C, D, E, F"}),
         std::string(LoadString(strings::kCaptionReadError)),
         platform::kMbOk | platform::kMbIconExclamation},
        {"control_character", std::string(LoadString(strings::kControlCharacterName)),
         "Ergebnisdatei speichern unter", platform::kMbOk | platform::kMbIconExclamation},
    };
    for (const Message& m : messages) {
        bool seen = false;
        // MessageBox does not return until the box is answered, so the checks run from a timer
        // that fires inside the box's own event loop.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // A tick may come before the box is up or after it was handled. The flag makes sure
            // that each box is examined and answered once.
            if (box == nullptr || !box->isVisible() || seen) return;
            seen = true;
            const QImage image = box->grab().toImage();
            if (const char* shots = std::getenv("TW_SCREENSHOT_DIR")) {
                image.save(QString::fromUtf8(shots) + "/" + m.file + ".png");
            }
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisible()) continue;
                EXPECT_GE(label->width(), label->sizeHint().width()) << m.file;
                // The height that the text needs when wrapped at the label's actual width; a lower
                // label would cut off lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << m.file;
            }
            // Keeps the box from making room for long texts by growing without limit in width.
            EXPECT_LE(box->width(), 1024) << m.file;
            // The first button answers; which one does not matter here.
            auto* first = box->findChild<QPushButton*>(
                QStringLiteral("control_%1").arg(resources::ids::message_box::kYes));
            // A box with only an OK button has no visible Yes button, so the search falls back to
            // OK.
            if (first == nullptr || first->isHidden()) {
                first = box->findChild<QPushButton*>(
                    QStringLiteral("control_%1").arg(resources::ids::message_box::kOk));
            }
            ASSERT_NE(first, nullptr) << m.file;
            // The click closes the box and lets the waiting MessageBox call return.
            first->click();
        });
        poll.start();
        services.MessageBox(nullptr, m.text, m.caption, m.style);
        poll.stop();
        // If no box was ever noticed, none of the checks above ran, and the test must not pass for
        // that reason.
        EXPECT_TRUE(seen) << m.file;
    }
}

}  // namespace
