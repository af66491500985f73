#pragma once
// Small windows of a test program for the headless backend: a main window
// whose set-up runs a logo dialog, a dialog with one control of each kind that
// reports what it receives in its static text 100, and a nested dialog.
// Every test window counts itself in Live(), so that a test can check that an
// unwound run destroyed all of them.

#include <string>

#include "platform/window.h"

namespace test {

int& Live();

class TestMain : public platform::FrameWindow {
  public:
    explicit TestMain(platform::Services& services);
    ~TestMain() override;

    void SetupWindow() override;
    bool CanClose() override;
    void OnDestroy() override;
    void Command(int id, int code) override;
    void OnKeyDown(platform::Key key, bool shift) override;
    void OnMouseMove(platform::Point p) override;
    void OnLButtonDown(platform::Point p) override;
    void OnLButtonDblClk(platform::Point p) override;
    void OnTimer(int timerId) override;
    void OnMenuIdle(bool f1Down) override;
    void Paint(platform::Canvas& dc) override;

  private:
    void OpenDialog();
    void AskQuestion();
    void OpenFile();
    void SaveFile();
    void ShowHelp();
    void LaunchEditor();
    void BusyWork();
    void Report();
    void ShowSettings();
    void OpenMissing();
    void StartTimer();

    bool helpMode_ = false;
    bool askOnClose_ = false;
};

// "TDLG_A": static 100, edit 101 (digits, at most 3), sorted notifying list
// 102, silent list 103, combo 104, check 105, scroll bar 106, button 107
// (opens TDLG_B), disabled button 108, OK 1, cancel 2, a hidden group 109.
class DialogA : public platform::Dialog {
  public:
    explicit DialogA(platform::Window& parent);
    ~DialogA() override;
    void SetupWindow() override;
    void OnTimer(int timerId) override;
    void OnKeyDown(platform::Key key, bool shift) override;
    void OnDestroy() override;

  private:
    void Edited(int code);
    void ListNotified(int code);
    void SilentListNotified(int code);
    void ComboNotified(int code);
    void Checked();
    void Scrolled(int code);
    void OpenB();
    void Show(const std::string& text);

    int edits_ = 0;
    int scroll_ = 0;
    int ticks_ = 0;
};

// "TDLG_B": default button 201 ends with 77; check 202 forbids closing; help
// button 203 opens topic 42.
class DialogB : public platform::Dialog {
  public:
    explicit DialogB(platform::Window& parent);
    ~DialogB() override;
    bool CanClose() override;

  private:
    void Go();
};

}  // namespace test
