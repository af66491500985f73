#pragma once
// The printouts the dialogs ask for, each run through the print procedure.
// A further printout is one more method here and in views::Printouts, and
// one Printout class.

#include "views/printouts_interface.h"
#include "views/session.h"

namespace printing {

class ProgramPrintouts final : public views::Printouts {
  public:
    explicit ProgramPrintouts(views::Session& session) : session_(session) {}

    void PrintMatchList(platform::Window& caller, views::PrintedList list, int titleId,
                        std::span<const int> matches) override;
    void PrintGroup(platform::Window& caller, int group, std::span<const int> matches,
                    std::span<const std::string> tableRows) override;
    void PrintBracket(platform::Window& caller) override;

  private:
    views::Session& session_;
};

}  // namespace printing
