// The string table: every numbered text of the program, sorted by id.
//
// Numbers grouped by feature: 1-45 match information and result entry,
// 65-94 lists, groups and printouts, 97-125 dates, clock and time zones,
// 128-136 the final rounds, 144-169 the shell, 801-816 lots in a group,
// 833-868 and 928-929 analysis, 881-907 and 944-965 third-placed teams and
// their lots, 5000-5034 list row formats, status words and the texts that
// stand for a team not yet known.
//
// Texts that had no number of their own and were given one here:
//     11  " WM 1994"                   title of the main window before set-up
//     44  "In dieser Gruppe wurden die Ränge von Ihnen\r\ngesetzt. ..."
//     45  "Hinweis auf Setzen"         caption of 44
//     94  "-------------------"        separator row of the groups overview
//    124  "am", 125 "pm"               suffixes of the 12-hour clock
//    136  ".................."         team not yet known in the final rounds
//    156  "Die Ergebnisse konnten nicht gespeichert werden."   failed save
//    157  "     ----     [%s%s]"       caption suffix with results name and extension
//    160  "Feature not implemented."   text of the boxes of commands not built
//    161-169                           their captions, commands 106, 107, 242-245, 902-904
//    170-195                           messages about a damaged help file
//   5029  "........"                   team not yet known in list rows
//   5030  "Fehler beim UpdateTeamInSpiele, Spiel-Nr.: "   consistency report line
//   5031  "Sieger aus %d"              slot of a knockout match fed by a winner
//   5032  "Verlierer aus %d"           slot of the match for third place
//   5033  "%d. Gruppe %c"              slot fed by a group winner or runner-up
//   5034  "Phase 1 (Gruppe %c %d)"     a team of a group match, by group and position
//   5100-5113                          the help viewer's words and the message-box buttons
//   5120-5124                          the printing frame's words (printer list, PDF file,
//                                      failures)
//   5140-5145                          a surviving copy of the results file, repairs made
//                                      while loading, refused file names

#include <algorithm>
#include <array>

#include "resources/resources.h"

namespace resources {
namespace {

constexpr std::array kStrings = std::to_array<StringEntry>({
    // Match information and result entry.
    {1, "Spiel in Gruppe"},
    {2, "Spiel im Achtelfinale"},
    {3, "Spiel im Viertelfinale"},
    {4, "Spiel im Halbfinale"},
    {5, "Spiel um Platz 3"},
    {6, "Endspiel der Fußballweltmeisterschaft 1994"},
    {7, "Elfmeterschießen"},
    {8, "Uhr"},
    {9, "3. Gruppe "},
    {10, "Turnierwart"},
    {11, " WM 1994"},
    {17, "Zu frühe Ergebniseingabe"},
    {18, "Ergebnisse können nur eingegeben werden,\nwenn beide Mannschaften feststehen."},
    {19, "Fehlende Eingabe"},
    {20, "Ohne Spielergebnis kann kein Elfmeterschießen\neingegeben werden."},
    {21, "Es müssen die Torstände beider\nMannschaften eingegeben werden."},
    {22, "Überflüssiges Elfmeterergebnis"},
    {23,
     "Die Einträge beim Elfmeterschießen\nwerden nicht berücksichtigt, da bei dem\neingegebenen "
     "Spielstand ein Elfmeterschießen\nnicht stattfindet."},
    {24, "Es müssen die Torstände beider\nElfmeterergebnisse eingegeben werden."},
    {25, "Fehlendes Elfmeterergebnis"},
    {26,
     "Bei einem Unentschieden in diesem\nSpiel muß das Ergebnis\ndes Elfmeterschießens "
     "eingegeben werden."},
    {27, "Falsches Elfmeterergebnis"},
    {28, "Beim Elfmeterschießen muß es einen Sieger geben."},
    {29, "Ergebnis löschen"},
    {30, "Das Ergebnis des Spiels"},
    {31, "wird gelöscht."},
    {32, "Ergebniseingabe"},
    {33, "Das Ergebnis des Spiels ist"},
    {34, "Ergebnisveränderung"},
    {35, "Das Ergebnis des Spiels wird\nverändert. Neues Resultat:"},
    {36, "Warnung vor Ergebnisveränderung"},
    {37, "In dieser Gruppe wurde schon ein Losentscheid\neingetragen. Dieser wird gelöscht!"},
    {38,
     "Es wurde unter den Gruppendritten schon\nein Losentscheid für die Qualifikation "
     "für\ndas Achtelfinale eingetragen. Dieser wird\ngelöscht."},
    {39,
     "Sie haben in Spielen ab Phase 2 (Achtelfinale)\nschon Ergebnisse eingegeben. Diese "
     "könnten\nbei einer Neuberechnung gelöscht werden.\n// Falls Sie sichergehen wollen, "
     "sollten Sie\ndie momentane Situation speichern. //"},
    {40,
     "Sie haben für nachfolgende Spiele\nschon Ergebnisse eingegeben. Die Ergebnisse\nvom "
     "Finale (und dem Spiel um Platz 3)\nwerden gelöscht und die Mannschaften neu bestimmt."},
    {41,
     "Sie haben für nachfolgende Spiele\nschon Ergebnisse eingegeben. Das Ergebnis\nvom Spiel "
     "um Platz 3 wird gelöscht,\nund die Mannschaften werden neu bestimmt."},
    {42,
     "Sie haben für nachfolgende Spiele\nschon Ergebnisse eingegeben. Die Ergebnisse\nvon "
     "Spiel Nr."},
    {43, "und den folgenden Spielen\nwerden gelöscht und die Mannschaften neu bestimmt."},
    {44,
     "In dieser Gruppe wurden die Ränge von Ihnen\r\ngesetzt. Es wird keine Neuberechnung "
     "vorgenommen!"},
    {45, "Hinweis auf Setzen"},

    // Match lists, groups and printouts.
    {65, " Anfangszeiten der Spiele 37 und 38: siehe Hilfe"},
    {66, " Zeitangaben: Zeitzone von "},
    {67, "Finalspiele drucken"},
    {68, "Halbfinalspiele drucken"},
    {69, "Viertelfinalspiele drucken"},
    {70, "Alle Spiele drucken"},
    {71, "Gruppenspiele drucken"},
    {72, "Achtelfinalspiele drucken"},
    {73, "Gruppenspiele"},
    {74, "Achtelfinalspiele"},
    {75, "Viertelfinalspiele"},
    {76, "Halbfinalspiele"},
    {77, "Spiel um Platz 3"},
    {78, "Finale"},
    {79, "Nr.\tMannschaft 1\tMannschaft 2\tDatum\tZeit\tErgebnis"},
    {80, "Spiele der Gruppe %c"},
    {81, "Tabelle der Gruppe %c"},
    {82, "Pl\tMannschaft\tSp\tg\tu\tv\tTore\tPunkte"},
    {83, "In dieser Gruppe muß gelost werden"},
    {84, "Die Rangfolge dieser Gruppe wurde ausgelost"},
    {85, "Die drittplazierte Mannschaft ist qualifiziert"},
    {86, "Die drittplazierte Mannschaft ist ausgeschieden"},
    {87, "Gruppenausdruck"},
    {88,
     "Die Rangfolge wurde durch Losen bestimmt.\nWollen Sie das Losen ignorieren\nund neu losen?"},
    {89, "Losverfahren"},
    {90, "Die Rangfolge ist eindeutig.\nLosen ist nicht mehr notwendig."},
    {91, "Es sind noch nicht alle Spiele gespielt.\nLosen ist nicht möglich."},
    {92, "Finalrunden drucken"},
    {93, "Alle"},
    {94, "-------------------"},

    // Dates, clock and time zones. 99 + month and 199 + month are the long dates.
    {97, " Zeit in %s"},
    {100, "%2d. Januar 1994"},
    {101, "%2d. Februar 1994"},
    {102, "%2d. März 1994"},
    {103, "%2d. April 1994"},
    {104, "%2d. Mai 1994"},
    {105, "%2d. Juni 1994"},
    {106, "%2d. Juli 1994"},
    {107, "%2d. August 1994"},
    {108, "%2d. September 1994"},
    {109, "%2d. Oktober 1994"},
    {110, "%2d. November 1994"},
    {111, "%2d. Dezember 1994"},
    {112, "am Vortag"},
    {113, "am nächsten Tag"},
    {114,
     "Sie behalten die Zeitzone von\n%s\n(Abweichung von New York: %i Stunde)\nals Ihre "
     "Bezugszeitzone bei.\nDie Änderung wird verworfen."},
    {115,
     "Sie behalten die Zeitzone von\n%s\n(Abweichung von New York: %i Stunde und %i "
     "Minuten)\nals Ihre Bezugszeitzone bei.\nDie Änderung wird verworfen."},
    {116,
     "Sie behalten die Zeitzone von\n%s\n(Abweichung von New York: %i Stunden)\nals Ihre "
     "Bezugszeitzone bei.\nDie Änderung wird verworfen."},
    {117,
     "Sie behalten die Zeitzone von\n%s\n(Abweichung von New York: %i Stunden und %i "
     "Minuten)\nals Ihre Bezugszeitzone bei.\nDie Änderung wird verworfen."},
    {118, "Änderung verwerfen"},
    {119,
     "Sie haben die Zeitzone von\n%s\n(Abweichung von New York: %i Stunde)\nals Ihre neue "
     "Bezugszeitzone eingestellt.\nDie Anstoßzeiten der Spiele werden jetzt\nfür diese "
     "Zeitzone angezeigt."},
    {120,
     "Sie haben die Zeitzone von\n%s\n(Abweichung von New York: %i Stunde und %i "
     "Minuten)\nals Ihre neue Bezugszeitzone eingestellt.\nDie Anstoßzeiten der Spiele "
     "werden jetzt\nfür diese Zeitzone angezeigt."},
    {121,
     "Sie haben die Zeitzone von\n%s\n(Abweichung von New York: %i Stunden)\nals Ihre neue "
     "Bezugszeitzone eingestellt.\nDie Anstoßzeiten der Spiele werden jetzt\nfür diese "
     "Zeitzone angezeigt."},
    {122,
     "Sie haben die Zeitzone von\n%s\n(Abweichung von New York: %i Stunden und %i "
     "Minuten)\nals Ihre neue Bezugszeitzone eingestellt.\nDie Anstoßzeiten der Spiele "
     "werden jetzt\nfür diese Zeitzone angezeigt."},
    {123, "Wechsel der Bezugszeitzone"},
    {124, "am"},
    {125, "pm"},

    // Final rounds.
    {128, "Spiele der Finalrunden"},
    {130, "Achtelfinale"},
    {131, "Viertelfinale"},
    {132, "Halbfinale"},
    {133, "Spiel um Platz 3"},
    {134, "Finale"},
    {135, "Spiel %i: %s, %s, %s, %s  %s"},
    {136, ".................."},

    // Shell: closing, results file, launchers, help.
    {144,
     "Die Ergebnisse wurden noch nicht gesichert.\nSoll dieses vor Beenden nachgeholt werden?"},
    {145, "Zuerst sichern?"},
    {146, "         ----       [neue Ergebnisdatei]"},
    {147, "Die Ergebnisse wurden noch nicht gesichert.\nSoll dieses jetzt nachgeholt werden?"},
    {148,
     "Beim Lesen der Datei ist\nein Fehler aufgetreten. Die Ergebnisse\nwerden neu "
     "initialisiert."},
    {149, "Lesefehler"},
    {150, "Die bisherige Ergebnisdatei wird überschrieben."},
    {151, "Ergebnisdatei speichern"},
    {152, "Die Ergebnisdatei wird überschrieben."},
    {153,
     "Fehler beim Ausführen von WRITE.EXE (DOS-Fehler %i).\nSie können die Datei aber auch "
     "mit WORD für WINDOWS\nausdrucken."},
    {154, "Kein Eintrag zu diesem Thema:"},
    {155, "Hilfe"},
    {156, "Die Ergebnisse konnten nicht gespeichert werden."},
    {157, "     ----     [%s%s]"},
    {160, "Feature not implemented."},
    {161, " Datei - Layout "},
    {162, " Datei - Druckerinstallation "},
    {163, "Teilnehmer - Spieler"},
    {164, "Teilnehmer - Trainer"},
    {165, "Teilnehmer - Schiedsrichter"},
    {166, "Teilnehmer - Mannschaften"},
    {167, " Hilfe - Tastatur "},
    {168, " Hilfe - Befehle "},
    {169, " Hilfe - Proceduren "},

    // Damaged help file; %1 the line, %2 a context number.
    {170, "Die Hilfedatei lässt sich nicht lesen."},
    {171, "Die Hilfedatei ist zu groß."},
    {172, "Hilfedatei, Zeile %1: kein gültiger UTF-8-Text."},
    {173, "Hilfedatei, Zeile %1: unzulässiges Steuerzeichen."},
    {174, "Hilfedatei, Zeile %1: die Zeile ist zu lang."},
    {175, "Hilfedatei, Zeile %1: unbekannte Anweisung."},
    {176, "Hilfedatei, Zeile %1: ungültige Kontextnummer."},
    {177, "Hilfedatei, Zeile %1: die Kontextnummer %2 ist doppelt vergeben."},
    {178, "Hilfedatei, Zeile %1: das Thema hat keinen Titel."},
    {179, "Hilfedatei, Zeile %1: der Titel ist zu lang."},
    {180, "Hilfedatei, Zeile %1: Text vor dem ersten Thema."},
    {181, "Hilfedatei, Zeile %1: die Angabe steht doppelt."},
    {182, "Hilfedatei, Zeile %1: ungültiges Zeichen nach einem umgekehrten Schrägstrich."},
    {183, "Hilfedatei, Zeile %1: ein Verweis ist nicht abgeschlossen."},
    {184, "Hilfedatei, Zeile %1: ein Verweis hat keinen Text."},
    {185, "Hilfedatei, Zeile %1: } ohne vorangehende {."},
    {186, "Hilfedatei, Zeile %1: leere Überschrift."},
    {187, "Hilfedatei, Zeile %1: der Absatz ist zu lang."},
    {188, "Hilfedatei, Zeile %1: zu viele Themen."},
    {189, "Hilfedatei, Zeile %1: Verweis auf das fehlende Thema %2."},
    {190, "Die Hilfedatei enthält kein Thema."},
    {191, "Die Hilfedatei nennt kein Inhaltsverzeichnis."},
    {192, "Das Inhaltsverzeichnis der Hilfedatei (Thema %2) fehlt."},
    {193, "Die Hilfedatei nennt kein Thema zur Benutzung der Hilfe."},
    {194, "Das Thema zur Benutzung der Hilfe (Thema %2) fehlt."},
    {195, "Die Hilfedatei ist beschädigt."},

    // Month names of the long date with the month first (199 + month).
    {200, "Januar, %d 1994"},
    {201, "Februar, %d 1994"},
    {202, "März, %d 1994"},
    {203, "April, %d 1994"},
    {204, "Mai, %d 1994"},
    {205, "Juni, %d 1994"},
    {206, "Juli, %d 1994"},
    {207, "August, %d 1994"},
    {208, "September, %d 1994"},
    {209, "Oktober, %d 1994"},
    {210, "November, %d 1994"},
    {211, "Dezember, %d 1994"},

    // Lots in a group.
    {801, " In der Gruppe"},
    {802, "gibt es 2 Bewerber um Platz"},
    {803, "gibt es 3 Bewerber um Platz"},
    {804, "gibt es 4 Bewerber um Platz"},
    {805, " Ihre Wahl "},
    {806, " Losen beendet"},
    {807, "Sollen die Eingaben gelöscht werden?"},
    {808, "Losverfahren - Annullieren"},
    {809, "Beim Abbrechen des Losverfahrens werden\ndie bisherigen Eingaben gelöscht!"},
    {810, "Losverfahren - Abbrechen"},
    {811, "Sie führen das Losverfahren zu Ende\noder brechen es ab."},
    {812, "Losverfahren - Beenden"},
    {813, "kommt auf Rang"},
    {814, "Die Rangfolge ist eindeutig.\nLosen ist nicht mehr notwendig."},
    {815, "Losverfahren - Losen"},
    {816, " Tabelle der Gruppe"},

    // Analysis.
    {833,
     "In dieser Gruppe fanden schon alle Spiele statt.\nDie Rangfolge muß noch ausgelost "
     "werden."},
    {834, "Analyse"},
    {835, "Die Rangfolge steht schon fest."},
    {836, "Endtabellen"},
    {837,
     "In dieser Gruppe fanden zu wenige Spiele statt,\num sinnvolle Aussagen über "
     "mögliche\nTabellenendstände zu machen."},
    {838, " Spiele der Gruppe"},
    {839, " Tabelle der Gruppe"},
    {840, " Der Drittplazierte dieser Gruppe ist ausgeschieden"},
    {841, " Der Drittplazierte dieser Gruppe ist qualifiziert"},
    {842, " Der Drittplazierte dieser Gruppe ist noch offen"},
    {843, "    "},
    {844, " In dieser Gruppe muß gelost werden"},
    {845, " Die Rangfolge dieser Gruppe wurde ausgelost"},
    {846, " In dieser Gruppe muß noch mal gelost werden"},
    {865, " Aktuelle Tabelle der Gruppe"},
    {866, " Mögliche Endtabellen der Gruppe"},
    {867, "Tabellenausgabe ist erst nach vier Spielen\n dieser Gruppe möglich."},
    {868, "Analyse"},

    // Third-placed teams.
    {881, " Angaben zu möglichen drittplazierten Mannschaften :"},
    {882, " Es fanden schon alle Gruppenspiele statt"},
    {883, " In der Gruppe"},
    {884, " In den Gruppen"},
    {885, "muß noch gespielt werden"},
    {886, "muß noch gespielt werden"},
    {887, "muß die Rangfolge ausgelost werden"},
    {888, "muß die Rangfolge ausgelost werden"},
    {889, " Eine Mannschaft qualifizierte sich durch Los"},
    {890, " Zwei Mannschaften qualifizierten sich durch Los"},
    {891, " Drei Mannschaften qualifizierten sich durch Los"},
    {892, " Vier Mannschaften qualifizierten sich durch Los"},
    {893, " Die qualifizierten drittplazierten Mannschaften stehen fest"},
    {894, " Unter den drittplazierten Mannschaften muß gelost werden"},
    {895, "muß zuerst gelost werden"},
    {896, "muß zuerst gelost werden"},
    {897, "Drittplazierte Mannschaften"},
    {898, "Die Gruppen, aus denen die qualifizierten Gruppendritten\nkommen, stehen fest.\n"},
    {901, "muß gelost werden."},
    {902,
     "Es fanden noch nicht alle Gruppenspiele statt.\nDie Gruppen, aus denen die "
     "qualifizierten\nGruppendritten kommen, stehen schon fest."},
    {903, "Es fanden noch nicht alle Gruppenspiele statt."},
    {904, "Die Auswahl der drittplazierten Mannschaften ist eindeutig."},
    {905, "Sollen die früheren Eingaben gelöscht werden\nund soll neu gelost werden?"},
    {906, "Losverfahren"},
    {907, "und"},

    // One possible final table.
    {928, " Eine mögliche Endtabelle der Gruppe"},
    {929, "ist :"},

    // Lots among the thirds, the champions.
    {944, " Keine Mannschaft hat sich qualifiziert"},
    {945, " Eine Mannschaft hat sich qualifiziert"},
    {946, " Mannschaften haben sich qualifiziert"},
    {947, " Keine Mannschaft ist ausgeschieden"},
    {948, " Eine Mannschaft ist ausgeschieden"},
    {949, " Mannschaften sind ausgeschieden"},
    {950, " Wählen Sie unter"},
    {951, "Mannschaften"},
    {952, " Losen beendet"},
    {953, "Sollen die Eingaben gelöscht werden?"},
    {954, "Losverfahren - Annullieren"},
    {955, "Beim Abbrechen des Losverfahrens werden\ndie bisherigen Eingaben gelöscht."},
    {956, "Losverfahren - Abbrechen"},
    {957, "Sie führen das Losverfahren zu Ende\noder brechen es ab."},
    {958, "Losverfahren - Beenden"},
    {959, " qualifiziert sich."},
    {960, "Ihre Wahl"},
    {961, "Die vier Drittplazierten sind schon eindeutig.\nLosen ist nicht mehr notwendig."},
    {962, "Losverfahren - Losen"},
    {963, "Weltmeister:"},
    {964, "Zweiter:"},
    {965, "Dritter:"},

    // Row formats: n fields joined by tabs.
    {5000, "%s"},
    {5001, "%s\t%s"},
    {5002, "%s\t%s\t%s"},
    {5003, "%s\t%s\t%s\t%s"},
    {5004, "%s\t%s\t%s\t%s\t%s"},
    {5005, "%s\t%s\t%s\t%s\t%s\t%s"},
    {5006, "%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5007, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5008, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5009, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5010, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5011, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5012, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    {5013, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s"},
    // The wide result: both scores and the colon in one column.
    {5014, "%s\t%s\t%s\t%s\t%s\t%s %s %s"},
    {5024, "  n.Elfm."},
    {5025, "ausgeschieden"},
    {5026, "qualifiziert"},
    {5027, "noch offen"},
    {5028, "keine Aussage"},
    {5029, "........"},
    {5030, "Fehler beim UpdateTeamInSpiele, Spiel-Nr.: "},
    {5031, "Sieger aus %d"},
    {5032, "Verlierer aus %d"},
    {5033, "%d. Gruppe %c"},
    {5034, "Phase 1 (Gruppe %c %d)"},

    // The help viewer and the message-box buttons of the desktop.
    {5100, "Hilfe"},
    {5101, "Zurück"},
    {5102, "Inhalt"},
    {5103, "Die Hilfedatei %s konnte nicht gelesen werden."},
    {5104, "Zu diesem Thema gibt es keinen Eintrag."},
    {5110, "&OK"},
    {5111, "&Abbrechen"},
    {5112, "&Ja"},
    {5113, "&Nein"},
    // The printing frame.
    {5120, "%s an %s"},
    {5121, "PDF-Datei"},
    {5122, "Ausdruck als PDF-Datei speichern"},
    {5123, "Der Ausdruck ist fehlgeschlagen."},
    {5124, "Datei"},

    // Results file: a surviving copy, repairs on loading, names that cannot be kept.
    {5140,
     "Die Ergebnisdatei\n%s\nfehlt oder ist beschädigt.\nErhalten ist aber eine vollständige "
     "Kopie:\n"
     "%s\nSoll diese Kopie geladen werden?"},
    {5141, "Ergebnisdatei wiederherstellen"},
    {5142, "Beim Lesen der Ergebnisdatei wurden\nunstimmige Angaben gelöscht."},
    {5143, "Ergebnisse der Spiele: %s"},
    {5144, "Ränge und Lose der Gruppen: %s"},
    {5145,
     "Der Dateiname enthält ein Steuerzeichen\n(etwa einen Zeilenumbruch) und kann\n"
     "nicht verwendet werden."},
});

constexpr bool StrictlyAscending() {
    for (std::size_t i = 1; i < kStrings.size(); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) return false;
    }
    return true;
}
// LoadString searches by halves; an unsorted or doubled id would hide texts.
static_assert(StrictlyAscending(), "string ids must be unique and ascending");

const StringEntry* Find(int id) {
    auto pos = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                                [](const StringEntry& e, int value) { return e.id < value; });
    if (pos == kStrings.end() || pos->id != id) return nullptr;
    return &*pos;
}

}  // namespace

std::string_view LoadString(int id) {
    const StringEntry* entry = Find(id);
    return entry ? entry->text : std::string_view{};
}

bool HasString(int id) {
    return Find(id) != nullptr;
}

std::span<const StringEntry> AllStrings() {
    return kStrings;
}

}  // namespace resources
