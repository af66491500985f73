/*
 * Runs the main window: one constexpr table ties each command number to its action and its help
 * context, and the constructor registers a handler for every row. Start-up shows the logo, then
 * reads the settings and the last results into the shared session. The file commands keep the
 * session's name, directory, extension and saved mark in step with what is on disk, and ask before
 * unsaved results are dropped. While help mode is on, Command looks up a topic instead of carrying
 * the command out.
 */
#include "shell/main_window.h"

#include <algorithm>
#include <cmath>

#include "data/pictures/picture_files.h"
#include "platform/files.h"
#include "resources/command_ids.h"
#include "resources/dialogs/file_dialogs.h"
#include "resources/dialogs/wm_hilfe_ueber.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "shell/launch.h"
#include "shell/logo_dialog.h"
#include "shell/results_file.h"
#include "shell/settings.h"
#include "views/clock_dialog.h"
#include "views/final_rounds_dialog.h"
#include "views/group_dialog.h"
#include "views/groups_overview_dialog.h"
#include "views/match_list_dialog.h"
#include "views/picture.h"
#include "views/qualification_dialog.h"
#include "views/teams_dialog.h"
#include "views/thirds_dialog.h"
#include "views/time_converter_dialog.h"
#include "views/time_zone_dialog.h"

namespace shell {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using resources::LoadString;
namespace strings = resources::strings;

namespace {

using Row = MainWindow::CommandRow;

// Checks of the table, made while compiling.
constexpr bool IdsAscend(std::span<const Row> rows) {
    // With greater_equal, adjacent_find stops at the first row whose id is not below the next one.
    // Finding none proves strict order, so a doubled id fails as well as a misplaced one.
    return std::ranges::adjacent_find(rows, std::ranges::greater_equal{}, &Row::id) == rows.end();
}

constexpr bool HelpContextOrReason(std::span<const Row> rows) {
    // Comparing the two conditions with != demands exactly one of them: a row with both a context
    // and a reason fails, and so does a row with neither.
    return std::ranges::all_of(
        rows, [](const Row& row) { return (row.helpContext != 0) != !row.noHelp.empty(); });
}

constexpr bool OneHandler(std::span<const Row> rows) {
    return std::ranges::all_of(rows, [](const Row& row) {
        // The three pointers are counted as 0 or 1 each, and the sum must be 1. An argument other
        // than 0 is accepted only beside handlerWith, since the other two kinds would silently
        // ignore it.
        const int handlers =
            (row.open != nullptr) + (row.handler != nullptr) + (row.handlerWith != nullptr);
        return handlers == 1 && (row.handlerWith != nullptr || row.argument == 0);
    });
}

// The dialogs whose constructor takes more than parent and session, bound to
// their argument for a row's open.
template <const views::MatchListKind& kListKind>
class ListOf : public views::MatchListDialog {
  public:
    // Offers the two-argument constructor that the other dialogs opened from the table have, with
    // the list kind fixed by the template argument. The kind is a reference parameter, so it must
    // name an object with static storage.
    ListOf(platform::Window& parent, views::Session& session)
        : MatchListDialog(parent, session, kListKind) {}
};

// Groups count from 1, so the row of kGroupC opens GroupOf<3>.
template <int kGroup>
class GroupOf : public views::GroupDialog {
  public:
    GroupOf(platform::Window& parent, views::Session& session)
        : GroupDialog(parent, session, kGroup) {}
};

// Only contexts that the help file is checked for.
constexpr bool HelpContextsKnown(std::span<const Row> rows) {
    // Context 0 passes here because HelpContextOrReason already demands a reason for it. Any other
    // number has to be in kAllContexts, the array the help file is checked against.
    return std::ranges::all_of(rows, [](const Row& row) {
        return row.helpContext == 0 ||
               std::ranges::find(resources::help::kAllContexts, row.helpContext) !=
                   resources::help::kAllContexts.end();
    });
}

}  // namespace

std::span<const MainWindow::CommandRow> MainWindow::Commands() {
    namespace help = resources::help;
    using namespace resources::commands;
    using M = MainWindow;
    // The rows are static, so the span returned below stays valid after the call. A new command
    // needs its row at the place its number demands, not just under the fitting menu heading; a
    // menu item alone gets no handler from this table.
    static constexpr Row kRows[] = {
        // "&Datei"
        {.id = kNew, .handler = &M::CmNew, .helpContext = help::kFileMenu},
        {.id = kOpen, .handler = &M::CmOpen, .helpContext = help::kFileMenu},
        {.id = kSave, .handler = &M::CmSave, .helpContext = help::kFileMenu},
        {.id = kSaveAs, .handler = &M::CmSaveAs, .helpContext = help::kFileMenu},
        {.id = kManual, .handler = &M::CmManual, .helpContext = help::kFileMenu},
        {.id = kLayout,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionFileLayout,
         .helpContext = help::kFileMenu},
        {.id = kPrinterSetup,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionFilePrinterSetup,
         .helpContext = help::kFileMenu},
        {.id = kExit, .handler = &M::CmExit, .helpContext = help::kFileMenu},
        // "&Spiele"
        {.id = kAllMatches,
         .open = &M::OpenDialog<ListOf<views::lists::kAll>>,
         .helpContext = help::kMatchMenu},
        {.id = kTeamMatches,
         .open = &M::OpenDialog<views::TeamMatchesDialog>,
         .helpContext = help::kMatchMenu},
        {.id = kGroupMatches,
         .open = &M::OpenDialog<ListOf<views::lists::kGroupMatches>>,
         .helpContext = help::kMatchMenu},
        {.id = kRoundOf16,
         .open = &M::OpenDialog<ListOf<views::lists::kRoundOf16>>,
         .helpContext = help::kMatchMenu},
        {.id = kQuarterFinals,
         .open = &M::OpenDialog<ListOf<views::lists::kQuarterFinals>>,
         .helpContext = help::kMatchMenu},
        {.id = kSemiFinals,
         .open = &M::OpenDialog<ListOf<views::lists::kSemiFinals>>,
         .noHelp = "no help topic for the semi-finals"},
        {.id = kFinals,
         .open = &M::OpenDialog<ListOf<views::lists::kFinals>>,
         .helpContext = help::kMatchMenu},
        {.id = kFinalRounds,
         .open = &M::OpenDialog<views::FinalRoundsDialog>,
         .noHelp = "no help topic for the final-rounds tree"},
        // "&Gruppen"
        {.id = kGroupOverview,
         .open = &M::OpenDialog<views::GroupsOverviewDialog>,
         .helpContext = help::kGroupMenu},
        {.id = kGroupA, .open = &M::OpenDialog<GroupOf<1>>, .helpContext = help::kGroupMenu},
        {.id = kGroupB, .open = &M::OpenDialog<GroupOf<2>>, .helpContext = help::kGroupMenu},
        {.id = kGroupC, .open = &M::OpenDialog<GroupOf<3>>, .helpContext = help::kGroupMenu},
        {.id = kGroupD, .open = &M::OpenDialog<GroupOf<4>>, .helpContext = help::kGroupMenu},
        {.id = kGroupE, .open = &M::OpenDialog<GroupOf<5>>, .helpContext = help::kGroupMenu},
        {.id = kGroupF, .open = &M::OpenDialog<GroupOf<6>>, .helpContext = help::kGroupMenu},
        {.id = kThirds,
         .open = &M::OpenDialog<views::ThirdsDialog>,
         .noHelp = "no help topic for the third-placed teams"},
        {.id = kWhoGoesThrough,
         .open = &M::OpenDialog<views::QualificationDialog>,
         .helpContext = help::kWhoGoesThrough},
        // "&Uhr"
        {.id = kClock, .open = &M::OpenDialog<views::ClockDialog>, .helpContext = help::kClockMenu},
        {.id = kTimeZone,
         .open = &M::OpenDialog<views::TimeZoneDialog>,
         .helpContext = help::kClockMenu},
        {.id = kTimeConverter,
         .open = &M::OpenDialog<views::TimeConverterDialog>,
         .helpContext = help::kClockMenu},
        // "&Mannschaften"
        {.id = kTeams, .open = &M::OpenDialog<views::TeamsDialog>, .helpContext = help::kTeamMenu},
        {.id = kPlayers,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionPlayers,
         .helpContext = help::kTeamMenu},
        {.id = kCoaches,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionCoaches,
         .helpContext = help::kTeamMenu},
        {.id = kReferees,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionReferees,
         .helpContext = help::kTeamMenu},
        {.id = kSquads,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionSquads,
         .helpContext = help::kTeamMenu},
        // "&Hilfe"
        {.id = kHelpIndex, .handler = &M::CmHelpIndex, .helpContext = help::kHelpIndex},
        {.id = kHelpKeyboard,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionHelpKeyboard,
         .helpContext = help::kHelpKeyboard},
        {.id = kHelpCommands,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionHelpCommands,
         .helpContext = help::kHelpCommands},
        {.id = kHelpProcedures,
         .handlerWith = &M::NotImplemented,
         .argument = strings::kCaptionHelpProcedures,
         .helpContext = help::kHelpProcedures},
        {.id = kHelpUsing, .handler = &M::CmHelpOnHelp, .helpContext = help::kHelpUsing},
        {.id = kAbout, .handler = &M::CmAbout, .helpContext = help::kAbout},
    };
    // These checks stop the build, so the code that walks the table can rely on them: the lookup
    // finds at most one row for an id, and the constructor finds one action in each row.
    static_assert(IdsAscend(kRows), "one row per command, in number order");
    static_assert(HelpContextOrReason(kRows), "a help context, or the reason for none");
    static_assert(OneHandler(kRows), "open, handler, or handlerWith with its argument");
    static_assert(HelpContextsKnown(kRows), "a help context of resources/help_contexts.h");
    return kRows;
}

namespace {

// The help context of a command in help mode; 0: none.
int HelpContextOf(int command) {
    // A command without a row and a row that only gives a noHelp reason both yield 0, which
    // ShowContextHelp treats as no entry.
    const auto rows = MainWindow::Commands();
    const auto row = std::ranges::find(rows, command, &Row::id);
    return row != rows.end() ? row->helpContext : 0;
}

}  // namespace

MainWindow::MainWindow(platform::Services& services, views::Session& session)
    : FrameWindow(services, std::string(LoadString(strings::kMainWindowTitle)),
                  resources::kMainMenu, "wm_94_icon"),
      session_(session) {
    // The directory is set here because the logo, shown before the settings are read, already
    // needs it for its picture and its documents. File names are simply appended to it, so it must
    // end with its separator.
    const platform::PathParts program = platform::SplitPath(Sys().ProgramPath());
    session_.programDir = program.directory;
    session_.helpFile = session_.programDir + "wm.hlp";

    // OneHandler guarantees that one of the three branches applies to each row. The lambdas copy
    // the pointer and the argument out of the row and hold only the window itself.
    for (const CommandRow& row : Commands()) {
        if (row.open != nullptr) {
            OnCommand(row.id, [this, open = row.open] { open(*this, session_); });
        } else if (row.handler != nullptr) {
            OnCommand(row.id, row.handler);
        } else if (row.handlerWith != nullptr) {
            OnCommand(row.id, [this, handler = row.handlerWith, argument = row.argument] {
                (this->*handler)(argument);
            });
        }
    }
}

// The settings are written when the window object goes, whatever the answer
// to the closing question was.
MainWindow::~MainWindow() {
    // If the window goes before InitialiseData has read the settings, writing them would replace
    // the stored ones with values that were never loaded.
    if (settingsRead_) WriteSettings(session_);
}

void MainWindow::SetupWindow() {
    // Execute returns when the logo closes, so messages about a damaged results file come after
    // it. The callback lets the ball and globe appear behind the logo as soon as it has been
    // painted.
    LogoDialog logo(*this, session_, [this] { ShowPictures(); });
    logo.Execute();
    ShowPictures();  // in case the logo closed unpainted
    InitialiseData();
    SetResultsCaption();
}

void MainWindow::InitialiseData() {
    // The order matters: the results name and the reference place used further down are taken from
    // the session after ReadSettings has run. settingsRead_ is set only then, which allows the
    // destructor to write.
    session_.regional = ReadIntlSettings(Sys());
    session_.appTitle = std::string(LoadString(strings::kAppTitle));
    ReadSettings(session_);
    settingsRead_ = true;
    // A missing results file silently gives a new, unnamed one; a damaged one
    // is reported, and a surviving copy of either is offered.
    const LoadOutcome outcome =
        session_.resultsName.empty() ? LoadOutcome::Missing : LoadCurrentResults();
    // A missing file and a declined copy stay silent; only damage is reported at start-up. CmOpen
    // differs and reports every outcome but Loaded.
    if (outcome == LoadOutcome::Damaged) ShowReadError();
    // Whatever a failed load left behind is dropped. With the name cleared, the next save asks for
    // one, and with the results marked saved, closing an untouched new file asks nothing.
    if (outcome != LoadOutcome::Loaded) {
        session_.tournament.ResetResults();
        session_.resultsName.clear();
        session_.MarkResultsSaved();
    }
    // The session holds a copy of the place's offset in hours and minutes, so it is derived anew
    // here from the place number in the session.
    const auto& place = session_.tournament.Schedule().PlaceAt(session_.referencePlace);
    session_.referenceOffsetHours = place.offsetHours;
    session_.referenceOffsetMinutes = place.offsetMinutes;
}

void MainWindow::SetResultsCaption() {
    std::string caption = session_.appTitle;
    // An empty results name stands for results not yet saved under any name; this is the same test
    // that sends CmSave to CmSaveAs.
    if (!session_.resultsName.empty()) {
        caption += resources::Format(LoadString(strings::kCaptionResultsFile),
                                     {session_.resultsName, session_.resultsExt});
    } else {
        caption += LoadString(strings::kCaptionNewResults);
    }
    SetCaption(caption);
}

void MainWindow::ShowPictures() {
    // Start-up calls this twice, from the logo's callback and after the logo has closed. The
    // second call returns here and causes no further repaint.
    if (showPictures_) return;
    showPictures_ = true;
    Invalidate();
}

// Two equal squares, each centred in its half of the green client area: the
// ball on the left, the globe on the right (once the logo is on screen).
void MainWindow::Paint(platform::Canvas& dc) {
    const platform::Rect r = ClientRect();
    // Save and Restore bracket the change of brush, so each way out of this method needs its own
    // Restore, the early return below included.
    dc.Save();
    dc.SelectBrush(platform::SolidBrush(platform::kGreen));
    const platform::Point corners[] = {
        {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dc.Polygon(corners);
    if (!showPictures_) {
        dc.Restore();
        return;
    }

    // Traced for a client area of 800 by 500 at 0,0: half is 400, size is 95 percent of the
    // smaller of 400 and 500, so 380, and y is 60. The ball starts at x 10 and the globe at 410,
    // which leaves 10 units on both sides of each square.
    const int half = (r.right - r.left) / 2;
    const int size =
        static_cast<int>(std::lround(std::min(half - r.left, r.bottom - r.top) * 0.95));
    const int y = r.top + static_cast<int>(std::lround((r.bottom - r.top - size) / 2.0));
    const int leftX = r.left + static_cast<int>(std::lround((half - r.left - size) / 2.0));
    const int rightX = half + static_cast<int>(std::lround((r.right - half - size) / 2.0));
    for (auto [x, file] :
         {std::pair{leftX, pictures::kBall}, std::pair{rightX, pictures::kGlobe}}) {
        views::PlayPicture(dc, {x, y, x + size, y + size}, session_.programDir + std::string(file));
    }
    dc.Restore();
}

bool MainWindow::CanClose() {
    // True lets the window close. Without unsaved results there is no question; otherwise No
    // closes and loses the changes, Cancel keeps the window open, and Yes depends on how the save
    // ends.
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
    // In help mode the command number serves only to find a topic, so choosing "Neu" explains the
    // file menu and leaves the results alone.
    if (contextHelpMode_) {
        ShowContextHelp(id);
        return;
    }
    FrameWindow::Command(id, code);
}

void MainWindow::ShowContextHelp(int command) {
    const int context = HelpContextOf(command);
    // For example, kGroupA opens topic 700 and ends help mode, while kSemiFinals has only a reason
    // in the table and gets the message box below.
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
    // F1 alone opens the index. Shift+F1 switches help mode on, and it lasts until a command with
    // a topic is chosen, Escape is pressed or the left button goes down in the window.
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
    // The flag is only ever set here: a call with f1Down false must not end a help mode that
    // Shift+F1 began.
    if (f1Down) contextHelpMode_ = true;
}

void MainWindow::NotImplemented(int captionString) {
    // The text is the same for every unfinished command; the row's argument, a string id, supplies
    // the caption that tells them apart.
    Sys().MessageBox(this, LoadString(strings::kNotImplemented), LoadString(captionString),
                     platform::kMbOk);
}

void MainWindow::OpenDocument(const char* program, const char* fileName) {
    LaunchDocument(*this, program, session_.programDir + fileName);
}

// --- file commands ------------------------------------------------------------------

// The unsaved-results question before New and Open. False: do not go on.
bool MainWindow::ConfirmDiscard() {
    // CmNew and CmOpen call this before they touch the session, so a false result leaves
    // everything as it was. Answering No returns true and gives the changes up.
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

void MainWindow::ShowReadError() {
    Sys().MessageBox(this, LoadString(strings::kReadError), LoadString(strings::kCaptionReadError),
                     platform::kMbOk);
}

// A name with a line break or a NUL could not be kept in wm1994.ini, and the
// system would see a shorter name than the user picked.
bool MainWindow::RefuseControlCharacters(const std::string& path, std::string_view caption) {
    // True means refused, with the user already told. Callers return at once, before
    // SetResultsPath can put the name into the session.
    if (!platform::HasControlCharacters(path)) return false;
    Sys().MessageBox(this, LoadString(strings::kControlCharacterName), caption,
                     platform::kMbOk | platform::kMbIconExclamation);
    return true;
}

MainWindow::LoadOutcome MainWindow::LoadCurrentResults() {
    LoadRepairs repairs;
    // Zero is success. Of the failures, -1 means that there was no file, and any other value that
    // the file could not be used.
    int loaded = LoadResults(session_, &repairs);
    bool fromCopy = false;
    if (loaded != 0) {
        // An empty string means that no copy can be offered; only then do Missing and Damaged
        // reach the caller from the first attempt.
        const std::string copy = RecoverableCopy(session_);
        if (copy.empty()) return loaded == -1 ? LoadOutcome::Missing : LoadOutcome::Damaged;
        const std::string text = resources::Format(
            LoadString(strings::kOfferCopy), {ResultsPath(session_, session_.resultsExt), copy});
        // Anything but Yes counts as declining, which is kept apart from Damaged so that start-up
        // shows no error after the user's own choice.
        if (Sys().MessageBox(this, text, LoadString(strings::kCaptionRecover),
                             platform::kMbYesNo | platform::kMbIconExclamation) != kIdYes) {
            return LoadOutcome::Declined;
        }
        loaded = LoadResultsFrom(session_, copy, &repairs);
        if (loaded != 0) return LoadOutcome::Damaged;
        // Only the contents come from the copy. Remembering this makes the results count as
        // unsaved below even when nothing had to be repaired.
        fromCopy = true;
    }
    if (!repairs.empty()) ShowRepairs(repairs);
    // What was loaded is not what the file under the name holds: closing asks
    // until it is saved there.
    if (fromCopy || !repairs.empty()) {
        session_.MarkResultsUnsaved();
    } else {
        session_.MarkResultsSaved();
    }
    return LoadOutcome::Loaded;
}

void MainWindow::ShowRepairs(const LoadRepairs& repairs) {
    std::string text(LoadString(strings::kRepairedOnLoad));
    // Joins the items with commas: matches 3 and 17 become "3, 17". The name callback turns a
    // number into text, so one helper serves both matches and groups.
    auto listed = [](const std::vector<int>& items, auto name) {
        std::string list;
        for (int item : items) {
            if (!list.empty()) list += ", ";
            list += name(item);
        }
        return list;
    };
    if (!repairs.matches.empty()) {
        // Format receives only a view of the joined list. The temporary string lives until the end
        // of this full expression, which is long enough; a stored FormatArg would dangle.
        text += "\n" + resources::Format(
                           LoadString(strings::kRepairedMatches),
                           {listed(repairs.matches, [](int m) { return std::to_string(m); })});
    }
    if (!repairs.groups.empty()) {
        text += "\n" + resources::Format(LoadString(strings::kRepairedGroups),
                                         {listed(repairs.groups, [](int g) {
                                             return std::string(1, model::GroupLetter(g));
                                         })});
    }
    Sys().MessageBox(this, text, LoadString(strings::kCaptionReadError),
                     platform::kMbOk | platform::kMbIconExclamation);
}

void MainWindow::CmNew() {
    if (!ConfirmDiscard()) return;
    // With the name gone, the next CmSave goes to CmSaveAs and cannot overwrite the file that was
    // open before. The directory and extension stay as the starting point for the file dialogs.
    session_.resultsName.clear();
    session_.tournament.ResetResults();
    session_.MarkResultsSaved();
    SetResultsCaption();
}

void MainWindow::CmOpen() {
    if (!ConfirmDiscard()) return;
    // SetResultsPath replaces these, so they are kept for the case that loading fails.
    const std::string keptDir = session_.resultsDir;
    const std::string keptExt = session_.resultsExt;
    // FindDialog gives nullptr for an unknown name and the result is used unchecked, so the
    // template named by kOpenName has to stay registered.
    const auto path =
        Sys().FileDialog(this, platform::FileDialogKind::Open,
                         resources::FindDialog(resources::ids::file_dialogs::kOpenName)->caption,
                         session_.resultsDir + "*" + session_.resultsExt);
    // Up to here the session is unchanged, so cancelling the dialog keeps the current results,
    // even those the user agreed to give up.
    if (!path) return;
    const std::string_view caption =
        resources::FindDialog(resources::ids::file_dialogs::kOpenName)->caption;
    if (RefuseControlCharacters(*path, caption)) return;
    SetResultsPath(session_, *path);
    // The old results are not brought back after a failure: the program goes on with empty,
    // unnamed ones, and only directory and extension return to their earlier values.
    if (LoadCurrentResults() != LoadOutcome::Loaded) {
        ShowReadError();
        session_.tournament.ResetResults();
        session_.resultsName.clear();
        session_.resultsDir = keptDir;
        session_.resultsExt = keptExt;
        session_.MarkResultsSaved();
    }
    SetResultsCaption();
}

void MainWindow::CmSave() {
    // CmSaveAs asks its own question about an existing file, so the one below is for results that
    // already have a name.
    if (session_.resultsName.empty()) {
        CmSaveAs();
        return;
    }
    if (platform::FileExists(ResultsPath(session_, session_.resultsExt))) {
        const int answer =
            Sys().MessageBox(this, LoadString(strings::kOverwriteCurrent),
                             LoadString(strings::kCaptionSave), platform::kMbOkCancel);
        // The results stay marked unsaved, which is how CanClose and ConfirmDiscard notice that
        // the save did not happen.
        if (answer != kIdOk) return;
    }
    SaveAndCaption();
}

void MainWindow::CmSaveAs() {
    // The dialog offers the current name, or one for results not yet named.
    const std::string offered =
        (session_.resultsName.empty() ? std::string("wm94") : session_.resultsName) +
        session_.resultsExt;
    const auto path =
        Sys().FileDialog(this, platform::FileDialogKind::Save,
                         resources::FindDialog(resources::ids::file_dialogs::kSaveName)->caption,
                         session_.resultsDir + "*" + session_.resultsExt, offered);
    if (!path) return;
    if (RefuseControlCharacters(
            *path, resources::FindDialog(resources::ids::file_dialogs::kSaveName)->caption)) {
        return;
    }
    // The new name becomes current only once the results stand complete
    // under it: after a declined question or a failed save, "Speichern" and
    // the settings still name the file the caption shows.
    const std::string keptDir = session_.resultsDir;
    const std::string keptName = session_.resultsName;
    const std::string keptExt = session_.resultsExt;
    // Captures by reference, which is fine because it is called only within this method. All three
    // parts go back together, since the path is built from them.
    auto keepPrevious = [&] {
        session_.resultsDir = keptDir;
        session_.resultsName = keptName;
        session_.resultsExt = keptExt;
    };
    // This must come before the existence check: ResultsPath works from the session, so the
    // question concerns the very path that SaveResults will use.
    SetResultsPath(session_, *path);
    if (platform::FileExists(ResultsPath(session_, session_.resultsExt))) {
        const int answer =
            Sys().MessageBox(this, LoadString(strings::kOverwriteOther),
                             LoadString(strings::kCaptionSave), platform::kMbOkCancel);
        if (answer == kIdCancel) {
            keepPrevious();
            return;
        }
    }
    // The caption needs no repair after a failure, as SaveAndCaption changes it only when the save
    // succeeded.
    if (!SaveAndCaption()) keepPrevious();
}

bool MainWindow::SaveAndCaption() {
    // The mark and the caption follow only after a successful write. CmSaveAs uses the returned
    // value to undo its change of name; CmSave ignores it, because its callers ask ResultsSaved.
    if (SaveResults(session_)) {
        session_.MarkResultsSaved();
        SetResultsCaption();
        return true;
    }
    // The results stay marked unsaved, so that closing still asks.
    Sys().MessageBox(this, LoadString(strings::kSaveFailed), LoadString(strings::kCaptionSave),
                     platform::kMbOk | platform::kMbIconExclamation);
    return false;
}

void MainWindow::CmManual() {
    // The name is taken relative to the program's directory, and a failed start is reported by
    // LaunchDocument.
    OpenDocument("WRITE", "HANDBUCH.WRI");
}

void MainWindow::CmExit() {
    Close();
}

// --- help -------------------------------------------------------------------------------

void MainWindow::CmHelpIndex() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Index, 0);
}

void MainWindow::CmHelpOnHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::HelpOnHelp, 0);
}

void MainWindow::CmAbout() {
    // The plain Dialog class is enough here: the template is found by its name, and no command
    // handlers are added.
    platform::Dialog about(*this, resources::ids::wm_hilfe_ueber::kName);
    about.Execute();
}

}  // namespace shell
