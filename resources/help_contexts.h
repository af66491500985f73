#pragma once
// Every help context number the program opens. Code names help contexts only
// through these constants, so that a test can check that wm.hlp has a topic
// for each of them.

namespace resources::help {

// Filled in with the help file; see docs/HELPFILE.md.

}  // namespace resources::help
