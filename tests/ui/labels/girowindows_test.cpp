// The giro register window and the three form dialogs worked through their
// controls over real giro registers, printing to the "PDF" printer; the
// windows are grabbed and the printed forms kept in shots-giro/ for looking
// at.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <filesystem>

#include "../ui_test_support.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "labels/giroedit.h"
#include "labels/giroregister.h"
#include "printing/settings/currentsettings.h"
#include "printing/settings/settingdefaults.h"
#include "qtprint/qtfont.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "tests/support/pdfsetup.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/spinedit.h"
#include "ui/labels/girodlg.h"
#include "ui/labels/giroregform.h"
#include "ui/printing/trapportdlg.h"

using namespace bv::ui;

namespace {

// Grabs the widget as it is drawn and writes it as a PNG under shots-giro in the working
// directory, over any older picture of that name.
void Shot(QWidget* w, const QString& name) {
    QDir().mkpath("shots-giro");
    w->grab().save(QString("shots-giro/%1.png").arg(name));
}

// The texts of all rows from top to bottom, so that a test compares the whole list at once and an
// extra or missing row fails too.
QStringList Lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Hands act the giro dialog that opens next. It is called before the click that opens the dialog,
// because that click returns only when the dialog has closed; for the same reason act has to end
// the dialog itself, by a button or a key. act is copied into the inner function, but what it
// captures by reference must live until the click is done.
void InDialog(std::function<void(TGiroDlg*)> act) {
    WhenModal([act](QWidget* m) {
        auto* d = qobject_cast<TGiroDlg*>(m);
        QVERIFY(d);
        act(d);
    });
}

// The control names of one kind's dialog, in the order Tab visits them.
struct Kind {
    Tgirotyp kind;
    const char* caption;
    QStringList tabOrder;
    // The highest amount the dialog takes, in whole kronor; one krona more is refused, as 10000 is
    // for postgiro.
    int amountMax;
};

// These are object names, by which the controls are looked up and the focus is followed. The list
// stands before Kinds because Kinds copies it when the program starts, and objects in one source
// file are built from the top down.
const QStringList PlusPost{"Memo2", "Memo1", "Edit2", "Edit3", "Edit5", "Edit4", "SpinEdit2"};
// Postgiro has the plusgiro list with Edit1 put in between Edit5 and Edit4; bankgiro has object
// names of its own.
const Kind Kinds[] = {
    {plusgiro, "plusgiroblankett", PlusPost, 999999},
    {postgiro,
     "postgiroblankett",
     {"Memo2", "Memo1", "Edit2", "Edit3", "Edit5", "Edit1", "Edit4", "SpinEdit2"},
     9999},
    {bankgiro,
     "bankgiro",
     {"girotext", "giroadress", "tillgiro", "tillnamn1", "tillnamn2", "frombankgiro", "attbetala"},
     999999},
};

// Takes a stored font record through FontDesc to a QFont, so that the fonts the controls carry can
// be compared whole with those of the print settings.
QFont FontOf(const FontRecord& rec) {
    FontDesc desc;
    ApplyFontRecord(rec, desc);
    return ToQFont(desc);
}

// The letter after "&" in a caption, lower case; 0 without one.
QChar Mnemonic(const QString& text) {
    // Stops one short of the end, so an "&" as the last character has no letter after it and
    // counts as none.
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            // In Qt a doubled "&" is a plain ampersand and no mnemonic, so both are passed over:
            // in "A && &B" the pair at 2 and 3 is skipped and the "&" at 5 gives "b".
            if (text[i + 1] != '&') return text[i + 1].toLower();
            ++i;
        }
    return QChar();
}

}  // namespace

class GiroWindowsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    // The data directory of the running test, made anew by init(); Open() looks for the register
    // here.
    std::string dir;

    // The tests count these before and after a print: one more file means one job was printed, the
    // same number that nothing was.
    QStringList Pdfs() const { return QDir(tmp.path() + "/pdf").entryList({"*.pdf"}); }
    // Copies the PDF printed last to shots-giro under the name given. QDir::Time sorts the newest
    // first, so entry 0 is the one wanted as long as this is called straight after the print.
    void KeepNewestPdf(const QString& name) {
        QStringList pdfs = QDir(tmp.path() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Time);
        QVERIFY(!pdfs.isEmpty());
        QDir().mkpath("shots-giro");
        // QFile::copy does not overwrite, so the copy of an earlier run has to go first or the
        // check below would fail.
        QFile::remove(QString("shots-giro/%1.pdf").arg(name));
        QVERIFY(
            QFile::copy(tmp.path() + "/pdf/" + pdfs[0], QString("shots-giro/%1.pdf").arg(name)));
    }
    // Moves the one shared register to another kind, closing what is open first. A failed QVERIFY
    // leaves only this helper, not the test that called it, though the test is still marked as
    // failed.
    void Open(Tgirotyp kind) {
        CloseGiroRegister();
        QVERIFY(OpenGiroRegister(dir, kind));
    }

private slots:
    // Runs once, before all tests. The printer port must be installed before its PDF folder can be
    // set, and the folder lies in the temporary directory so that Pdfs() sees only what these
    // tests print.
    void initTestCase() {
        QVERIFY(tmp.isValid());
        InstallQtFoundationPorts();
        InstallQtPrinterPort(DocumentsFolder);
        InstalledQtPrinterPort()->SetPdfFolder(tmp.path() + "/pdf");
        QDir().mkpath(tmp.path() + "/pdf");
        InstallQtTrapportPort();
    }
    // Runs before each test function: the shared file layer, register and message are reset and
    // the data directory is emptied, so no test sees records of the one before.
    void init() {
        ResetIsam();
        ResetGiroRegister();
        ResetMyMsg();
        QVERIFY(InitBtree({}));
        dir = (tmp.path() + "/data").toStdString();
        // Removed and made again rather than just made, since the register files of the previous
        // test would otherwise still be there.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // "Giro/Startkort": one column of three forms, on the PDF printer.
        FillLabelSettingDefaults(10, PdfSetupBlock(), PrintSettings().Label);
    }
    // The register is closed while the file layer beneath it still runs; only then is that layer
    // shut down and reset.
    void cleanup() {
        CloseGiroRegister();
        ExitIsam();
        ResetIsam();
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }

    void eachDialogHasItsFieldsLimitsAndMnemonics() {
        for (const Kind& k : Kinds) {
            Open(k.kind);
            // The dialog fills its fields from the shared record, so the record is cleared to
            // start from empty fields.
            ClearRec(GiroRegister().Giro);
            TGiroDlg d(k.kind, 0, nullptr);
            d.show();
            // Setting the focus and moving it with Tab, further down, work only in the active
            // window.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(d.windowTitle(), QString(k.caption));
            for (const QString& name : k.tabOrder)
                QVERIFY2(d.findChild<QWidget*>(name), qPrintable(name));
            // Only the postgiro dialog may have Edit1; in the other two it must not exist at all.
            QCOMPARE(d.findChild<QLineEdit*>("Edit1") != nullptr, k.kind == postgiro);
            QCOMPARE(d.MottagareEdit->maxLength(), 30);
            QCOMPARE(d.LnrEdit->maxLength(), 2);
            QCOMPARE(d.AttBetalaEdit->maximum(), k.amountMax);
            QCOMPARE(d.AttBetalaEdit->singleStep(), 5);
            QCOMPARE(d.SpinEdit1->minimum(), 1);
            QCOMPARE(d.SpinEdit1->maximum(), 99);
            QCOMPARE(d.SpinEdit1->text(), QString("1"));
            // The large label font (Courier New 16) and the medium one (12).
            const PrinterSetupBlock& fonts = PrintSettings().Label.PrinterSetup;
            const QFont large = FontOf(fonts.LargeFont), medium = FontOf(fonts.MediumFont);
            // Makes sure that the two fonts differ, since the comparisons below could not tell
            // them apart if both were the same.
            QVERIFY(large.pointSizeF() > medium.pointSizeF());
            for (QWidget* w :
                 {static_cast<QWidget*>(d.MottagareEdit), static_cast<QWidget*>(d.LnrEdit),
                  static_cast<QWidget*>(d.AttBetalaEdit)})
                QCOMPARE(w->font(), large);
            QCOMPARE(d.gtxtEdit->font(), medium);
            QCOMPARE(d.gadrtxtEdit->font(), medium);
            QCOMPARE(d.EgetKontoEdit->font(), medium);
            // The recipient's account is in the medium font on the plusgiro form and in the large
            // one on the other two.
            QCOMPARE(d.TillGEdit->font(), k.kind == plusgiro ? medium : large);
            // This pointer is null in a dialog without a reference field, so it is tested before
            // use.
            if (d.ReferensEdit) QCOMPARE(d.ReferensEdit->font(), large);
            QCOMPARE(d.LnrEdit->toolTip(),
                     QString::fromUtf8("ange ev. littera för att skilja på flera blanketter med "
                                       "samma betalningsmottagare"));

            // Every button, caption and group has a letter of its own.
            QSet<QChar> letters;
            QStringList captions;
            for (auto* b : d.findChildren<QAbstractButton*>()) captions << b->text();
            // A label without a buddy has no control to hand the focus to, so it needs no letter
            // and is left out.
            for (auto* l : d.findChildren<QLabel*>())
                if (l->buddy()) captions << l->text();
            for (auto* g : d.findChildren<QGroupBox*>()) captions << g->title();
            for (const QString& c : captions) {
                // Letters are compared in lower case, because Alt with a letter does not tell "&A"
                // from "&a"; two such captions count as a clash.
                const QChar m = Mnemonic(c);
                QVERIFY2(!m.isNull(), qPrintable(c));
                QVERIFY2(!letters.contains(m), qPrintable(c));
                letters.insert(m);
            }

            // Tab goes through the fields, the copies and the buttons.
            QStringList want = k.tabOrder;
            // The four controls after the fields are the same in all three dialogs, which makes 7
            // + 4 = 11 stops for plusgiro and bankgiro and 8 + 4 = 12 for postgiro.
            want << "SpinEdit1"
                 << "printButton"
                 << "okButton"
                 << "cancelButton";
            // The round has to begin at the first name in tabOrder, or visited would be shifted
            // against want.
            d.gtxtEdit->setFocus();
            QStringList visited;
            // The name is noted before Tab is pressed, so the last press merely leaves the cancel
            // button. A text box that kept Tab as a character would hold the focus and show up as
            // a repeated name.
            for (int i = 0; i < want.size(); ++i) {
                visited << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(visited, want);
            Shot(&d, k.caption);
            d.reject();
        }
    }

    // Takes one form through its whole life in each kind of register: added, refused twice,
    // changed and cancelled, changed and stored, deleted. The steps build on each other, as each
    // expects the single row that the first one left.
    void formsAreAddedRefusedAndCancelled() {
        for (const Kind& k : Kinds) {
            Open(k.kind);
            TEGiroRegForm w(k.kind, nullptr);
            w.show();
            QCOMPARE(w.windowTitle(), QString("giroregister"));
            QCOMPARE(w.girokd, k.kind);
            // A new form, typed in and stored with Return in the littera.
            InDialog([&](TGiroDlg* d) {
                QCOMPARE(d->Kind(), k.kind);
                d->MottagareEdit->setText("Kompassen");
                d->LnrEdit->setText("A");
                d->TillGEdit->setText("1234-5674");
                d->AttBetalaEdit->setValue(150);
                d->gadrtxtEdit->setPlainText(QString::fromUtf8("Anna Berg\nÅgatan 1"));
                QTest::keyClick(d->LnrEdit, Qt::Key_Return);
            });
            QTest::mouseClick(w.newbtn, Qt::LeftButton);
            // A row is the account filled with dots to 16 characters, a blank, and the key:
            // "1234-5674" has 9 characters and gets 7 dots. The key is the recipient and the
            // littera joined by "_".
            QCOMPARE(Lines(w.ERegListBox), QStringList{"1234-5674....... Kompassen_A"});
            const TGiroRec& g = GiroRegister().Giro;
            QCOMPARE(g.AttBetala.Str(), std::string("150"));
            // The "\n" of the text box is stored as "\r\n", and the record holds its text in the
            // program's code page, so the expected text is converted before comparing.
            QCOMPARE(GiroAddress(g), Cp("Anna Berg\r\nÅgatan 1"));

            // The same recipient and littera, then a bad account: refused
            // with their messages, the dialog stays; Escape cancels.
            QString takenMsg, badMsg;
            // What the dialog shows is only collected inside the function and compared after the
            // click. A QCOMPARE that failed in there would return before Escape was sent and leave
            // the dialog standing open.
            bool stayed = false;
            InDialog([&](TGiroDlg* d) {
                d->MottagareEdit->setText("Kompassen");
                d->LnrEdit->setText("A");
                QTest::mouseClick(d->okButton, Qt::LeftButton);
                takenMsg = d->StatusBar1->currentMessage();
                // Littera B makes the key Kompassen_B, which is free, so the next refusal can come
                // only from the account.
                d->LnrEdit->setText("B");
                // Differs from the accepted 1234-5674 in its last digit alone, so it has the right
                // form but fails the check.
                d->EgetKontoEdit->setText("1234-5675");
                QTest::mouseClick(d->okButton, Qt::LeftButton);
                badMsg = d->StatusBar1->currentMessage();
                stayed = d->isVisible();
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::mouseClick(w.newbtn, Qt::LeftButton);
            QCOMPARE(takenMsg, FromCp(GiroKeyTakenText("Kompassen_A")));
            QCOMPARE(badMsg, QString::fromUtf8("fel på gironummer"));
            QVERIFY(stayed);
            // Neither refused attempt nor the cancelled dialog has added a row.
            QCOMPARE(w.ERegListBox->count(), 1);

            // A change keeps its own key; cancel puts the record back.
            w.ERegListBox->item(0)->setSelected(true);
            InDialog([&](TGiroDlg* d) {
                QCOMPARE(d->MottagareEdit->text(), QString("Kompassen"));
                QCOMPARE(d->AttBetalaEdit->text(), QString("150"));
                d->MottagareEdit->setText("Annan");
                d->AttBetalaEdit->setValue(0);
                QTest::mouseClick(d->cancelButton, Qt::LeftButton);
            });
            QTest::mouseClick(w.changebtn, Qt::LeftButton);
            // The shared record itself is read, not the list, since a change left behind in memory
            // would not show in the rows.
            QCOMPARE(GiroRegister().Giro.Mottagare.Str(), std::string("Kompassen"));
            QCOMPARE(GiroRegister().Giro.AttBetala.Str(), std::string("150"));
            // Stored under an unchanged key: the record must not be refused because its own key is
            // already in the register.
            InDialog([&](TGiroDlg* d) {
                d->AttBetalaEdit->setValue(0);
                QTest::mouseClick(d->okButton, Qt::LeftButton);
            });
            QTest::mouseClick(w.changebtn, Qt::LeftButton);
            QCOMPARE(Lines(w.ERegListBox), QStringList{"1234-5674....... Kompassen_A"});
            // An amount of zero is kept as "0" for bankgiro but as an empty text for plusgiro and
            // postgiro.
            QCOMPARE(GiroRegister().Giro.AttBetala.Str(),
                     std::string(k.kind == bankgiro ? "0" : ""));
            Shot(&w, QString("register-%1").arg(k.caption));
            // Empty the shared file for the next kind.
            w.ERegListBox->selectAll();
            QTest::mouseClick(w.deletebtn, Qt::LeftButton);
            QCOMPARE(w.ERegListBox->count(), 0);
            QCOMPARE(w.StatusBar1->currentMessage(), QString("Girot \"Kompassen_A\", raderad..."));
        }
    }

    // Types amounts as a user would and presses OK. An amount with only zeros after the comma is
    // taken, "250,00" as 250, while "250,50" is refused rather than rounded; letters and values
    // above the maximum are refused too.
    void typedAmountsAreTakenWholeOrRefusedNamingTheField() {
        struct {
            Tgirotyp kind;
            const char* typed;
            const char* stored;   // AttBetala after OK
            const char* refusal;  // the status text, UTF-8; empty when stored
        } cases[] = {
            {plusgiro, "250", "250", ""},
            {plusgiro, "250,00", "250", ""},
            {plusgiro, "", "", ""},
            {bankgiro, "", "0", ""},
            {plusgiro, "250,50", "",
             "att betala: \"250,50\" har öre, men blanketten tar summan i hela kronor"},
            {bankgiro, "12a", "",
             "att betala: \"12a\" är ingen summa, skriv hela kronor med siffror"},
            {postgiro, "10000", "", "att betala: \"10000\" går inte, ange 0 till 9999"},
        };
        for (auto& c : cases) {
            Open(c.kind);
            ClearRec(GiroRegister().Giro);
            // A mark that no case stores, so that an untouched record can be told from one that
            // was written with an empty amount.
            GiroRegister().Giro.AttBetala = "7";
            TGiroDlg d(c.kind, 0, nullptr);
            d.show();
            // The accounts stay empty, which OK accepts, so the amount alone decides whether the
            // dialog closes.
            d.MottagareEdit->setText("Kompassen");
            // The field starts with the 7 of the record, and the typed keys would be added to it
            // if it were not emptied.
            d.AttBetalaEdit->setText("");
            QTest::keyClicks(d.AttBetalaEdit, c.typed);
            QTest::mouseClick(d.okButton, Qt::LeftButton);
            const bool refused = *c.refusal != 0;
            // An accepted dialog closes itself, so still being visible is the sign of a refusal.
            QVERIFY2(d.isVisible() == refused, c.typed);
            if (refused) {
                QCOMPARE(d.StatusBar1->currentMessage(), QString::fromUtf8(c.refusal));
                Shot(&d, QString("refused-%1").arg(QString::fromUtf8(c.typed)));
                // Nothing stored, and the typed text is still there to mend.
                QCOMPARE(GiroRegister().Giro.AttBetala.Str(), std::string("7"));
                QCOMPARE(d.AttBetalaEdit->text(), QString::fromUtf8(c.typed));
                d.reject();
            } else {
                QCOMPARE(GiroRegister().Giro.AttBetala.Str(), std::string(c.stored));
            }
        }
    }

    // Tries to print with "2x" in the copies field: no file may appear, the status line must name
    // the field and the text, and the record must stay untouched.
    void copiesThatAreNoNumberPrintNothingAndSaySo() {
        Open(plusgiro);
        ClearRec(GiroRegister().Giro);
        TGiroDlg d(plusgiro, 0, nullptr);
        d.show();
        d.AttBetalaEdit->setValue(100);
        d.SpinEdit1->setText("");
        QTest::keyClicks(d.SpinEdit1, "2x");
        const int before = int(Pdfs().size());
        QTest::mouseClick(d.printButton, Qt::LeftButton);
        QCOMPARE(int(Pdfs().size()), before);
        QCOMPARE(d.StatusBar1->currentMessage(),
                 QString::fromUtf8("kopior: \"2x\" är inget heltal"));
        // The refusal comes before the fields are stored: the 100 in the dialog has not reached
        // the record.
        QVERIFY(GiroRegister().Giro.AttBetala.Empty());
        // The arrows step a number by 5 and leave text that is none alone.
        d.AttBetalaEdit->stepBy(1);
        QCOMPARE(d.AttBetalaEdit->text(), QString("105"));
        d.SpinEdit1->stepBy(1);
        QCOMPARE(d.SpinEdit1->text(), QString("2x"));
        d.reject();
    }

    // The print button checks the numbers as OK does: a form that would pay
    // no one is not printed.
    void aGiroNumberThatFailsItsCheckIsNotPrinted() {
        Open(plusgiro);
        ClearRec(GiroRegister().Giro);
        // One wrong number on each side in turn, then two right ones, so that each field is shown
        // to be checked by itself.
        struct {
            const char* till;
            const char* own;
            bool printed;
        } cases[] = {
            {"1234-5675", "90 20 03-3", false},
            {"1234-5674", "90 20 03-4", false},
            {"1234-5674", "90 20 03-3", true},
        };
        for (const auto& c : cases) {
            TGiroDlg d(plusgiro, 0, nullptr);
            d.show();
            d.TillGEdit->setText(c.till);
            d.EgetKontoEdit->setText(c.own);
            d.AttBetalaEdit->setValue(100);
            d.SpinEdit1->setValue(1);
            // Counted anew for each case, because the files of earlier prints stay in the folder.
            const int before = int(Pdfs().size());
            QTest::mouseClick(d.printButton, Qt::LeftButton);
            QCOMPARE(int(Pdfs().size()), before + (c.printed ? 1 : 0));
            if (!c.printed)
                QCOMPARE(d.StatusBar1->currentMessage(), QString::fromUtf8("fel på gironummer"));
            d.reject();
        }
    }

    // A record written while the register is open as postgiro is found again when it is opened as
    // plusgiro, so the two kinds share their file. What the plusgiro dialog cannot show must
    // survive an OK there.
    void aPostgiroFormIsEditedInThePlusgiroWindow() {
        Open(postgiro);
        ClearRec(GiroRegister().Giro);
        GiroRegister().Giro.Mottagare = "Post";
        GiroRegister().Giro.Referens = "4711";
        int32_t rec = 0;
        QVERIFY(GiroAddRecSelect(true, rec));
        Open(plusgiro);
        TEGiroRegForm w(plusgiro, nullptr);
        // Without an account the first 16 places are all dots, and without a littera the key is
        // the recipient alone, with no "_".
        QCOMPARE(Lines(w.ERegListBox), QStringList{"................ Post"});
        w.ERegListBox->item(0)->setSelected(true);
        InDialog([&](TGiroDlg* d) {
            QCOMPARE(d->windowTitle(), QString("plusgiroblankett"));
            QTest::mouseClick(d->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(w.changebtn, Qt::LeftButton);
        // The plusgiro dialog has no reference field and keeps it.
        QCOMPARE(GiroRegister().Giro.Referens.Str(), std::string("4711"));
    }

    void eachFormIsPrintedFromItsDialog() {
        for (const Kind& k : Kinds) {
            Open(k.kind);
            // A reference to the one shared record, so the checks below see what the dialog writes
            // into it.
            TGiroRec& g = GiroRegister().Giro;
            ClearRec(g);
            TGiroDlg d(k.kind, 0, nullptr);
            d.show();
            d.gtxtEdit->setPlainText(QString::fromUtf8("Medlemsavgift 2027\nfamilj"));
            d.gadrtxtEdit->setPlainText(QString::fromUtf8("Anna Berg\nÅgatan 1\n123 45 Skogen"));
            d.TillGEdit->setText("1234-5674");
            d.MottagareEdit->setText("OK Kompassen");
            d.EgetKontoEdit->setText("90 20 03-3");
            d.AttBetalaEdit->setValue(1250);
            if (d.ReferensEdit) d.ReferensEdit->setText("4711");
            d.SpinEdit1->setValue(2);
            const int before = int(Pdfs().size());
            QTest::mouseClick(d.printButton, Qt::LeftButton);
            // Two copies are asked for and one file appears: the copies belong to the same job.
            QCOMPARE(int(Pdfs().size()), before + 1);
            QVERIFY(d.isVisible());
            QVERIFY(d.StatusBar1->currentMessage().contains(".pdf"));
            // Printing writes the fields into the shared record, which is why the cancel below has
            // something to undo.
            QCOMPARE(g.AttBetala.Str(), std::string("1250"));
            KeepNewestPdf(k.caption);
            d.reject();
            // Cancel after printing puts the record back as it was.
            QVERIFY(g.Mottagare.Empty());
        }
    }

    void aRegisterThatCannotOpenSaysSo() {
        // init() makes only dir itself, so this folder does not exist and the register files
        // cannot be opened.
        CourseData().Place.DataDir = dir + "/saknas";
        ResetMyMsg();
        ShowGiroRegister(bankgiro, nullptr);
        // The cause follows, naming the file.
        QVERIFY2(MyMsg().Str().rfind("fel med girofilerna: ", 0) == 0, MyMsg().Str().c_str());
        QVERIFY2(MyMsg().Str().find("giroB") != std::string::npos, MyMsg().Str().c_str());
        // A failed opening must not leave the register marked as open.
        QVERIFY(!GiroRegister().Open);
    }
};

QTEST_MAIN(GiroWindowsTest)
#include "girowindows_test.moc"
