#pragma once
// Texts between the register windows (1252) and the toolkit.
#include <QString>
#include <string>
#include <string_view>

#include "foundation/codepage.h"

inline QString FromCp(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
inline std::string ToCp(const QString& s) {
    return Utf8ToCp1252(s.toStdString());
}
