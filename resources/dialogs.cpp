// The registry of dialog templates. Each template file under dialogs/ defines
// its template and registers it with a static Registration.

#include <algorithm>
#include <cctype>
#include <vector>

#include "resources/dialog_registry.h"
#include "resources/resources.h"

namespace resources {
namespace {

std::vector<const DialogTemplate*>& Registry() {
    // Created on the first call, so a static Registration in another source file can use it
    // whatever the order of static initialisation.
    static std::vector<const DialogTemplate*> registry;
    return registry;
}

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Keeps only the address, so the template must live as long as the registry, as a namespace-scope
// constant does. Inserting at the lower bound keeps the order independent of which template file
// registers first.
Registration::Registration(const DialogTemplate& dialog) {
    auto& registry = Registry();
    auto pos = std::lower_bound(
        registry.begin(), registry.end(), &dialog,
        [](const DialogTemplate* a, const DialogTemplate* b) { return a->name < b->name; });
    registry.insert(pos, &dialog);
}

const DialogTemplate* FindDialog(std::string_view name) {
    // A linear walk, since the registry's order does not ignore case as this comparison does.
    for (const DialogTemplate* dialog : Registry()) {
        if (SameName(dialog->name, name)) return dialog;
    }
    return nullptr;
}

std::span<const DialogTemplate* const> AllDialogs() {
    // The span views the vector itself, so a later Registration can invalidate it.
    return Registry();
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
    if (id == -1) return nullptr;  // labels are nobody's to find
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

const ControlTemplate* FindPlaceholder(const DialogTemplate& dialog, ids::Placeholder place) {
    // An index past the end gives null, as does a control that is no placeholder.
    if (place.index >= dialog.controls.size()) return nullptr;
    const ControlTemplate& c = dialog.controls[place.index];
    return IsPlaceholder(c) ? &c : nullptr;
}

const AreaTemplate* FindArea(const DialogTemplate& dialog, ids::Area area) {
    return area.index < dialog.areas.size() ? &dialog.areas[area.index] : nullptr;
}

}  // namespace resources
