#pragma once
// The colours the dialogs answer for their controls. Every dialog has the same
// scheme: the dialog opaque in its colour, buttons with their own face, labels
// in a colour over a brush (a null brush shows the dialog behind them); what
// sets one dialog apart is its DialogLook. Every other kind keeps its default
// look.

#include <optional>

#include "platform/window.h"

namespace views {

struct DialogLook {
    platform::Color dialog = platform::kGreen;
    platform::Color text = platform::kBlack;
    platform::Brush textBrush = platform::NullBrush();
    platform::BkMode textMode = platform::BkMode::Transparent;
    std::optional<platform::Color> textBackground = std::nullopt;
    std::optional<platform::Color> buttonBackground = std::nullopt;
    bool framesAsButtons = false;  // group frames are buttons to the window system
};

inline platform::ControlColors DialogColors(platform::ControlKind kind,
                                            const DialogLook& look = {}) {
    platform::ControlColors colors;
    switch (kind) {
        case platform::ControlKind::Group:
            if (!look.framesAsButtons) break;
            [[fallthrough]];
        case platform::ControlKind::Button:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Opaque;
            colors.bkColor = look.buttonBackground;
            colors.brush = platform::NullBrush();
            break;
        case platform::ControlKind::Static:
            colors.handled = true;
            colors.bkMode = look.textMode;
            colors.textColor = look.text;
            colors.bkColor = look.textBackground;
            colors.brush = look.textBrush;
            break;
        case platform::ControlKind::Dialog:
            colors.handled = true;
            colors.bkMode = platform::BkMode::Opaque;
            colors.brush = platform::SolidBrush(look.dialog);
            break;
        default:
            break;
    }
    return colors;
}

// Most dialogs: green, labels black straight on it.
inline platform::ControlColors GreenDialogColors(platform::ControlKind kind) {
    return DialogColors(kind);
}

// The group dialog and the dialogs it opens: their texts on a green background
// of their own (the green brush fills them, so a text that gets shorter
// leaves no remains).
inline platform::ControlColors GroupDialogColors(platform::ControlKind kind) {
    return DialogColors(kind, {.textBrush = platform::SolidBrush(platform::kGreen),
                               .textMode = platform::BkMode::Opaque,
                               .textBackground = platform::kGreen});
}

}  // namespace views
