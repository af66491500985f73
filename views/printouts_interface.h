#pragma once
// What the dialogs print. The printouts live a layer above the views, so the
// dialogs reach them through this interface, which the shell installs in the
// Session (printing::ProgramPrintouts); without one, "&Drucken" does nothing.

#include <span>
#include <string>

namespace platform {
class Window;
}

namespace views {

// The match lists that print, one for each list dialog with a "&Drucken"
// button; the printout takes each list's sections from its rounds.
enum class PrintedList { AllMatches, GroupMatches, RoundOf16, QuarterFinals, SemiFinals, Finals };

class Printouts {
  public:
    virtual ~Printouts() = default;
    // A match list with its title's string id; matches are the caller's
    // list, its positions counted from 1 by the printout.
    virtual void PrintMatchList(platform::Window& caller, PrintedList list, int titleId,
                                std::span<const int> matches) = 0;
    // A group: its matches as the caller lists them and its table's rows as
    // the caller shows them, in order of place.
    virtual void PrintGroup(platform::Window& caller, int group, std::span<const int> matches,
                            std::span<const std::string> tableRows) = 0;
    // The final rounds as a bracket on one page.
    virtual void PrintBracket(platform::Window& caller) = 0;
};

}  // namespace views
