#pragma once
// The program as a whole, independent of the backend: creates the application's
// main window on the given services and runs it until it is closed.

#include "platform/services.h"

namespace shell {

int RunProgram(platform::Services& services);

}  // namespace shell
