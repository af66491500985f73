#pragma once
// Short names for the template files: the control kinds and the style sets
// that recur, so that each template reads one control per line.

#include "resources/dialog_registry.h"
#include "resources/resources.h"

namespace resources::dialogs {

using enum Control;

// A push button or check box the Tab key reaches.
constexpr std::uint32_t kButton = style::kTabStop;
// A list box of tab-separated rows that reports selection and double click.
constexpr std::uint32_t kRows =
    style::kBorder | style::kUseTabStops | style::kNotify | style::kVScroll | style::kTabStop;
constexpr std::uint32_t kSortedRows = kRows | style::kSort;
constexpr std::uint32_t kCentered = style::kCenter;
constexpr std::uint32_t kHiddenStatic = style::kHidden;
constexpr std::uint32_t kEdit = style::kBorder | style::kTabStop;

}  // namespace resources::dialogs
