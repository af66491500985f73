#pragma once
// The file name of every picture the program shows, looked up in its program
// directory: the one list of them. The model's tables, the dialogs, the
// printouts and the picture generator take the names from here, and
// data/pictures/CMakeLists.txt reads the rows X(name, "file") of this file for
// the files the build draws and installs.

#include <string_view>

// X(name, file): the flags of the 24 teams in the teams' order, the flags of the
// other time-zone places, then the ball, the globe, the venues' map and the
// program's logo.
// clang-format off
#define TW_PICTURE_FILES(X)                 \
    X(kUsa, "usa.wmf")                      \
    X(kSchweiz, "schweiz.wmf")              \
    X(kKolumbien, "kolumbie.wmf")           \
    X(kRumaenien, "rumanien.wmf")           \
    X(kBrasilien, "brasilie.wmf")           \
    X(kRussland, "russland.wmf")            \
    X(kKamerun, "kamerun.wmf")              \
    X(kSchweden, "schweden.wmf")            \
    X(kDeutschland, "deutschl.wmf")         \
    X(kBolivien, "bolivien.wmf")            \
    X(kSpanien, "spanien.wmf")              \
    X(kSuedkorea, "korea.wmf")              \
    X(kArgentinien, "argentin.wmf")         \
    X(kGriechenland, "griechen.wmf")        \
    X(kNigeria, "nigeria.wmf")              \
    X(kBulgarien, "bulgarie.wmf")           \
    X(kItalien, "italien.wmf")              \
    X(kIrland, "irland.wmf")                \
    X(kNorwegen, "norwegen.wmf")            \
    X(kMexiko, "mexico.wmf")                \
    X(kBelgien, "belgien.wmf")              \
    X(kMarokko, "marokko.wmf")              \
    X(kNiederlande, "niederla.wmf")         \
    X(kSaudiArabien, "saudiara.wmf")        \
    X(kAustralien, "australi.wmf")          \
    X(kFrankreich, "frankrei.wmf")          \
    X(kGrossbritannien, "grbritt.wmf")      \
    X(kJapan, "japan.wmf")                  \
    X(kKanada, "kanada.wmf")                \
    X(kKuwait, "kuwait.wmf")                \
    X(kNeuseeland, "neuseel.wmf")           \
    X(kOesterreich, "oesterre.wmf")         \
    X(kPortugal, "portugal.wmf")            \
    X(kBall, "sball123.wmf")                \
    X(kGlobe, "world1.wmf")                 \
    X(kVenueMap, "usa_t3.wmf")              \
    X(kProgramLogo, "turnwart.wmf")
// clang-format on

namespace pictures {

// One constant per picture, as pictures::kDeutschland.
#define TW_PICTURE_NAME(name, file) inline constexpr std::string_view name = file;
TW_PICTURE_FILES(TW_PICTURE_NAME)
#undef TW_PICTURE_NAME

// All of them, in the order above.
inline constexpr std::string_view kAll[] = {
#define TW_PICTURE_ENTRY(name, file) name,
    TW_PICTURE_FILES(TW_PICTURE_ENTRY)
#undef TW_PICTURE_ENTRY
};

}  // namespace pictures
