// arkiv -> exportera in the window: the save dialog's choice, the file written
// as an import file, Cancel writing nothing, a folder with Swedish letters.
#include "ui/import/exportcommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program/coursedata_glue.h"
#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

using namespace bv::ui;

// The folder's own name holds an ä, so each path here passes through the conversion between UTF-8
// and the program's code page. Both tests share the folder.
class ExportCommandTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp{QDir::tempPath() + QString::fromUtf8("/tävling-XXXXXX")};

private slots:
    void init() {
        ResetProgram();
        ResetMyMsg();
        QDir d(tmp.path());
        d.mkdir("data");
        // The folders are set before NewCourseData, which takes no path of its own.
        SetDataDirText(Utf8ToCp1252(d.filePath("data").toStdString()));
        SetFieldText(Program().Konfig.ImportDir, Utf8ToCp1252(tmp.path().toStdString()));
        CourseDataInit({});
        QVERIFY(NewCourseData());
        // One control, code 41 with a leading blank, is the whole register. It is the one record
        // the export counts.
        CourseData().Kontr.KodNr = " 41";
        CourseData().Kontr.R[0] = "STEN";
        int32_t rc = 0;
        QVERIFY(AddRecSelect(Register::Kontr, true, rc));
    }
    void cleanup() {
        CloseCourseData();
        CourseDataDone();
        ResetProgram();
    }

    void theChosenFileIsAnImportFileOfTheRegister() {
        QString proposed;
        const QString chosen = QDir(tmp.path()).filePath(QString::fromUtf8("kåntroller ut.txt"));
        // The callback stands in for the save dialog. It gets the proposed path and returns
        // another, so the test can tell that the file is written to the chosen path.
        QVERIFY(ExportCommand(nullptr, ExportKind::Controls, [&](QWidget*, const QString& p) {
            proposed = p;
            return chosen;
        }));
        QCOMPARE(proposed, QDir(tmp.path()).filePath("kontroller.txt"));
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY2(bytes.contains("*Kontroller\r\n"), bytes.constData());
        QVERIFY2(bytes.contains(" 41,STEN"), bytes.constData());
        // Equal counts mean that each line feed is the second half of a CR LF pair.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
        // The message is kept in code page 1252 and must become UTF-8 before the å of the file
        // name can be compared.
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(MyMsg().Str())),
                 QString::fromUtf8("Exporterade 1 poster till ") + chosen);
    }

    // An empty path is the answer of a cancelled save dialog. The command then returns false.
    void cancelWritesNothing() {
        QVERIFY(!ExportCommand(nullptr, ExportKind::Courses,
                               [](QWidget*, const QString&) { return QString(); }));
        QVERIFY(!QFile::exists(QDir(tmp.path()).filePath("banor.txt")));
    }
};

QTEST_MAIN(ExportCommandTest)
#include "exportcommand_test.moc"
