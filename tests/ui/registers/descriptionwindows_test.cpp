// The description register window, its dialog with the dot editor and the
// picture taken from a file, the symbol picker of the control dialog and the
// views of the visningar menu, worked through their controls over real
// register files. Windows are grabbed into shots-descriptionwindows/.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <set>
#include <utility>

#include "fakes/recording_printer_device.h"
#include "foundation/codepage.h"
#include "printing/engine/recording_printer_port.h"
#include "printing/reports/controlreport.h"
#include "printing/reports/descriptionreport.h"
#include "qtprint/qtpicturereader.h"
#include "registers/pickbyname.h"
#include "registers/registerops.h"
#include "tests/support/pdfoutput.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/qttext.h"
#include "ui/printing/previewform.h"
#include "ui/printing/screenviews.h"
#include "ui/registers/doteditor.h"
#include "ui/registers/epickform.h"
#include "ui/registers/kontrform.h"
#include "ui/registers/pictureimportdlg.h"
#include "ui/registers/rutbform.h"
#include "ui/registers/rutbregform.h"
#include "ui/registers/symbolpicker.h"

using namespace bv::ui;

namespace {

using Dot = std::pair<int, int>;  // x, y

void Shot(QWidget* w, const char* name) {
    SaveShot(w, "shots-descriptionwindows", name);
}

// The middle of dot (x, y) in the editor.
QPoint At(TDotEditor* e, int x, int y) {
    // The editor is a grid of 48 by 72 cells. One pixel is taken off before dividing and the rest
    // is dropped: a width of 385 gives cells of 8, so column 5 has its middle at 5 * 8 + 4 = 44.
    const int w = (e->width() - 1) / 48, h = (e->height() - 1) / 72;
    return {x * w + w / 2, y * h + h / 2};
}

// The dots of a picture, read from the bytes by the coding of the register
// (band, strip, column; bit 7 the strip's top row), written out here so that
// the test does not lean on the program's own reading.
std::set<Dot> DotsOf(const uint8_t* bild) {
    std::set<Dot> dots;
    // The picture takes 3 * 3 * 48 = 432 bytes. Dot (31, 51) is in band 2, strip 0, bit 3: byte
    // 288 + 31 = 319 with mask 0x80 >> 3 = 0x10, and back again y = 48 + 0 + 3 = 51.
    for (int band = 0; band < 3; ++band)
        for (int strip = 0; strip < 3; ++strip)
            for (int c = 0; c < 48; ++c)
                for (int bit = 0; bit < 8; ++bit)
                    if (bild[144 * band + 48 * strip + c] & (0x80 >> bit))
                        dots.insert({c, 24 * band + 8 * strip + bit});
    return dots;
}

// The right and lower bounds are not included, so the number of dots is (x1 - x0) * (y1 - y0);
// Rect(10, 15, 20, 45) gives 10 * 30.
std::set<Dot> Rect(int x0, int y0, int x1, int y1) {
    std::set<Dot> dots;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) dots.insert({x, y});
    return dots;
}

void AddDescription(const char* word, int16_t ruta, const char* text, std::set<Dot> dots = {}) {
    // This is the shared record of the register, not a copy, so whatever it held is lost. It is
    // cleared first, or dots from the previous description would stay in the new one.
    Rutb24Rec& r = CourseData().Rutb24;
    ClearRec(r);
    r.Sokord = word;
    r.Text = Cp(text);
    r.Ruta = ruta;
    // The reverse of DotsOf: row 51 goes to band 51 / 24 = 2, strip 3 / 8 = 0 and bit 51 % 8 = 3.
    for (auto [x, y] : dots) r.Bild[y / 24][(y % 24) / 8][x] |= uint8_t(0x80 >> (y % 8));
    int32_t n = 0;
    QVERIFY(AddRecSelect(Register::Desc, true, n));
}

// The description of word as the register holds it; false when it is not there.
bool ReadDescription(const char* word, Rutb24Rec& out) {
    // The search works through the shared record, which is then copied to out whether or not the
    // word was found; use out only when the result is true.
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Desc, FindRtn, word, rc, exst, end);
    out = CourseData().Rutb24;
    return exst;
}

// Hidden lines are left out, since the search field hides lines that do not match. A position in
// this list is therefore not the row in the window while a search is on.
QStringList Lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden()) out << list->item(i)->text();
    return out;
}

// Gives null when no preview is visible, so it can be asked again and again while one is on its
// way. Closed forms that still exist are passed over.
TPreviewForm* OpenPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TPreviewForm*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Answers the pick window of a report with every line chosen.
void PickAll() {
    // Arranges the answer to the next modal window only, so it has to be called anew before each
    // report. A failed check in here leaves just this handler and not the test that called it.
    WhenModal([](QWidget* m) {
        auto* pick = qobject_cast<TEPickForm*>(m);
        QVERIFY(pick);
        pick->EPickListBox->selectAll();
        QTest::mouseClick(pick->okBtn, Qt::LeftButton);
    });
}

}  // namespace

// Each test starts with empty registers in a fresh data folder, fills them through AddDescription
// and works real windows over them. The records being edited live in CourseData and are shared by
// helpers, windows and reports, so the tests clear or read them there. Modal windows are answered
// by handlers set up before the click that opens them.
class DescriptionWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    std::string dir;

    // Sorted by time with the newest first; tests that read the first entry make sure that there
    // is just one.
    QStringList Pdfs() const {
        return QDir(tmp.path() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Time);
    }

    // The pick window, installed for the test case.
    std::unique_ptr<PickWindowScope> pickWindow;

private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        InstallPdfPrinting(tmp.path() + "/pdf");
        // Any older scope is ended before the new one is made. In a plain assignment the new scope
        // would be built first, and the old one's end would then come after it.
        pickWindow.reset();
        pickWindow = InstallQtPickWindow();
        InstallQtPictureReader();
    }
    void init() {
        dir = (tmp.path() + "/data").toStdString();
        QVERIFY(OpenFreshDataFolder(dir));
        // Set after the data folder is opened, so that opening it cannot replace the value.
        CourseData().Base.SheetScale = 12;
    }
    void cleanup() {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        // For windows of other classes the cast gives null, and deleting null does nothing. The
        // list is a copy, so deleting forms does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets()) delete qobject_cast<TPreviewForm*>(w);
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void aDrawnDescriptionReadsBackByteForByteAndPrintsAsDrawn() {
        // A second description with a picture of its own, so that the report further down has
        // something it must leave out.
        AddDescription("1.1", 4, "brant slänt", Rect(0, 0, 48, 2));
        TRutbRegForm w(nullptr);
        w.show();
        WhenModal([](QWidget* m) {
            auto* f = qobject_cast<TRutbForm*>(m);
            QVERIFY(f);
            QTest::keyClicks(f->edSokord, "t1");
            f->edText->setText(QString::fromUtf8("stor sten, ö"));
            f->cbRuta->setCurrentIndex(f->cbRuta->findData(4));
            TDotEditor* e = f->dotEditor;
            // A drag along row 10 from column 5 to 20, then one click.
            QTest::mousePress(e, Qt::LeftButton, {}, At(e, 5, 10));
            // The mouse passes over each column in turn, and every dot on the way is to be set.
            for (int x = 6; x <= 20; ++x) QTest::mouseMove(e, At(e, x, 10));
            QTest::mouseRelease(e, Qt::LeftButton, {}, At(e, 20, 10));
            QTest::mouseClick(e, Qt::LeftButton, {}, At(e, 30, 50));
            // A second click clears the dot again and a third sets it.
            QTest::mouseClick(e, Qt::LeftButton, {}, At(e, 40, 60));
            // Dot (40, 60) gets two clicks here, the first setting it and the second clearing it,
            // which is why it is absent from the expected picture.
            QTest::mouseClick(e, Qt::LeftButton, {}, At(e, 40, 60));
            // One step right and one down: row 10 with columns 5 to 20 becomes row 11 with columns
            // 6 to 21, and dot (30, 50) becomes (31, 51).
            QTest::mouseClick(f->rightButton, Qt::LeftButton);
            QTest::mouseClick(f->downButton, Qt::LeftButton);
            // Invert twice: as it was.
            QTest::mouseClick(f->invertButton, Qt::LeftButton);
            QTest::mouseClick(f->invertButton, Qt::LeftButton);
            Shot(f, "rutbform");
            QTest::mouseClick(f->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.newbtn, Qt::LeftButton);
        Shot(&w, "rutbregform");

        Rutb24Rec got;
        QVERIFY(ReadDescription("T1", got));
        Rutb24Rec want;
        // The whole record is compared as bytes, so unused bytes have to be the same too, not just
        // the fields filled in below.
        ClearRec(want);
        want.Ruta = 4;
        // The register gives out the record number, so it is taken from the record read back.
        want.RecNr = got.RecNr;
        want.Sokord = "T1";
        want.Text = Cp("stor sten, ö");
        // Row 11 (band 1, strip 2, bit 4) columns 6..21; dot (31, 51).
        for (int c = 6; c <= 21; ++c) want.Bild[0][1][c] = 0x10;
        // Counted from 0, row 51 is band 2, strip 0, bit 3, and 0x80 >> 3 is 0x10. Row 11 has the
        // same bit, in band 0, strip 1.
        want.Bild[2][0][31] = 0x10;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&got), sizeof got),
                 QByteArray(reinterpret_cast<const char*>(&want), sizeof want));
        QCOMPARE(Lines(w.ERegListBox).size(), 2);
        // The word is filled up with dots to 11 places and the number in brackets to three, so
        // "T1" is followed by nine dots.
        QVERIFY(Lines(w.ERegListBox).contains(FromCp("T1......... [  4] stor sten, ö"_cp)));

        // Printed on the recording device: the summary line's picture is
        // the drawn one, dot for dot.
        RecordingPrinterPort port;
        {
            // Installed for this block only; the port before it is back when the block ends.
            PrinterPortScope printers(&port);
            PrinterSetupBlock block = EmptySetupBlock();
            SetFieldText(block.DeviceName, "Laser");
            block.DevModeValid = 1;
            block.DevMode = FakePrinterPort::ModeOf("Laser").Fixed;
            PrintSettings().Report.PrinterSetup = block;
            PickWindowScope byName(nullptr);  // the entry is named, not picked in a window
            TRutbPick pick("rutbeskr", true);
            QVERIFY(PickByNames(pick, {"T1"}).empty());
            QVERIFY(PrintDescriptionReport(pick, nullptr, DescriptionSummary));
        }
        // The settings outlive the test, so the PDF printer is put back for the tests after this
        // one.
        PrintSettings().Report.PrinterSetup = PdfSetupBlock();
        std::vector<RecordedPicture> drawn;
        for (const RecordedPicture& p : port.record.pictures)
            if (p.monochrome && p.width == 48 && p.height == 72) drawn.push_back(p);
        // Just one, although "1.1" has a picture as well: only the chosen entry is printed.
        QCOMPARE(drawn.size(), size_t(1));
        const Picture printed = MonochromeBitmap(48, 72, drawn[0].bits);
        std::set<Dot> dots;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 48; ++x)
                if (printed.Dot(x, y)) dots.insert({x, y});
        QCOMPARE(dots, DotsOf(&want.Bild[0][0][0]));
    }

    void aPictureFileGivesTheExpectedDots_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("dots");
        // A 96 x 144 PNG: a black block over pixels 20..39 x 30..89 and a
        // grey one (darkness 155) over 60..79 x 100..119.
        QTest::newRow("png, the black block") << "block.png" << 200 << 10 * 30;
        // The picture is halved, so the black block covers columns 10 to 19 and rows 15 to 44, 300
        // dots. The grey block, 10 by 10 dots, has darkness 255 - 100 = 155: it is left out at
        // threshold 200 and counted at 128, making 400.
        QTest::newRow("png, the grey block too") << "block.png" << 128 << 10 * 30 + 10 * 10;
        // A 48 x 72 SVG with a black rectangle over 0..23 x 0..35.
        QTest::newRow("svg") << "block.svg" << 128 << 24 * 36;
    }
    void aPictureFileGivesTheExpectedDots() {
        QFETCH(QString, file);
        QFETCH(int, threshold);
        QFETCH(int, dots);
        const QString path = tmp.path() + "/" + file;
        if (file.endsWith(".png")) {
            QImage img(96, 144, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.fillRect(20, 30, 20, 60, Qt::black);
            p.fillRect(60, 100, 20, 20, QColor(100, 100, 100));
            // The painter has to be finished before the image it draws on is saved.
            p.end();
            QVERIFY(img.save(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='72'>"
                "<rect x='0' y='0' width='24' height='36' fill='black'/></svg>");
        }
        // Cleared so that no picture from an earlier row is there when the form is made.
        ClearRec(CourseData().Rutb24);
        TRutbForm f(true, 0, nullptr);
        f.show();
        WhenModal([threshold](QWidget* m) {
            auto* dlg = qobject_cast<TPictureImportDlg*>(m);
            QVERIFY(dlg);
            dlg->sliderThreshold->setValue(threshold);
            Shot(dlg, "pictureimport");
            QTest::mouseClick(dlg->okButton, Qt::LeftButton);
        });
        // The import opens its dialog and returns after it has closed, so the answer above had to
        // be arranged first.
        QVERIFY(f.ImportPicture(path));
        std::set<Dot> want = file.endsWith(".png") ? Rect(10, 15, 20, 45) : Rect(0, 0, 24, 36);
        if (threshold < 155 && file.endsWith(".png"))
            for (Dot d : Rect(30, 50, 40, 60)) want.insert(d);
        // Ties the expected set to the number in the data table, so that an error in either one
        // shows.
        QCOMPARE(int(want.size()), dots);
        QCOMPARE(DotsOf(&f.dotEditor->Picture().Bild[0][0][0]), want);
        Shot(&f, "rutbform-imported");
    }

    void aFileThatIsNoPictureIsRefusedAndChangesNothing() {
        const QString path = tmp.path() + "/inte-bild.png";
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("inte en bild");
        // Closed by hand, so that the text is on disk when the import reads the file. The name
        // ends in .png, so the refusal has to come from the contents.
        out.close();
        ClearRec(CourseData().Rutb24);
        TRutbForm f(true, 0, nullptr);
        // No answer to a modal window is arranged, so the file has to be refused before the import
        // dialog would open.
        QVERIFY(!f.ImportPicture(path));
        QVERIFY(f.StatusBar1->currentMessage().contains("kan inte"));
        QVERIFY(DotsOf(&f.dotEditor->Picture().Bild[0][0][0]).empty());
    }

    void aFrameWordIsMarkedAndItsDeletionAsksFirst() {
        AddDescription("_VU", NoRuta, "ram", Rect(0, 0, 2, 72));
        AddDescription("1.1", 4, "brant slänt");
        TRutbRegForm w(nullptr);
        w.show();
        // The word beginning with "_" sorts after "1.1" and its line ends with the mark "[ram]",
        // so the frame is row 1 in the loop below.
        QCOMPARE(Lines(w.ERegListBox), QStringList({FromCp("1.1........ [  4] brant slänt"_cp),
                                                    QString("_VU........ [999] ram [ram]")}));
        // First No, which must leave the register and the list as they are, then Yes on the same
        // entry.
        for (bool yes : {false, true}) {
            w.ERegListBox->clearSelection();
            w.ERegListBox->item(1)->setSelected(true);
            QString asked;
            WhenModal([&asked, yes](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                QVERIFY(box);
                asked = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QTest::mouseClick(w.deletebtn, Qt::LeftButton);
            QVERIFY2(
                asked.contains(QString::fromUtf8("ramen kring rutor vars text inte är ett sökord")),
                qPrintable(asked));
            QVERIFY2(asked.contains(QString::fromUtf8("inte alls")), qPrintable(asked));
            Rutb24Rec r;
            QCOMPARE(ReadDescription("_VU", r), !yes);
            QCOMPARE(w.ERegListBox->count(), yes ? 1 : 2);
        }
    }

    void theSearchFieldKeepsTheLinesOfMatchingWordsAndTexts() {
        AddDescription("1.1", 4, "brant slänt");
        AddDescription("1.2", 4, "Sten");
        AddDescription("STEN", 4, "stor");
        TRutbRegForm w(nullptr);
        w.show();
        QTest::keyClicks(w.edSearch, "sten");
        // Matches "Sten" as the text of 1.2 and "STEN" as a word, so upper and lower case count as
        // the same and both fields are searched.
        QCOMPARE(Lines(w.ERegListBox).size(), 2);
        QTest::keyClicks(w.edSearch, "x");
        QCOMPARE(Lines(w.ERegListBox).size(), 0);
        // Cleared from code and not by keys, so the list has to follow every change of the field's
        // text.
        w.edSearch->clear();
        QCOMPARE(Lines(w.ERegListBox).size(), 3);
    }

    void thePickerForColumnDListsItsEntriesFirstFiltersAndFillsTheCell() {
        AddDescription("A1", 4, "brant slänt", Rect(0, 0, 48, 4));
        AddDescription("B2", NoRuta, "sten", Rect(10, 10, 20, 20));
        AddDescription("C3", 4, "stor sten", Rect(0, 30, 48, 40));
        AddDescription("D4", 3, "höjd");
        ClearRec(CourseData().Kontr);
        TKontrForm f(true, 0, nullptr);
        f.show();
        f.activateWindow();
        // Key presses reach the grid only when its window is active, so the test waits for that.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.kontrStringGrid->setFocus();
        // The grid's column 4 goes into R[3] of the record and column 5 into R[4], one less each
        // time.
        f.kontrStringGrid->setCurrentCell(1, 4);
        std::vector<std::string> first, typed;
        WhenModal([&](QWidget* m) {
            auto* p = qobject_cast<TSymbolPicker*>(m);
            QVERIFY(p);
            first = p->OfferedWords();
            QTest::keyClicks(p->edFilter, "STEN");
            typed = p->OfferedWords();
            Shot(p, "symbolpicker");
            // Return takes the first word offered, which after the filter is C3.
            QTest::keyClick(p->edFilter, Qt::Key_Return);
        });
        QTest::keyClick(f.kontrStringGrid, Qt::Key_F4);
        // The entries with number 4, A1 and C3, come first for this column, then the rest in word
        // order. The filter keeps that order, so C3 stands before B2.
        QCOMPARE(first, (std::vector<std::string>{"A1", "C3", "B2", "D4"}));
        QCOMPARE(typed, (std::vector<std::string>{"C3", "B2"}));
        QTableWidgetItem* cell = f.kontrStringGrid->item(1, 4);
        QCOMPARE(cell->text(), QString("C3"));
        QVERIFY(!cell->icon().isNull());
        QVERIFY2(cell->toolTip().contains("stor sten"), qPrintable(cell->toolTip()));
        Shot(&f, "kontrform-symbol");

        // Alt+Down opens it too; cancel leaves the cell as it was. Typing a
        // search word gives the cell its hint as well.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        bool opened = false;
        WhenModal([&opened](QWidget* m) {
            opened = qobject_cast<TSymbolPicker*>(m) != nullptr;
            // Called by name because the handler has only a plain widget, while reject is a slot
            // of the dialog class.
            QMetaObject::invokeMethod(m, "reject");
        });
        QTest::keyClick(f.kontrStringGrid, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(opened);
        QCOMPARE(f.kontrStringGrid->item(1, 4)->text(), QString("C3"));
        // Written in small letters: the hint finds the word all the same, and the record gets "B2"
        // after OK.
        f.kontrStringGrid->item(1, 5)->setText("b2");
        QVERIFY(f.kontrStringGrid->item(1, 5)->toolTip().contains("sten"));

        f.edKodNr->setText("31");
        QTest::mouseClick(f.okButton, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(CourseData().Kontr.R[3].Str(), std::string("C3"));
        QCOMPARE(CourseData().Kontr.R[4].Str(), std::string("B2"));
    }

    void theViewsOpenThePreviewWithTheReportsPageCount_data() {
        QTest::addColumn<int>("kind");  // 0: the control report
        QTest::newRow("sammanställning") << DescriptionSummary;
        QTest::newRow("data och sökord") << DescriptionData;
        QTest::newRow("blankett") << DescriptionBlank;
        QTest::newRow("kontroller") << 0;
    }
    void theViewsOpenThePreviewWithTheReportsPageCount() {
        QFETCH(int, kind);
        for (int i = 0; i < 8; ++i) {
            const std::string word = "W" + std::to_string(i);
            AddDescription(word.c_str(), int16_t(1 + i), "ord", Rect(i, i, 48 - i, 72 - i));
        }
        // Forty controls numbered 31 to 70, each using the description W3.
        for (int i = 0; i < 40; ++i) {
            ClearRec(CourseData().Kontr);
            CourseData().Kontr.KodNr = std::to_string(31 + i);
            CourseData().Kontr.R[3] = "W3";
            int32_t n = 0;
            QVERIFY(AddRecSelect(Register::Kontr, true, n));
        }
        // The same call is used for the PDF and for the preview, so both page counts come from one
        // and the same report.
        auto report = [kind] {
            if (kind == 0)
                ControlReport(nullptr);
            else
                DescriptionReport(nullptr, kind);
        };
        // An earlier data row leaves its PDF in the folder; without this the count of one below
        // would not hold.
        for (const QString& f : Pdfs()) QDir(tmp.path() + "/pdf").remove(f);
        PickAll();
        report();
        QVERIFY2(Pdfs().size() == 1, MyMsg().Str().c_str());
        const int pages = PdfPageCount((tmp.path() + "/pdf/" + Pdfs()[0]).toStdString());
        QVERIFY(pages >= 1);

        QtPreviewPort windows;
        PreviewPortScope preview(&windows);
        // Kept to show that ShowOnScreen leaves the report's printer setup as it was, and that the
        // next real print does not go to the preview.
        const PrinterSetupBlock before = PrintSettings().Report.PrinterSetup;
        PickAll();
        ShowOnScreen(report);
        // The preview may come up only after events have been handled, so the check is repeated
        // until it is there or the time runs out.
        QTRY_VERIFY(OpenPreview());
        QCOMPARE(OpenPreview()->PageCount(), pages);
        QCOMPARE(Pdfs().size(), qsizetype(1));  // nothing printed
        QCOMPARE(std::memcmp(&before, &PrintSettings().Report.PrinterSetup, sizeof before), 0);
        if (kind == DescriptionSummary) Shot(OpenPreview(), "preview-sammanstallning");
    }
};

QTEST_MAIN(DescriptionWindowsTest)
#include "descriptionwindows_test.moc"
