/*
 * Drives the main window as a user does, through start, menus, register creation and repair,
 * change of folder, scaling and end, and checks what the window shows and what is left on disk.
 * Each case begins without settings or registers; makeRegisters and addRecords then build the
 * state it needs. The core is shared by the process, so freshStart resets it to play a restart
 * while the files stay. Message boxes, pick lists and the desktop's opener are replaced by
 * recording ports, and real modal dialogs are answered from a timer. FormCreate has to run before
 * a window is examined, and its destruction saves the settings.
 */
#include "ui/app/mainform.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "app/program/coursedata_glue.h"
#include "app/program/opener.h"
#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/program/windowscale.h"
#include "app/settings/datadirchoice.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "foundation/programversion.h"
#include "isam/efiler.h"
#include "isam/verify.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "registers/epick.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/aboutbox.h"
#include "ui/app/edirform.h"
#include "ui/app/giromenu.h"
#include "ui/app/statistikform.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/foundation/updown.h"

using namespace bv::ui;

namespace {
// Answers every question with a chosen answer and remembers what was asked.
class ScriptedBoxes : public MessageBoxPort {
public:
    int answer = MsgYes;
    QStringList asked;
    MessageBoxPortScope installed{this};
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng& text, void*) override {
        asked << FromCp(text.Str());
        // Only questions get the chosen answer; a box that merely informs is answered Ok, yet its
        // text lands in asked as well, so a count of asked covers both kinds.
        return kind == BoxKind::Question ? answer : MsgOk;
    }
};

// A main window that believes it opens on a screen of a given size.
class ScreenForm : public TMainForm {
public:
    explicit ScreenForm(QSize s) : screen(s) {}
    QSize screen;

protected:
    QSize ScreenSize() const override { return screen; }
    // The whole screen counts as available, with nothing taken off for a desktop panel, so limits
    // can be reckoned from the screen size alone.
    QRect AvailableArea() const override { return QRect(QPoint(0, 0), screen); }
};

// Runs f on the next modal dialog once it is shown, while the caller's exec() waits.
void OnNextModal(std::function<void(QWidget*)> f) {
    // The timer lives on the heap because it has to go on after this function returns, into the
    // event loop of the dialog that the caller opens next. It polls every 10 ms until a modal
    // widget is visible, so call it just before the action that opens one.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, f] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) {
            // Stopped before f runs, since f may let events through and a second tick would then
            // handle the same dialog again.
            poll->stop();
            poll->deleteLater();
            f(m);
        }
    });
    poll->start();
}

// Finds actions only, and gives null for an unknown name; a menu is a QMenu and is looked up by
// that type in enabled().
QAction* Item(QWidget& w, const char* name) {
    return w.findChild<QAction*>(name);
}

// Receives the addresses the link labels hand to the desktop.
class UrlCatcher : public OpenerPort {
public:
    QList<QUrl> urls;
    OpenerPortScope installed{this};
    bool Open(const std::string& address) override {
        urls << QUrl(QString::fromStdString(address));
        return true;
    }
};

// A main window whose user guide lies in a folder of the test's.
class GuideForm : public TMainForm {
public:
    explicit GuideForm(const QString& folder) : folder(folder.toStdString()) {}
    std::string folder;

protected:
    // The same folder serves as the one found and as the only place searched.
    GuideLookup Guide() const override { return {folder, {folder}}; }
};

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    // A home folder named as a Swedish user's is: every case runs with å, ä
    // and ö in the paths of settings, data and documents.
    QTemporaryDir home{QDir::tempPath() + QString::fromUtf8("/Användare Öst-XXXXXX")};
    QString envFile() const { return home.path() + "/config/banvimaw32/banvimaw32.P32"; }
    // The folder a first start chooses under this home; the cases expect it in the status bar and
    // in the saved settings.
    QString dataDir() const { return home.path() + "/Documents/banvimaw32/data"; }

    // Plays a restart of the program: what the core holds in memory is reset, while settings and
    // registers on disk stay for the next window to read.
    void freshStart() { ResetCore(); }
    // A first start and an end, as a user's first run leaves the machine.
    void forgetEnvironment() {
        // The settings folder goes before the core is reset, so the next FormCreate finds no
        // stored choices and behaves as on a first start. The data folder is left alone; init()
        // empties it separately.
        QDir(home.path() + "/config").removeRecursively();
        freshStart();
    }
    // "skapa nya" answered yes in a window of its own.
    void makeRegisters() {
        // Has to be in place before NewFileSetClick, which asks whether existing files may be
        // destroyed; the default answer is yes. When the function ends the window goes too and
        // closes the registers, so a case opens them again in a window of its own.
        ScriptedBoxes boxes;
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.NewFileSetClick();
        QVERIFY(w.CourseRegistersOpen());
    }
    // Leaves RUTB24, so what remains is a folder with description registers only. Call it while no
    // window holds the registers open.
    void removeCourseRegisters() {
        for (const char* base : {"TRACK99", "KONTR99"})
            for (const char* ext : {".DAT", ".IX", ".DIA"})
                QFile::remove(dataDir() + "/" + base + ext);
    }
    void removeAllRegisters() {
        QDir d(dataDir());
        // Takes the files of the folder itself and no subfolders; where the folder does not exist
        // yet the list is empty and nothing happens.
        for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
    }
    // One control, one course and one description, written through the registers.
    void addRecords() {
        // The registers must be open. The shared work records are filled in first, and
        // AddRecSelect then stores the one belonging to the register named.
        CourseDataState& s = CourseData();
        int32_t rc = 0;
        s.Kontr.KodNr = "31";
        QVERIFY(AddRecSelect(Register::Kontr, true, rc));
        s.Track.Bana = "A";
        // Antal and KodNr go together: one control in the course, in the first place, and it is
        // the control 31 stored just above.
        s.Track.Antal = 1;
        s.Track.KodNr[0] = "31";
        QVERIFY(AddRecSelect(Register::Track, true, rc));
        s.Rutb24.Sokord = "STEN";
        QVERIFY(AddRecSelect(Register::Desc, true, rc));
    }
    static bool enabled(QWidget& w, const char* name) {
        // Tries an action first and then a menu, so callers can mix both in one list. An unknown
        // name gives a warning in the log and counts as disabled.
        if (QAction* a = Item(w, name)) return a->isEnabled();
        if (QMenu* m = w.findChild<QMenu*>(name)) return m->isEnabled();
        qWarning("no item %s", name);
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }
    void init() {
        // Runs before each case and before each row of a data-driven case, so none depends on the
        // settings or registers of the one before.
        forgetEnvironment();
        removeAllRegisters();
    }

    void startFillsTitleStatusBarsAndFirstMessages() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.windowTitle(), QString("banvimaw32 ") + ProgramVersion + " linux");
        QCOMPARE(w.datadirstatusbar->panelText(0), QString("databibliotek"));
        QCOMPARE(w.datadirstatusbar->panelText(1), dataDir());
        KonfigRec& k = Program().Konfig;
        QCOMPARE(w.PrEnvStatusbar->panelText(0), QString::fromUtf8("rapportinställningar"));
        // Compared with the configuration in memory instead of a fixed name. The check after it,
        // that the text is not empty, keeps two empty names from passing as equal.
        QCOMPARE(w.PrEnvStatusbar->panelText(1), FromCp(k.ReportSettingName(k.ReportSetNo).Str()));
        QVERIFY(!w.PrEnvStatusbar->panelText(1).isEmpty());
        QCOMPARE(w.etikettenvstatusbar->panelText(1),
                 FromCp(k.LabelSettingName(k.LabelSetNo).Str()));
        QVERIFY(!w.etikettenvstatusbar->panelText(1).isEmpty());
        // the signature first, then what the opening of the registers said
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("Datafiler saknas/ ej i aktuellt bibliotek"));
        // Each new message pushes the older ones one panel to the right, so the signature, which
        // came first, stands in panel 1.
        QCOMPARE(w.emainstatusbar1->panelText(1), FromCp(SignatureLine()));
        // The owner is kept as a plain pointer, so the window is cast to QWidget first: the
        // address of a base part need not be that of the whole object.
        QCOMPARE(TopMsgOwner(), static_cast<void*>(static_cast<QWidget*>(&w)));
        // Backgrounds are numbered from 1 and the array from 0, hence the subtraction below. The
        // window is not shown here, so visibility is asked relative to it.
        QVERIFY(w.ShownBackground() >= 1 && w.ShownBackground() <= 11);
        QVERIFY(w.bg_mainframe[size_t(w.ShownBackground() - 1)]->isVisibleTo(&w));
        QCOMPARE(w.menuBar()->actions().last(), w.emainformmenu->menuAction());
        QCOMPARE(CourseData().Base.SheetScale, uint8_t(12));
    }

    void controlsCarryTheirCaptionsAndHints() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        // Texts are compared exactly, blanks at the end included: the hint "lite information "
        // ends in one, and so does the caption "banor " in the table further down.
        const struct {
            const char *name, *caption, *hint;
        } buttons[] = {
            {"buttonDataLib", "datadir", "byt till mappen där datafilerna ska skapas eller finns"},
            {"buttonKonfig", "konfig", "konfigurera skrivare, fonter, etiketter mm"},
            {"editbutton", "editor", "starta en enkel texteditor för export och importfiler"},
            {"infobutton", "info", "lite information "},
            {"quitbutton", "avsluta", "avluta programmet"},
        };
        for (auto& b : buttons) {
            auto* button = w.findChild<QPushButton*>(b.name);
            QVERIFY2(button, b.name);
            QCOMPARE(CaptionText(button->text()), QString::fromUtf8(b.caption));
            QCOMPARE(button->statusTip(), QString::fromUtf8(b.hint));
        }
        QCOMPARE(w.datastatusbar->hint(), QString("aktuell datainformation"));
        QCOMPARE(w.Label5->statusTip(), QString::fromUtf8("gå till manual eller mer information"));
        // No link leads to an address the program does not have.
        QVERIFY(!w.findChild<QLabel*>("Label1") && !w.findChild<QLabel*>("Label2"));
        // Three characters are enough for each scale the up-down control allows, 100 to 300.
        QCOMPARE(w.EditFormScale->maxLength(), 3);
        QCOMPARE(w.UpDown1->minimum(), 100);
        QCOMPARE(w.UpDown1->maximum(), 300);
        const struct {
            const char *name, *caption;
        } items[] = {
            {"importera", "importera"},
            {"exportRutb", "rutbeskrivningarna"},
            {"exportKontroller", "kontrollerna"},
            {"exportBanor", "banorna"},
            {"skapanya", "skapa nya"},
            {"reparera", "reparera"},
            {"avsluta", "avsluta"},
            {"regRutb", "rutbeskrivningar"},
            {"regKontroller", "kontroller"},
            {"regBanor", "banor"},
            {"rapporterBanor", "banor "},
            {"statistik", "statistik mm"},
            {"borjasahar", "börja såhär"},
            {"hamtadata", "hämta och installera data"},
            {"plusgiro", "plusgiro"},
            {"postgiro", "postgiro"},
            {"bankgiro", "bankgiro"},
            {"etikettregister", "etikettregister"},
        };
        for (auto& i : items) {
            QAction* a = Item(w, i.name);
            QVERIFY2(a, i.name);
            QCOMPARE(CaptionText(a->text()), QString::fromUtf8(i.caption));
        }
        QCOMPARE(Item(w, "plusgiro")->statusTip(), QString("blankett 2021.02"));
        QCOMPARE(Item(w, "etikettregister")->statusTip(), QString("adress- och bildregister"));
    }

    // Each menu holds the menu table's entries in it, in the table's order,
    // with their texts, hints and shortcuts; the framework menu ends the bar.
    void theMenusAreTheMenuTable() {
        // Walks the table once and takes the next action of the menu each entry names, so a
        // missing, extra or misplaced entry shows itself.
        TMainForm w;
        QVERIFY(w.FormCreate());
        // The empty name stands for the menu bar. The count in next starts at 0 for each menu and
        // tells which of its actions is due.
        QHash<QString, QList<QAction*>> shown{{"", w.menuBar()->actions()}};
        QHash<QString, int> next;
        for (const MainMenuEntry& e : MainMenuEntries()) {
            if (e.Kind == MenuKind::Menu) {
                auto* m = w.findChild<QMenu*>(e.Name);
                QVERIFY2(m, e.Name);
                // Filled in when the menu's own entry is met, so the table has to list a menu
                // before the entries inside it.
                shown[e.Name] = m->actions();
            }
            // value() gives null when the place lies beyond the end, so an entry the window lacks
            // fails the next check and does not crash.
            QAction* a = shown.value(e.Menu).value(next[e.Menu]++);
            QVERIFY2(a, e.Name);
            const QString where = QString("%1 in %2").arg(e.Name, e.Menu);
            // Separators take a place among a menu's actions, so they are counted like the rest;
            // they have no name, text or shortcut to compare.
            QCOMPARE(a->isSeparator(), e.Kind == MenuKind::Separator);
            if (e.Kind == MenuKind::Separator) continue;
            QVERIFY2((a->menu() != nullptr) == (e.Kind == MenuKind::Menu), qPrintable(where));
            // For a submenu the name sits on the QMenu and not on the action that opens it.
            QCOMPARE(a->menu() ? a->menu()->objectName() : a->objectName(), QString(e.Name));
            QCOMPARE(a->text(), Sv::tr(e.Text));
            QCOMPARE(a->statusTip(), *e.Hint ? Sv::tr(e.Hint) : QString());
            QCOMPARE(a->shortcut(), QKeySequence(e.Shortcut, QKeySequence::PortableText));
        }
        // The other direction: no menu may hold more than the table gives it. The bar gets one
        // extra for the framework menu, which is not in the table; with five table entries on the
        // bar it must hold six actions.
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QCOMPARE(next.value(it.key()) + (it.key().isEmpty() ? 1 : 0), int(it->size()));
        QCOMPARE(w.menuBar()->actions().last(), w.emainformmenu->menuAction());
    }

    // Each entry of the table is enabled by its rule, whatever the registers.
    void eachMenuEntryFollowsItsRule() {
        // The expected states come from the registers as they are at the moment of the call, so
        // the same check serves for no registers, for empty ones and for one record in each.
        auto check = [](TMainForm& w) {
            const MainMenuStates m = MenuStatesOf(CurrentRegisterCounts());
            for (const MainMenuEntry& e : MainMenuEntries()) {
                if (e.Kind == MenuKind::Separator) continue;
                QVERIFY2(enabled(w, e.Name) == MenuRuleHolds(e.Rule, m), e.Name);
            }
            QCOMPARE(w.emainformmenu->isEnabled(), MenuRuleHolds(FrameworkMenuRule, m));
        };
        {
            // In a block of its own, so that this window has ended before makeRegisters opens
            // another on the same core.
            TMainForm w;
            QVERIFY(w.FormCreate());
            check(w);
        }
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        check(w);
        addRecords();
        // The records were written past the window, which therefore has to be told to work out its
        // menus again.
        w.SetMenuStates();
        check(w);
    }

    void aFolderWithoutFilesDisablesEveryDataMenu() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.datastatusbar->panelText(1), QString("<Inaktiva datafiler>"));
        for (const char* n : {"importera", "exportera", "register", "visningar", "rapporter",
                              "regKontroller", "regBanor", "exportBanor"})
            QVERIFY2(!enabled(w, n), n);
        QVERIFY(!w.emainformmenu->isEnabled());
        // Creating registers must stay possible in an empty folder, as that is the way out of it;
        // statistics opens without registers too.
        QVERIFY(enabled(w, "skapanya"));
        QVERIFY(enabled(w, "statistik"));
    }

    void onlyDescriptionRegistersEnableTheDescriptionCommands() {
        makeRegisters();
        // The files are removed after the window in makeRegisters has closed them, and the restart
        // makes FormCreate open what is left: the description registers alone.
        removeCourseRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        QVERIFY(w.DescriptionRegisterOpen());
        QVERIFY(!w.CourseRegistersOpen());
        // The bar goes by the course registers, so it still says inactive although the description
        // registers are open.
        QCOMPARE(w.datastatusbar->panelText(1), QString("<Inaktiva datafiler>"));
        for (const char* n : {"importera", "exportera", "register", "visningar", "rapporter",
                              "regRutb", "visningarDef", "rapporterDef"})
            QVERIFY2(enabled(w, n), n);
        QVERIFY(w.emainformmenu->isEnabled());
        // the description registers are empty; nothing of the course registers may be used
        for (const char* n :
             {"exportRutb", "visningarRutb", "rapporterRutb", "regKontroller", "regBanor",
              "exportBanor", "exportKontroller", "visningarBanor", "rapporterKontroller"})
            QVERIFY2(!enabled(w, n), n);
    }

    void allRegistersEnableTheirCommandsAndRecordsTheViews() {
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QCOMPARE(w.emainstatusbar1->panelText(0), QString::fromUtf8("Filerna öppna...."));
        // Exporting courses is allowed with no course stored, unlike the other two exports, which
        // stay disabled until their register has a record.
        for (const char* n : {"regKontroller", "regBanor", "exportBanor"})
            QVERIFY2(enabled(w, n), n);
        for (const char* n : {"exportRutb", "exportKontroller", "visningarKontroller",
                              "rapporterKontroller", "visningarBanor", "rapporterBanor"})
            QVERIFY2(!enabled(w, n), n);
        addRecords();
        // Only the record counts have changed since the window opened; this call is what carries
        // them over to the menus.
        w.SetMenuStates();
        for (const char* n :
             {"exportRutb", "visningarRutb", "rapporterRutb", "exportKontroller",
              "visningarKontroller", "rapporterKontroller", "visningarBanor", "rapporterBanor"})
            QVERIFY2(enabled(w, n), n);
    }

    void theReportAndViewCommandsOpenTheirPickLists() {
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        addRecords();
        w.SetMenuStates();
        // A pick list that is cancelled: the command asked, nothing printed.
        struct Cancelling : PickWindowPort {
            QStringList captions;
            bool Run(std::string_view caption, bool, bool, const std::vector<std::string>&,
                     std::vector<bool>&) override {
                // The caption arrives in code page 1252 and is turned into UTF-8, which QString
                // expects; the ä of "Välj" would be lost without it.
                captions << QString::fromStdString(Cp1252ToUtf8(caption));
                // False means that the user cancelled, so each command stops after its question
                // and the next can be triggered straight away.
                return false;
            }
        } picks;
        // Declared after picks, so the port is taken out before the object it points to goes away.
        PickWindowScope scope(&picks);
        for (const char* n : {"rapporterKontroller", "rapporterBanor", "def_rut_sammanst",
                              "def_rut_data", "def_rut_blankett", "visningarBanor"})
            Item(w, n)->trigger();
        // One caption for each command, in the order triggered. The three def_ commands share the
        // same list, and viewing asks for a single course where the report allows several.
        QCOMPARE(picks.captions,
                 (QStringList{QString::fromUtf8("Välj kontroll(er)"), "Välj ban(a)(or)",
                              "Välj rutbeskrivning(ar)", "Välj rutbeskrivning(ar)",
                              "Välj rutbeskrivning(ar)", "Välj bana"}));
    }

    void newFileSetAskedYesCreatesTheRegistersAndNoChangesNothing() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        ScriptedBoxes boxes;
        // Answers no first: the question must appear, and the folder, emptied by init(), must
        // remain empty with the registers closed.
        boxes.answer = MsgNo;
        w.NewFileSetClick();
        QCOMPARE(boxes.asked,
                 QStringList{QString::fromUtf8("Befintliga datafiler kommer att förstöras. OK?")});
        QVERIFY(QDir(dataDir()).entryList(QDir::Files).isEmpty());
        QVERIFY(!w.CourseRegistersOpen());
        boxes.answer = MsgYes;
        // Now through the menu entry and not the method, so the entry's connection is tested as
        // well.
        Item(w, "skapanya")->trigger();
        QVERIFY(w.CourseRegistersOpen());
        QVERIFY(QFile::exists(dataDir() + "/TRACK99.DAT"));
        QVERIFY(QFile::exists(dataDir() + "/RUTB24.DAT"));
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QVERIFY(enabled(w, "regKontroller"));
        QVERIFY(w.emainformmenu->isEnabled());
    }

    void repairKeysAnOrphanAgainAndSaysSoInABox() {
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        QVERIFY(w.CourseRegistersOpen());
        // A control written without its key, as a change cut short by an
        // earlier version left it.
        KontrRec orphan{};
        // AddRec puts the record in the data file and leaves the key out, whereas addRecords goes
        // through AddRecSelect.
        orphan.KodNr = "33";
        int32_t ref = 0;
        AddRec(CourseData().KontrFile, ref, &orphan);
        QVERIFY(IsamSuccess());
        // The engine takes the program text of the name.
        const std::string kontr = Utf8ToCp1252(dataDir().toStdString()) + "/KONTR99";
        // Confirms the damage first; a repair of a sound file would prove nothing.
        QVERIFY(!VerifyFileBlock(kontr).Sound());

        ScriptedBoxes boxes;
        Item(w, "reparera")->trigger();
        const QString summary =
            QString::fromUtf8("Reparation: 1 nycklar återinsatta, 1 nyckelfiler ombyggda");
        QCOMPARE(boxes.asked.size(), 1);
        // The box opens with the same summary as the status line and goes on to the record
        // concerned. For ref 1 it begins "... ombyggda. KONTR99: post 1".
        QVERIFY2(boxes.asked[0].startsWith(summary + ". KONTR99: post " + QString::number(ref)),
                 qPrintable(boxes.asked[0]));
        QCOMPARE(w.emainstatusbar1->panelText(0), summary);
        QVERIFY(w.CourseRegistersOpen());
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        int32_t found = 0;
        FindKey(CourseData().KontrFile, 1, found, IsamKeyStr("33"));
        QVERIFY(IsamSuccess());
        // The key must lead to the record's old number: the repair added a key and did not move
        // the record.
        QCOMPARE(found, ref);
        // The registers are closed while their files are verified and opened again afterwards,
        // because the second repair starts from a window with open registers.
        CloseCourseData();
        QVERIFY(VerifyFileBlock(kontr).Sound());
        OpenCourseData();

        // Nothing left to mend: the status line says so, and no box.
        Item(w, "reparera")->trigger();
        // asked keeps its texts from the first repair, so a count still at 1 means that no new box
        // came.
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString::fromUtf8("Reparation: 0 nycklar återinsatta, 0 nyckelfiler ombyggda"));
    }

    void repairWithoutADataSetLeavesTheReasonInTheStatusLine() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        ScriptedBoxes boxes;
        Item(w, "reparera")->trigger();
        QVERIFY(boxes.asked.isEmpty());
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString::fromUtf8("Datafiler saknas/ ej i aktuellt bibliotek"));
        // A repair with nothing to work on must not create files either.
        QVERIFY(QDir(dataDir()).entryList(QDir::Files).isEmpty());
    }

    void datadirToAnotherFolderAndBack() {
        makeRegisters();
        freshStart();
        QTemporaryDir other{QDir::tempPath() + QString::fromUtf8("/tävling-XXXXXX")};
        TMainForm w;
        QVERIFY(w.FormCreate());
        QVERIFY(w.CourseRegistersOpen());
        std::string start;
        // The lambda is run inside click(), which returns only when the dialog has closed; this is
        // why it may use the local variables by reference and why start is filled afterwards.
        OnNextModal([&](QWidget* m) {
            auto* dlg = qobject_cast<Tedatadir*>(m);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QString::fromUtf8("Välj bibliotek"));
            start = dlg->sdir;
            // Given with a slash at the end, while the checks below expect the folder without one.
            dlg->SetTreeDirectory(other.path().toStdString() + "/");
            dlg->accept();
        });
        w.buttonDataLib->click();
        QCOMPARE(QString::fromStdString(start), dataDir());
        QCOMPARE(FromCp(DataDirText()), other.path());
        QCOMPARE(w.datadirstatusbar->panelText(1), other.path());
        QVERIFY(!w.CourseRegistersOpen());
        QCOMPARE(w.datastatusbar->panelText(1), QString("<Inaktiva datafiler>"));
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("Datafiler saknas/ ej i aktuellt bibliotek"));
        QVERIFY(!enabled(w, "register"));

        // Cancel keeps the folder and opens its registers again
        OnNextModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); });
        // The folder chosen last has no registers, so cancelling leaves the window with that
        // folder and not with the one it started in.
        w.buttonDataLib->click();
        QCOMPARE(FromCp(DataDirText()), other.path());

        OnNextModal([&](QWidget* m) {
            auto* dlg = qobject_cast<Tedatadir*>(m);
            // The way back: this folder still has its registers, and choosing it must open them
            // without a restart.
            dlg->SetTreeDirectory(dataDir().toStdString());
            dlg->accept();
        });
        w.buttonDataLib->click();
        QCOMPARE(FromCp(DataDirText()), dataDir());
        QVERIFY(w.CourseRegistersOpen());
        QCOMPARE(w.datastatusbar->panelText(1), QString("Aktiva datafiler"));
        QVERIFY(enabled(w, "regBanor"));
        // the process stays where it started; the registers are reached by DataDir
        QCOMPARE(QDir::currentPath(), dataDir());
    }

    void endSequenceClosesTheRegistersAndKeepsTheFolder() {
        makeRegisters();
        freshStart();
        {
            // The end sequence runs when the window is destroyed, so the block has to close before
            // its results can be checked.
            TMainForm w;
            QVERIFY(w.FormCreate());
            QVERIFY(w.CourseRegistersOpen());
        }
        QVERIFY(!CourseRegistersOpen());
        QCOMPARE(FromCp(MyMsg().Str()), QString::fromUtf8("Filerna stängda.."));
        QFile f(envFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The folder is read from the sixth place in a row of 1025-byte places that starts at byte
        // 7344: 7344 + 5 * 1025 = 12469. The text ends at the first zero byte and is in the code
        // page.
        QByteArray slot = f.readAll().mid(7344 + 5 * 1025, 1025);
        QCOMPARE(FromCp(slot.left(slot.indexOf('\0')).toStdString()), dataDir());
    }

    void messagesShiftRightAndRepeatsAreShownOnce() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        const QString before = w.emainstatusbar1->panelText(0);
        // MyMsg is the message shared by the whole program, and xMyMsgUpdate brings it to the bar.
        // The second call finds the text already shown and must not shift the panels again.
        MyMsg() = "andra";
        w.xMyMsgUpdate();
        w.xMyMsgUpdate();
        QCOMPARE(w.emainstatusbar1->panelText(0), QString("andra"));
        QCOMPARE(w.emainstatusbar1->panelText(1), before);
        // Three calls but two shifts, as an empty message is ignored. The panels then read
        // "fjärde", "tredje", "andra", newest first.
        w.doStatusBar("tredje");
        w.doStatusBar(MyMsgStrng("fjärde"_cp));
        w.doStatusBar("");
        QCOMPARE(w.emainstatusbar1->panelText(0), QString::fromUtf8("fjärde"));
        QCOMPARE(w.emainstatusbar1->panelText(1), QString("tredje"));
        QCOMPARE(w.emainstatusbar1->panelText(2), QString("andra"));
        QCOMPARE(w.emainstatusbar1->toolTip(), QString::fromUtf8("fjärde"));
        const int bw = w.emainstatusbar1->width();
        // Whole-number division, so the widths follow the bar in steps: 545 pixels give 545 / 4 =
        // 136 for an ordinary panel and 272 for the first.
        QCOMPARE(w.emainstatusbar1->panelWidth(0), 2 * (bw / 4));
        QCOMPARE(w.emainstatusbar1->panelWidth(1), bw / 4);
        // a message of 161 characters is shown cut to 160
        std::string longText(160, 'x');
        // The extra character is a y, so the comparison would show if the cut were made at the
        // wrong end.
        longText += 'y';
        w.doStatusBar(MyMsgStrng(longText));
        QCOMPARE(w.emainstatusbar1->panelText(0), QString(160, 'x'));
        QCOMPARE(w.emainstatusbar1->panelText(1), QString::fromUtf8("fjärde"));
    }

    void hintStandsInTheMessageLineWhileTheMouseRestsOnAControl() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        const QString newest = w.emainstatusbar1->panelText(0);
        // Sent straight to the window, as Qt does when the mouse comes over a control, so the case
        // needs no real pointer.
        QStatusTipEvent over(w.buttonKonfig->statusTip());
        QApplication::sendEvent(&w, &over);
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("konfigurera skrivare, fonter, etiketter mm"));
        // An empty tip is how Qt tells that the mouse has left. The newest message must come back
        // unshifted, because a hint covers it and is not a message itself.
        QStatusTipEvent left{QString()};
        QApplication::sendEvent(&w, &left);
        QCOMPARE(w.emainstatusbar1->panelText(0), newest);
    }

    void quitButtonHasTheFocusAndClosesTheWindow() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        // A real display gives the focus with the window's activation.
        w.activateWindow();
        // Keyboard focus belongs to the active window, so the focus can be asked for only when
        // activation has come through.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.quitbutton);
        QTest::mouseClick(w.quitbutton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void arkivAvslutaEndsTheProgramAsTheQuitButtonDoes() {
        makeRegisters();
        freshStart();
        {
            TMainForm w;
            QVERIFY(w.FormCreate());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Moved to a known place, so that the 40 read from the file below can only be this
            // window's left edge.
            w.move(40, 50);
            QAction* avsluta = Item(w, "avsluta");
            QVERIFY(avsluta && avsluta->isEnabled());
            avsluta->trigger();
            QVERIFY(!w.isVisible());  // the last window: the message loop ends
        }
        // The end sequence saved the environment: the folder and the window's place.
        QFile f(envFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray env = f.readAll();
        QByteArray slot = env.mid(7344 + 5 * 1025, 1025);
        QCOMPARE(FromCp(slot.left(slot.indexOf('\0')).toStdString()), dataDir());
        int32_t left = 0;
        // Copied out and not read through a cast pointer, since nothing promises that this place
        // in the bytes is aligned for a 32-bit number.
        memcpy(&left, env.constData() + 60228, 4);
        QCOMPARE(left, 40);
    }

    void designedSizeAndPlacesAtFullScale() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        // The client area at scale 100, without menu bar and frame; the other positions and sizes
        // in this case are measured within it.
        QCOMPARE(w.centralWidget()->size(), QSize(545, 312));
        QCOMPARE(w.datadirstatusbar->geometry().topLeft(), QPoint(0, 64));
        QCOMPARE(w.datadirstatusbar->width(), 545);
        QCOMPARE(w.datadirstatusbar->panelWidth(0), 200);
        QCOMPARE(w.quitbutton->x(), 450);
        QCOMPARE(w.Label5->text(), QString("manual: olvima"));
        QCOMPARE(w.UpDown1->position(), 100);
        QCOMPARE(w.EditFormScale->text(), QString("100"));
        // a wider window stretches the bars and keeps the quit button at the right edge
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(w.width() + 100, w.height() + 20);
        // A resize may reach the window a little later, so this line waits for the new width, 545
        // + 100, and the lines after it can compare at once.
        QTRY_COMPARE(w.centralWidget()->width(), 645);
        QCOMPARE(w.datadirstatusbar->width(), 645);
        QCOMPARE(w.datadirstatusbar->y(), 64);
        // Follows the right edge, 450 + 100, and two lines down the bottom one, while the folder
        // button keeps its place at the left.
        QCOMPARE(w.quitbutton->x(), 550);
        QCOMPARE(w.quitbutton->y(), 258 + 20);
        QCOMPARE(w.buttonDataLib->x(), 16);
        // Kept at the bottom over the full width: a bar 19 high in a client area 332 high starts
        // at 313.
        QCOMPARE(w.emainstatusbar1->geometry(), QRect(0, 312 + 20 - 19, 645, 19));
    }

    // Both ratios to 1920x1080 agree in each row. For 2560x1440 they give 1.333, so scale 133, and
    // the client area is rounded to whole pixels: 545 * 1.33 = 724.85 becomes 725 and 312 * 1.33 =
    // 414.96 becomes 415.
    void theScreenSetsTheScaleOfTheFirstStart_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("client");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 100 << QSize(545, 312);
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 133 << QSize(725, 415);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 200 << QSize(1090, 624);
    }
    void theScreenSetsTheScaleOfTheFirstStart() {
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        QFETCH(QSize, client);
        ScreenForm w(screen);
        QVERIFY(w.FormCreate());
        // No settings are stored, as init() ran before this row, so the scale can only come from
        // the screen size the window was given.
        QCOMPARE(Program().FormScale, scale);
        QCOMPARE(w.UpDown1->position(), scale);
        QCOMPARE(w.EditFormScale->text(), QString::number(scale));
        QCOMPARE(w.centralWidget()->size(), client);
    }

    void storedScaleWinsOverTheScreenAndIsSavedAgain() {
        {
            // Started and ended only to have a settings file written, which is then changed in
            // place.
            TMainForm first;
            QVERIFY(first.FormCreate());
        }
        QFile f(envFile());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The size is checked before anything is written at a fixed position; with another layout
        // the two bytes would end up in some other field.
        QCOMPARE(f.size(), qint64(317112));
        const int16_t scale = 150;
        f.seek(60224);
        f.write(reinterpret_cast<const char*>(&scale), 2);
        f.close();
        // Only the memory is reset, so the next window reads the file just changed.
        // forgetEnvironment would delete it.
        freshStart();
        {
            // This screen gives 200 on a first start, as the case above shows, so a result of 150
            // must come from the file.
            ScreenForm w(QSize(3840, 2160));
            QVERIFY(w.FormCreate());
            QCOMPARE(Program().FormScale, 150);
            QCOMPARE(w.UpDown1->position(), 150);
            QCOMPARE(w.EditFormScale->text(), QString("150"));
            // 545 * 1.5 = 817.5 is rounded up to 818, and 312 * 1.5 is 468 exactly.
            QCOMPARE(w.centralWidget()->size(), QSize(818, 468));
            QCOMPARE(w.quitbutton->x(), 675);
            // One step is 10, so 160 must be in the file after the window has ended at the close
            // of this block.
            w.UpDown1->stepUp();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        f.seek(60224);
        int16_t saved = 0;
        f.read(reinterpret_cast<char*>(&saved), 2);
        QCOMPARE(saved, int16_t(160));
    }

    void theWindowIsKeptInsideASmallScreen_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("scale");
        // The designed place (380, 389) at 150 would put the buttons below the edge.
        QTest::newRow("150 at the designed place") << 150 << QPoint(0, 0) << 150;
        QTest::newRow("150 far right and below") << 150 << QPoint(3000, 2000) << 150;
        // At 186 the client area is 545 * 1.86, or 1014 pixels wide, which leaves 10 of the 1024
        // for the frame; at 187 it would leave 5.
        QTest::newRow("300, larger than the screen") << 300 << QPoint(100, 100) << 186;
    }
    void theWindowIsKeptInsideASmallScreen() {
        QFETCH(int, stored);
        QFETCH(QPoint, place);
        QFETCH(int, scale);
        {
            TMainForm first;
            QVERIFY(first.FormCreate());
        }
        QFile f(envFile());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const int16_t s16 = int16_t(stored);
        f.seek(60224);
        f.write(reinterpret_cast<const char*>(&s16), 2);
        // The place is stored as two 32-bit numbers, x and then y, right where the case for
        // "avsluta" reads the left edge.
        const int32_t xy[2] = {place.x(), place.y()};
        f.seek(60228);
        f.write(reinterpret_cast<const char*>(xy), 8);  // 0 reads as the designed place
        f.close();
        freshStart();

        ScreenForm w(QSize(1024, 768));
        QVERIFY(w.FormCreate());
        QCOMPARE(Program().FormScale, scale);
        // The client area follows the scale in use, which may be lower than the stored one: in the
        // last row 186 here against 300 in the up-down control.
        QCOMPARE(w.centralWidget()->size(), QSize(Scaled(545, scale), Scaled(312, scale)));
        QCOMPARE(w.UpDown1->position(), stored);  // the choice is kept for a larger screen
        // The size Qt gives leaves out the frame, so the window's own allowance is added before
        // asking whether it fits.
        const QRect outer(w.pos(), w.size() + QSize(TMainForm::FrameAllowanceWidth,
                                                    TMainForm::FrameAllowanceHeight));
        // At 150 the designed place fails both ways, as 380 + 818 passes 1024 and 389 + 468 passes
        // 768. The window must move left and up until it just touches both edges, which the exact
        // comparison at the end demands.
        QVERIFY2(QRect(0, 0, 1024, 768).contains(outer), qPrintable(QString("%1,%2 %3x%4")
                                                                        .arg(outer.x())
                                                                        .arg(outer.y())
                                                                        .arg(outer.width())
                                                                        .arg(outer.height())));
        // Moved no further than needed.
        if (place.x() == 0)
            QCOMPARE(w.pos(), QPoint(std::min(380, 1024 - outer.width()),
                                     std::min(389, 768 - outer.height())));
    }

    void giroItemsAreDrawnAsFormMiniatures() {
        // The framework menu is disabled while no registers are open, so they are made before it
        // is popped up.
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu* m = w.emainformmenu;
        QAction* plus = Item(w, "plusgiro");
        const QPixmap pm = ItemPicture(plus);
        QVERIFY(!pm.isNull());
        QVERIFY(ItemPicture(Item(w, "etikettregister")).isNull());
        // popup() returns at once, where exec() would hold the case until the menu closed.
        m->popup(w.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(m));
        // Given in the menu's own coordinates, which are those of the grabbed image too, so a
        // point in the miniature is found by adding the item's corner.
        const QRect r = m->actionGeometry(plus);
        QCOMPARE(r.size(), pm.size());
        const QImage shot = m->grab().toImage();
        const QImage want = pm.toImage();
        // the miniature fills the item; its edge carries the frame
        for (QPoint p : {QPoint(r.width() / 4, r.height() / 2), QPoint(r.width() / 2, 3),
                         QPoint(r.width() - 6, r.height() - 4)})
            QCOMPARE(shot.pixelColor(r.topLeft() + p).rgb(), want.pixelColor(p).rgb());
        // The frame around the chosen item is looked for at the middle of its top row of pixels.
        // It must be black there now, and no longer so once another item is active.
        m->setActiveAction(plus);
        QImage selected = m->grab().toImage();
        QCOMPARE(selected.pixelColor(r.topLeft() + QPoint(r.width() / 2, 0)), QColor(Qt::black));
        m->setActiveAction(Item(w, "bankgiro"));
        QImage other = m->grab().toImage();
        QVERIFY(other.pixelColor(r.topLeft() + QPoint(r.width() / 2, 0)) != QColor(Qt::black));
        m->hide();
    }

    void theManualLinkTurnsMaroonWithAHandAndOpensTheGuide() {
        UrlCatcher catcher;
        QTemporaryDir guide;
        // An empty page is enough: only its address is checked.
        QFile page(guide.path() + "/index.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        GuideForm w(guide.path());
        QVERIFY(w.FormCreate());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Kept so that the colour after the mouse has left can be compared with the one before it
        // came.
        const QColor navy = w.Label5->palette().color(QPalette::WindowText);
        QCOMPARE(navy, QColor(0, 0, 128));
        QVERIFY(w.Label5->font().underline());
        // Enter and leave are sent by hand, so the place of the real pointer has no influence on
        // the colours.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w.Label5, &enter);
        QCOMPARE(w.Label5->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.Label5->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.Label5, &leave);
        QCOMPARE(w.Label5->palette().color(QPalette::WindowText), navy);
        QVERIFY(w.Label5->cursor().shape() != Qt::PointingHandCursor);
        QTest::mouseClick(w.Label5, Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0], QUrl::fromLocalFile(guide.path() + "/index.html"));
    }

    void editorStartsTheFamilysEditorOrTheFallbackOrSaysWhy() {
        QTemporaryDir bin;
        const QByteArray savedPath = qgetenv("PATH");
        // The search path is cut down to an empty folder, so no editor installed on the machine
        // can be found and the scripts below decide what there is.
        qputenv("PATH", bin.path().toUtf8());
        auto script = [&](const QString& name) {
            QFile f(bin.path() + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script leaves a file named after itself as the trace of its run. It uses nothing
            // but the shell's own commands, since PATH holds no others.
            f.write("#!/bin/sh\n: > \"$0.ran\"\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        TMainForm w;
        QVERIFY(w.FormCreate());
        const QString before = w.emainstatusbar1->panelText(0);
        w.editbutton->click();
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("winexecfel: The specified file was not found.\"notepad\""));
        // The earlier message has moved one panel, so the failure was reported exactly once.
        QCOMPARE(w.emainstatusbar1->panelText(1), before);
        script("mousepad");
        w.editbutton->click();
        // The editor runs as a process of its own and the click does not wait for it, so its trace
        // is awaited.
        QTRY_VERIFY(QFile::exists(bin.path() + "/mousepad.ran"));
        // Mousepad is still there, so a trace from vizuvazi shows that it is preferred when both
        // exist.
        script("vizuvazi");
        w.editbutton->click();
        QTRY_VERIFY(QFile::exists(bin.path() + "/vizuvazi.ran"));
        // The line still shows the failure of the first click: a successful start adds no message.
        QCOMPARE(w.emainstatusbar1->panelText(0),
                 QString("winexecfel: The specified file was not found.\"notepad\""));
        QCOMPARE(w.emainstatusbar1->panelText(1), before);
        // The environment belongs to the whole process, so the old path is put back for the cases
        // that follow.
        qputenv("PATH", savedPath);
    }

    void infoShowsAnAboutBoxThenTheWorkRecordSizes() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QString shown;
        OnNextModal([&](QWidget* m) {
            shown = m->objectName();
            qobject_cast<QDialog*>(m)->accept();
        });
        w.infobutton->click();
        // Either of the two about boxes may come up, and both are accepted here; the next case
        // looks at each by itself.
        QVERIFY(shown == "AboutBox" || shown == "AboutBoxX");
        QCOMPARE(w.emainstatusbar1->panelText(0), QString("1=2364 2= 32 3=548 4=2348 5=520"));
    }

    void aboutBoxesShowNameVersionAndTheMachinesMemory() {
        // Set by hand because no main window is started here, and the box takes its product name
        // from this field.
        Program().PgmName = "banvimaw32";
        TAboutBox box;
        QCOMPARE(box.ProductName->text(), QString("banvimaw32"));
        QCOMPARE(box.Version->text(), QString("ver ") + ProgramVersion);
        // Numbers joined by dots, at least two of them: "1.2" passes, "1" and "1.2b" do not.
        QVERIFY(QRegularExpression("^[0-9]+(\\.[0-9]+)+$").match(ProgramVersion).hasMatch());
        QCOMPARE(box.Copyright->text(), "byggd " + QString::fromStdString(BuildDate()));
        SaveShot(&box, "shots-mainform", "aboutbox");
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        const QStringList lines = box.Comments->text().split('\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith("system ") && lines[0].contains("% av totalt "));
        QVERIFY(lines[1].startsWith("pagefile "));
        QVERIFY(lines[2].startsWith("virtual "));
        QVERIFY(lines[3].startsWith("systemleft "));
        QVERIFY(lines[4].startsWith("totalleft "));
        // the machine's memory, not a made-up figure
        const long long mb = lines[0].section("av totalt ", 1).chopped(2).toLongLong();
        QVERIFY(mb > 0);

        TAboutBoxX family;
        QCOMPARE(family.statusTip(), QString::fromUtf8("klicka nånstans för att återvända"));
        family.show();
        QVERIFY(QTest::qWaitForWindowExposed(&family));
        // A point away from any special control: a click on the surface must close the box, and as
        // accepted.
        QTest::mouseClick(&family, Qt::LeftButton, {}, QPoint(40, 200));
        QVERIFY(!family.isVisible());
        QCOMPARE(family.result(), int(QDialog::Accepted));
    }

    void statisticsCountTheOpenRegisters() {
        {
            TMainForm w;
            QVERIFY(w.FormCreate());
            // Without open registers there is nothing to count, and the memo stays empty.
            TOlStatistikDlg closed(&w);
            QCOMPARE(closed.windowTitle(), QString("statistik"));
            QVERIFY(closed.Memo1->isReadOnly());
            QVERIFY(closed.Memo1->toPlainText().isEmpty());
        }
        makeRegisters();
        freshStart();
        TMainForm w;
        QVERIFY(w.FormCreate());
        addRecords();
        // Made after addRecords, as its text is read directly after construction, without the
        // dialog being shown. The counts are one of each kind.
        TOlStatistikDlg dlg(&w);
        QCOMPARE(dlg.Memo1->toPlainText(),
                 QString("rutbeskrivningar:     1 kontroller:     1 [512] \n"
                         "banor:     1  max kontroller per bana:  35 "));
        bool opened = false;
        // The menu entry opens the dialog modally, so the answer has to be prepared before the
        // entry is triggered.
        OnNextModal([&](QWidget* m) {
            opened = qobject_cast<TOlStatistikDlg*>(m) != nullptr;
            qobject_cast<QDialog*>(m)->accept();
        });
        Item(w, "statistik")->trigger();
        QVERIFY(opened);
    }
};

QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
