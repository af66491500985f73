#pragma once
// What a screen reader hears of a window, as rules both backends can follow:
// the names of controls (a button by its own text, a field by the label before
// it), list rows without their tab characters, and the parts of a client area
// a window paints itself (Window::AccessibleAreas).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "resources/resources.h"

namespace platform {

// A control as the naming rule sees it: its kind, style and current text.
struct NamedControl {
    resources::Control kind = resources::Control::Static;
    std::uint32_t style = 0;
    std::string_view text;
};

// "&Schließen" → "Schließen"; "&&" stands for one "&".
std::string WithoutMnemonicMark(std::string_view text);

// A tab-separated list row as one text: its columns joined by ", ", the empty
// ones and the blanks round each left out.
std::string SpokenRow(std::string_view row);

// The index of the control whose text names controls[index], or -1: buttons,
// check boxes, group boxes and texts name themselves; a field, list, combo box
// or scroll bar is named by the nearest text before it (a group box's title
// counts), looking past other fields but not past a button or check box, whose
// text is their own; failing that, by the nearest text after it, as far.
int NamingControl(std::span<const NamedControl> controls, std::size_t index);

// The accessible name of controls[index] by that rule, without the mnemonic mark.
std::string AccessibleName(std::span<const NamedControl> controls, std::size_t index);

}  // namespace platform
