#include "resources/help_texts.h"

namespace resources::help {

std::string_view FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::CannotRead:
            return "Die Hilfedatei lässt sich nicht lesen.";
        case FileProblem::TooLarge:
            return "Die Hilfedatei ist zu groß.";
        case FileProblem::NotUtf8:
            return "Hilfedatei, Zeile %1: kein gültiger UTF-8-Text.";
        case FileProblem::ControlCharacter:
            return "Hilfedatei, Zeile %1: unzulässiges Steuerzeichen.";
        case FileProblem::LineTooLong:
            return "Hilfedatei, Zeile %1: die Zeile ist zu lang.";
        case FileProblem::UnknownDirective:
            return "Hilfedatei, Zeile %1: unbekannte Anweisung.";
        case FileProblem::BadNumber:
            return "Hilfedatei, Zeile %1: ungültige Kontextnummer.";
        case FileProblem::DuplicateContext:
            return "Hilfedatei, Zeile %1: die Kontextnummer %2 ist doppelt vergeben.";
        case FileProblem::MissingTitle:
            return "Hilfedatei, Zeile %1: das Thema hat keinen Titel.";
        case FileProblem::TitleTooLong:
            return "Hilfedatei, Zeile %1: der Titel ist zu lang.";
        case FileProblem::TextOutsideTopic:
            return "Hilfedatei, Zeile %1: Text vor dem ersten Thema.";
        case FileProblem::DuplicateMarker:
            return "Hilfedatei, Zeile %1: die Angabe steht doppelt.";
        case FileProblem::BadEscape:
            return "Hilfedatei, Zeile %1: ungültiges Zeichen nach \\.";
        case FileProblem::UnclosedLink:
            return "Hilfedatei, Zeile %1: ein Verweis ist nicht abgeschlossen.";
        case FileProblem::EmptyLinkText:
            return "Hilfedatei, Zeile %1: ein Verweis hat keinen Text.";
        case FileProblem::StrayBrace:
            return "Hilfedatei, Zeile %1: } ohne vorangehende {.";
        case FileProblem::EmptyHeading:
            return "Hilfedatei, Zeile %1: leere Überschrift.";
        case FileProblem::ParagraphTooLong:
            return "Hilfedatei, Zeile %1: der Absatz ist zu lang.";
        case FileProblem::TooManyTopics:
            return "Hilfedatei, Zeile %1: zu viele Themen.";
        case FileProblem::LinkToMissingTopic:
            return "Hilfedatei, Zeile %1: Verweis auf das fehlende Thema %2.";
        case FileProblem::NoTopics:
            return "Die Hilfedatei enthält kein Thema.";
        case FileProblem::NoIndex:
            return "Die Hilfedatei nennt kein Inhaltsverzeichnis.";
        case FileProblem::IndexMissing:
            return "Das Inhaltsverzeichnis der Hilfedatei (Thema %2) fehlt.";
        case FileProblem::NoHelpOnHelp:
            return "Die Hilfedatei nennt kein Thema zur Benutzung der Hilfe.";
        case FileProblem::HelpOnHelpMissing:
            return "Das Thema zur Benutzung der Hilfe (Thema %2) fehlt.";
    }
    return "Die Hilfedatei ist beschädigt.";
}

}  // namespace resources::help
