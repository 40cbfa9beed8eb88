/*
 * Runs one export from the choice of file to the message about its outcome. ExportCommand proposes
 * a path, lets a chooser confirm or replace it, and hands the result to ExportToFile. What
 * happened is left in the shared MyMsg, which is also the text shown in the notice boxes, so the
 * order of writing and showing matters.
 */
#include "ui/import/exportcommand.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "app/program/programinit.h"
#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "printing/settings/setupblock.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

const char* FileNameOf(ExportKind kind) {
    switch (kind) {
        case ExportKind::Descriptions:
            return "rutbeskrivningar.txt";
        case ExportKind::Controls:
            return "kontroller.txt";
        case ExportKind::Courses:
            return "banor.txt";
        case ExportKind::Iof:
            return "banor-iof.xml";
    }
    // Reached just for a value outside the listed kinds.
    return "export.txt";
}

QString DialogChoice(QWidget* owner, const QString& proposed) {
    // The proposed name's suffix alone decides the filter and the default suffix, so a new XML
    // kind needs a name ending in ".xml" in FileNameOf.
    const bool xml = proposed.endsWith(QStringLiteral(".xml"));
    QFileDialog dlg(owner, Sv::tr("exportera"), proposed,
                    xml ? Sv::tr("IOF XML 3.0 (*.xml);;Alla filer (*)")
                        : Sv::tr("import/export (*.txt);;Alla filer (*)"));
    dlg.setObjectName("exportDlg");
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(xml ? QStringLiteral("xml") : QStringLiteral("txt"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().first();
}

// The import folder of the environment record when it is there, else the
// current directory: an export is most often imported again from there.
QString ProposedPath(ExportKind kind) {
    const NativePath folder = NativePathOf(FieldText(Program().Konfig.ImportDir));
    const QString dir =
        !folder.empty() && QDir(QtPathOf(folder)).exists() ? QtPathOf(folder) : QDir::currentPath();
    return QDir(dir).filePath(QString::fromUtf8(FileNameOf(kind)));
}

}  // namespace

bool ExportCommand(QWidget* owner, ExportKind kind, const ExportFileChooser& choose) {
    // An empty chooser falls back to the save dialog.
    const QString chosen = (choose ? choose : DialogChoice)(owner, ProposedPath(kind));
    if (chosen.isEmpty()) return false;
    const NativePath path = NativePathOfQt(chosen);
    const ExportResult r = ExportToFile(kind, path);
    if (!r.Written) {
        MyMsg() = r.Problem;
        ShowMyMsg(MsgNotice);
        return false;
    }
    // Both values go into one arg() call, so a "%1" inside the path is not taken for a
    // placeholder.
    MyMsg() = ToCp(Sv::tr("Exporterade %1 poster till %2")
                       .arg(QString::number(r.Records), FromCp(ShownPathText(path))));
    if (!r.Unfaithful.empty()) {
        // Written, but these would not read back the same: the user is told.
        std::string keys;
        for (const std::string& k : r.Unfaithful) keys += (keys.empty() ? "" : ", ") + k;
        // The warning has to pass through MyMsg too, so the record count is saved here and put
        // back after the box. The export still counts as done.
        const std::string status = MyMsg().Str();
        MyMsg() = ToCp(
            Sv::tr("Dessa poster har tecken som formatet inte bär och läses inte tillbaka lika: %1")
                .arg(FromCp(keys)));
        ShowMyMsg(MsgNotice);
        MyMsg() = status;
    }
    return true;
}

}  // namespace bv::ui
