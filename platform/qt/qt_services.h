#pragma once
// The desktop backend of the platform layer. QtServices owns the Qt
// application object and realises the program's windows and dialogs as Qt
// widgets; the most important methods are Run (the main window and the
// message loop) and RunModal (a dialog built from its template). This header
// stays free of Qt so that the program's entry point can use it as it is.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace platform::qt {

class QtPrintSystem;

class QtServices final : public Services {
  public:
    // Makes the application object unless one exists already (tests make theirs).
    QtServices(int& argc, char** argv);
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    int Run(FrameWindow& main) override;
    int RunModal(Dialog& dialog) override;
    int MessageBox(Window* owner, std::string_view text, std::string_view caption,
                   unsigned style) override;
    std::optional<std::string> FileDialog(Window* owner, FileDialogKind kind,
                                          std::string_view caption, std::string_view spec,
                                          std::string_view initialName = {}) override;
    void Help(std::string_view helpFile, HelpCommand command, int context) override;
    int Launch(std::string_view program, std::string_view documentPath,
               LaunchFailed failed = {}) override;
    LocalDateTime Now() override;
    std::string ProgramPath() override;
    std::optional<std::string> RegionalSetting(std::string_view key) override;
    void SetCursor(Cursor cursor) override;
    void Log(std::string_view line) override;
    // Printing and the abort dialog: qt_printing.cpp.
    PrintSystem& Printing() override;
    bool ShowModeless(Dialog& dialog) override;
    void PumpModeless(Dialog& dialog) override;
    void CloseModeless(Dialog& dialog, int code) override;
    // Prepared for a dialog's client area (see prepared_picture.h).
    std::shared_ptr<const PreparedPicture> PreparePicture(
        Window& window, std::function<void(Canvas&)> draw) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // Made on first use; goes before the application object does.
    std::unique_ptr<QtPrintSystem, void (*)(QtPrintSystem*)> printing_{nullptr, nullptr};
};

}  // namespace platform::qt
