#pragma once
// The faces the desktop backend draws with. Each is named exactly and comes
// with the set-up (Debian's fonts-dejavu-core), so that what a dialog measures
// and draws does not depend on which other fonts a machine has or how its font
// configuration ranks them: Qt takes a family it knows as it is and asks the
// font configuration for a substitute only when the family is missing.

#include <QFont>
#include <QString>
#include <string_view>

namespace platform::qt {

enum class FaceKind { Sans, Serif, Fixed };

// The kind an old face name stands for ("System", "Helv", "Arial",
// "Times New Roman", "Courier New", ...); every face not known as a serif or a
// fixed one is taken as sans-serif, as the old plain faces were.
FaceKind KindOfFace(std::string_view face);

// "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono".
QString FamilyOf(FaceKind kind);

// A font of that family in Qt's default size and weight.
QFont FontOf(FaceKind kind);

}  // namespace platform::qt
