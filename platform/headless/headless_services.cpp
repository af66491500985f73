#include "platform/headless/headless_services.h"

#include <charconv>
#include <iostream>
#include <sstream>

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
    Attachment(Window& window, WindowHost& host) : window_(window) { window_.Attach(&host); }
    ~Attachment() { window_.Attach(nullptr); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

  private:
    Window& window_;
};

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

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// "2026-06-17" with separator '-' into three numbers.
bool ParseTriple(std::string_view text, char separator, int (&parts)[3]) {
    for (int i = 0; i < 3; ++i) {
        std::size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return false;
        if (!ParseInt(text.substr(0, end), parts[i])) return false;
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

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

bool IsWindowStep(std::string_view word) {
    static constexpr std::string_view kSteps[] = {
        "command", "notify", "select", "dblclick", "type", "check", "scroll",
        "key",     "mouse",  "close",  "tick",     "dump", "paint",
    };
    for (std::string_view s : kSteps) {
        if (s == word) return true;
    }
    return false;
}

bool IsAnswerStep(std::string_view word) {
    return word == "answer" || word == "file";
}

}  // namespace

int Weekday(int year, int month, int day) {
    static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

HeadlessServices::HeadlessServices(Script& script, std::ostream& transcript, std::string programDir)
    : script_(script), out_(transcript), programDir_(std::move(programDir)) {
    while (programDir_.size() > 1 && programDir_.ends_with('/')) programDir_.pop_back();
}

HeadlessServices::~HeadlessServices() = default;

std::string HeadlessServices::HideProgramDir(std::string text) const {
    if (programDir_.size() <= 1) return text;  // "/" would hide every slash
    for (std::size_t at = text.find(programDir_); at != std::string::npos;
         at = text.find(programDir_, at)) {
        std::size_t end = at + programDir_.size();
        // Only the whole directory, not the start of a longer name.
        char next = end < text.size() ? text[end] : '/';
        if (next == '/' || next == '"' || next == '\\' || next == '\n' || next == ' ') {
            text.replace(at, programDir_.size(), kProgramDirToken);
            at += kProgramDirToken.size();
        } else {
            at = end;
        }
    }
    return text;
}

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

void HeadlessServices::EmitBlock(const std::string& lines) {
    if (aborted_) return;
    out_ << HideProgramDir(lines);
    out_.flush();
}

void HeadlessServices::Fail(int line, const std::string& why) {
    Emit("error: " + std::to_string(line) + ": " + why);
    aborted_ = true;
    throw Abort{1};
}

std::optional<Step> HeadlessServices::NextStep() {
    try {
        return script_.Next();
    } catch (const ScriptSyntaxError& e) {
        Fail(e.Line(), e.what());
    }
}

Step HeadlessServices::NextAnswer(std::string_view word, const std::string& question) {
    std::optional<Step> step = NextStep();
    if (!step) Fail(script_.NextLine(), "the script ends without an answer to " + question);
    if (step->words[0].text != word || step->words[0].quoted) {
        Fail(step->line, "`" + std::string(word) + "` expected to answer " + question);
    }
    return *step;
}

int HeadlessServices::RunScript(const std::function<void(Services&)>& program) {
    try {
        while (std::optional<Step> step = NextStep()) {
            if (ApplyGlobal(*step)) continue;
            const std::string& word = step->words[0].text;
            if (word == "start" && step->words.size() == 1) {
                running_ = true;
                program(*this);
                running_ = false;
                continue;
            }
            if (IsAnswerStep(word)) Fail(step->line, "an answer where no question was asked");
            if (IsWindowStep(word) || word == "start") Fail(step->line, "no window is open");
            Fail(step->line, "unknown step " + Quote(word));
        }
    } catch (const Abort& abort) {
        running_ = false;
        return abort.status;
    }
    return 0;
}

bool HeadlessServices::ApplyGlobal(const Step& step) {
    const std::vector<Word>& w = step.words;
    const std::string& word = w[0].text;
    if (word == "clock") {
        int date[3], time[3];
        if (w.size() != 3 || !ParseTriple(w[1].text, '-', date) ||
            !ParseTriple(w[2].text, ':', time)) {
            Fail(step.line, "clock YYYY-MM-DD HH:MM:SS expected");
        }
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
        intl_[w[1].text] = w[2].text;
        return true;
    }
    if (word == "launch-result") {
        int code = 0;
        if (w.size() != 2 || !ParseInt(w[1].text, code))
            Fail(step.line, "launch-result N expected");
        launchResult_ = code;
        return true;
    }
    return false;
}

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

void HeadlessServices::ApplyToWindow(Open& open, const Step& step) {
    const std::vector<Word>& w = step.words;
    const std::string& word = w[0].text;
    const bool dialog = open.frame == nullptr;
    auto usage = [&](const char* form) { Fail(step.line, std::string(form) + " expected"); };
    auto number = [&](std::size_t i) {
        int value = 0;
        if (w[i].quoted || !ParseInt(w[i].text, value)) {
            Fail(step.line, "number expected instead of " + Quote(w[i].text));
        }
        return value;
    };
    // A control the user can reach: present, shown and enabled.
    auto control = [&](int id) -> ControlState& {
        ControlState* c = open.host.Find(id);
        if (c == nullptr) Fail(step.line, "no control " + std::to_string(id) + " in " + open.name);
        if (!c->visible) Fail(step.line, "control " + std::to_string(id) + " is hidden");
        if (!c->enabled) Fail(step.line, "control " + std::to_string(id) + " is disabled");
        // What the user clicks, types into or scrolls takes the focus.
        if (c->kind != Control::Static && c->kind != Control::GroupBox) open.host.SetFocus(id);
        return *c;
    };
    auto list = [&](int id) -> ControlState& {
        ControlState& c = control(id);
        if (!c.IsList()) Fail(step.line, "control " + std::to_string(id) + " is no list");
        return c;
    };

    if (word == "command") {
        if (w.size() != 2) usage("command ID");
        int id = number(1);
        if (dialog) control(id);
        open.window.Command(id, kNotifyClicked);
    } else if (word == "notify") {
        if (w.size() != 3) usage("notify ID CODE");
        int id = number(1);
        int code = number(2);
        if (!dialog || open.host.Find(id) == nullptr) {
            Fail(step.line, "no control " + std::to_string(id) + " in " + open.name);
        }
        open.window.Command(id, code);
    } else if (word == "select" || word == "dblclick") {
        if (w.size() != 3) usage(word == "select" ? "select ID INDEX" : "dblclick ID INDEX");
        int id = number(1);
        int index = number(2);
        ControlState& c = list(id);
        int lowest = word == "select" ? -1 : 0;
        if (index < lowest || index >= static_cast<int>(c.rows.size())) {
            Fail(step.line, "no row " + std::to_string(index) + " in list " + std::to_string(id));
        }
        const bool moved = open.host.CurSel(id) != index;
        open.host.SetCurSel(id, index);
        // A list box tells its parent only when it has the notify style; a
        // combo box always does. A double click on another row first moves
        // the selection there, as a real list box reports it.
        bool notifies = c.kind == Control::ComboBox || (c.style & resources::style::kNotify) != 0;
        if (notifies && (word == "select" || moved)) open.window.Command(id, kListSelChange);
        if (notifies && word == "dblclick") open.window.Command(id, kListDblClick);
    } else if (word == "type") {
        if (w.size() != 3 || !w[2].quoted) usage("type ID \"TEXT\"");
        int id = number(1);
        ControlState& c = control(id);
        if (!c.TakesText() || (c.style & resources::style::kReadOnly) != 0) {
            Fail(step.line, "control " + std::to_string(id) + " takes no text");
        }
        open.host.Type(c, w[2].text, [&] { open.window.Command(id, kEditChange); });
    } else if (word == "check") {
        if (w.size() != 3 || (w[2].text != "0" && w[2].text != "1")) usage("check ID 0|1");
        int id = number(1);
        ControlState& c = control(id);
        if (c.kind != Control::CheckBox) {
            Fail(step.line, "control " + std::to_string(id) + " is no check box");
        }
        c.checked = w[2].text == "1";
        open.window.Command(id, kNotifyClicked);
    } else if (word == "scroll") {
        if (w.size() != 3 || (w[2].text != "up" && w[2].text != "down")) usage("scroll ID up|down");
        int id = number(1);
        ControlState& c = control(id);
        if (c.kind != Control::ScrollBar) {
            Fail(step.line, "control " + std::to_string(id) + " is no scroll bar");
        }
        open.window.Command(id, w[2].text == "up" ? kScrollLineUp : kScrollLineDown);
    } else if (word == "key") {
        std::optional<Key> key = w.size() >= 2 ? KeyByName(w[1].text) : std::nullopt;
        bool shift = w.size() == 3 && w[2].text == "shift";
        bool menu = w.size() == 3 && w[2].text == "menu";
        if (!key || w.size() > 3 || (w.size() == 3 && !shift && !menu)) {
            usage("key F1|ESC|RETURN|UP|DOWN|LEFT|RIGHT|TAB [shift]");
        }
        if (menu) {
            if (dialog || *key != Key::F1)
                Fail(step.line, "`menu` only with F1 in the main window");
            open.window.OnMenuIdle(true);
        } else if (dialog && *key == Key::Tab) {
            open.host.FocusNextTabStop(shift);
        } else if (dialog && *key == Key::Return) {
            int id = open.host.ReturnButtonId();
            const ControlState* button = open.host.Find(id);
            // A disabled default button swallows RETURN.
            if (button == nullptr || button->enabled) open.window.Command(id, kNotifyClicked);
        } else if (dialog && *key == Key::Escape) {
            open.window.Command(kIdCancel, kNotifyClicked);
        } else {
            open.window.OnKeyDown(*key, shift);
        }
    } else if (word == "mouse") {
        if (w.size() != 4 ||
            (w[1].text != "move" && w[1].text != "click" && w[1].text != "dblclick")) {
            usage("mouse move|click|dblclick X Y");
        }
        Point p{number(2), number(3)};
        if (!open.host.ClientRect().Contains(p)) {
            Fail(step.line, "point outside the client area of " + open.name);
        }
        if (w[1].text == "move") {
            open.window.OnMouseMove(p);
        } else {
            // A double click arrives after the press of its first click.
            open.window.OnLButtonDown(p);
            if (w[1].text == "dblclick") open.window.OnLButtonDblClk(p);
        }
    } else if (word == "close") {
        if (w.size() != 1) usage("close");
        if (dialog) {
            open.window.Command(kIdCancel, kNotifyClicked);
        } else {
            open.frame->Close();
        }
    } else if (word == "tick") {
        if (w.size() != 1) usage("tick");
        for (int id : open.host.TimerIds()) {
            if (open.host.Ended() || open.host.Destroyed()) break;
            // A timer killed by an earlier handler of this tick stays silent.
            if (open.host.HasTimer(id)) open.window.OnTimer(id);
        }
    } else if (word == "dump") {
        if (w.size() != 1) usage("dump");
        std::ostringstream dump;
        open.host.Dump(dump, open.name);
        EmitBlock(dump.str());
    } else if (word == "paint") {
        if (w.size() != 1) usage("paint");
        Paint(open);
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
    host.OnCaptionChange([this](std::string_view caption) { Emit("caption " + Quote(caption)); });
    Attachment attachment(main, host);
    Open open{main, host, "MAIN", &main};
    Pushed pushed(open_, open);
    main.SetupWindow();
    Loop(open);
    if (host.Destroyed()) main.OnDestroy();
    return 0;
}

int HeadlessServices::RunModal(Dialog& dialog) {
    if (aborted_) return -1;
    const resources::DialogTemplate* found = resources::FindDialog(dialog.TemplateName());
    if (found == nullptr) {
        std::cerr << "warning: no dialog template " << dialog.TemplateName() << '\n';
        return -1;
    }
    HeadlessWindowHost host(*found);
    Attachment attachment(dialog, host);
    Open open{dialog, host, std::string(found->name), nullptr};
    Pushed pushed(open_, open);
    dialog.SetupWindow();
    host.FocusFirstTabStop();
    Emit("open " + open.name + " " + Quote(host.Caption()));
    if (!Loop(open)) {
        // The script ended while the dialog waits for the user.
        aborted_ = true;
        throw Abort{0};
    }
    dialog.OnDestroy();
    Emit("closed " + open.name + " " + std::to_string(host.EndCode()));
    return host.EndCode();
}

int HeadlessServices::MessageBox(Window* owner, std::string_view text, std::string_view caption,
                                 unsigned style) {
    (void)owner;
    unsigned buttons = style & kMbButtonMask;
    if (aborted_) return buttons == kMbOk ? kIdOk : buttons == kMbYesNo ? kIdNo : kIdCancel;
    std::string_view names = ButtonsName(buttons);
    std::string box = "box " + Quote(caption) + " " + Quote(text) + " " + std::string(names);
    if ((style & 0xF0) == kMbIconExclamation) box += " !";
    if (names.empty()) Fail(script_.NextLine(), "message box with unknown buttons: " + box);
    Step step = NextAnswer("answer", "the message box " + Quote(caption));
    std::optional<int> code;
    if (step.words.size() == 2 && !step.words[1].quoted) {
        code = AnswerCode(buttons, step.words[1].text);
    }
    if (!code) {
        Fail(step.line, "the message box " + Quote(caption) + " offers " + std::string(names));
    }
    Emit(box + " -> " + step.words[1].text);
    return *code;
}

std::optional<std::string> HeadlessServices::FileDialog(Window* owner, FileDialogKind kind,
                                                        std::string_view caption,
                                                        std::string_view spec) {
    (void)owner;
    if (aborted_) return std::nullopt;
    std::string line = std::string("file ") + (kind == FileDialogKind::Open ? "open " : "save ") +
                       Quote(caption) + " " + Quote(spec) + " -> ";
    Step step = NextAnswer("file", "the file dialog " + Quote(caption));
    if (step.words.size() == 2 && !step.words[1].quoted && step.words[1].text == "cancel") {
        Emit(line + "cancel");
        return std::nullopt;
    }
    if (step.words.size() != 2 || !step.words[1].quoted || step.words[1].text.empty()) {
        Fail(step.line, "file \"PATH\" or file cancel expected");
    }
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

int HeadlessServices::Launch(std::string_view program, std::string_view documentPath) {
    Emit("launch " + std::string(program) + " " + Quote(documentPath) + " -> " +
         std::to_string(launchResult_));
    return launchResult_;
}

std::string HeadlessServices::ProgramPath() {
    return programDir_ + "/turnierwart";
}

std::optional<std::string> HeadlessServices::RegionalSetting(std::string_view key) {
    auto it = intl_.find(key);
    if (it == intl_.end()) return std::nullopt;
    return it->second;
}

void HeadlessServices::SetCursor(Cursor cursor) {
    if (cursor == Cursor::Wait && cursor_ != Cursor::Wait) Emit("cursor wait");
    if (cursor == Cursor::Normal && cursor_ == Cursor::Wait) Emit("cursor normal");
    cursor_ = cursor;
}

void HeadlessServices::Log(std::string_view line) {
    Emit("log " + Quote(line));
}

void HeadlessServices::Paint(Open& open) {
    RecordingCanvas canvas;
    open.window.Paint(canvas);
    for (const TextRun& run : canvas.TextRuns()) {
        Emit("  text " + std::to_string(run.origin.x) + " " + std::to_string(run.origin.y) + " " +
             Quote(run.text));
    }
}

}  // namespace platform::headless
