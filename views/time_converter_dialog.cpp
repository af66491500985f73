#include "views/time_converter_dialog.h"

#include <utility>

#include "resources/dialogs/wmuu091_window_zeit_umrechnung.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "timezones/kickoff.h"
#include "views/colors.h"
#include "views/picture.h"
#include "views/zone_dialogs.h"

namespace views {

using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu091;

namespace strings = resources::strings;

// Any day away from a month's end: the conversion only tells whether the
// day changes.
constexpr int kConversionDay = 15;
constexpr int kConversionMonth = 2;

constexpr int kHours = 24;
constexpr int kMinutes = 60;

// The 12-hour form of an hour: 0 → 12 am, 13 → 1 pm.
int TwelveHour(int hour, bool& pm) {
    // Noon counts as pm: 12 becomes 0 here and is shown as 12 again below, just as midnight is.
    pm = hour >= 12;
    if (pm) hour -= 12;
    return hour == 0 ? 12 : hour;
}

// One step of a scroll bar's arrows on a value that wraps round.
int Stepped(int value, int code, int modulus) {
    // The up arrow raises the value: hour 23 gives 24 % 24 = 0. Going down adds modulus - 1
    // instead of subtracting 1, since % of a negative number stays negative in C++: 0 gives 23.
    // Other codes leave the value alone.
    if (code == platform::kScrollLineUp) return (value + 1) % modulus;
    if (code == platform::kScrollLineDown) return (value + modulus - 1) % modulus;
    return value;
}

// The parts of a time as one text: each without its blanks, the empty ones left out.
std::string Said(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        const std::size_t first = part.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += part.substr(first, part.find_last_not_of(' ') - first + 1);
    }
    return out;
}

}  // namespace

TimeConverterDialog::TimeConverterDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName),
      session_(session),
      from_(session.referencePlace),
      to_(session.converterPlace) {
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kTimeConverter);
    OnNotify(id::kHourScroll, &TimeConverterDialog::CmHourScroll);
    OnNotify(id::kMinuteScroll, &TimeConverterDialog::CmMinuteScroll);
    OnNotify(id::kToPlaces, &TimeConverterDialog::CmToPlaces);
    OnNotify(id::kFromPlaces, &TimeConverterDialog::CmFromPlaces);
}

void TimeConverterDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    // Pixels per template unit, used across and down alike. The cast matters: 450 pixels over 300
    // units give 1.5, where integer division would give 1.
    scale_ = static_cast<double>(ClientRect().Width()) / Template()->cx;
    // The place number serves directly as the row number, so the lists must hold the places in the
    // tournament's order. The top row is set one above the selected place, so its predecessor
    // stays visible.
    for (const auto& [list, place] : {std::pair{id::kFromPlaces, from_}, {id::kToPlaces, to_}}) {
        AddPlaceNames(host, list, session_.tournament);
        host.SetCurSel(list, place);
        host.SetTopIndex(list, place > 0 ? place - 1 : 0);
    }
    const platform::LocalDateTime now = Sys().Now();
    hour_ = now.hour;
    minute_ = now.minute;
    Update();
}

void TimeConverterDialog::OnDestroy() {
    // Only the target place goes back to the session; another source place chosen here lasts as
    // long as the dialog.
    session_.converterPlace = to_;
}

// --- handlers ------------------------------------------------------------------------------

// No carry from one scroll bar into the other: each value wraps round by itself.
void TimeConverterDialog::CmHourScroll(int code) {
    hour_ = Stepped(hour_, code, kHours);
    Update();
}

void TimeConverterDialog::CmMinuteScroll(int code) {
    minute_ = Stepped(minute_, code, kMinutes);
    Update();
}

void TimeConverterDialog::CmToPlaces(int code) {
    if (code != platform::kListSelChange) return;
    const int sel = Host().CurSel(id::kToPlaces);
    if (sel < 0 || sel >= ShownPlaceCount(session_.tournament)) return;
    to_ = sel;
    InvalidateArea(id::kToFlag);
    Update();
}

void TimeConverterDialog::CmFromPlaces(int code) {
    if (code != platform::kListSelChange) return;
    const int sel = Host().CurSel(id::kFromPlaces);
    if (sel < 0 || sel >= ShownPlaceCount(session_.tournament) || sel == from_) return;
    from_ = sel;
    InvalidateArea(id::kFromFlag);
    Update();
}

// --- the conversion ------------------------------------------------------------------------

int TimeConverterDialog::ShownHour(int hour, int suffixId) {
    // Also writes the am or pm suffix to the given control as a side effect. With the 24-hour
    // clock the hour passes through and the suffix control is not touched.
    const timezones::RegionalFormat& regional = session_.regional;
    if (regional.clock24h) return hour;
    bool pm = false;
    const int shown = TwelveHour(hour, pm);
    Host().SetText(suffixId, pm ? regional.pmSuffix : regional.amSuffix);
    return shown;
}

void TimeConverterDialog::Update() {
    platform::WindowHost& host = Host();
    host.SetText(id::kFromHour, resources::Format("%02d", {ShownHour(hour_, id::kFromSuffix)}));
    host.SetText(id::kFromMinute, resources::Format("%02d", {minute_}));

    const model::TimeZonePlace& from = session_.tournament.Schedule().PlaceAt(from_);
    const model::TimeZonePlace& to = session_.tournament.Schedule().PlaceAt(to_);
    timezones::CalendarTime time{kConversionDay, kConversionMonth, hour_, minute_};
    timezones::ShiftTime(time, from.offsetHours - to.offsetHours,
                         from.offsetMinutes - to.offsetMinutes);
    const int hour = ShownHour(time.hour, id::kResultSuffix);
    host.SetText(id::kResultTime, resources::Format("%02d : %02d", {hour, time.minute}));
    if (time.day == kConversionDay) {
        host.SetText(id::kDayChange, "");
    } else {
        host.SetText(id::kDayChange, LoadString(time.day > kConversionDay ? strings::kNextDay
                                                                          : strings::kPreviousDay));
    }
    fromTime_ = Said(
        {host.Text(id::kFromHour) + ':' + host.Text(id::kFromMinute), host.Text(id::kFromSuffix)});
    toTime_ = Said({resources::Format("%02d:%02d", {hour, time.minute}),
                    host.Text(id::kResultSuffix), host.Text(id::kDayChange)});
    InvalidateArea(id::kResult);
}

void TimeConverterDialog::InvalidateArea(resources::ids::Area area) {
    InvalidatePicture(Host(), ScaledArea(*Template(), area, scale_));
}

// --- painting ------------------------------------------------------------------------------

// Cyan bands round the yellow grounds of the two places (the lower one is as
// wide as the dialog), then both flags.
void TimeConverterDialog::Paint(platform::Canvas& dc) {
    const platform::Rect c = ClientRect();
    const platform::Rect from = ScaledArea(*Template(), id::kFromGround, scale_);
    const platform::Rect to = ScaledArea(*Template(), id::kToGround, scale_);
    const platform::Rect bands[] = {
        {c.left, c.top, c.right, from.top},           {c.left, from.top, from.left, from.bottom},
        {from.right, from.top, c.right, from.bottom}, {c.left, from.bottom, c.right, to.top},
        {c.left, to.bottom, c.right, c.bottom},
    };
    dc.Save();
    dc.SelectBrush(platform::SolidBrush(platform::kCyan));
    dc.SelectPen(platform::NullPen());
    // Without an outline a rectangle leaves its right and bottom edges out; one
    // more pixel each way makes the bands meet, with no yellow line between.
    for (const platform::Rect& band : bands)
        dc.Rectangle(band.left, band.top, band.right + 1, band.bottom + 1);
    dc.Restore();

    const model::Tournament& t = session_.tournament;
    for (const auto& [area, place] : {std::pair{id::kFromFlag, from_}, {id::kToFlag, to_}}) {
        PlayPicture(dc, ScaledArea(*Template(), area, scale_),
                    session_.programDir + std::string(t.Schedule().PlaceAt(place).flagFile));
    }
}

std::vector<platform::AccessibleArea> TimeConverterDialog::AccessibleAreas() const {
    const model::Schedule& schedule = session_.tournament.Schedule();
    auto said = [](const std::string_view place, const std::string& time) {
        return resources::Format(LoadString(strings::kSpokenPlaceTime), {place, time});
    };
    return {
        {ScaledArea(*Template(), id::kFromGround, scale_),
         said(schedule.PlaceAt(from_).name, fromTime_)},
        {ScaledArea(*Template(), id::kResult, scale_), said(schedule.PlaceAt(to_).name, toTime_)}};
}

// Texts black straight on the yellow dialog and its cyan bands.
platform::ControlColors TimeConverterDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return DialogColors(kind, {.dialog = platform::kYellow});
}

}  // namespace views
