#pragma once
// What the dialogs print. The printouts live a layer above the views, so the
// dialogs reach them through this interface, which the shell installs in the
// Session (printing::ProgramPrintouts); without one, "&Drucken" does nothing.

#include <span>

namespace platform {
class Window;
}

namespace views {

class Printouts {
  public:
    virtual ~Printouts() = default;
    // A match list of the given kind (100-105) with its title's string id; matches
    // are the caller's list, its positions counted from 1 by the printout.
    virtual void PrintMatchList(platform::Window& caller, int kind, int titleId,
                                std::span<const int> matches) = 0;
};

}  // namespace views
