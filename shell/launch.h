#pragma once
// Opening a document that comes with the program in an external editor.

#include <string>

#include "platform/window.h"

namespace shell {

// Starts program ("NOTEPAD", "WRITE") with the document; a failed start shows
// the launch error with its number, the document's path as caption, also when
// the failure is known only after the program has gone on.
void LaunchDocument(platform::Window& owner, const char* program, const std::string& path);

}  // namespace shell
