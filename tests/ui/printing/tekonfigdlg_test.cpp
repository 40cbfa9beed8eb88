// The settings dialog on the toolkit: its pages and tabs with the active
// tab's text red, the length limits, a tab switch and the closing written to
// their places in the environment file, a refused number, and the font,
// printer and picture dialogs answered by the test.
#include "ui/printing/tekonfigdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <optional>

#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/settings/envfile.h"
#include "app/settings/folders.h"
#include "foundation/beep.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/sheetlayout.h"
#include "qtprint/previewport.h"
#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterport.h"
#include "tests/ui/ui_test_support.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"
#include "ui/printing/ownertabbar.h"
#include "ui/printing/previewform.h"
#include "ui/printing/printerchoicedlg.h"
#include "ui/printing/qtprinterdialog.h"

using namespace bv::ui;

namespace {

// Stands in for the sounding beep and counts the calls, so a test can tell one refusal from two.
// It ignores both arguments, so what is checked is how often the dialog beeps and not how.
class CountingBeep : public BeepPort {
public:
    int beeps = 0;
    void Beep(int, int) override { ++beeps; }
};

}  // namespace

// Each test builds a dialog over an environment file that init has just made anew, works its
// controls and then compares the file's raw bytes with what the controls were given. The offsets
// are written out as numbers here, so a moved field in the file layout fails a test even if the
// program reads and writes it consistently.
class TEKonfigDlgTest : public QObject {
    Q_OBJECT
    QTemporaryDir home{QDir::tempPath() + QString::fromUtf8("/Användare Öst-XXXXXX")};
    // Declared before beepScope because members are destroyed in reverse order: the scope holds a
    // pointer to this object and has to end first.
    CountingBeep beep;
    // Over the toolkit's beep, which the test user's start installs.
    std::optional<BeepPortScope> beepScope;

    // The folder's name holds a blank and letters outside ASCII, so every access to the
    // environment file also tries such a path.
    QString envFile() const { return home.path() + "/config/banvimaw32/banvimaw32.P32"; }
    // Reads the file anew on each call. A file that cannot be opened gives an empty array, in
    // which Changed finds no difference; that is why the tab test also compares the size with
    // EnvFileSize.
    QByteArray fileBytes() const {
        QFile f(envFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    // Reads a signed number stored lowest byte first. 333 in two bytes is 4D 01, giving 1 * 256 +
    // 77. The size must be below 8, since the last line shifts by 8 * size bits in a 64-bit
    // number.
    static int64_t Int(const QByteArray& b, qsizetype at, int size) {
        int64_t v = 0;
        // Starts at the highest byte. The cast to uint8_t keeps a byte above 127 from being added
        // as a negative char.
        for (int i = size - 1; i >= 0; --i) v = v * 256 + uint8_t(b[at + i]);
        // The top bit of the field is the sign. -25 in four bytes is E7 FF FF FF, read as
        // 4294967271; taking off 2 to the 32nd gives -25.
        if (v >> (8 * size - 1)) v -= int64_t(1) << (8 * size);
        return v;
    }
    // The text is stored with its length in the first byte and the characters after it, in the
    // program's code page. Bytes beyond the length are left out, so old text behind a shorter new
    // one does no harm.
    static QString Short(const QByteArray& b, qsizetype at) {
        return FromCp(std::string_view(b.constData() + at + 1, uint8_t(b[at])));
    }
    // The bytes where two images of the file differ.
    static QList<qsizetype> Changed(const QByteArray& a, const QByteArray& b) {
        QList<qsizetype> at;
        // Runs over the common length only; a file that grew or shrank shows no difference here
        // for the part that one image lacks.
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) at << i;
        return at;
    }
    // As typed: the field's length limit and validator apply.
    static void Type(QLineEdit* e, const QString& text) {
        // With everything selected, insert replaces the old contents instead of adding at the
        // cursor. A text the validator calls invalid leaves the field as it was, whereas setText
        // would get past the validator.
        e->selectAll();
        e->insert(text);
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        InstallQtPrinterDialog();
        InstallQtPictureReader();
        // Comes after StartTestUser, which installs a beep of its own; in the other order that one
        // would replace the counter and beeps would stay 0.
        beepScope.emplace(&beep);
    }
    // Undone in the reverse order of the start: the counting beep goes first, while the ports it
    // was laid over are still installed.
    void cleanupTestCase() {
        beepScope.reset();
        RemoveQtFoundationPorts();
    }
    void init() {
        // With the folder gone, ProgramInit has to make a new environment file. The tests rely on
        // its first contents, such as tab 1 chosen on both pages and the names the settings start
        // with.
        QDir(home.path() + "/config").removeRecursively();
        ResetProgram();
        ResetMyMsg();
        ResetLastShownMsg();
        QVERIFY(ProgramInit(olvimaApp));
        // Cleared a second time so that no message from the start itself is left when the test
        // begins.
        ResetMyMsg();
        beep.beeps = 0;
    }

    void pagesAndTabsShowTheSettingNamesWithTheActiveTabRed() {
        // Set before the dialog is made, since it takes its first page and tab from here. Both
        // numbers count from 1 and the controls from 0: setting 3 is tab index 2, page 2 is page
        // index 1.
        Program().Konfig.ReportSetNo = 3;
        Program().Konfig.KonfigPage = 2;
        TEKonfigDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QString::fromUtf8("inställningar"));
        QCOMPARE(d.KonfigPageControl->currentIndex(), 1);
        QCOMPARE(d.KonfigPageControl->tabText(0), QString("rapporter"));
        QCOMPARE(d.KonfigPageControl->tabText(1), QString("etiketter"));
        QCOMPARE(d.RapportTabControl->count(), 10);
        QCOMPARE(d.EtikettTabControl->count(), 10);
        QCOMPARE(d.RapportTabControl->tabText(0), QString::fromUtf8("arial.stående"));
        QCOMPARE(d.RapportTabControl->tabText(6), QString("Proprinter.A3.40,36,16"));
        QCOMPARE(d.EtikettTabControl->tabText(0), QString("Laser 3x8"));
        QCOMPARE(d.EtikettTabControl->tabText(9), QString("Giro/Startkort"));
        QCOMPARE(d.RapportTabControl->currentIndex(), 2);
        QCOMPARE(d.rapportnamn->text(), QString::fromUtf8("Courier.stående"));
        QCOMPARE(d.RaFontEdit[0]->text(), QString("(16) \"Courier New\""));

        // Drawn by the program: red text on the active tab only.
        TOwnerTabBar* bar = d.EtikettTabControl;
        QCOMPARE(bar->TextColour(0), QColor(Qt::red));
        QVERIFY(bar->TextColour(1) != QColor(Qt::red));
        // The colour function alone would not prove that the colour is used in drawing, so the
        // bar's pixels are examined too.
        QImage img = bar->grab().toImage();
        auto redIn = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    // The grabbed image may have more pixels than the bar has units on a screen
                    // with scaling. At a factor of 2, a bar 400 wide gives an image 800 wide, and
                    // x = 10 is looked up at 20.
                    QColor c = img.pixelColor(x * img.width() / bar->width(),
                                              y * img.height() / bar->height());
                    // Takes in nearly pure red only. A letter's edge blended half with white,
                    // about (255, 128, 128), is not counted, so the test asks for just a few
                    // pixels and not for an exact number.
                    if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
                }
            return n;
        };
        QVERIFY(redIn(bar->tabRect(0)) > 5);
        QCOMPARE(redIn(bar->tabRect(1)), 0);

        // The limits are in characters, so a minus sign takes one of the four places of LnXmarg.
        // One character for RaKolumnEdit agrees with its range of 1 to 9.
        const struct {
            QLineEdit* edit;
            int max;
        } limits[] = {
            {d.fottext, 64},       {d.rapportnamn, 40},      {d.etikettnamn, 40},
            {d.datornamn, 31},     {d.RaSkrivarval, 63},     {d.EtSkrivarval, 63},
            {d.RaFontEdit[1], 80}, {d.EtFontEdit[2], 80},    {d.RaKolumnEdit, 1},
            {d.EtNumber[LnYn], 2}, {d.EtNumber[LnXmarg], 4}, {d.EtNumber[LnYh], 4},
        };
        for (auto& c : limits) QCOMPARE(c.edit->maxLength(), c.max);
        QVERIFY(!d.RapportDlgButton1->isEnabled());
        QVERIFY(!d.etikettDlgBtn1->isEnabled());
        // The printer's name cannot be typed; it changes through the printer dialog, which also
        // fills the rest of the setup block to match.
        QVERIFY(d.RaSkrivarval->isReadOnly());
        // Slot 0 has neither a check box nor a size field, and both arrays hold null there. Code
        // that runs over the slots has to skip or test index 0.
        QVERIFY(!d.cbAktiv[0] && !d.PrBildSize[0]);
        QVERIFY(!d.PrBild[0]->pixmap().isNull());  // the built-in picture of slot 0
        QCOMPARE(d.datornamn->text(), QString("zelbodator.DatorID.ejdef"));
        // The number fields are reached both by index and by object name; this ties the two
        // together, so a field put at the wrong index is noticed.
        QCOMPARE(d.findChild<QLineEdit*>("EtXdeln"), d.EtNumber[LnXdeln]);
        // The names are looked up as plain widgets, whatever their class. QVERIFY2 gets the name
        // as its message, so a failure tells which one is gone.
        for (const char* name : {"RaBitBtnStorFont",
                                 "RaBitBtnMellanFont",
                                 "RaBitBtnLitenFont",
                                 "RaEditStorFont",
                                 "RaEditMellanFont",
                                 "RaEditLitenFont",
                                 "EtBitBtnStorFont",
                                 "EtBitBtnMellanFont",
                                 "EtBitBtnLitenFont",
                                 "EtEditStorFont",
                                 "EtEditMellanFont",
                                 "EtEditLitenFont",
                                 "EtYmarg",
                                 "EtXmarg",
                                 "EtYh",
                                 "EtXw",
                                 "EtYdeln",
                                 "EtXdeln",
                                 "EtYn",
                                 "EtXn",
                                 "Etcopies",
                                 "PrBild0",
                                 "PrBild4",
                                 "cbAktiv1",
                                 "PrBildSize4",
                                 "StatusBarEKonfig"})
            QVERIFY2(d.findChild<QWidget*>(name), name);
    }

    void switchingReportTab2To5WritesSetting2AndReadsSetting5() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        // Tab index 1 is setting 2. Choosing a tab from code sends the same change signal as a
        // click, so the dialog saves the setting left and loads the new one.
        d.RapportTabControl->setCurrentIndex(1);
        QCOMPARE(Program().Konfig.ReportSetNo, 2);
        Type(d.fottext, QString::fromUtf8("fot för två"));
        Type(d.rapportnamn, QString::fromUtf8("liggande två"));
        // Taken after typing: the new texts are still only in the fields, and what differs later
        // comes from the switch alone. The earlier move from tab 1 to tab 2 is already in this
        // image.
        const QByteArray before = fileBytes();
        d.RapportTabControl->setCurrentIndex(4);
        const QByteArray after = fileBytes();
        QCOMPARE(after.size(), qsizetype(EnvFileSize));
        const qsizetype at = ReportSettingOffset(2);
        QCOMPARE(Short(after, at + 1026), QString::fromUtf8("fot för två"));
        // A report setting takes 15956 bytes. Changes are allowed inside setting 2 only, so the
        // switch may touch neither another setting nor the rest of the file.
        for (qsizetype i : Changed(before, after)) QVERIFY(i >= at && i < at + 15956);
        QCOMPARE(Program().Konfig.ReportSetNo, 5);
        QCOMPARE(d.rapportnamn->text(), QString::fromUtf8("Arial.stående"));
        // The tab left takes on the new name at once, without the dialog being opened again.
        QCOMPARE(d.RapportTabControl->tabText(1), QString::fromUtf8("liggande två"));
        QCOMPARE(FromCp(Program().Konfig.ReportSettingName(2).View()),
                 QString::fromUtf8("liggande två"));
    }

    // The layout options of the sheet: off in a new setting, written as the
    // mark and the option bits at 15824 and 15825 of the setting left, read
    // back when the tab is chosen again.
    void theSheetLayoutBoxesAreWrittenIntoTheSettingsLayoutBytes() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        d.RapportTabControl->setCurrentIndex(2);
        for (QCheckBox* b : {d.cbTredjeLinje, d.cbStigning, d.cbKilometer}) {
            QVERIFY(b && b->isVisible());
            QVERIFY(!b->isChecked());
        }
        QVERIFY(d.findChild<QCheckBox*>("cbKilometer") == d.cbKilometer);
        d.cbTredjeLinje->setChecked(true);
        d.cbKilometer->setChecked(true);
        // The boxes are ticked by now but not yet written; that happens when the tab is left.
        const QByteArray before = fileBytes();
        d.RapportTabControl->setCurrentIndex(0);
        const QByteArray after = fileBytes();
        const qsizetype at = ReportSettingOffset(3);
        QCOMPARE(Int(after, at + 15824, 1), int64_t('L'));
        // The two ticked boxes give 1 and 4, so the byte is 5. The exact comparison also shows
        // that the box left clear adds no bit.
        QCOMPARE(Int(after, at + 15825, 1), int64_t(1 | 4));
        for (qsizetype i : Changed(before, after)) QVERIFY(i == at + 15824 || i == at + 15825);
        QVERIFY(!d.cbTredjeLinje->isChecked());  // setting 1 has none
        d.RapportTabControl->setCurrentIndex(2);
        QVERIFY(d.cbTredjeLinje->isChecked());
        QVERIFY(!d.cbStigning->isChecked());
        QVERIFY(d.cbKilometer->isChecked());
        // Coming back to the tab also makes its setting the current one for printing, not just the
        // contents of the boxes.
        QVERIFY(CurrentSheetLayout().Kilometres);
    }

    // The kind of course sheet: symbols in Swedish in a new setting; the
    // choice is written as the mark and the flags at 15826 and 15827 of the
    // setting left, and nothing else changes.
    void theSheetKindChoiceIsWrittenIntoTheSettingsTextBytes() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        d.RapportTabControl->setCurrentIndex(4);
        QVERIFY(d.cbBlankettSort && d.cbBlankettSort->isVisible());
        QVERIFY(d.findChild<QComboBox*>("cbBlankettSprak") == d.cbBlankettSprak);
        QCOMPARE(d.cbBlankettSort->currentText(), QString("symboler"));
        QCOMPARE(d.cbBlankettSprak->currentText(), QString("svenska"));
        QCOMPARE(d.cbBlankettSort->count(), 3);
        // Leaving the tab unchanged changes no byte of the setting.
        QByteArray before = fileBytes();
        // An untouched new setting must stay without the mark; if the default choice were written
        // out, the file would change just from looking at a tab.
        d.RapportTabControl->setCurrentIndex(0);
        QVERIFY(Changed(before, fileBytes()).isEmpty());
        d.RapportTabControl->setCurrentIndex(4);
        d.cbBlankettSort->setCurrentIndex(2);
        d.cbBlankettSprak->setCurrentIndex(1);
        // Taken again because the return to this tab saved setting 1 in between; the comparison
        // below is to cover only the next switch.
        before = fileBytes();
        d.RapportTabControl->setCurrentIndex(0);
        const QByteArray after = fileBytes();
        const qsizetype at = ReportSettingOffset(5);
        QCOMPARE(Int(after, at + 15826, 1), int64_t('T'));
        // Kind index 2 and language index 1 together give 2 | 4, which is 6 in a single byte.
        QCOMPARE(Int(after, at + 15827, 1), int64_t(2 | 4));
        for (qsizetype i : Changed(before, after)) QVERIFY(i == at + 15826 || i == at + 15827);
        QCOMPARE(d.cbBlankettSort->currentIndex(), 0);  // setting 1 has none
        d.RapportTabControl->setCurrentIndex(4);
        QCOMPARE(d.cbBlankettSort->currentText(), QString("symboler och text"));
        QCOMPARE(d.cbBlankettSprak->currentText(), QString("engelska"));
        QVERIFY(CurrentSheetText().Kind == SheetKind::SymbolsAndText);
    }

    void closingWritesTheTabsAndTheComputerName() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(1);
        d.EtikettTabControl->setCurrentIndex(3);
        Type(d.EtNumber[LnYh], "333");
        Type(d.EtNumber[LnXmarg], "-25");
        Type(d.datornamn, QString::fromUtf8("tävlingsdatorn"));
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        const QByteArray b = fileBytes();
        // Label tab index 3 is setting 4. Its first four bytes hold the LnXmarg number and the
        // next two the LnYh number; the -25 shows that the sign survives.
        const qsizetype at = LabelSettingOffset(4);
        QCOMPARE(Int(b, at + 4, 2), 333);
        QCOMPARE(Int(b, at + 0, 4), -25);
        const KonfigRec& k = Program().Konfig;
        QCOMPARE(int(k.LabelSetNo), 4);
        QCOMPARE(k.KonfigPage, 2);
        QCOMPARE(FromCp(k.ComputerName.View()), QString::fromUtf8("tävlingsdatorn"));
    }

    void aNumberOutsideItsRangeIsRefusedAndKeepsTheTab() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        d.RapportTabControl->setCurrentIndex(0);
        // One character, so the field itself lets it in. The range is checked first when the tab
        // is left or the dialog closed.
        Type(d.RaKolumnEdit, "0");
        const QByteArray before = fileBytes();
        d.RapportTabControl->setCurrentIndex(3);
        // The bar had already moved to tab 3 when the check failed, so the dialog has to move it
        // back.
        QCOMPARE(d.RapportTabControl->currentIndex(), 0);
        QVERIFY(d.StatusBarEKonfig->panelText(0).contains("kolumner"));
        QVERIFY(d.StatusBarEKonfig->panelText(0).contains(QString::fromUtf8("från 1 till 9")));
        // Exactly one. Moving the bar back to the old tab is itself a tab change, and it must not
        // run the check and beep again.
        QCOMPARE(beep.beeps, 1);
        d.accept();
        QVERIFY(d.isVisible());  // closing is refused too
        QVERIFY(fileBytes() == before);
        // The refused number has not reached the settings in memory either; they keep the 1 from
        // before.
        QCOMPARE(PrintSettings().Report.PrinterSetup.Columns, 1);

        Type(d.RaKolumnEdit, "4");
        d.accept();
        QVERIFY(!d.isVisible());
        // The setup block starts 1092 bytes into the report setting and its column count 9540
        // bytes into the block, so the number stands at 10632 from the start of the setting.
        QCOMPARE(Int(fileBytes(), ReportSettingOffset(1) + 1092 + 9540, 4), 4);
    }

    void aSettingThatCannotBeReadKeepsTheTabBefore() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        d.RapportTabControl->setCurrentIndex(0);
        // Typed text that is nowhere else: if the fields were loaded anew after the failed switch,
        // it would be gone.
        Type(d.fottext, "kvar");
        // Removed while the dialog is open, so that the next setting cannot be read.
        QVERIFY(QFile::remove(envFile()));
        d.RapportTabControl->setCurrentIndex(2);
        QCOMPARE(d.RapportTabControl->currentIndex(), 0);
        QCOMPARE(int(Program().Konfig.ReportSetNo), 1);
        QCOMPARE(d.fottext->text(), QString("kvar"));
        QVERIFY(d.StatusBarEKonfig->panelText(0).startsWith(QString::fromUtf8("kan ej läsa")));
        // The label tabs keep to the same rule, although the report page is the one shown.
        d.EtikettTabControl->setCurrentIndex(5);
        QCOMPARE(d.EtikettTabControl->currentIndex(), 0);
        QCOMPARE(int(Program().Konfig.LabelSetNo), 1);
    }

    void theMediumFontComesFromTheFontDialogAndIsWrittenOnClosing() {
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        QFont wanted("Liberation Serif");
        wanted.setPointSize(17);
        wanted.setItalic(true);
        QFont offered;
        // Arranged before the click, because the font dialog is modal and the click does not
        // return until it has closed. The offered font is read before it is replaced.
        WhenDialog<QFontDialog>([&](QFontDialog* f) {
            offered = f->currentFont();
            f->setCurrentFont(wanted);
            f->accept();
        });
        QTest::mouseClick(d.RaFontButton[1], Qt::LeftButton);
        // The record's font, Arial bold, as the family that stands in for it.
        QVERIFY(offered.bold());
        // Arial may not be installed. QFontInfo tells the family the toolkit really uses for it,
        // and the dialog is expected to show that one.
        QCOMPARE(offered.family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(d.RaFontEdit[1]->text(), QString("(17) \"Liberation Serif\""));
        const FontRecord& rec = PrintSettings().Report.PrinterSetup.MediumFont;
        QCOMPARE(rec.Size, 17);
        QVERIFY(rec.Style & FontItalic);

        // Cancelling leaves the large font's field with its size and name unchanged.
        WhenDialog<QFontDialog>([](QFontDialog* f) { f->reject(); });
        QTest::mouseClick(d.RaFontButton[0], Qt::LeftButton);
        QCOMPARE(d.RaFontEdit[0]->text(), QString("(14) \"Arial\""));

        d.accept();
        const QByteArray b = fileBytes();
        // The medium font's record starts 344 bytes into the setup block. Within it the size is at
        // 12, the name with its length byte at 16 and the style bits at 98; for "Liberation Serif"
        // the length byte holds 16.
        const qsizetype at = ReportSettingOffset(1) + 1092 + 344;
        QCOMPARE(Int(b, at + 12, 4), 17);
        QCOMPARE(Short(b, at + 16), QString("Liberation Serif"));
        QVERIFY(uint8_t(b[at + 98]) & FontItalic);
    }

    // Each font button opens the dialog on its record's font: the face's
    // stand-in, the record's size in points (the display's bracket), its style.
    void theFontDialogOpensOnTheSettingsFont() {
        FontRecord& big = PrintSettings().Report.PrinterSetup.LargeFont;
        // Both style bits are set before the dialog is made, so that bold and italic are each
        // tried with a font that has them.
        big.Style = FontBold | FontItalic;
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        PrinterSetupBlock& block = PrintSettings().Report.PrinterSetup;
        for (int f = 0; f < FontCount; ++f) {
            // A copy, so the values compared below are those from before the dialog was opened.
            const FontRecord rec = SetupFont(block, f);
            QFont offered;
            QString sizeShown;
            WhenDialog<QFontDialog>([&](QFontDialog* dialog) {
                offered = dialog->currentFont();
                // The size field of the dialog, as the user reads it.
                for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
                    if (e->validator()) sizeShown = e->text();
                dialog->reject();
            });
            QTest::mouseClick(d.RaFontButton[f], Qt::LeftButton);
            QCOMPARE(offered.pointSize(), rec.Size);
            QCOMPARE(sizeShown, QString::number(rec.Size));
            QCOMPARE(offered.family(), QFontInfo(QFont(FromCp(rec.Name.View()))).family());
            QCOMPARE(offered.bold(), bool(rec.Style & FontBold));
            QCOMPARE(offered.italic(), bool(rec.Style & FontItalic));
            QVERIFY(d.RaFontEdit[f]->text().startsWith(QString("(%1) ").arg(rec.Size)));
        }
        QCOMPARE(SetupFont(block, 0).Size, 14);
    }

    // A name's "&" stands as itself on its tab and marks no access key.
    void anAmpersandInASettingNameShowsAsItself() {
        // Put into the record before the dialog is made, because the tab texts are built from it
        // then.
        Program().Konfig.ReportSettingName(2) = Utf8ToCp1252("Kalle & Co");
        Program().Konfig.LabelSettingName(1) = Utf8ToCp1252("A&B");
        TEKonfigDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(CaptionText(d.RapportTabControl->tabText(1)), QString("Kalle & Co"));
        QCOMPARE(CaptionText(d.EtikettTabControl->tabText(0)), QString("A&B"));
        // A single "&" in a tab's text makes the next letter an access key: "A&B" would answer to
        // Alt+B. Doubled, it is shown as one and gives an empty key sequence.
        QCOMPARE(QKeySequence::mnemonic(d.RapportTabControl->tabText(1)), QKeySequence());
        QCOMPARE(QKeySequence::mnemonic(d.EtikettTabControl->tabText(0)), QKeySequence());
        // Saving the tab keeps the name as it was.
        d.RapportTabControl->setCurrentIndex(1);
        d.RapportTabControl->setCurrentIndex(0);
        // The name must not be taken back from the tab's text, where the mark is doubled; it would
        // then grow by one "&" at each save.
        QCOMPARE(FromCp(Program().Konfig.ReportSettingName(2).View()), QString("Kalle & Co"));
        QCOMPARE(CaptionText(d.RapportTabControl->tabText(1)), QString("Kalle & Co"));
    }

    // One list holds every printer: the machine's, "PDF" and the preview.
    void thePreviewPrinterIsOneChoiceOfTheList() {
        QtPreviewPort windows;
        PreviewPortScope preview(&windows);
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        QStringList listed;
        // Starts as true, so the check that it is false also fails if the printer dialog never
        // came up.
        bool propertiesForPreview = true;
        WhenDialog<TPrinterChoiceDlg>([&](TPrinterChoiceDlg* p) {
            for (int i = 0; i < p->cbPrinter->count(); ++i) listed << p->cbPrinter->itemText(i);
            p->cbPrinter->setCurrentIndex(
                p->cbPrinter->findText(QString::fromUtf8(QtPrinterPort::PreviewPrinterName)));
            propertiesForPreview = p->btnProperties->isEnabled();
            p->accept();
        });
        QTest::mouseClick(d.RapportDlgButton2, Qt::LeftButton);
        QVERIFY(listed.contains("PDF"));
        QVERIFY(listed.contains(QString::fromUtf8(QtPrinterPort::PreviewPrinterName)));
        QVERIFY(!propertiesForPreview);
        QCOMPARE(d.RaSkrivarval->text(), QString::fromUtf8(QtPrinterPort::PreviewPrinterName));
        QCOMPARE(FromCp(FieldText(PrintSettings().Report.PrinterSetup.DeviceName)),
                 QString::fromUtf8(QtPrinterPort::PreviewPrinterName));
    }

    void thePrinterDialogsChoiceIsReadBackIntoTheBlock() {
        PrinterSetupBlock& block = PrintSettings().Label.PrinterSetup;
        // The filler tells written bytes from untouched ones: after the dialog the driver data
        // must be zero and the device names must be built anew, not left as 0xEE.
        std::memset(block.DriverData, 0xEE, 64);
        std::memset(block.DevNames, 0xEE, sizeof block.DevNames);
        block.DevModeValid = 0;
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(1);
        bool shown = false;
        WhenDialog<TPrinterChoiceDlg>([&](TPrinterChoiceDlg* p) {
            shown = true;
            p->rbLandscape->setChecked(true);
            p->accept();
        });
        QTest::mouseClick(d.etikettDlgBtn2, Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(int(block.DevModeValid), 1);
        // The orientation number follows the Windows device mode, where 1 is portrait and 2 is
        // landscape.
        QCOMPARE(int(block.DevMode.Orientation()), 2);
        const std::string device = InstalledQtPrinterPort()->CurrentQtName().toStdString();
        QCOMPARE(FieldText(block.DeviceName), Utf8ToCp1252(device));
        QCOMPARE(block.DevMode.DeviceName(), Utf8ToCp1252(device));
        QCOMPARE(d.EtSkrivarval->text(), FromCp(block.DevMode.DeviceName()));
        for (int i = 0; i < 64; ++i) QCOMPARE(int(block.DriverData[i]), 0);
        // Only as many bytes as the built names take are compared; what stands behind them in the
        // array is left open.
        std::vector<uint8_t> names = MakeDevNames(FieldText(block.DriverName), Utf8ToCp1252(device),
                                                  FieldText(block.PortName), false);
        QCOMPARE(std::memcmp(block.DevNames, names.data(), names.size()), 0);

        // Cancelled: the block stays as it is.
        const PrinterSetupBlock before = block;
        WhenDialog<TPrinterChoiceDlg>([](TPrinterChoiceDlg* p) { p->reject(); });
        QTest::mouseClick(d.etikettDlgBtn2, Qt::LeftButton);
        QCOMPARE(std::memcmp(&before, &block, sizeof block), 0);
    }

    void aPictureSlotTakesAPictureFileAndCancellingClearsIt() {
        QTemporaryDir pics;
        const QString txt = pics.path() + "/anteckning.txt";
        const QString png = pics.path() + QString::fromUtf8("/målbild.png");
        {
            // In a block of its own, so that the file is closed and its text written out before
            // the dialog tries to read it.
            QFile f(txt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ingen bild");
        }
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(png));
        TEKonfigDlg d;
        d.show();
        d.KonfigPageControl->setCurrentIndex(0);
        QStringList offered;
        int asked = 0;
        // Declared with its full type because the lambda names itself to answer the second dialog;
        // with auto it could not be used inside its own body.
        std::function<void(QFileDialog*)> answer = [&](QFileDialog* f) {
            ++asked;
            offered = f->nameFilters();
            QCOMPARE(f->defaultSuffix(), QString("jpg"));
            // Typed into the name field and confirmed with Return, as a user
            // does (selectFile leaves a focused field alone).
            QLineEdit* name = f->findChild<QLineEdit*>("fileNameEdit");
            name->clear();
            QTest::keyClicks(name, asked == 1 ? txt : png);
            // Arranged before Return is pressed: refusing the text file opens the dialog again
            // within that key press, and the new one would otherwise wait for an answer for ever.
            if (asked == 1) WhenDialog<QFileDialog>(answer);
            QTest::keyClick(name, Qt::Key_Return);
        };
        WhenDialog<QFileDialog>(answer);
        QTest::mouseClick(d.PrBild[2], Qt::LeftButton);
        QCOMPARE(asked, 2);  // the text file was refused and the dialog shown again
        QVERIFY(offered.value(0).contains("*.jpg") && offered.value(0).contains("*.png"));
        const std::string slot = FieldText(PrintSettings().Report.Pictures[2].FileName);
        QCOMPARE(FromCp(slot), png);
        // PNG keeps the colours exactly, so the pixel can be compared with pure blue.
        QCOMPARE(d.PrBild[2]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

        WhenDialog<QFileDialog>([](QFileDialog* f) { f->reject(); });
        QTest::mouseClick(d.PrBild[2], Qt::LeftButton);
        // A cancelled dialog empties the slot, which is different from the font and printer
        // dialogs, where cancelling keeps the old value. An empty name is one that starts with a
        // zero character.
        QCOMPARE(PrintSettings().Report.Pictures[2].FileName[0], '\0');
        QVERIFY(!d.PrBild[2]->pixmap().isNull());  // the built-in picture again
    }
};

QTEST_MAIN(TEKonfigDlgTest)
#include "tekonfigdlg_test.moc"
