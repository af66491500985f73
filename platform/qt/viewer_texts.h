#pragma once
// The few words the Qt backend itself shows: the help viewer's window and
// buttons and the message-box buttons. Kept together here until they join the
// string table.

namespace platform::qt::texts {

inline constexpr const char* kHelpTitle = "Hilfe";
inline constexpr const char* kHelpBack = "Zurück";
inline constexpr const char* kHelpContents = "Inhalt";
// %s: the path of the help file.
inline constexpr const char* kHelpFileUnreadable = "Die Hilfedatei %s konnte nicht gelesen werden.";
inline constexpr const char* kHelpNoTopic = "Zu diesem Thema gibt es keinen Eintrag.";

inline constexpr const char* kButtonOk = "OK";
inline constexpr const char* kButtonCancel = "Abbrechen";
inline constexpr const char* kButtonYes = "&Ja";
inline constexpr const char* kButtonNo = "&Nein";

}  // namespace platform::qt::texts
