/*
 * Lets the user pick the reference place from a list and shows the flag of the current choice.
 * SetupWindow fills the list and selects the session's place; CmPlaces then moves selected_ and
 * has the flag area repainted, which Paint draws from selected_. The session stays untouched until
 * CmOk writes to it, after a question if the choice differs from confirmed_.
 */
#include "views/time_zone_dialog.h"

#include <cstdlib>

#include "resources/dialogs/wmuu092_window_zeitzone_setzen.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/picture.h"
#include "views/zone_dialogs.h"

namespace views {

using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu092;

namespace strings = resources::strings;

constexpr platform::Color kNavy = platform::Rgb(0, 0, 128);

// Of four texts in a row, the one for a place's offsets: "Stunde" for one
// hour, "Stunden" otherwise, each without and with minutes.
int OffsetText(int first, const model::TimeZonePlace& place) {
    // The sign is dropped, so -1 counts as one hour too, while 0 takes the plural. An offset of -1
    // hour and 30 minutes gives first + 1, one of 2 hours exactly gives first + 2. The four string
    // ids must therefore stay consecutive and in this order.
    const bool oneHour = std::abs(place.offsetHours) == 1;
    const bool minutes = place.offsetMinutes != 0;
    return first + (oneHour ? 0 : 2) + (minutes ? 1 : 0);
}

std::string PlaceText(int first, const model::TimeZonePlace& place) {
    return resources::Format(LoadString(OffsetText(first, place)),
                             {place.name, place.offsetHours, place.offsetMinutes});
}

}  // namespace

TimeZoneDialog::TimeZoneDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName),
      session_(session),
      selected_(session.referencePlace),
      confirmed_(session.referencePlace) {
    OnCommand(id::kOk, &TimeZoneDialog::CmOk);
    OnCommand(id::kCancel, &TimeZoneDialog::CmCancel);
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kTimeZone);
    OnNotify(id::kPlaces, &TimeZoneDialog::CmPlaces);
}

void TimeZoneDialog::SetupWindow() {
    // Pixels per template unit, taken from the width and used for both axes: 600 pixels over 300
    // units give 2.0. FlagArea depends on it.
    scale_ = static_cast<double>(ClientRect().Width()) / Template()->cx;
    AddPlaceNames(Host(), id::kPlaces, session_.tournament);
    // The list index doubles as the place index, since the names are added in table order.
    Host().SetCurSel(id::kPlaces, selected_);
}

// --- handlers ------------------------------------------------------------------------------

void TimeZoneDialog::CmOk() {
    if (selected_ != confirmed_) {
        const model::TimeZonePlace& place = session_.tournament.Schedule().PlaceAt(selected_);
        if (Sys().MessageBox(this, PlaceText(strings::kZoneChangedOneHour, place),
                             LoadString(strings::kCaptionZoneChanged),
                             platform::kMbOkCancel) != platform::kIdOk) {
            // Any answer but OK leaves the dialog open with the new selection still in place and
            // the session unchanged.
            return;
        }
        // The place and its two offsets are stored together, so the session never pairs one place
        // with another's offsets.
        session_.referencePlace = selected_;
        session_.referenceOffsetHours = place.offsetHours;
        session_.referenceOffsetMinutes = place.offsetMinutes;
        confirmed_ = selected_;
    }
    EndDialog(platform::kIdOk);
}

void TimeZoneDialog::CmCancel() {
    if (selected_ != confirmed_) {
        // The question names the place that stays in force, not the one selected in the list.
        const model::TimeZonePlace& kept =
            session_.tournament.Schedule().PlaceAt(session_.referencePlace);
        if (Sys().MessageBox(this, PlaceText(strings::kZoneKeptOneHour, kept),
                             LoadString(strings::kCaptionZoneKept),
                             platform::kMbOkCancel) != platform::kIdOk) {
            return;
        }
    }
    EndDialog(platform::kIdCancel);
}

void TimeZoneDialog::CmPlaces(int code) {
    if (code == platform::kListSelChange) {
        const int sel = Host().CurSel(id::kPlaces);
        // An index outside the shown places keeps the previous choice, so PlaceAt is not called
        // with it.
        if (sel < 0 || sel >= ShownPlaceCount(session_.tournament)) return;
        selected_ = sel;
        InvalidatePicture(Host(), FlagArea());
    } else if (code == platform::kListDblClick) {
        CmOk();
    }
}

// --- painting ------------------------------------------------------------------------------

platform::Rect TimeZoneDialog::FlagArea() const {
    const resources::ControlTemplate* flag = resources::FindPlaceholder(*Template(), id::kFlag);
    return ScaledRect({flag->x, flag->y, flag->x + flag->cx, flag->y + flag->cy}, scale_);
}

void TimeZoneDialog::Paint(platform::Canvas& dc) {
    // The flag follows the selection even before it is confirmed. Directory and file name are
    // joined as they stand, with no separator added.
    PlayPicture(dc, FlagArea(),
                session_.programDir +
                    std::string(session_.tournament.Schedule().PlaceAt(selected_).flagFile));
}

// Texts navy straight on the yellow dialog.
platform::ControlColors TimeZoneDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return DialogColors(kind, {.dialog = platform::kYellow, .text = kNavy});
}

}  // namespace views
