// The dialog "tävling": the event's name and date of the data set, shown,
// stored and refused as the user types them.
#include "ui/app/eventdlg.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "registers/coursedata.h"
#include "registers/eventfile.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qttext.h"

using namespace bv::ui;

namespace {

// Stands in for the program's message boxes: each text is kept in said, turned from the code page
// to a QString, and Ok is answered at once, so no case waits for a user. The port holds for as
// long as the object lives.
class Boxes : public MessageBoxPort {
public:
    QStringList said;
    MessageBoxPortScope installed{this};
    int Ask(BoxKind, const allStrng&, const MyMsgStrng& text, void*) override {
        said << FromCp(text.Str());
        return MsgOk;
    }
};

// Gives an empty array both for an empty file and for one that cannot be opened, so a case that
// means "no file" asks QFile::exists instead.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class EventDlgTest : public QObject {
    Q_OBJECT
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    QTemporaryDir* dir = nullptr;
    QString EventPath() const { return dir->filePath("EVENT.TXT"); }

private slots:
    void init() {
        ResetCore();
        // A new folder for each case, so no EVENT.TXT is left from the case before; deleting the
        // object in cleanup removes the folder with its contents.
        dir = new QTemporaryDir;
        CourseData().Place.DataDir = ToCp(dir->path());
    }
    void cleanup() {
        delete dir;
        ResetCore();
    }

    void okStoresWhatWasTypedForTheHeaders() {
        std::string problem;
        QVERIFY(WriteEventFile(CourseData().Place.DataDir, {"Natt", "2026-01-02"}, problem));
        TEventDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString::fromUtf8("tävling"));
        QVERIFY(dlg.Load());
        QCOMPARE(dlg.edNamn->text(), QString("Natt"));
        QCOMPARE(dlg.edDatum->text(), QString("2026-01-02"));
        QCOMPARE(dlg.edNamn->maxLength(), 40);
        // The blanks around the name are typed on purpose: the file and the course data below must
        // hold it without them.
        dlg.edNamn->setText(QString::fromUtf8("  Vårmedeln på Ösmo "));
        dlg.edDatum->setText("2026-05-16");
        SaveShot(&dlg, "shots-eventdlg", "eventdlg");
        dlg.OKBtn->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Compared byte for byte, so å, ä and ö must be stored in the program's code page, one
        // line for each field.
        QCOMPARE(FileBytes(EventPath()),
                 QByteArray::fromStdString(Cp("name=Vårmedeln på Ösmo\ndate=2026-05-16\n")));
        QCOMPARE(CourseData().Base.EventName.Str(), Cp("Vårmedeln på Ösmo"));
        QCOMPARE(CourseData().Base.DateText.Str(), std::string("2026-05-16"));
    }

    void aDateThatIsNoDayIsSaidAndNothingIsStored() {
        Boxes boxes;
        TEventDlg dlg;
        QVERIFY(dlg.Load());
        dlg.edNamn->setText("Natt");
        dlg.edDatum->setText("2026-02-30");
        dlg.OKBtn->click();
        // Rejected is also what an untouched QDialog reports, so the box and the absent file below
        // are needed to show that the click was handled.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.said.size(), 1);
        QVERIFY2(boxes.said[0].contains("2026-02-30"), qPrintable(boxes.said[0]));
        QVERIFY(!QFile::exists(EventPath()));
        // Clearing both fields removes the event.
        dlg.edNamn->clear();
        dlg.edDatum->clear();
        dlg.OKBtn->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(EventPath()));
    }

    void aDamagedFileIsNamedAndLeftAsItIs() {
        QFile f(EventPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The key the dialog writes is "name", so "namn" on the first line makes the file
        // unreadable as an event; the message must give that line.
        f.write("namn=x\n");
        f.close();
        Boxes boxes;
        TEventDlg dlg;
        QVERIFY(!dlg.Load());
        QCOMPARE(boxes.said.size(), 1);
        QVERIFY2(boxes.said[0].contains("EVENT.TXT: rad 1"), qPrintable(boxes.said[0]));
        // The same bytes as before show that a failed Load writes nothing back.
        QCOMPARE(FileBytes(EventPath()), QByteArray("namn=x\n"));
    }
};

QTEST_MAIN(EventDlgTest)
#include "eventdlg_test.moc"
