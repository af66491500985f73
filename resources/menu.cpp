// MENU 100, the menu bar of the main window. Commands 106, 107, 242-245 and
// 902-904 have no item; the main window still answers them.

#include "resources/resources.h"

namespace resources {
namespace {

constexpr MenuItem kSeparator{};

constexpr MenuItem kDatei[] = {
    {"&Neu", 101}, {"&Öffnen...", 102}, {"&Speichern", 103}, {"Speichern &unter...", 104},
    kSeparator,    {"&Handbuch", 105},  kSeparator,          {"&Beenden", 108},
};

constexpr MenuItem kSpiele[] = {
    {"&Alle", 201},
    kSeparator,
    {"&einer Mannschaft", 202},
    kSeparator,
    {"&Gruppenspiele", 203},
    kSeparator,
    {"Final&runden", 208},
    kSeparator,
    {"A&chtelfinale", 204},
    {"V&iertelfinale", 205},
    {"&Halbfinale", 206},
    {"&Finale, Spiel um Platz 3", 207},
};

constexpr MenuItem kGruppen[] = {
    {"&Übersicht", 221},     kSeparator,         {"Gruppe &A", 222},
    {"Gruppe &B", 223},      {"Gruppe &C", 224}, {"Gruppe &D", 225},
    {"Gruppe &E", 226},      {"Gruppe &F", 227}, kSeparator,
    {"&Gruppendritte", 228},
};

constexpr MenuItem kUhr[] = {
    {"&Anzeigen", 231},
    {"&Zeitzone einstellen", 232},
    {"&Umrechnen", 233},
};

constexpr MenuItem kHilfe[] = {
    {"Inde&x\tF1", 901},
    {"&Hilfe verwenden", 905},
    kSeparator,
    {"&Info über...", 999},
};

constexpr MenuItem kMenu100[] = {
    {"&Datei", 0, kDatei},  {"&Spiele", 0, kSpiele}, {"&Gruppen", 0, kGruppen},
    {"&Mannschaften", 241}, {"&Uhr", 0, kUhr},       {"&Hilfe", 0, kHilfe},
};

}  // namespace

std::span<const MenuItem> LoadMenu(int id) {
    if (id == 100) return kMenu100;
    return {};
}

}  // namespace resources
