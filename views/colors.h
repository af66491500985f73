#pragma once
// The colours most dialogs answer for their controls: the dialog one colour
// (pure green for most), its labels black straight on it (transparent),
// buttons with their own face; every other kind keeps its default look.

#include "platform/window.h"

namespace views {

inline platform::ControlColors PlainDialogColors(platform::ControlKind kind,
                                                 platform::Color background) {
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
            colors.brush = platform::SolidBrush(background);
            break;
        default:
            break;
    }
    return colors;
}

inline platform::ControlColors GreenDialogColors(platform::ControlKind kind) {
    return PlainDialogColors(kind, platform::kGreen);
}

}  // namespace views
