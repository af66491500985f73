/*
 * Runs a windowed program without a screen: a script supplies what the user would do, and a
 * transcript records what the program shows or asks. RunScript reads steps until `start`, then
 * calls the program, which comes back here to open its windows. Run and RunModal take further
 * steps from the same script, so a step goes to the innermost loop, while message boxes and file
 * dialogs read their answer at the moment they ask. A wrong step writes an error line, sets
 * aborted_ and throws Abort up to RunScript; after that nothing is written and questions get fixed
 * answers.
 */
#include "platform/headless/headless_services.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <sstream>

#include "platform/control_rules.h"
#include "platform/printing.h"
#include "platform/recording_canvas.h"
#include "resources/resources.h"

namespace platform::headless {
namespace {

using resources::Control;

// Unwinds the program's loops; status is the exit status of the run.
struct Abort {
    int status;
};

// Attaches a host for the lifetime of a loop, however the loop is left.
class Attachment {
  public:
    // The host must be declared before the Attachment in the same scope: locals die in reverse
    // order, so the window lets go of the host before the host is destroyed.
    Attachment(Window& window, WindowHost& host) : window_(window) { window_.Attach(&host); }
    ~Attachment() { window_.Attach(nullptr); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

  private:
    Window& window_;
};

// Keeps an item on a stack of pointers for the length of a scope, also when an Abort unwinds it.
// The destructor pops whatever is last, so these objects must end in the reverse order of their
// creation, as locals of nested calls do.
template <class T>
class Pushed {
  public:
    Pushed(std::vector<T*>& stack, T& item) : stack_(stack) { stack_.push_back(&item); }
    ~Pushed() { stack_.pop_back(); }
    Pushed(const Pushed&) = delete;
    Pushed& operator=(const Pushed&) = delete;

  private:
    std::vector<T*>& stack_;
};

// The whole text must be one decimal number that fits an int: "12x" leaves ptr before the end, and
// from_chars takes neither a leading blank nor a "+". A minus sign is accepted, so callers check
// the range. After a false result value may still have been written ("12x" leaves 12).
bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "2026-06-17" with separator '-' into three numbers.
bool ParseTriple(std::string_view text, char separator, int (&parts)[3]) {
    // The first two numbers end at a separator and the third takes the rest: "2026-06-17" gives
    // 2026, then 6 from "06-17", then 17. A fourth part stays in the last text and makes ParseInt
    // refuse it. Ranges are left to the caller.
    for (int i = 0; i < 3; ++i) {
        std::size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return false;
        if (!ParseInt(text.substr(0, end), parts[i])) return false;
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return true;
}

// The month must be 1 to 12, as it indexes the table unchecked. Century years are leap years only
// when divisible by 400: February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Names match exactly, capitals included; an unknown name gives nullopt, which Key() turns into a
// usage error.
std::optional<Key> KeyByName(std::string_view name) {
    struct Entry {
        std::string_view name;
        Key key;
    };
    static constexpr Entry kKeys[] = {
        {"F1", Key::F1},     {"ESC", Key::Escape}, {"RETURN", Key::Return}, {"UP", Key::Up},
        {"DOWN", Key::Down}, {"LEFT", Key::Left},  {"RIGHT", Key::Right},   {"TAB", Key::Tab},
    };
    for (const Entry& e : kKeys) {
        if (e.name == name) return e.key;
    }
    return std::nullopt;
}

// The names a transcript shows for a set of buttons. An empty name marks a combination that
// AnswerCode could not answer either, and MessageBox fails on it.
std::string_view ButtonsName(unsigned buttons) {
    switch (buttons) {
        case kMbOk:
            return "OK";
        case kMbOkCancel:
            return "OKCANCEL";
        case kMbYesNo:
            return "YESNO";
        case kMbYesNoCancel:
            return "YESNOCANCEL";
        default:
            return {};
    }
}

// The answer's code if the box offers that button.
std::optional<int> AnswerCode(unsigned buttons, std::string_view answer) {
    bool ok = buttons == kMbOk || buttons == kMbOkCancel;
    bool cancel = buttons == kMbOkCancel || buttons == kMbYesNoCancel;
    bool yesNo = buttons == kMbYesNo || buttons == kMbYesNoCancel;
    if (answer == "OK" && ok) return kIdOk;
    if (answer == "CANCEL" && cancel) return kIdCancel;
    if (answer == "YES" && yesNo) return kIdYes;
    if (answer == "NO" && yesNo) return kIdNo;
    return std::nullopt;
}

// These words are consumed by NextAnswer while a box or file dialog waits. A loop that meets one
// therefore knows that no question was open and can say so instead of calling the step unknown.
bool IsAnswerStep(std::string_view word) {
    return word == "answer" || word == "file";
}

}  // namespace

// One step applied to the window whose loop read it. The table below is every
// step a window understands: its name, how many words follow the name, its
// form as an error shows it, and its handler.
class HeadlessServices::WindowStep {
  public:
    struct Kind {
        std::string_view name;
        std::size_t minArgs, maxArgs;  // words after the name
        std::string_view form;
        // A plain function pointer, so the lambdas in kKinds must capture nothing; all they need
        // comes in through the WindowStep.
        void (*apply)(WindowStep&);
    };
    static const Kind* Find(std::string_view name);

    // Holds only references, to the step and its words among others, so the object must not
    // outlive the call that applies the step. Only Run sets open.frame, so a null frame marks a
    // dialog.
    WindowStep(HeadlessServices& services, Open& open, const Step& step, const Kind& kind)
        : services_(services),
          open_(open),
          step_(step),
          w_(step.words),
          kind_(kind),
          dialog_(open.frame == nullptr) {}

    // words[0] is the step's name and is not counted. Since the count is checked here, a handler
    // may read words up to its minArgs without a test; only a word beyond that, such as the
    // `shift` of `key`, needs one.
    void Apply() {
        const std::size_t args = w_.size() - 1;
        if (args < kind_.minArgs || args > kind_.maxArgs) Usage();
        kind_.apply(*this);
    }

  private:
    static const Kind kKinds[];

    [[noreturn]] void Fail(const std::string& why) const { services_.Fail(step_.line, why); }
    [[noreturn]] void Usage() const { Fail(std::string(kind_.form) + " expected"); }
    int Number(std::size_t i) const;
    [[noreturn]] void NoControl(int id) const {
        Fail("no control " + std::to_string(id) + " in " + open_.name);
    }
    // A control the user can reach: present, shown and enabled. It takes the
    // focus, as what the user clicks, types into or scrolls does.
    ControlState& Reach(int id) const;
    ControlState& ReachList(int id) const;

    void Command();
    void Notify();
    void ChooseRow(bool doubleClick);
    void Type();
    void Check();
    void Scroll();
    void Key();
    ControlState* FocusedListBox() const;
    void MoveFocus(int to) const;
    void TellFocus(int id, int code) const;
    int HelpButton() const;
    void FollowTypedText(ControlState& combo);
    void MoveSelection(ControlState& list, int by);
    void Mouse();
    void Close();
    void Tick();
    void Dump();
    void Paint() { services_.Paint(open_); }
    void TabStops();

    HeadlessServices& services_;
    Open& open_;
    const Step& step_;
    const std::vector<Word>& w_;
    const Kind& kind_;
    // Decides between the two sets of rules: dialog steps go through controls and the focus, main
    // window steps go straight to the window.
    const bool dialog_;
};

// A new step needs a row here and a handler. The row also makes the word known to RunScript, which
// then answers "no window is open" rather than "unknown step" when it comes too early.
const HeadlessServices::WindowStep::Kind HeadlessServices::WindowStep::kKinds[] = {
    {"command", 1, 1, "command ID", [](WindowStep& s) { s.Command(); }},
    {"notify", 2, 2, "notify ID CODE", [](WindowStep& s) { s.Notify(); }},
    {"select", 2, 2, "select ID INDEX", [](WindowStep& s) { s.ChooseRow(false); }},
    {"dblclick", 2, 2, "dblclick ID INDEX", [](WindowStep& s) { s.ChooseRow(true); }},
    {"type", 2, 2, "type ID \"TEXT\"", [](WindowStep& s) { s.Type(); }},
    {"check", 2, 2, "check ID 0|1", [](WindowStep& s) { s.Check(); }},
    {"scroll", 2, 2, "scroll ID up|down", [](WindowStep& s) { s.Scroll(); }},
    {"key", 1, 2, "key F1|ESC|RETURN|UP|DOWN|LEFT|RIGHT|TAB [shift]",
     [](WindowStep& s) { s.Key(); }},
    {"mouse", 3, 3, "mouse move|click|dblclick X Y", [](WindowStep& s) { s.Mouse(); }},
    {"close", 0, 0, "close", [](WindowStep& s) { s.Close(); }},
    {"tick", 0, 0, "tick", [](WindowStep& s) { s.Tick(); }},
    {"dump", 0, 0, "dump", [](WindowStep& s) { s.Dump(); }},
    {"paint", 0, 0, "paint", [](WindowStep& s) { s.Paint(); }},
    {"tabstops", 1, 1, "tabstops ID", [](WindowStep& s) { s.TabStops(); }},
};

// The result points into the static table and stays valid; nullptr means that no window step has
// this name.
const HeadlessServices::WindowStep::Kind* HeadlessServices::WindowStep::Find(
    std::string_view name) {
    for (const Kind& kind : kKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// Day of the week in the Gregorian calendar, 0 for Sunday. January and February count with the
// year before, so that a leap day falls at the end of the counted year. 2026-06-17: 2026 + 506 -
// 20 + 5 + 3 + 17 = 2537, and 2537 % 7 = 3, a Wednesday.
int Weekday(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

// The printer of scripts: an A4 page at 300 dots per inch, whose pages are
// written to the transcript.
class HeadlessServices::ScriptPrinter final : public PrintSystem {
  public:
    // 210 mm / 25.4 * 300 gives 2480 dots across and 297 mm / 25.4 * 300 gives 3508 down, both
    // rounded.
    static constexpr Rect kPage{0, 0, 2480, 3508};

    explicit ScriptPrinter(HeadlessServices& services) : services_(services) {}

    // The list has a single entry, so 0 is the only index that PageSetup, which does not check it,
    // may be given.
    std::vector<PrinterInfo> Printers() override { return {{"Textausgabe", "Transkript"}}; }
    int DefaultPrinter() override { return 0; }
    void PageSetup(Window*, int printer) override {
        services_.Emit("page-setup " + Quote(Printers()[static_cast<std::size_t>(printer)].name));
    }
    std::unique_ptr<PrintJob> StartJob(Window*, int, std::string_view title) override {
        return std::make_unique<Job>(services_, std::string(title));
    }

  private:
    class Job final : public PrintJob {
      public:
        Job(HeadlessServices& services, std::string title)
            : services_(services), title_(std::move(title)) {}
        Rect PageRect() const override { return kPage; }
        // Each page gets a canvas of its own. The returned reference is good until EndPage drops
        // the canvas or the next BeginPage replaces it.
        Canvas& BeginPage() override {
            canvas_ = std::make_unique<RecordingCanvas>();
            return *canvas_;
        }
        // Needs a BeginPage before it, as the canvas is used without a test. Texts are written in
        // the order they were drawn, with their page coordinates; other drawing calls are only
        // counted, so a changed line or frame shows up in the transcript only when the number of
        // calls changes.
        bool EndPage() override {
            ++page_;
            services_.Emit("print " + Quote(title_) + " page " + std::to_string(page_));
            int figures = 0;
            for (const DrawCall& call : canvas_->Calls()) {
                if (call.kind != DrawKind::Text) {
                    ++figures;
                    continue;
                }
                const TextRun& run = call.text;
                services_.Emit("  text " + std::to_string(run.origin.x) + " " +
                               std::to_string(run.origin.y) + " " + Quote(run.text));
            }
            services_.Emit("  figures " + std::to_string(figures));
            canvas_.reset();
            return true;
        }
        // Every page was already written by EndPage, so completed and cancelled jobs end alike and
        // leave no line of their own.
        bool Finish(bool completed) override {
            (void)completed;
            return true;
        }

      private:
        HeadlessServices& services_;
        std::string title_;
        std::unique_ptr<RecordingCanvas> canvas_;
        int page_ = 0;
    };

    HeadlessServices& services_;
};

// A dialog shown beside the loops (the abort dialog), with the page count
// after which the script presses its button (0: never).
struct HeadlessServices::Modeless {
    // Owns the host that the dialog is attached to, so the dialog must be detached before this
    // object goes, as CloseModeless does.
    Modeless(Dialog& d, const resources::DialogTemplate& t) : dialog(d), host(t), name(t.name) {}
    Dialog& dialog;
    HeadlessWindowHost host;
    std::string name;
    int pressAfter = 0;
    // Calls of PumpModeless so far. It is raised before it is compared, so it is at least 1 there
    // and a pressAfter of 0 never matches.
    int pumped = 0;
};

// Trailing slashes are cut off the folder, so that "/a/b/" and "/a/b" are hidden alike and
// ProgramPath can add its own slash; a lone "/" stays. The printer only stores the reference to
// this object, which is still under construction here.
HeadlessServices::HeadlessServices(Script& script, std::ostream& transcript, std::string programDir)
    : script_(script),
      out_(transcript),
      programDir_(std::move(programDir)),
      printers_(std::make_unique<ScriptPrinter>(*this)) {
    while (programDir_.size() > 1 && programDir_.ends_with('/')) programDir_.pop_back();
}

// Defined here because the member objects held by unique_ptr can only be deleted where their
// types, such as Modeless, are complete.
HeadlessServices::~HeadlessServices() = default;

PrintSystem& HeadlessServices::Printing() {
    return *printers_;
}

// Unlike RunModal this returns at once and runs no loop. The caller drives the dialog through
// PumpModeless and must end it with CloseModeless. False after an abort or when no template has
// the dialog's name; the dialog is then not attached.
bool HeadlessServices::ShowModeless(Dialog& dialog) {
    if (aborted_) return false;
    const resources::DialogTemplate* found = resources::FindDialog(dialog.TemplateName());
    if (found == nullptr) return false;
    // Allocated one by one, so that the host keeps its address for the attached dialog while
    // modeless_ grows.
    auto& shown = modeless_.emplace_back(std::make_unique<Modeless>(dialog, *found));
    // Takes the number of the last `abort-print` and clears it, so one such step acts on one
    // dialog only.
    shown->pressAfter = std::exchange(abortAfterPage_, 0);
    dialog.Attach(&shown->host);
    dialog.SetupWindow();
    shown->host.FocusFirstTabStop();
    Emit("open " + shown->name + " " + Quote(shown->host.Caption()));
    return true;
}

// Reads no step: the script said beforehand when the button is pressed.
void HeadlessServices::PumpModeless(Dialog& dialog) {
    for (auto& shown : modeless_) {
        if (&shown->dialog != &dialog) continue;
        ++shown->pumped;
        // Equality lets the button be pressed once at most: with `abort-print 2` the first call
        // counts to 1 and does nothing, the second presses, the third counts to 3 and passes by.
        if (shown->pumped == shown->pressAfter) dialog.Command(kIdCancel, kNotifyClicked);
    }
}

// The dialog hears OnDestroy while its host is still attached, and is detached before the erase
// destroys that host. The name is read before the erase too. A dialog that is not in the list is
// ignored.
void HeadlessServices::CloseModeless(Dialog& dialog, int code) {
    for (auto it = modeless_.begin(); it != modeless_.end(); ++it) {
        if (&(*it)->dialog != &dialog) continue;
        dialog.OnDestroy();
        dialog.Attach(nullptr);
        Emit("closed " + (*it)->name + " " + std::to_string(code));
        modeless_.erase(it);
        return;
    }
}

std::string HeadlessServices::HideProgramDir(std::string text) const {
    // An empty folder is let through as well, since it would be found at every position.
    if (programDir_.size() <= 1) return text;  // "/" would hide every slash
    for (std::size_t at = text.find(programDir_); at != std::string::npos;
         at = text.find(programDir_, at)) {
        std::size_t end = at + programDir_.size();
        // Only the whole directory, not the start of a longer name.
        char next = end < text.size() ? text[end] : '/';
        // With the folder "/opt/t", "/opt/t/a.txt" becomes the token followed by "/a.txt", while
        // "/opt/tool" stays as it is and the search goes on behind the match. The end of the text
        // counts as "/", so a text that ends in the folder is replaced too.
        if (next == '/' || next == '"' || next == '\\' || next == '\n' || next == ' ') {
            text.replace(at, programDir_.size(), kProgramDirToken);
            at += kProgramDirToken.size();
        } else {
            at = end;
        }
    }
    return text;
}

// The way back for paths that a script names. Every token is replaced, whatever follows it, and
// the search resumes behind the inserted folder, so that its own text is not searched again.
std::string HeadlessServices::ShowProgramDir(std::string text) const {
    for (std::size_t at = text.find(kProgramDirToken); at != std::string::npos;
         at = text.find(kProgramDirToken, at + programDir_.size())) {
        text.replace(at, kProgramDirToken.size(), programDir_);
    }
    return text;
}

void HeadlessServices::Emit(const std::string& line) {
    EmitBlock(line + '\n');
}

// The only place that writes to the transcript: the program's folder is hidden here and output
// stops here after an abort. The flush after each block keeps what was written so far even when
// the process ends abruptly.
void HeadlessServices::EmitBlock(const std::string& lines) {
    if (aborted_) return;
    out_ << HideProgramDir(lines);
    out_.flush();
}

// The error line must go out before aborted_ is set, as EmitBlock drops everything afterwards. The
// throw then leaves all open loops at once, and their guards detach the windows on the way.
void HeadlessServices::Fail(int line, const std::string& why) {
    Emit("error: " + std::to_string(line) + ": " + why);
    aborted_ = true;
    throw Abort{1};
}

// Empty at the end of the script. A syntax error ends the run through Fail like any wrong step, so
// callers have just two cases to handle.
std::optional<Step> HeadlessServices::NextStep() {
    try {
        return script_.Next();
    } catch (const ScriptSyntaxError& e) {
        Fail(e.Line(), e.what());
    }
}

// Takes the very next step without offering it to ApplyGlobal, so a `clock` or `intl` between a
// question and its answer is an error; such steps belong before the step that raises the question.
// The word itself must be unquoted.
Step HeadlessServices::NextAnswer(std::string_view word, const std::string& question) {
    std::optional<Step> step = NextStep();
    if (!step) Fail(script_.NextLine(), "the script ends without an answer to " + question);
    if (step->words[0].text != word || step->words[0].quoted) {
        Fail(step->line, "`" + std::string(word) + "` expected to answer " + question);
    }
    return *step;
}

// Returns the exit status: 0 when the script was used up, 1 after an error, and also 0 when it
// ended inside a modal dialog, which arrives here as Abort{0}.
int HeadlessServices::RunScript(const std::function<void(Services&)>& program) {
    try {
        while (std::optional<Step> step = NextStep()) {
            if (ApplyGlobal(*step)) continue;
            const std::string& word = step->words[0].text;
            if (word == "start" && step->words.size() == 1) {
                running_ = true;
                // While the program runs, its loops take the steps. When it returns, reading goes
                // on here with the first step it left, so a later `start` runs it again.
                program(*this);
                running_ = false;
                continue;
            }
            if (IsAnswerStep(word)) Fail(step->line, "an answer where no question was asked");
            if (WindowStep::Find(word) != nullptr || word == "start")
                Fail(step->line, "no window is open");
            Fail(step->line, "unknown step " + Quote(word));
        }
    } catch (const Abort& abort) {
        running_ = false;
        return abort.status;
    }
    return 0;
}

// Steps that are valid with or without an open window. False means only that the word is not one
// of them; a known word with wrong arguments fails right here.
bool HeadlessServices::ApplyGlobal(const Step& step) {
    const std::vector<Word>& w = step.words;
    const std::string& word = w[0].text;
    if (word == "clock") {
        int date[3], time[3];
        if (w.size() != 3 || !ParseTriple(w[1].text, '-', date) ||
            !ParseTriple(w[2].text, ':', time)) {
            Fail(step.line, "clock YYYY-MM-DD HH:MM:SS expected");
        }
        // The month is tested before DaysInMonth, which would otherwise read outside its table.
        // 2026-02-29 is refused, as February has 28 days in that year.
        if (date[0] < 1601 || date[0] > 9999 || date[1] < 1 || date[1] > 12 || date[2] < 1 ||
            date[2] > DaysInMonth(date[0], date[1]) || time[0] < 0 || time[0] > 23 || time[1] < 0 ||
            time[1] > 59 || time[2] < 0 || time[2] > 59) {
            Fail(step.line, "no such date and time");
        }
        now_ = {date[0],
                date[1],
                date[2],
                time[0],
                time[1],
                time[2],
                Weekday(date[0], date[1], date[2])};
        return true;
    }
    if (word == "intl") {
        if (w.size() != 3 || w[1].quoted || !w[2].quoted)
            Fail(step.line, "intl KEY \"VALUE\" expected");
        // A later step for the same key replaces the value; RegionalSetting hands it out.
        intl_[w[1].text] = w[2].text;
        return true;
    }
    if (word == "abort-print") {
        int page = 0;
        // A page below 1 is refused because 0 already stands for "never".
        if (w.size() != 2 || !ParseInt(w[1].text, page) || page < 1)
            Fail(step.line, "abort-print N expected");
        // Kept until the next ShowModeless takes it, so the step must come before the one that
        // starts printing.
        abortAfterPage_ = page;
        return true;
    }
    if (word == "launch-result") {
        int code = 0;
        if (w.size() != 2 || !ParseInt(w[1].text, code))
            Fail(step.line, "launch-result N expected");
        // Holds for every later Launch until another `launch-result` changes it.
        launchResult_ = code;
        return true;
    }
    return false;
}

// True when the window ended or was destroyed, false when the script ran out first; the callers
// treat the two differently. A step's handler may open a dialog, whose own Loop then takes the
// following steps before this one goes on.
bool HeadlessServices::Loop(Open& open) {
    auto finished = [&] { return open.host.Ended() || open.host.Destroyed(); };
    while (!finished()) {
        std::optional<Step> step = NextStep();
        if (!step) return false;
        if (ApplyGlobal(*step)) continue;
        ApplyToWindow(open, *step);
        // F1 on a highlighted menu item: the menu then chooses that item.
        if (step->words[0].text == "key" && step->words.size() == 3 &&
            step->words[2].text == "menu" && !finished()) {
            // Read directly, so not even a global step may stand between. Only F1 in the main
            // window gets this far, since Key() fails for `menu` with another key or in a dialog.
            std::optional<Step> chosen = NextStep();
            if (!chosen || chosen->words[0].text != "command") {
                Fail(chosen ? chosen->line : script_.NextLine(),
                     "`key F1 menu` must be followed by the highlighted item's command");
            }
            ApplyToWindow(open, *chosen);
        }
    }
    return true;
}

// --- steps that act on a window ---------------------------------------------------------

int HeadlessServices::WindowStep::Number(std::size_t i) const {
    // A quoted number is refused: quotes mark text, as in `type`.
    int value = 0;
    if (w_[i].quoted || !ParseInt(w_[i].text, value)) {
        Fail("number expected instead of " + Quote(w_[i].text));
    }
    return value;
}

// Visibility and state are tested before the focus moves, so a refused step sends the window no
// focus messages. Moving the focus can run the window's handlers, which happens before the caller
// does its own work. Static texts and group boxes leave the focus where it is.
ControlState& HeadlessServices::WindowStep::Reach(int id) const {
    ControlState* c = open_.host.Find(id);
    if (c == nullptr) NoControl(id);
    if (!c->visible) Fail("control " + std::to_string(id) + " is hidden");
    if (!c->enabled) Fail("control " + std::to_string(id) + " is disabled");
    if (c->kind != Control::Static && c->kind != Control::GroupBox) MoveFocus(id);
    return *c;
}

ControlState& HeadlessServices::WindowStep::ReachList(int id) const {
    ControlState& c = Reach(id);
    if (!c.IsList()) Fail("control " + std::to_string(id) + " is no list");
    return c;
}

void HeadlessServices::WindowStep::Command() {
    const int id = Number(1);
    // In a dialog the ID must be a control the user can press. In the main window it is passed on
    // without a look at the controls, as menu commands have none.
    if (dialog_) Reach(id);
    open_.window.Command(id, kNotifyClicked);
}

void HeadlessServices::WindowStep::Notify() {
    const int id = Number(1);
    const int code = Number(2);
    // Being present is enough here: a hidden or disabled control can still send the code, and the
    // focus does not move. The main window takes no `notify`.
    if (!dialog_ || open_.host.Find(id) == nullptr) NoControl(id);
    open_.window.Command(id, code);
}

void HeadlessServices::WindowStep::ChooseRow(bool doubleClick) {
    const int id = Number(1);
    const int index = Number(2);
    ControlState& c = ReachList(id);
    // `select` may give -1 for no selection; a double click needs a real row.
    const int lowest = doubleClick ? 0 : -1;
    if (index < lowest || index >= static_cast<int>(c.rows.size())) {
        Fail("no row " + std::to_string(index) + " in list " + std::to_string(id));
    }
    // Must be asked before SetCurSel, after which the answer would always be no.
    const bool moved = open_.host.CurSel(id) != index;
    open_.host.SetCurSel(id, index);
    // A list box tells its parent only when it has the notify style; a combo
    // box always does. A double click on another row first moves the
    // selection there, as a real list box reports it.
    const bool notifies = c.kind == Control::ComboBox || (c.style & resources::style::kNotify) != 0;
    // With row 0 selected, a double click on row 2 sends the change and then the double click; on
    // the already selected row 2 it sends only the double click. A plain `select` reports the
    // change even when the row was selected before.
    if (notifies && (!doubleClick || moved)) open_.window.Command(id, kListSelChange);
    if (notifies && doubleClick) open_.window.Command(id, kListDblClick);
}

void HeadlessServices::WindowStep::Type() {
    if (!w_[2].quoted) Usage();
    const int id = Number(1);
    ControlState& c = Reach(id);
    if (!c.TakesText() || (c.style & resources::style::kReadOnly) != 0) {
        Fail("control " + std::to_string(id) + " takes no text");
    }
    // The window hears of the edit first, and only then does a combo box's list follow the text,
    // so its kListSelChange comes after kEditChange.
    open_.host.Type(c, w_[2].text, [&] {
        open_.window.Command(id, kEditChange);
        if (c.kind == Control::ComboBox) FollowTypedText(c);
    });
}

// A simple combo box's list selects the first row that begins with the text
// typed so far; the text stays as typed.
void HeadlessServices::WindowStep::FollowTypedText(ControlState& combo) {
    const int row = rules::FirstRowBeginningWith(
        static_cast<int>(combo.rows.size()), combo.text,
        [&](int i) { return combo.rows[static_cast<std::size_t>(i)]; });
    if (row < 0 || row == combo.sel) return;
    // Selecting a row puts that row's text into the edit. The typed text is kept and put back
    // before the window is told, so the handler finds the new row together with what the user
    // typed.
    const std::string typed = combo.text;
    open_.host.SetCurSel(combo.id, row);
    combo.text = typed;
    open_.window.Command(combo.id, kListSelChange);
}

void HeadlessServices::WindowStep::Check() {
    if (w_[2].text != "0" && w_[2].text != "1") Usage();
    const int id = Number(1);
    ControlState& c = Reach(id);
    if (c.kind != Control::CheckBox) {
        Fail("control " + std::to_string(id) + " is no check box");
    }
    // Set before the command goes out, so that the handler finds the new state. The command is
    // sent even when the box already had it.
    c.checked = w_[2].text == "1";
    open_.window.Command(id, kNotifyClicked);
}

void HeadlessServices::WindowStep::Scroll() {
    if (w_[2].text != "up" && w_[2].text != "down") Usage();
    const int id = Number(1);
    const ControlState& c = Reach(id);
    if (c.kind != Control::ScrollBar) {
        Fail("control " + std::to_string(id) + " is no scroll bar");
    }
    // Only the request to move one line is sent; nothing here changes the bar's position, which is
    // up to the window.
    open_.window.Command(id, w_[2].text == "up" ? kScrollLineUp : kScrollLineDown);
}

// The order of the cases counts. What a dialog handles itself (TAB, the help button, RETURN, ESC,
// arrows in a list) is tried first, and only what none of them takes reaches OnKeyDown, such as F1
// without a help button that can be pressed.
void HeadlessServices::WindowStep::Key() {
    const std::optional<platform::Key> key = KeyByName(w_[1].text);
    const bool shift = w_.size() == 3 && w_[2].text == "shift";
    const bool menu = w_.size() == 3 && w_[2].text == "menu";
    if (!key || (w_.size() == 3 && !shift && !menu)) Usage();
    if (menu) {
        if (dialog_ || *key != platform::Key::F1) Fail("`menu` only with F1 in the main window");
        open_.window.OnMenuIdle(true);
    } else if (dialog_ && *key == platform::Key::Tab) {
        MoveFocus(open_.host.NextTabStop(shift));
    } else if (*key == platform::Key::F1 && HelpButton() != 0) {
        open_.window.Command(HelpButton(), kNotifyClicked);
    } else if (dialog_ && *key == platform::Key::Return) {
        // An ID without a control behind it is still sent as a command; only a control that exists
        // and is disabled stops it.
        const int id = open_.host.ReturnButtonId();
        const ControlState* button = open_.host.Find(id);
        // A disabled default button swallows RETURN.
        if (button == nullptr || button->enabled) open_.window.Command(id, kNotifyClicked);
    } else if (dialog_ && *key == platform::Key::Escape) {
        open_.window.Command(kIdCancel, kNotifyClicked);
    } else if (ControlState* list = FocusedListBox();
               list != nullptr && (*key == platform::Key::Up || *key == platform::Key::Down)) {
        MoveSelection(*list, *key == platform::Key::Down ? 1 : -1);
    } else {
        open_.window.OnKeyDown(*key, shift);
    }
}

// The help button F1 presses in a dialog, if the user could press it; else 0.
int HeadlessServices::WindowStep::HelpButton() const {
    if (!dialog_) return 0;
    const std::optional<int> id = open_.window.HelpButtonId();
    const ControlState* c = id ? open_.host.Find(*id) : nullptr;
    return c != nullptr && c->visible && c->enabled ? *id : 0;
}

// A list box with the focus, or a simple combo box, whose edit passes the
// arrow keys to its list.
ControlState* HeadlessServices::WindowStep::FocusedListBox() const {
    if (!dialog_) return nullptr;
    ControlState* c = open_.host.Find(open_.host.FocusId());
    return c != nullptr && c->IsList() ? c : nullptr;
}

// The user moves the focus: a notifying list box that loses it says so, then
// one that gains it.
void HeadlessServices::WindowStep::MoveFocus(int to) const {
    const int from = open_.host.FocusId();
    if (to == from) return;
    // The old control's message goes out before the focus changes, so its handler still finds the
    // focus where it was. No message is sent when the focus stays on the same control.
    TellFocus(from, kListKillFocus);
    open_.host.SetFocus(to);
    TellFocus(to, kListSetFocus);
}

void HeadlessServices::WindowStep::TellFocus(int id, int code) const {
    const ControlState* c = open_.host.Find(id);
    if (c == nullptr || c->kind != Control::ListBox) return;
    // The handler of the first message may end the dialog; the Ended test then holds back the
    // second one.
    if ((c->style & resources::style::kNotify) == 0 || open_.host.Ended()) return;
    open_.window.Command(id, code);
}

// The arrow keys in a list box move its selection one row, as far as there
// are rows; a move is told to the window like a click on the new row. In a
// combo box the row's text goes into the edit, also when the row stays.
void HeadlessServices::WindowStep::MoveSelection(ControlState& list, int by) {
    const int from = open_.host.CurSel(list.id);
    // Only the sign of `by` counts: rules::SelectionAfterKey works out the new row, and a negative
    // answer leaves everything as it is.
    const int to =
        rules::SelectionAfterKey(from, static_cast<int>(list.rows.size()), list.VisibleRows(),
                                 by > 0 ? rules::ListKey::Down : rules::ListKey::Up);
    if (to < 0) return;
    // Done before the test for an unmoved row, because a combo box's edit may hold typed text that
    // differs from the row, and the arrow key replaces it.
    open_.host.SetCurSel(list.id, to);
    if (to == from) return;
    if (list.kind == Control::ComboBox || (list.style & resources::style::kNotify) != 0)
        open_.window.Command(list.id, kListSelChange);
}

void HeadlessServices::WindowStep::Mouse() {
    const std::string& action = w_[1].text;
    if (action != "move" && action != "click" && action != "dblclick") Usage();
    // Pixels of the client area, whose right and bottom edges are exclusive: in an area 640 wide,
    // 639 is the last x allowed.
    const Point p{Number(2), Number(3)};
    if (!open_.host.ClientRect().Contains(p)) {
        Fail("point outside the client area of " + open_.name);
    }
    // The user points at what the window shows: it has been painted.
    services_.PaintIfNeeded(open_);
    // A child window over the point takes the mouse, in its own pixels.
    Window* target = &open_.window;
    // A child whose rectangle starts at 100, 50 gets the point 130, 60 as 30, 10.
    Point at = p;
    if (const HeadlessWindowHost::Child* child = open_.host.ChildAt(p)) {
        target = child->window;
        at = {p.x - child->rect.left, p.y - child->rect.top};
    }
    if (action == "move") {
        target->OnMouseMove(at);
    } else {
        // A double click arrives after the press of its first click.
        target->OnLButtonDown(at);
        if (action == "dblclick") target->OnLButtonDblClk(at);
    }
}

// In a dialog this is the same as ESC: the window gets Cancel and decides itself. Either way the
// loop goes on until the host reports the window as ended or destroyed.
void HeadlessServices::WindowStep::Close() {
    if (dialog_) {
        open_.window.Command(kIdCancel, kNotifyClicked);
    } else {
        open_.frame->Close();
    }
}

// Fires each running timer once, whatever its interval, so a script sets the pace of time itself.
// Once a handler has closed the window, the remaining timers are skipped.
void HeadlessServices::WindowStep::Tick() {
    for (int id : open_.host.TimerIds()) {
        if (open_.host.Ended() || open_.host.Destroyed()) break;
        // A timer killed by an earlier handler of this tick stays silent.
        if (open_.host.HasTimer(id)) open_.window.OnTimer(id);
    }
}

void HeadlessServices::WindowStep::Dump() {
    // Painting can change what the window holds, so a due paint is made up for before the state is
    // written.
    services_.PaintIfNeeded(open_);
    std::ostringstream dump;
    open_.host.Dump(dump, open_.name, &open_.window);
    services_.EmitBlock(dump.str());
}

// The stops as the window last set them, in dialog units; looking at them is
// no user action, so the list need not be reachable and keeps the focus away.
void HeadlessServices::WindowStep::TabStops() {
    const int id = Number(1);
    const ControlState* c = open_.host.Find(id);
    if (c == nullptr) NoControl(id);
    if (!c->IsList()) Fail("control " + std::to_string(id) + " is no list");
    // Stops at 40 and 80 in list 101 give "tabs 101 40 80"; a list without stops gives just "tabs
    // 101".
    std::string line = "tabs " + std::to_string(id);
    for (int stop : c->tabStops) line += " " + std::to_string(stop);
    services_.Emit(line);
}

// Global steps were taken out by the loop before, so a word without a table row is an error here;
// the branches only choose the message that fits.
void HeadlessServices::ApplyToWindow(Open& open, const Step& step) {
    const std::string& word = step.words[0].text;
    if (const WindowStep::Kind* kind = WindowStep::Find(word)) {
        WindowStep(*this, open, step, *kind).Apply();
    } else if (word == "start") {
        Fail(step.line, "the program is already running");
    } else if (IsAnswerStep(word)) {
        Fail(step.line, "an answer where no question was asked");
    } else {
        Fail(step.line, "unknown step " + Quote(word));
    }
}

int HeadlessServices::Run(FrameWindow& main) {
    if (aborted_) return 0;
    HeadlessWindowHost host(main.Title());
    // Both callbacks are set before SetupWindow, so that changes made during the set-up reach the
    // transcript too.
    host.OnCaptionChange([this](std::string_view caption) { Emit("caption " + Quote(caption)); });
    host.OnChildChange([this](const std::string& line) { Emit(line); });
    Attachment attachment(main, host);
    Open open{main, host, "MAIN", &main};
    Pushed pushed(open_, open);
    main.SetupWindow();
    // The result is not needed: a script that ends in the main window is an ordinary end of the
    // run, and the program returns to RunScript normally.
    Loop(open);
    // A window still open when the script ran out gets no OnDestroy. The call comes while the host
    // is still attached.
    if (host.Destroyed()) main.OnDestroy();
    return 0;
}

// Usually called from a handler in the middle of another window's step; that step continues when
// this returns. The result is the code the dialog ended with, or -1 when it was never shown,
// because of an abort or an unknown template.
int HeadlessServices::RunModal(Dialog& dialog) {
    if (aborted_) return -1;
    const resources::DialogTemplate* found = resources::FindDialog(dialog.TemplateName());
    if (found == nullptr) {
        // Goes to the error stream, not to the transcript, and the run continues.
        std::cerr << "warning: no dialog template " << dialog.TemplateName() << '\n';
        return -1;
    }
    HeadlessWindowHost host(*found);
    host.OnChildChange([this](const std::string& line) { Emit(line); });
    Attachment attachment(dialog, host);
    Open open{dialog, host, std::string(found->name), nullptr};
    Pushed pushed(open_, open);
    dialog.SetupWindow();
    host.FocusFirstTabStop();
    // Written after SetupWindow, so the line carries the caption as the set-up left it, and
    // anything the set-up itself writes comes before it.
    Emit("open " + open.name + " " + Quote(host.Caption()));
    if (!Loop(open)) {
        // The script ended while the dialog waits for the user.
        aborted_ = true;
        // The caller waits for an answer that will never come, so returning is no option; the
        // whole program is unwound instead. Status 0, as a script may end with a dialog open.
        // aborted_ is set first to keep the unwinding out of the transcript.
        throw Abort{0};
    }
    // While the host is still attached, and before the "closed" line, so that whatever OnDestroy
    // writes stands above it.
    dialog.OnDestroy();
    Emit("closed " + open.name + " " + std::to_string(host.EndCode()));
    return host.EndCode();
}

int HeadlessServices::MessageBox(Window* owner, std::string_view text, std::string_view caption,
                                 unsigned style) {
    (void)owner;
    unsigned buttons = style & kMbButtonMask;
    // After an abort nobody can answer, so the box gives the choice that declines where there is
    // one: OK for a lone OK, No for Yes/No, Cancel for the other sets.
    if (aborted_) return buttons == kMbOk ? kIdOk : buttons == kMbYesNo ? kIdNo : kIdCancel;
    std::string_view names = ButtonsName(buttons);
    std::string box = "box " + Quote(caption) + " " + Quote(text) + " " + std::string(names);
    if ((style & 0xF0) == kMbIconExclamation) box += " !";
    if (names.empty()) Fail(script_.NextLine(), "message box with unknown buttons: " + box);
    // The answer is read before the box is written, so a box without a valid answer leaves only
    // the error line, which names its caption.
    Step step = NextAnswer("answer", "the message box " + Quote(caption));
    std::optional<int> code;
    if (step.words.size() == 2 && !step.words[1].quoted) {
        code = AnswerCode(buttons, step.words[1].text);
    }
    if (!code) {
        Fail(step.line, "the message box " + Quote(caption) + " offers " + std::string(names));
    }
    // Question and answer share one line, for instance ending in "YESNO ! -> YES" for a box with
    // the exclamation icon.
    Emit(box + " -> " + step.words[1].text);
    return *code;
}

std::optional<std::string> HeadlessServices::FileDialog(Window* owner, FileDialogKind kind,
                                                        std::string_view caption,
                                                        std::string_view spec,
                                                        std::string_view initialName) {
    (void)owner;
    (void)initialName;  // scripts name the file they choose
    if (aborted_) return std::nullopt;
    std::string line = std::string("file ") + (kind == FileDialogKind::Open ? "open " : "save ") +
                       Quote(caption) + " " + Quote(spec) + " -> ";
    Step step = NextAnswer("file", "the file dialog " + Quote(caption));
    // Only the unquoted word cancels; "cancel" in quotes is a file of that name.
    if (step.words.size() == 2 && !step.words[1].quoted && step.words[1].text == "cancel") {
        Emit(line + "cancel");
        return std::nullopt;
    }
    if (step.words.size() != 2 || !step.words[1].quoted || step.words[1].text.empty()) {
        Fail(step.line, "file \"PATH\" or file cancel expected");
    }
    // The script may name files in the program's folder by the token. The program gets the real
    // path, and Emit hides the folder again. Whether the file exists is not checked here.
    std::string path = ShowProgramDir(step.words[1].text);
    Emit(line + Quote(path));
    return path;
}

void HeadlessServices::Help(std::string_view helpFile, HelpCommand command, int context) {
    (void)helpFile;
    switch (command) {
        case HelpCommand::Context:
            Emit("help CONTEXT " + std::to_string(context));
            break;
        case HelpCommand::Index:
            Emit("help INDEX");
            break;
        case HelpCommand::HelpOnHelp:
            Emit("help HELPONHELP");
            break;
        case HelpCommand::Quit:
            Emit("help QUIT");
            break;
    }
}

// Starts nothing: the call is written down and answered with the number from the last
// `launch-result`. The `failed` callback is not used, so the return value alone tells the outcome.
int HeadlessServices::Launch(std::string_view program, std::string_view documentPath,
                             LaunchFailed failed) {
    (void)failed;  // a script's start has its outcome at once
    Emit("launch " + std::string(program) + " " + Quote(documentPath) + " -> " +
         std::to_string(launchResult_));
    return launchResult_;
}

// Put together from the folder given to the constructor, not asked of the system, so it is the
// same wherever the run takes place.
std::string HeadlessServices::ProgramPath() {
    return programDir_ + "/turnierwart";
}

// Nothing for a key the script has not set: the machine's own settings are not consulted, which
// keeps transcripts alike everywhere.
std::optional<std::string> HeadlessServices::RegionalSetting(std::string_view key) {
    auto it = intl_.find(key);
    if (it == intl_.end()) return std::nullopt;
    return it->second;
}

// Writes only on entering the wait cursor and on going from it back to normal: Wait, Wait, Normal
// gives two lines, not three.
void HeadlessServices::SetCursor(Cursor cursor) {
    if (cursor == Cursor::Wait && cursor_ != Cursor::Wait) Emit("cursor wait");
    if (cursor == Cursor::Normal && cursor_ == Cursor::Wait) Emit("cursor normal");
    cursor_ = cursor;
}

void HeadlessServices::Log(std::string_view line) {
    Emit("log " + Quote(line));
}

// Runs the window's Paint only for its effect on the window: the canvas is thrown away and no line
// is written. Used before steps that depend on what has been painted.
void HeadlessServices::PaintIfNeeded(Open& open) {
    if (!open.host.NeedsPaint()) return;
    RecordingCanvas canvas;
    open.window.Paint(canvas);
    open.host.MarkPainted();
}

// The `paint` step: paints even when nothing is due and lists the texts with their positions.
// Lines and other figures do not appear in the output.
void HeadlessServices::Paint(Open& open) {
    RecordingCanvas canvas;
    open.window.Paint(canvas);
    open.host.MarkPainted();
    for (const TextRun& run : canvas.TextRuns()) {
        Emit("  text " + std::to_string(run.origin.x) + " " + std::to_string(run.origin.y) + " " +
             Quote(run.text));
    }
}

}  // namespace platform::headless
