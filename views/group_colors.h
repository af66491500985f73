#pragma once
// The colours of the group dialog and the dialogs it opens: the dialog green,
// its texts black on a green background of their own (the green brush fills
// them, so a text that gets shorter leaves no remains), buttons with their own
// face; every other kind keeps its default look.

#include "platform/window.h"

namespace views {

inline platform::ControlColors GroupDialogColors(platform::ControlKind kind) {
    platform::ControlColors colors;
    switch (kind) {
        case platform::ControlKind::Button:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Opaque;
            colors.brush = platform::NullBrush();
            break;
        case platform::ControlKind::Static:
            colors.handled = true;
            colors.textColor = platform::kBlack;
            colors.bkColor = platform::kGreen;
            colors.brush = platform::SolidBrush(platform::kGreen);
            break;
        case platform::ControlKind::Dialog:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Opaque;
            colors.brush = platform::SolidBrush(platform::kGreen);
            break;
        default:
            break;
    }
    return colors;
}

}  // namespace views
