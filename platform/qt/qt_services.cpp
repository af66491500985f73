#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "platform/qt/accessibility.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/document_viewer.h"
#include "platform/qt/fonts.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/message_box.h"
#include "platform/qt/modal_windows.h"
#include "platform/qt/program_style.h"
#include "platform/qt/qt_host.h"
#include "platform/regional.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
    return QString::compare(FromUtf8(a), FromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Qt's widgets speak German; a German system keeps its own variant.
QLocale GermanLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::German) return system;
    return QLocale(QLocale::German, QLocale::Germany);
}

// The file dialog's dates in the user's regional format; where the system
// states none (the C locale), in German like the rest of the program.
class GermanDates final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == 3) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                return GermanLocale().toString(files->lastModified(mapToSource(index)),
                                               QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The opener's exit status as a start's result: its own number where that
// fits the old range, else "not found".
int LaunchResultOf(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::NormalExit && exitCode >= 1 && exitCode <= 32) return exitCode;
    return kLaunchFileNotFound;
}

// Runs an action once, as soon as the widget it watches has been painted and
// put on screen for the first time, in the loop of `context`; and if the
// widget goes unpainted, once it has gone.
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(QWidget* widget, QObject* context, std::function<void()> action)
        : QObject(widget), context_(context), action_(std::move(action)) {
        widget->installEventFilter(this);
    }
    ~AfterFirstPaint() override {
        if (action_ && context_) QTimer::singleShot(0, context_, std::move(action_));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint event comes before the picture reaches the screen; the
        // action waits for the loop, which the screen sees after.
        if (event->type() == QEvent::Paint && action_)
            QTimer::singleShot(0, context_, std::exchange(action_, {}));
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QObject> context_;
    std::function<void()> action_;
};

}  // namespace

struct QtServices::Impl {
    std::unique_ptr<QApplication> ownApp;
    QTranslator translator;
    FrameWidget* frame = nullptr;
    std::vector<DialogWidget*> running;  // modal dialogs, innermost last
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<DocumentViewer> documents;
    QObject launches;  // the openers still running; they go with the services
    bool cursorOverridden = false;
    // What start-up puts off until the first dialog, the logo, is on screen.
    std::function<void()> afterFirstDialog;

    // Shows the document in our own window; false when there is nothing to show.
    bool ShowOwnCopy(const QString& path) {
        if (!documents) documents = std::make_unique<DocumentViewer>();
        return documents->Open(path, ParentFor(nullptr));
    }

    // Builds the dialog over parent, sets it up, lets arrange place what the
    // template cannot know, and runs it until it ends; returns its code.
    int RunBuilt(Dialog& dialog, const resources::DialogTemplate& t, QWidget* parent,
                 const std::function<void(const BuiltDialog&)>& arrange) {
        BuiltDialog built = BuildDialog(dialog, t, parent);
        DialogWidget& widget = *built.widget;
        QtWindowHost& host = *built.host;
        int code = 0;
        const FocusReturn focusBack(widget.parentWidget());
        host.onEndModal = [&](int c) {
            code = c;
            widget.done(c);
        };
        dialog.Attach(&host);
        dialog.SetupWindow();
        if (!host.ended) {
            if (afterFirstDialog)
                new AfterFirstPaint(&widget, frame, std::exchange(afterFirstDialog, {}));
            if (arrange) arrange(built);
            host.ApplyColors();
            widget.setWindowModality(Qt::WindowModal);
            std::optional<QPoint> offset;
            if (t.x != 0 || t.y != 0) offset = QPoint(host.Base().X(t.x), host.Base().Y(t.y));
            PlaceWhenShown(&widget, widget.parentWidget(), offset);
            running.push_back(&widget);
            QTimer::singleShot(0, &widget, [&] { host.AfterShow(); });
            widget.exec();
            running.pop_back();
        }
        dialog.OnDestroy();
        dialog.Attach(nullptr);
        return code;
    }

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
    // A screen reader hears of what our windows paint too.
    InstallAccessibleAreas();
    // The menus are our own widgets in the window, where F1 on a highlighted
    // item reaches the program, never a desktop's global menu bar; looking for
    // one also took several milliseconds of every start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new ProgramStyle(QApplication::style()));
    // The main window, Qt's own dialogs and every widget without a template's
    // font draw in the program's sans-serif face too, in the desktop's size.
    QFont font = QApplication::font();
    font.setFamily(FamilyOf(FaceKind::Sans));
    QApplication::setFont(font);
    // Qt's own dialogs (the file dialogs) speak German like the rest, and name
    // months and file types in German; the program's lists take their formats
    // from the regional settings, not from this.
    QLocale::setDefault(GermanLocale());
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
    QEventLoop loop;
    bool ended = false;
    host.onDestroy = [&] {
        ended = true;
        main.OnDestroy();
        frame.hide();
        loop.exit(0);
    };
    main.Attach(&host);
    impl_->frame = &frame;
    frame.resize(640, 480);
    // A place of our own, centred on the screen, where the logo is centred too.
    frame.move(PlaceOver(frame.size(), nullptr, std::nullopt));
    frame.Client()->setFocus();
    // The window goes on screen once the first dialog, the logo, has been
    // painted: showing it first put its layout and its first paint in front
    // of the logo's. Made now, it is what the logo belongs to and stands on,
    // and it comes without taking the keyboard from the logo (which the
    // window system learns when the window is made).
    frame.setAttribute(Qt::WA_ShowWithoutActivating);
    frame.winId();
    // Reading the icon (the SVG plugin's first use) takes longer than drawing
    // the logo, so it waits as well.
    impl_->afterFirstDialog = [&frame, &host, &ended, impl = impl_.get(), name = main.IconName()] {
        if (ended) return;
        frame.show();
        host.AfterShow();
        FitOnScreenWhenShown(&frame, nullptr);
        // A window manager may put a window mapped late above the dialog it
        // owns; without a dialog the window takes the keyboard itself.
        for (DialogWidget* dialog : impl->running) dialog->raise();
        if (impl->running.empty()) frame.activateWindow();
        const QString dir = QCoreApplication::applicationDirPath();
        for (const char* ext : {".png", ".svg"}) {
            const QString path =
                dir + QLatin1Char('/') + QString::fromStdString(name) + QLatin1String(ext);
            if (QFileInfo::exists(path)) {
                frame.setWindowIcon(QIcon(path));
                break;
            }
        }
    };
    // Set-up runs inside the loop, so that it may open dialogs and even end
    // the program.
    QTimer::singleShot(0, &frame, [&] {
        main.SetupWindow();
        // Set-up that opens no dialog shows the window now.
        if (impl_->afterFirstDialog) std::exchange(impl_->afterFirstDialog, {})();
    });
    const int code = loop.exec();
    impl_->afterFirstDialog = {};
    impl_->frame = nullptr;
    main.Attach(nullptr);
    return code;
}

int QtServices::RunModal(Dialog& dialog) {
    const resources::DialogTemplate* t = resources::FindDialog(dialog.TemplateName());
    if (t == nullptr) return -1;
    return impl_->RunBuilt(dialog, *t, impl_->ParentFor(dialog.Parent()), {});
}

int QtServices::MessageBox(Window* owner, std::string_view text, std::string_view caption,
                           unsigned style) {
    MessageBoxDialog box(*this, std::string(text), std::string(caption), style);
    const resources::DialogTemplate* t = box.Template();
    if (t == nullptr) return -1;
    return impl_->RunBuilt(box, *t, impl_->ParentFor(owner),
                           [&box](const BuiltDialog& built) { ArrangeMessageBox(box, built); });
}

std::optional<std::string> QtServices::FileDialog(Window* owner, FileDialogKind kind,
                                                  std::string_view caption, std::string_view spec,
                                                  std::string_view initialName) {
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

    QWidget* parent = impl_->ParentFor(owner);
    const FocusReturn focusBack(parent);
    QFileDialog dialog(parent, FromUtf8(caption), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    if (QLocale::system().language() == QLocale::C) dialog.setProxyModel(new GermanDates(&dialog));
    // Name takes the room left; size, type and date are as wide as they need.
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 420)));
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
        if (!initialName.empty()) dialog.selectFile(FromUtf8(initialName));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    PlaceWhenShown(&dialog, parent, std::nullopt);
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
    impl_->help->Show(std::string(helpFile), command, context, impl_->ParentFor(nullptr));
}

int QtServices::Launch(std::string_view program, std::string_view documentPath,
                       LaunchFailed failed) {
    if (!SameWord(program, "NOTEPAD") && !SameWord(program, "WRITE")) return kLaunchFileNotFound;
    const QString path = FromUtf8(documentPath);
    if (!QFileInfo(path).isFile()) return kLaunchFileNotFound;
    constexpr int kStarted = 33;  // anything above 32 reports success
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return impl_->ShowOwnCopy(path) ? kStarted : kLaunchFileNotFound;
    // The path is one argument of its own: no shell ever sees it. The opener's
    // exit status says whether an application took the document; it comes
    // while the program goes on.
    auto* process = new QProcess(&impl_->launches);
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    Impl* impl = impl_.get();
    auto outcome = [impl, process, path, failed](int result) {
        process->deleteLater();
        if (result > 32) return;
        // No application could show it: our own window does, or the user hears why not.
        if (impl->ShowOwnCopy(path)) return;
        if (failed) failed(result);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [outcome](int exitCode, QProcess::ExitStatus status) {
                         outcome(exitCode == 0 && status == QProcess::NormalExit
                                     ? kStarted
                                     : LaunchResultOf(exitCode, status));
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [outcome](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart) outcome(kLaunchFileNotFound);
                     });
    process->start();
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
