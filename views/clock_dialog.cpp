#include "views/clock_dialog.h"

#include <cmath>

#include "data/pictures/picture_files.h"
#include "resources/dialogs/wmuu09_window_zeit_alles.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "timezones/kickoff.h"
#include "views/colors.h"
#include "views/long_date.h"
#include "views/picture.h"
#include "views/zone_dialogs.h"

namespace views {

using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu09;

namespace strings = resources::strings;

}  // namespace

ClockDialog::ClockDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName), session_(session) {
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kClock);
}

// A dialog object that goes while its window is still there stops its timer too.
ClockDialog::~ClockDialog() {
    if (IsRealised()) StopTimer();
}

void ClockDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    scale_ = static_cast<double>(ClientRect().Width()) / Template()->cx;
    const model::Tournament& t = session_.tournament;
    host.SetText(id::kPlaceLine,
                 resources::Format(LoadString(strings::kClockPlaceLine),
                                   {t.Schedule().PlaceAt(session_.referencePlace).name}));
    for (int v = 1; v <= model::kVenueCount; ++v)
        host.SetText(id::VenueCity(v), t.Schedule().VenueAt(v).city);
    Tick();
    // Without a timer the clock keeps the time of opening.
    timerRunning_ = host.SetTimer(kTimerId, kTickMilliseconds);
}

void ClockDialog::OnDestroy() {
    StopTimer();
}

void ClockDialog::StopTimer() {
    if (!timerRunning_) return;
    timerRunning_ = false;
    Host().KillTimer(kTimerId);
}

void ClockDialog::OnTimer(int timerId) {
    if (timerId == kTimerId) Tick();
}

// --- handlers ------------------------------------------------------------------------------

// --- the tick ------------------------------------------------------------------------------

void ClockDialog::Tick() {
    platform::WindowHost& host = Host();
    const timezones::RegionalFormat& regional = session_.regional;
    const platform::LocalDateTime now = Sys().Now();
    timezones::CalendarTime reference{now.day, now.month, now.hour, now.minute};
    timezones::ShiftTime(reference, 0, 0);

    const bool dateChanged = reference.day != lastDay_ || reference.month != lastMonth_;
    const bool timeChanged = reference.hour != lastHour_ || reference.minute != lastMinute_;
    if (dateChanged)
        host.SetText(id::kDate, FormatLongDate(reference.day, reference.month, regional));
    if (timeChanged) {
        const timezones::ClockText clock =
            timezones::FormatClockTime(reference.hour, reference.minute, regional);
        host.SetText(id::kHourMinute, clock.text + timezones::TimeSeparator(regional));
        host.SetText(id::kSuffix, clock.suffix);
    }
    host.SetText(id::kSecond, resources::Format("%02d", {now.second}));

    if (dateChanged || timeChanged) {
        const model::Tournament& t = session_.tournament;
        for (int v = 1; v <= model::kVenueCount; ++v) {
            timezones::CalendarTime local = reference;
            timezones::ShiftTime(
                local, session_.referenceOffsetHours - t.Schedule().VenueAt(v).offsetFromNewYork,
                session_.referenceOffsetMinutes);
            const timezones::ClockText clock =
                timezones::FormatClockTime(local.hour, local.minute, regional);
            std::string text = clock.text + clock.suffix;
            if (local.day != reference.day) {
                text += " (" + timezones::FormatShortDate(local.day, local.month, regional) + ")";
            }
            host.SetText(id::VenueTime(v), text);
        }
    }
    lastDay_ = reference.day;
    lastMonth_ = reference.month;
    lastHour_ = reference.hour;
    lastMinute_ = reference.minute;
}

// --- painting ------------------------------------------------------------------------------

// The map under the labels; each label stands beside its venue's dot. The
// map's units are the dialog's, so its corner goes where the dialog units put
// its area's corner, and it is as wide as its area in scale units. Its height
// follows from its proportions, not from the client area: it is played into a
// square as wide as the map. Where a backend's dialog units are not square, the
// labels' rows would otherwise squeeze the map away from the labels' columns.
void ClockDialog::Paint(platform::Canvas& dc) {
    const resources::AreaTemplate* map = resources::FindArea(*Template(), id::kMap);
    if (map == nullptr) return;
    const platform::Rect corner = Host().DialogUnitsToPixels({map->x, map->y, map->x, map->y});
    const int width = static_cast<int>(std::lround(map->cx * scale_));
    PlayPicture(dc, {corner.left, corner.top, corner.left + width, corner.top + width},
                session_.programDir + std::string(pictures::kVenueMap));
}

std::vector<platform::AccessibleArea> ClockDialog::AccessibleAreas() const {
    std::vector<platform::AccessibleArea> areas;
    const platform::WindowHost& host = Host();
    for (int v = 1; v <= model::kVenueCount; ++v) {
        const resources::ControlTemplate* city =
            resources::FindControl(*Template(), id::VenueCity(v));
        const resources::ControlTemplate* time =
            resources::FindControl(*Template(), id::VenueTime(v));
        if (city == nullptr || time == nullptr) continue;
        const platform::Rect r = host.DialogUnitsToPixels(
            {city->x, city->y, std::max(city->x + city->cx, time->x + time->cx),
             time->y + time->cy});
        areas.push_back(
            {r, resources::Format(resources::LoadString(strings::kSpokenPlaceTime),
                                  {host.Text(id::VenueCity(v)), host.Text(id::VenueTime(v))})});
    }
    return areas;
}

// Texts black on yellow boxes over the map, the dialog cyan. A 24-hour clock
// has no "am" or "pm": its empty place shows no box.
platform::ControlColors ClockDialog::OnCtlColor(platform::ControlKind kind, int id) {
    const bool emptySuffix = id == id::kSuffix && Host().Text(id::kSuffix).empty();
    return DialogColors(kind, {.dialog = platform::kCyan,
                               .textBrush = emptySuffix ? platform::NullBrush()
                                                        : platform::SolidBrush(platform::kYellow)});
}

}  // namespace views
