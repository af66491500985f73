#pragma once
// The main window: a green client area with a ball and a globe, the menu that
// opens every dialog, the help mode of Shift+F1, and the start-up and closing
// of the program. The most important methods are SetupWindow (the start-up
// sequence after the logo) and Command (help mode, then dispatch).

#include <span>
#include <string_view>

#include "platform/window.h"
#include "shell/results_file.h"
#include "views/session.h"

namespace shell {

class MainWindow : public platform::FrameWindow {
  public:
    MainWindow(platform::Services& services, views::Session& session);
    ~MainWindow() override;

    // One row per command: what it does and which help topic it opens in help
    // mode. The constructor registers the handlers from these rows, and help
    // mode looks its topics up here, so a new command is one new row.
    struct CommandRow {
        int id;  // from resources/command_ids.h
        // What the command does: open a dialog (OpenDialog<D> below), or
        // handler, or handlerWith called with argument.
        void (*open)(platform::Window& parent, views::Session& session) = nullptr;
        void (MainWindow::*handler)() = nullptr;
        void (MainWindow::*handlerWith)(int) = nullptr;
        int argument = 0;
        int helpContext = 0;           // from resources/help_contexts.h; 0: none
        std::string_view noHelp = {};  // why there is no help context
    };
    // In command number order.
    static std::span<const CommandRow> Commands();

    // The open of a row: D constructed with the main window and the session,
    // then run modally.
    template <class D>
    static void OpenDialog(platform::Window& parent, views::Session& session) {
        D dialog(parent, session);
        dialog.Execute();
    }

    void SetupWindow() override;
    void Paint(platform::Canvas& dc) override;
    bool CanClose() override;
    void OnDestroy() override;
    void Command(int id, int code) override;
    void OnKeyDown(platform::Key key, bool shift) override;
    void OnLButtonDown(platform::Point p) override;
    void OnMenuIdle(bool f1Down) override;

    // appTitle followed by the current results file, or strings::kCaptionNewResults.
    void SetResultsCaption();

  private:
    void InitialiseData();
    void ShowPictures();
    void ShowContextHelp(int command);
    void NotImplemented(int captionString);
    void OpenDocument(const char* program, const char* fileName);
    bool ConfirmDiscard();
    // False when the save failed (and the user was told).
    bool SaveAndCaption();
    // How loading the current results file ended: loaded (from the file or,
    // at the user's wish, from a surviving copy), no file, a damaged file
    // without a copy, or the offered copy declined.
    enum class LoadOutcome { Loaded, Missing, Damaged, Declined };
    LoadOutcome LoadCurrentResults();
    void ShowRepairs(const LoadRepairs& repairs);
    void ShowReadError();
    bool RefuseControlCharacters(const std::string& path, std::string_view caption);

    // --- commands ---------------------------------------------------------------
    void CmNew();
    void CmOpen();
    void CmSave();
    void CmSaveAs();
    void CmManual();
    void CmExit();
    void CmHelpIndex();
    void CmHelpOnHelp();
    void CmAbout();

    views::Session& session_;
    bool contextHelpMode_ = false;
    // Set once wm1994.ini has been read: only then is there anything to write
    // back, and writing earlier would replace the user's settings by defaults.
    bool settingsRead_ = false;
    // The ball and the globe wait for the logo: until it has been painted the
    // client area is only green, so that the logo is the first picture on screen.
    bool showPictures_ = false;
};

}  // namespace shell
