#pragma once
// Conversions between the platform layer's values and Qt's, shared by the
// backend's files.

#include <QColor>
#include <QPoint>
#include <QString>
#include <string_view>

#include "platform/geometry.h"

namespace platform::qt {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline Point ToPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

inline QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace platform::qt
