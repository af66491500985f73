#pragma once
// The program's resources: the string table, the menu and the dialog
// templates. Every word the user sees comes from here. This header has no
// dependencies so that every layer may use it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace resources {

// --- string table ---------------------------------------------------------------
// The text of a numbered string (UTF-8); empty for an unknown id.
std::string_view LoadString(int id);
bool HasString(int id);

struct StringEntry {
    int id;
    std::string_view text;
};
std::span<const StringEntry> AllStrings();

// --- menus ------------------------------------------------------------------------
struct MenuItem {
    std::string_view text;  // with & mnemonics and \t before a key name; empty: separator
    int command = 0;        // 0 for a popup or separator
    std::span<const MenuItem> popup = {};
    bool IsSeparator() const { return text.empty(); }
};
// The top-level items of a menu by number; empty when there is none.
std::span<const MenuItem> LoadMenu(int id);

// --- dialog templates ------------------------------------------------------------------
enum class Control : std::uint8_t {
    Static,  // text label
    PushButton,
    DefPushButton,
    CheckBox,
    Edit,
    ListBox,
    ComboBox,  // simple combo box: an edit field over an always-open list
    ScrollBar,
    GroupBox,
};

// Styles, as bits.
namespace style {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kHidden = 1u << 0;  // created invisible
constexpr std::uint32_t kDisabled = 1u << 1;
constexpr std::uint32_t kTabStop = 1u << 2;
constexpr std::uint32_t kBorder = 1u << 3;
constexpr std::uint32_t kCenter = 1u << 4;       // static text centred
constexpr std::uint32_t kRight = 1u << 5;        // static text right-aligned
constexpr std::uint32_t kSort = 1u << 6;         // list box keeps its rows sorted
constexpr std::uint32_t kUseTabStops = 1u << 7;  // list box expands tabs
constexpr std::uint32_t kNotify = 1u << 8;       // list box notifies selection and double click
constexpr std::uint32_t kVScroll = 1u << 9;
constexpr std::uint32_t kHScroll = 1u << 10;  // scroll bar: horizontal (else vertical)
constexpr std::uint32_t kMultiLine = 1u << 11;
constexpr std::uint32_t kReadOnly = 1u << 12;
constexpr std::uint32_t kSunken = 1u << 13;  // static drawn as a thin sunken line or frame
}  // namespace style

struct ControlTemplate {
    Control kind;
    int id;  // -1 for labels nobody addresses
    std::string_view text;
    int x, y, cx, cy;  // dialog units
    std::uint32_t style = style::kNone;
};

// A rectangle of a template that no control takes: where a dialog paints a
// picture or a band of colour. In dialog units like the controls; a backend
// makes nothing of it, so it adds no window and no line to a dump.
struct AreaTemplate {
    int x, y, cx, cy;
};

struct DialogTemplate {
    std::string_view name;  // upper case; looked up case-insensitively
    std::string_view caption;
    int x, y, cx, cy;           // dialog units
    std::string_view fontFace;  // "System" maps to a plain sans-serif face
    int fontSize;
    std::span<const ControlTemplate> controls;
    bool sizable = false;  // a frame the user can resize; otherwise the size is fixed
    std::span<const AreaTemplate> areas = {};
};

// The template of that name (case-insensitive), or nullptr.
const DialogTemplate* FindDialog(std::string_view name);
std::span<const DialogTemplate* const> AllDialogs();
// The control of that id in a template, or nullptr.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id);

// --- control ids ---------------------------------------------------------------------
// Each template's ids have names in the header beside it
// (resources/dialogs/<name>.h, namespace resources::ids::<prefix>), which its
// template, its dialog class and its tests include. These are the ones all
// dialogs share.
namespace ids {

// The OK and cancel identifiers: Enter presses 1, Escape and the close box send 2.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
// The help button of a dialog that has none in its own range of ids.
inline constexpr int kHelp = 998;

// A hidden static that marks where a picture is painted. Like every label it
// has no id, so its name is its place in the template's list of controls; the
// template checks that place when it is compiled.
struct Placeholder {
    std::size_t index;
};

// A painted area of a template, named by its place in the template's areas.
struct Area {
    std::size_t index;
};

}  // namespace ids

constexpr bool IsPlaceholder(const ControlTemplate& c) {
    return c.kind == Control::Static && c.id == -1 && (c.style & style::kHidden) != 0;
}
// The placeholder at that place of a template, or nullptr when there is none.
const ControlTemplate* FindPlaceholder(const DialogTemplate& dialog, ids::Placeholder place);
// The area at that place of a template, or nullptr when there is none.
const AreaTemplate* FindArea(const DialogTemplate& dialog, ids::Area area);

}  // namespace resources
