#pragma once
// The colours most dialogs answer for their controls: the dialog pure green,
// its labels black straight on the green (transparent), buttons with their
// own face; every other kind keeps its default look.

#include "platform/window.h"

namespace views {

inline platform::ControlColors GreenDialogColors(platform::ControlKind kind) {
    platform::ControlColors colors;
    switch (kind) {
        case platform::ControlKind::Button:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Opaque;
            colors.brush = platform::NullBrush();
            break;
        case platform::ControlKind::Static:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Transparent;
            colors.textColor = platform::kBlack;
            colors.brush = platform::NullBrush();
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
