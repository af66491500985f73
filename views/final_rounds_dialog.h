#pragma once
// The final rounds as a bracket (DrawBracket) filling the dialog. The mouse
// over a match frames it and opens a line of information about it at the
// bottom; a double click opens the match information dialog on it, after
// which the bracket is drawn again from the model.
//
// The most important methods are Paint, which also remembers where each
// match was drawn, and OnMouseMove, which opens and closes the info line.

#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "views/bracket.h"
#include "views/session.h"

namespace views {

class FinalRoundsDialog;

// The line of information at the bottom of the bracket: a child window on the
// dialog's green with one black text. The mouse reaching it leaves the match,
// so it passes its moves on as a move to a point that lies in no box.
class MatchInfoLine : public platform::Window {
  public:
    static constexpr int kHeight = 25;  // pixels

    MatchInfoLine(FinalRoundsDialog& dialog, std::string text);
    ~MatchInfoLine() override;

    // Shows it over the dialog at rect (client pixels), and takes it away.
    void Open(const platform::Rect& rect);
    void Close();
    const std::string& Text() const { return text_; }

    void OnMouseMove(platform::Point p) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    FinalRoundsDialog& dialog_;
    std::string text_;
    bool open_ = false;
};

class FinalRoundsDialog : public platform::Dialog {
  public:
    FinalRoundsDialog(platform::Window& parent, Session& session);
    ~FinalRoundsDialog() override;

    void OnDestroy() override;
    void Paint(platform::Canvas& dc) override;
    void OnMouseMove(platform::Point p) override;
    void OnLButtonDblClk(platform::Point p) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;
    std::vector<std::string> DumpLines() const override;
    // Each box the last painting drew, named with its match.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

    // Where each match was drawn by the last painting.
    const BracketBoxes& Boxes() const { return boxes_; }
    // The info line while the mouse rests on a match, else null.
    const MatchInfoLine* InfoLine() const { return infoLine_.get(); }
    const platform::Rect& Highlight() const { return highlight_; }
    // The text of the info line for a box.
    std::string InfoText(int box) const;

  private:
    void CmOk() {}  // Enter does nothing here
    void CmPrint();
    void CloseInfoLine();

    Session& session_;
    BracketBoxes boxes_{};
    std::unique_ptr<MatchInfoLine> infoLine_;
    int highlightedBox_ = 0;
    platform::Rect highlight_;
};

}  // namespace views
