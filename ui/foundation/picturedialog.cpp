/*
 * Builds the list of picture name patterns and applies it in two places: testing a file name and
 * filling the filters of an open dialog.
 */
#include "ui/foundation/picturedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

#include "ui/foundation/uitext.h"

namespace bv::ui {

QStringList PicturePatterns() {
    QStringList patterns{"*.jpg", "*.jpeg"};
    for (const QByteArray& f : QImageReader::supportedImageFormats()) {
        // Lower case makes the duplicate test reliable, so a "jpg" reported by Qt does not repeat
        // the pattern already there.
        QString p = "*." + QString::fromLatin1(f).toLower();
        if (!patterns.contains(p)) patterns << p;
    }
    return patterns;
}

bool IsPictureName(const QString& file) {
    // Only the last suffix counts: "a.b.JPG" gives "*.jpg". A name without one gives "*.".
    return PicturePatterns().contains("*." + QFileInfo(file).suffix().toLower());
}

void PreparePictureDialog(QFileDialog& dialog, const QString& current, const QString& extraFilter) {
    dialog.setWindowTitle(Sv::tr("öppna bild"));
    dialog.setObjectName("OpenPictureDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters{Sv::tr("alla bilder (") + PicturePatterns().join(' ') + ")"};
    if (!extraFilter.isEmpty()) filters << extraFilter;
    filters << Sv::tr("alla filer (*)");
    dialog.setNameFilters(filters);
    if (!current.isEmpty()) dialog.selectFile(current);
}

}  // namespace bv::ui
