#include "shell/main_window.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "shell/launch.h"
#include "shell/logo_dialog.h"
#include "shell/results_file.h"
#include "shell/settings.h"
#include "views/picture.h"

namespace shell {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using resources::LoadString;
namespace strings = resources::strings;

namespace {

constexpr int kMenu = 100;

// Help contexts of the menu commands in help mode; 0: no entry.
int HelpContextOf(int command) {
    namespace help = resources::help;
    if (command >= 101 && command <= 108) return help::kFileMenu;
    switch (command) {
        case 201:
        case 202:
        case 203:
        case 204:
        case 205:
        case 207:
            return help::kMatchMenu;
        case 901:
            return help::kHelpIndex;
        case 902:
            return help::kHelpKeyboard;
        case 903:
            return help::kHelpCommands;
        case 904:
            return help::kHelpProcedures;
        case 905:
            return help::kHelpUsing;
        case 999:
            return help::kAbout;
        default:
            break;
    }
    if (command >= 221 && command <= 227) return help::kGroupMenu;
    if (command >= 231 && command <= 233) return help::kClockMenu;
    if (command >= 241 && command <= 245) return help::kTeamMenu;
    return 0;
}

}  // namespace

MainWindow::MainWindow(platform::Services& services, views::Session& session)
    : FrameWindow(services, std::string(LoadString(strings::kMainWindowTitle)), kMenu,
                  "wm_94_icon"),
      session_(session) {
    const platform::PathParts program = platform::SplitPath(Sys().ProgramPath());
    session_.programDir = program.directory;
    session_.helpFile = session_.programDir + "wm.hlp";

    OnCommand(101, &MainWindow::CmNew);
    OnCommand(102, &MainWindow::CmOpen);
    OnCommand(103, &MainWindow::CmSave);
    OnCommand(104, &MainWindow::CmSaveAs);
    OnCommand(105, &MainWindow::CmManual);
    OnCommand(106, [this] { NotImplemented(strings::kCaptionFileLayout); });
    OnCommand(107, [this] { NotImplemented(strings::kCaptionFilePrinterSetup); });
    OnCommand(108, &MainWindow::CmExit);
    OnCommand(201, &MainWindow::CmAllMatches);
    OnCommand(202, &MainWindow::CmTeamMatches);
    OnCommand(203, &MainWindow::CmGroupMatches);
    OnCommand(204, &MainWindow::CmRoundOf16);
    OnCommand(205, &MainWindow::CmQuarterFinals);
    OnCommand(206, &MainWindow::CmSemiFinals);
    OnCommand(207, &MainWindow::CmFinals);
    OnCommand(242, [this] { NotImplemented(strings::kCaptionPlayers); });
    OnCommand(243, [this] { NotImplemented(strings::kCaptionCoaches); });
    OnCommand(244, [this] { NotImplemented(strings::kCaptionReferees); });
    OnCommand(245, [this] { NotImplemented(strings::kCaptionSquads); });
    OnCommand(901, &MainWindow::CmHelpIndex);
    OnCommand(902, [this] { NotImplemented(strings::kCaptionHelpKeyboard); });
    OnCommand(903, [this] { NotImplemented(strings::kCaptionHelpCommands); });
    OnCommand(904, [this] { NotImplemented(strings::kCaptionHelpProcedures); });
    OnCommand(905, &MainWindow::CmHelpOnHelp);
    OnCommand(999, &MainWindow::CmAbout);
    // The dialogs of the match, group, team and clock menus register here as
    // they are built.
}

// The settings are written when the window object goes, whatever the answer
// to the closing question was.
MainWindow::~MainWindow() {
    if (settingsRead_) WriteSettings(session_);
}

void MainWindow::SetupWindow() {
    LogoDialog logo(*this, session_);
    logo.Execute();
    InitialiseData();
    SetResultsCaption();
}

void MainWindow::InitialiseData() {
    session_.regional = ReadIntlSettings(Sys());
    session_.appTitle = std::string(LoadString(strings::kAppTitle));
    ReadSettings(session_);
    settingsRead_ = true;
    // A missing or unreadable results file silently gives a new, unnamed one.
    if (LoadResults(session_) != 0) {
        session_.tournament.ResetResults();
        session_.resultsName.clear();
    }
    session_.MarkResultsSaved();
    const auto& place = session_.tournament.PlaceAt(session_.referencePlace);
    session_.referenceOffsetHours = place.offsetHours;
    session_.referenceOffsetMinutes = place.offsetMinutes;
}

void MainWindow::SetResultsCaption() {
    std::string caption = session_.appTitle;
    if (!session_.resultsName.empty()) {
        caption += resources::Format(LoadString(strings::kCaptionResultsFile),
                                     {session_.resultsName, session_.resultsExt});
    } else {
        caption += LoadString(strings::kCaptionNewResults);
    }
    SetCaption(caption);
}

// Two equal squares, each centred in its half of the green client area: the
// ball on the left, the globe on the right.
void MainWindow::Paint(platform::Canvas& dc) {
    const platform::Rect r = ClientRect();
    dc.Save();
    dc.SelectBrush(platform::SolidBrush(platform::kGreen));
    const platform::Point corners[] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dc.Polygon(corners);

    const int half = (r.right - r.left) / 2;
    const int size =
        static_cast<int>(std::lround(std::min(half - r.left, r.bottom - r.top) * 0.95));
    const int y = r.top + static_cast<int>(std::lround((r.bottom - r.top - size) / 2.0));
    const int leftX = r.left + static_cast<int>(std::lround((half - r.left - size) / 2.0));
    const int rightX = half + static_cast<int>(std::lround((r.right - half - size) / 2.0));
    for (auto [x, file] : {std::pair{leftX, "sball123.wmf"}, std::pair{rightX, "world1.wmf"}}) {
        dc.Save();
        dc.SetMapMode(platform::MapMode::Isotropic);
        dc.SetViewportOrg(x, y);
        dc.SetWindowExt(size, size);
        dc.SetViewportExt(size, size);
        views::PlayPicture(dc, session_.programDir + file);
        dc.Restore();
    }
    dc.Restore();
}

bool MainWindow::CanClose() {
    if (session_.ResultsSaved()) return true;
    const int answer =
        Sys().MessageBox(this, LoadString(strings::kUnsavedBeforeExit),
                         LoadString(strings::kCaptionSaveFirst), platform::kMbYesNoCancel);
    if (answer == kIdYes) {
        CmSave();
        // Still unsaved: the save was cancelled or failed, and the user has
        // just been told why; closing now would lose the results.
        return session_.ResultsSaved();
    }
    return answer == kIdNo;
}

void MainWindow::OnDestroy() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Quit, 0);
}

void MainWindow::Command(int id, int code) {
    if (contextHelpMode_) {
        ShowContextHelp(id);
        return;
    }
    FrameWindow::Command(id, code);
}

void MainWindow::ShowContextHelp(int command) {
    const int context = HelpContextOf(command);
    if (context != 0) {
        contextHelpMode_ = false;
        Sys().Help(session_.helpFile, platform::HelpCommand::Context, context);
        return;
    }
    // No entry: help mode stays on, the command is not carried out.
    Sys().MessageBox(this, LoadString(strings::kNoHelpEntry), LoadString(strings::kCaptionHelp),
                     platform::kMbOk);
}

void MainWindow::OnKeyDown(platform::Key key, bool shift) {
    if (key == platform::Key::F1) {
        if (shift) {
            contextHelpMode_ = true;
            Sys().SetCursor(platform::Cursor::Help);
        } else {
            CmHelpIndex();
        }
    } else if (key == platform::Key::Escape && contextHelpMode_) {
        contextHelpMode_ = false;
        Sys().SetCursor(platform::Cursor::Normal);
    }
}

void MainWindow::OnLButtonDown(platform::Point) {
    if (contextHelpMode_) {
        contextHelpMode_ = false;
        Sys().SetCursor(platform::Cursor::Normal);
    }
}

// F1 on a highlighted menu item: the item is chosen and arrives in help mode.
void MainWindow::OnMenuIdle(bool f1Down) {
    if (f1Down) contextHelpMode_ = true;
}

void MainWindow::NotImplemented(int captionString) {
    Sys().MessageBox(this, LoadString(strings::kNotImplemented), LoadString(captionString),
                     platform::kMbOk);
}

void MainWindow::OpenDocument(const char* program, const char* fileName) {
    LaunchDocument(*this, program, session_.programDir + fileName);
}

// --- file commands ------------------------------------------------------------------

// The unsaved-results question before New and Open. False: do not go on.
bool MainWindow::ConfirmDiscard() {
    if (session_.ResultsSaved()) return true;
    const int answer =
        Sys().MessageBox(this, LoadString(strings::kUnsavedBeforeNew),
                         LoadString(strings::kCaptionSaveFirst), platform::kMbYesNoCancel);
    if (answer == kIdCancel) return false;
    if (answer == kIdYes) {
        CmSave();
        // A cancelled or failed save must not be followed by throwing the
        // results away.
        return session_.ResultsSaved();
    }
    return true;
}

void MainWindow::CmNew() {
    if (!ConfirmDiscard()) return;
    session_.resultsName.clear();
    session_.tournament.ResetResults();
    session_.MarkResultsSaved();
    SetResultsCaption();
}

void MainWindow::CmOpen() {
    if (!ConfirmDiscard()) return;
    const std::string keptDir = session_.resultsDir;
    const std::string keptExt = session_.resultsExt;
    const auto path = Sys().FileDialog(this, platform::FileDialogKind::Open,
                                       resources::FindDialog("32512")->caption,
                                       session_.resultsDir + "*" + session_.resultsExt);
    if (!path) return;
    SetResultsPath(session_, *path);
    if (LoadResults(session_) != 0) {
        Sys().MessageBox(this, LoadString(strings::kReadError),
                         LoadString(strings::kCaptionReadError), platform::kMbOk);
        session_.tournament.ResetResults();
        session_.resultsName.clear();
        session_.resultsDir = keptDir;
        session_.resultsExt = keptExt;
    }
    session_.MarkResultsSaved();
    SetResultsCaption();
}

void MainWindow::CmSave() {
    if (session_.resultsName.empty()) {
        CmSaveAs();
        return;
    }
    if (platform::FileExists(ResultsPath(session_, session_.resultsExt))) {
        const int answer =
            Sys().MessageBox(this, LoadString(strings::kOverwriteCurrent),
                             LoadString(strings::kCaptionSave), platform::kMbOkCancel);
        if (answer != kIdOk) return;
    }
    SaveAndCaption();
}

void MainWindow::CmSaveAs() {
    const auto path = Sys().FileDialog(this, platform::FileDialogKind::Save,
                                       resources::FindDialog("32513")->caption,
                                       session_.resultsDir + "*" + session_.resultsExt);
    if (!path) return;
    // The new name is current from here on, also if the next question is declined.
    SetResultsPath(session_, *path);
    if (platform::FileExists(ResultsPath(session_, session_.resultsExt))) {
        const int answer =
            Sys().MessageBox(this, LoadString(strings::kOverwriteOther),
                             LoadString(strings::kCaptionSave), platform::kMbOkCancel);
        if (answer == kIdCancel) return;
    }
    SaveAndCaption();
}

void MainWindow::SaveAndCaption() {
    if (SaveResults(session_)) {
        session_.MarkResultsSaved();
        SetResultsCaption();
        return;
    }
    // The results stay marked unsaved, so that closing still asks.
    Sys().MessageBox(this, LoadString(strings::kSaveFailed), LoadString(strings::kCaptionSave),
                     platform::kMbOk | platform::kMbIconExclamation);
}

void MainWindow::CmManual() {
    OpenDocument("WRITE", "HANDBUCH.WRI");
}

void MainWindow::CmExit() {
    Close();
}

// --- match lists ------------------------------------------------------------------------

void MainWindow::ShowMatchList(const views::MatchListKind& kind) {
    views::MatchListDialog dialog(*this, session_, kind);
    dialog.Execute();
}

void MainWindow::CmAllMatches() {
    ShowMatchList(views::lists::kAll);
}

void MainWindow::CmTeamMatches() {
    views::TeamMatchesDialog dialog(*this, session_);
    dialog.Execute();
}

void MainWindow::CmGroupMatches() {
    ShowMatchList(views::lists::kGroupMatches);
}

void MainWindow::CmRoundOf16() {
    ShowMatchList(views::lists::kRoundOf16);
}

void MainWindow::CmQuarterFinals() {
    ShowMatchList(views::lists::kQuarterFinals);
}

void MainWindow::CmSemiFinals() {
    ShowMatchList(views::lists::kSemiFinals);
}

void MainWindow::CmFinals() {
    ShowMatchList(views::lists::kFinals);
}

// --- help -------------------------------------------------------------------------------

void MainWindow::CmHelpIndex() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Index, 0);
}

void MainWindow::CmHelpOnHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::HelpOnHelp, 0);
}

void MainWindow::CmAbout() {
    platform::Dialog about(*this, "WM_HILFE_UEBER");
    about.Execute();
}

}  // namespace shell
