#pragma once
// Texts and names between the program and the toolkit: the program's texts
// are 1252, the toolkit's UTF-16; file names cross as the file system's
// bytes (NativePath), never as program texts.
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "foundation/codepage.h"
#include "foundation/nativepath.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

inline QString FromCp(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
inline std::string ToCp(const QString& s) {
    return Utf8ToCp1252(s.toStdString());
}
// A file name as the toolkit shows and opens it.
inline QString QtPathOf(const NativePath& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}
// A name from the toolkit (a file dialog's choice) as the file system's bytes.
inline NativePath NativePathOfQt(const QString& name) {
    return NativePath::FromSystem(QFile::encodeName(name).toStdString());
}

}  // namespace bv::ui
