#include "platform/qt/qt_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>
#include <vector>

#include "platform/qt/conversions.h"
#include "platform/qt/fonts.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/viewer_texts.h"
#include "platform/regional.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return QString::compare(FromUtf8(a), FromUtf8(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

struct QtServices::Impl {
    std::unique_ptr<QApplication> ownApp;
    QTranslator translator;
    FrameWidget* frame = nullptr;
    std::vector<DialogWidget*> running;  // modal dialogs, innermost last
    std::unique_ptr<HelpViewer> help;
    bool cursorOverridden = false;

    // The Qt window a new modal window belongs to: the innermost running dialog,
    // else the owner's own window, else the main window.
    QWidget* ParentFor(Window* owner) const {
        if (!running.empty()) return running.back();
        if (owner != nullptr && owner->IsRealised()) {
            if (auto* host = dynamic_cast<QtWindowHost*>(&owner->Host())) return host->Top();
        }
        return frame;
    }
};

QtServices::QtServices(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    if (QApplication::instance() == nullptr) {
        impl_->ownApp = std::make_unique<QApplication>(argc, argv);
    }
    // The loops end when the program says so, not when a window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The main window, Qt's own dialogs and every widget without a template's
    // font draw in the program's sans-serif face too, in the desktop's size.
    QFont font = QApplication::font();
    font.setFamily(FamilyOf(FaceKind::Sans));
    QApplication::setFont(font);
    // Qt's own dialogs (the file dialogs) speak German like the rest.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (impl_->translator.load(QStringLiteral("qtbase_de"), translations) ||
        impl_->translator.load(QStringLiteral("qtbase_de"),
                               QStringLiteral("/usr/share/qt6/translations"))) {
        QApplication::installTranslator(&impl_->translator);
    }
}

QtServices::~QtServices() {
    impl_->help.reset();
    if (impl_->cursorOverridden) QApplication::restoreOverrideCursor();
    QApplication::removeTranslator(&impl_->translator);
}

int QtServices::Run(FrameWindow& main) {
    FrameWidget frame(main);
    QtWindowHost host(main, &frame, frame.Client(), QApplication::font());
    const QString dir = QCoreApplication::applicationDirPath();
    for (const char* ext : {".png", ".svg"}) {
        const QString path =
            dir + QLatin1Char('/') + QString::fromStdString(main.IconName()) + QLatin1String(ext);
        if (QFileInfo::exists(path)) {
            frame.setWindowIcon(QIcon(path));
            break;
        }
    }

    QEventLoop loop;
    host.onDestroy = [&] {
        main.OnDestroy();
        frame.hide();
        loop.exit(0);
    };
    main.Attach(&host);
    impl_->frame = &frame;
    frame.resize(640, 480);
    frame.show();
    frame.Client()->setFocus();
    // Set-up runs once the window is on screen, inside the loop, so that it may
    // open dialogs and even end the program.
    QTimer::singleShot(0, &frame, [&] {
        host.AfterShow();
        main.SetupWindow();
    });
    const int code = loop.exec();
    impl_->frame = nullptr;
    main.Attach(nullptr);
    return code;
}

int QtServices::RunModal(Dialog& dialog) {
    const resources::DialogTemplate* t = resources::FindDialog(dialog.TemplateName());
    if (t == nullptr) return -1;
    BuiltDialog built = BuildDialog(dialog, *t, impl_->ParentFor(dialog.Parent()));
    DialogWidget& widget = *built.widget;
    QtWindowHost& host = *built.host;
    int code = 0;
    host.onEndModal = [&](int c) {
        code = c;
        widget.done(c);
    };
    dialog.Attach(&host);
    dialog.SetupWindow();
    if (!host.ended) {
        host.ApplyColors();
        widget.setWindowModality(Qt::WindowModal);
        impl_->running.push_back(&widget);
        QTimer::singleShot(0, &widget, [&] { host.AfterShow(); });
        widget.exec();
        impl_->running.pop_back();
    }
    dialog.OnDestroy();
    dialog.Attach(nullptr);
    return code;
}

int QtServices::MessageBox(Window* owner, std::string_view text, std::string_view caption,
                           unsigned style) {
    QMessageBox box(impl_->ParentFor(owner));
    box.setWindowTitle(FromUtf8(caption));
    box.setText(FromUtf8(text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon((style & kMbIconExclamation) == kMbIconExclamation ? QMessageBox::Warning
                                                                   : QMessageBox::NoIcon);
    struct Choice {
        const char* text;
        QMessageBox::ButtonRole role;
        int answer;
    };
    std::vector<Choice> choices;
    switch (style & kMbButtonMask) {
        case kMbOkCancel:
            choices = {{texts::kButtonOk, QMessageBox::AcceptRole, kIdOk},
                       {texts::kButtonCancel, QMessageBox::RejectRole, kIdCancel}};
            break;
        case kMbYesNoCancel:
            choices = {{texts::kButtonYes, QMessageBox::YesRole, kIdYes},
                       {texts::kButtonNo, QMessageBox::NoRole, kIdNo},
                       {texts::kButtonCancel, QMessageBox::RejectRole, kIdCancel}};
            break;
        case kMbYesNo:
            choices = {{texts::kButtonYes, QMessageBox::YesRole, kIdYes},
                       {texts::kButtonNo, QMessageBox::NoRole, kIdNo}};
            break;
        default:
            choices = {{texts::kButtonOk, QMessageBox::AcceptRole, kIdOk}};
            break;
    }
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& choice : choices) {
        buttons.emplace_back(box.addButton(QString::fromUtf8(choice.text), choice.role),
                             choice.answer);
    }
    // The first button is the default one; Escape answers with the last (Cancel,
    // or No, or the only OK).
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front().first));
    box.setEscapeButton(buttons.back().first);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, answer] : buttons) {
        if (button == clicked) return answer;
    }
    return buttons.back().second;
}

std::optional<std::string> QtServices::FileDialog(Window* owner, FileDialogKind kind,
                                                  std::string_view caption, std::string_view spec) {
    // spec: folder + "*" + extension, with either kind of separator.
    const QString full = FromUtf8(spec);
    const qsizetype cut =
        std::max(full.lastIndexOf(QLatin1Char('/')), full.lastIndexOf(QLatin1Char('\\')));
    QString folder = cut >= 0 ? full.left(cut + 1) : QString();
    QString pattern = cut >= 0 ? full.mid(cut + 1) : full;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty()) folder = QStringLiteral(".");
    if (pattern.isEmpty()) pattern = QStringLiteral("*");
    QString extension;
    if (pattern.startsWith(QLatin1Char('*'))) extension = pattern.mid(1);

    QFileDialog dialog(impl_->ParentFor(owner), FromUtf8(caption), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(pattern);
    dialog.setWindowModality(Qt::WindowModal);
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program asks before it overwrites, in its own words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (extension.startsWith(QLatin1Char('.')) && extension.size() > 1 &&
            !extension.contains(QLatin1Char('*'))) {
            dialog.setDefaultSuffix(extension.mid(1));
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

void QtServices::Help(std::string_view helpFile, HelpCommand command, int context) {
    if (command == HelpCommand::Quit) {
        if (impl_->help) impl_->help->Show(std::string(helpFile), command, context);
        return;
    }
    if (!impl_->help) impl_->help = std::make_unique<HelpViewer>();
    impl_->help->Show(std::string(helpFile), command, context);
}

int QtServices::Launch(std::string_view program, std::string_view documentPath) {
    if (!SameWord(program, "NOTEPAD") && !SameWord(program, "WRITE")) return kLaunchFileNotFound;
    const QString path = FromUtf8(documentPath);
    if (!QFileInfo(path).isFile()) return kLaunchFileNotFound;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return kLaunchFileNotFound;
    // The path is one argument of its own: no shell ever sees it.
    if (!QProcess::startDetached(opener, {path})) return kLaunchFileNotFound;
    constexpr int kStarted = 33;  // anything above 32 reports success
    return kStarted;
}

LocalDateTime QtServices::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    LocalDateTime t;
    t.year = now.date().year();
    t.month = now.date().month();
    t.day = now.date().day();
    t.hour = now.time().hour();
    t.minute = now.time().minute();
    t.second = now.time().second();
    t.weekday = now.date().dayOfWeek() % 7;  // Qt counts Monday 1 .. Sunday 7
    return t;
}

std::string QtServices::ProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::optional<std::string> QtServices::RegionalSetting(std::string_view key) {
    return platform::RegionalSetting(key);
}

void QtServices::SetCursor(Cursor cursor) {
    if (cursor == Cursor::Normal) {
        if (impl_->cursorOverridden) QApplication::restoreOverrideCursor();
        impl_->cursorOverridden = false;
        return;
    }
    const QCursor shape(cursor == Cursor::Wait ? Qt::WaitCursor : Qt::WhatsThisCursor);
    if (impl_->cursorOverridden) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
        impl_->cursorOverridden = true;
    }
}

void QtServices::Log(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace platform::qt
