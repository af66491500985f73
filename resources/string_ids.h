#pragma once
// Names for the numbers of the string table that the shell uses, and those the
// views share between files. The views name the rest in their own files; a
// test checks that every number exists.

namespace resources::strings {

inline constexpr int kThirdSlotLabel = 9;  // followed by the candidate group letters
inline constexpr int kAppTitle = 10;
inline constexpr int kMainWindowTitle = 11;
inline constexpr int kAm = 124;
inline constexpr int kPm = 125;
inline constexpr int kUnsavedBeforeExit = 144;
inline constexpr int kCaptionSaveFirst = 145;
inline constexpr int kCaptionNewResults = 146;
inline constexpr int kUnsavedBeforeNew = 147;
inline constexpr int kReadError = 148;
inline constexpr int kCaptionReadError = 149;
inline constexpr int kOverwriteCurrent = 150;
inline constexpr int kCaptionSave = 151;
inline constexpr int kOverwriteOther = 152;
inline constexpr int kLaunchError = 153;
inline constexpr int kNoHelpEntry = 154;
inline constexpr int kCaptionHelp = 155;
inline constexpr int kSaveFailed = 156;
inline constexpr int kCaptionResultsFile = 157;
inline constexpr int kNotImplemented = 160;
inline constexpr int kCaptionFileLayout = 161;
inline constexpr int kCaptionFilePrinterSetup = 162;
inline constexpr int kCaptionPlayers = 163;
inline constexpr int kCaptionCoaches = 164;
inline constexpr int kCaptionReferees = 165;
inline constexpr int kCaptionSquads = 166;
inline constexpr int kCaptionHelpKeyboard = 167;
inline constexpr int kCaptionHelpCommands = 168;
inline constexpr int kCaptionHelpProcedures = 169;
inline constexpr int kOfferCopy = 5140;  // the results file and its copy
inline constexpr int kCaptionRecover = 5141;
inline constexpr int kRepairedOnLoad = 5142;
inline constexpr int kRepairedMatches = 5143;  // followed by the numbers
inline constexpr int kRepairedGroups = 5144;   // followed by the letters
inline constexpr int kControlCharacterName = 5145;
inline constexpr int kSourceMismatchLine = 5030;  // followed by the five numbers
inline constexpr int kWinnerOfLabel = 5031;
inline constexpr int kLoserOfLabel = 5032;
inline constexpr int kGroupPositionLabel = 5033;
inline constexpr int kGroupMatchLabel = 5034;
// The printing frame.
inline constexpr int kPrinterOnPort = 5120;  // printer name, port
inline constexpr int kPdfPrinter = 5121;
inline constexpr int kCaptionPdfFile = 5122;
inline constexpr int kPrintFailed = 5123;
inline constexpr int kPdfPort = 5124;

}  // namespace resources::strings
