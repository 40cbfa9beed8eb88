#pragma once
// The dialog "öppna bild" in which the user chooses a picture file: every
// format the program reads (JPEG itself, the rest through the toolkit's image
// reader), one existing file.
#include <QString>
#include <QStringList>

#include "ui/foundation/layer.h"

class QFileDialog;

namespace bv::ui {

// The name patterns of every picture format the program reads.
QStringList PicturePatterns();
// Whether file's name ends as a picture the program reads.
bool IsPictureName(const QString& file);
// Sets up dialog for one existing picture file, current proposed when given;
// extraFilter (when given) stands between "alla bilder" and "alla filer".
void PreparePictureDialog(QFileDialog& dialog, const QString& current,
                          const QString& extraFilter = {});

}  // namespace bv::ui
