// Every command within reach of the keyboard: each menu item and each
// captioned button of the main window and of every dialog has a key (its
// underlined letter, or its own shortcut where the caption has no letter),
// no two keys clash where they can be pressed together, the dialogs have a
// default button for Return, Escape closes them, and Tab walks their
// controls from the top down. The menu bar opens with F10 and with Alt and a
// menu's letter; Ctrl+Q ends the program.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/program/programinit.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "import/filechoice.h"
#include "isam/efiler.h"
#include "labels/etikettregister.h"
#include "labels/giroregister.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/pagerecorder.h"
#include "qtprint/qtprinterport.h"
#include "registers/competition.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/support/pdfsetup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/aboutbox.h"
#include "ui/app/edirform.h"
#include "ui/app/mainform.h"
#include "ui/app/statistikform.h"
#include "ui/foundation/countform.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qtmessagebox.h"
#include "ui/foundation/updown.h"
#include "ui/import/filedlgactionform.h"
#include "ui/labels/etikettdlg.h"
#include "ui/labels/etikettregform.h"
#include "ui/labels/girodlg.h"
#include "ui/labels/giroregform.h"
#include "ui/printing/banimgform.h"
#include "ui/printing/ownertabbar.h"
#include "ui/printing/previewform.h"
#include "ui/printing/qtprinterdialog.h"
#include "ui/printing/tekonfigdlg.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/epickform.h"
#include "ui/registers/kontrform.h"

using namespace bv::ui;

namespace {

// A key of a window, and the tab pages it lies on (outermost first): keys on
// different pages of one tab control are never pressable together.
struct WindowKey {
    QKeySequence Key;
    QString What;
    QList<QWidget*> Pages;
    bool Ours = true;
};

QList<QWidget*> PagesOf(QWidget* w, QWidget* window) {
    QList<QWidget*> pages;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p->parentWidget())) pages.prepend(p);
    return pages;
}

bool Together(const WindowKey& a, const WindowKey& b) {
    for (qsizetype i = 0; i < std::min(a.Pages.size(), b.Pages.size()); ++i)
        if (a.Pages[i] != b.Pages[i]) return false;
    return true;
}

// The captioned buttons of the window; the arrows of scroll bars, tab bars
// and up-down controls carry no caption and are left out.
QList<QAbstractButton*> CaptionedButtons(QWidget* window) {
    QList<QAbstractButton*> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || b->window() != window) continue;
        if (qobject_cast<QTabBar*>(b->parentWidget())) continue;
        out << b;
    }
    return out;
}

// The keys of the window's buttons; ours tells which the program made (in
// the toolkit's own dialogs only those are held to the rule).
QList<WindowKey> ButtonKeys(QWidget* window, std::function<bool(QAbstractButton*)> ours = {}) {
    QList<WindowKey> keys;
    for (QAbstractButton* b : CaptionedButtons(window))
        keys << WindowKey{b->shortcut(), b->objectName() + " \"" + b->text() + "\"",
                          PagesOf(b, window), !ours || ours(b)};
    return keys;
}

// What is wrong with the keys: one missing, or two that can be pressed
// together the same; empty when nothing is.
QString KeyProblem(const QString& window, const QList<WindowKey>& keys) {
    for (const WindowKey& k : keys)
        if (k.Ours && k.Key.isEmpty()) return window + ": no key for " + k.What;
    for (qsizetype i = 0; i < keys.size(); ++i)
        for (qsizetype j = i + 1; j < keys.size(); ++j) {
            const WindowKey &a = keys[i], &b = keys[j];
            if (!(a.Ours || b.Ours) || a.Key.isEmpty() || a.Key != b.Key || !Together(a, b))
                continue;
            return window + ": " + a.What + " and " + b.What + " share " + a.Key.toString();
        }
    return {};
}

void CheckKeys(const QString& window, const QList<WindowKey>& keys) {
    const QString problem = KeyProblem(window, keys);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void CheckMenu(QMenu* m) {
    QList<WindowKey> keys;
    for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isVisible())
            keys << WindowKey{QKeySequence::mnemonic(a->text()), "\"" + a->text() + "\"", {}};
    CheckKeys("menu " + m->title(), keys);
}

// The controls Tab visits, in its order.
QList<QWidget*> TabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (chain.contains(w)) break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            w->window() == window && w->focusProxy() == nullptr)
            chain << w;
    }
    return chain;
}

// Tab goes down a column, then to the next column to the right or further
// down; it never jumps back up to the left. Empty when it does not. The
// chain is a ring: it is read from the given first control on (by default
// the window's first).
QString TabProblem(QWidget* window, QWidget* first = nullptr) {
    QList<QWidget*> chain = TabChain(window);
    if (first && chain.contains(first))
        while (chain.first() != first) chain.append(chain.takeFirst());
    const int slack = 4;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect a(chain[i - 1]->mapTo(window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint(0, 0)), chain[i]->size());
        const bool down = b.top() >= a.top() - slack;
        const bool right = b.left() >= a.right() - slack;
        if (!down && !right)
            return window->objectName() + ": Tab goes from " + chain[i - 1]->objectName() +
                   " back up to " + chain[i]->objectName();
    }
    return {};
}

int DefaultButtons(QWidget* window) {
    int n = 0;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == window) ++n;
    return n;
}

// Answers the course image's question for a file name with a cancel.
class NoSave : public PictureSaveChooser {
public:
    QString Choose(QWidget*, const QString&) override { return {}; }
};

TrackRec OneCourse() {
    TrackRec t;
    ClearRec(t);
    t.Bana = "A";
    t.Antal = 1;
    t.KodNr[0] = "31";
    return t;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    QTemporaryDir home{QDir::tempPath() + QString::fromUtf8("/Användare-XXXXXX")};
    std::string dir;  // the data folder as a program text

    void OpenRegisters() {
        CourseDataInit({});
        QVERIFY(CourseData().EngineStarted);
        const std::string folder = (home.path() + "/data").toStdString();
        dir = Utf8ToCp1252(folder);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        CourseData().Place.DataDir = dir;
        for (RegisterFile f : {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
            QVERIFY(IsamSuccess());
        }
        QVERIFY(OpenDataSet());
        CourseData().Kontr.KodNr = "31";
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Kontr, true, n));
        CourseData().Track = OneCourse();
        QVERIFY(AddRecSelect(Register::Track, true, n));
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        InstalledQtPrinterPort()->SetPdfFolder(home.path() + "/pdf");
        QDir().mkpath(home.path() + "/pdf");
    }
    void cleanupTestCase() { RemoveQtFoundationPorts(); }
    void init() { ResetCore(); }

    void everyMenuAndTheMainWindowHaveTheirOwnKeys() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        QList<WindowKey> keys = ButtonKeys(w.centralWidget()->window());
        for (QAction* title : w.menuBar()->actions()) {
            QVERIFY2(title->menu(), qPrintable(title->text()));
            keys << WindowKey{
                QKeySequence::mnemonic(title->text()), "menu \"" + title->text() + "\"", {}};
        }
        QCOMPARE(keys.size(), 5 + 6);
        CheckKeys("main window", keys);
        const QList<QMenu*> menus = w.findChildren<QMenu*>();
        QVERIFY(menus.size() >= 11);
        for (QMenu* m : menus) CheckMenu(m);
        // Alt+r is the register menu (rapporter takes its p).
        QCOMPARE(QKeySequence::mnemonic(w.findChild<QMenu*>("register")->title()),
                 QKeySequence(Qt::ALT | Qt::Key_R));
        QCOMPARE(w.findChild<QAction*>("avsluta")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<QWidget*> chain = TabChain(&w);
        QCOMPARE(chain.size(), 7);  // the manual's link, five buttons and the scale field
        const qsizetype at = chain.indexOf(w.Label5);
        QVERIFY(at >= 0);
        QCOMPARE(chain[(at + 6) % 7], static_cast<QWidget*>(w.quitbutton));
        const QString tab = TabProblem(&w, w.Label5);
        QVERIFY2(tab.isEmpty(), qPrintable(tab));
    }

    void theScaleFieldStepsWithTheArrowKeys() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        const int was = w.UpDown1->position();
        QTest::keyClick(w.EditFormScale, Qt::Key_Up);
        QCOMPARE(w.UpDown1->position(), was + 10);
        QCOMPARE(w.EditFormScale->text(), QString::number(was + 10));
        QTest::keyClick(w.EditFormScale, Qt::Key_Down);
        QCOMPARE(w.UpDown1->position(), was);
    }

    void theChecksSeeAMissingKeyAClashAndATabBackUp() {
        QDialog d;
        d.setObjectName("d");
        auto* ja = new QPushButton("&Ja", &d);
        auto* jo = new QPushButton("&Jo", &d);
        jo->move(100, 0);
        QVERIFY(KeyProblem("d", ButtonKeys(&d)).contains("share Alt+J"));
        jo->setText("J&o");
        QVERIFY(KeyProblem("d", ButtonKeys(&d)).isEmpty());
        auto* no = new QPushButton("Nej", &d);
        no->move(200, 0);
        QVERIFY(KeyProblem("d", ButtonKeys(&d)).contains("no key for"));
        no->setText("&Nej");
        // Two pages of one tab control may use one letter.
        auto* tabs = new QTabWidget(&d);
        tabs->move(0, 60);
        auto *p1 = new QWidget, *p2 = new QWidget;
        new QPushButton("&Ett", p1);
        new QPushButton("&Ett", p2);
        tabs->addTab(p1, "1");
        tabs->addTab(p2, "2");
        QVERIFY(KeyProblem("d", ButtonKeys(&d)).isEmpty());
        new QPushButton("&Ett", tabs->widget(0));
        QVERIFY(KeyProblem("d", ButtonKeys(&d)).contains("share Alt+E"));

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(TabProblem(&d).isEmpty());
        no->move(0, 300);  // below the rest, and Tab goes from it to the top
        QWidget::setTabOrder(no, ja);
        QVERIFY(TabProblem(&d).contains("back up"));
    }

    void f10AndAltOpenTheMenusAndCtrlQCloses() {
        TMainForm w;
        QVERIFY(w.FormCreate());
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F10);
        QMenu* arkiv = w.findChild<QMenu*>("arkiv");
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(arkiv));
        // Without registers importera and exportera are disabled: filvård is marked.
        QCOMPARE(arkiv->activeAction(), w.findChild<QMenu*>("filvard")->menuAction());
        arkiv->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(w.findChild<QMenu*>("hjalp")));
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w.isVisible());
    }

    void everyDialogHasItsKeysADefaultButtonAndClosesWithEscape() {
        QVERIFY(ProgramInit(olvimaApp));
        OpenRegisters();
        QVERIFY(OpenEtikettRegister(dir));
        QVERIFY(OpenGiroRegister(dir, plusgiro));
        NoSave noSave;
        const TrackRec course = OneCourse();
        KlassRec klass;
        SetKlassDefaults(klass);
        const struct {
            const char* name;
            std::function<QDialog*()> make;
            bool hasDefault;
        } dialogs[] = {
            {"statistik", [] { return new TOlStatistikDlg; }, true},
            {"about", [] { return new TAboutBox; }, true},
            {"aboutX", [] { return new TAboutBoxX; }, false},
            {"datadir",
             [this] { return new Tedatadir(nullptr, "välj"_cp, home.path().toStdString()); }, true},
            {"kontroller", [] { return new TKontrRegForm(nullptr); }, true},
            {"banor", [] { return new TBanRegForm(nullptr); }, true},
            {"kontroll", [] { return new TKontrForm(true, 0, nullptr); }, true},
            {"bana", [] { return new TBanForm(true, 0, nullptr); }, true},
            {"pick", [] { return new TEPickForm(nullptr, "välj", true, false); }, true},
            {"import",
             [this] {
                 return new TFileDlgActionForm(
                     nullptr, ImportChoiceCaption, ImportChoiceFilter, ImportSortTable,
                     ImportOnceOnly, NativePath::FromSystem(home.path().toStdString()),
                     [](const std::string&, const std::string&, int, int) {});
             },
             true},
            {"konfig", [] { return new TEKonfigDlg(nullptr); }, true},
            {"etikettregister", [] { return new TEEtikettRegForm(nullptr); }, true},
            {"etikett", [] { return new TEtikettDlg(true, 0, nullptr); }, true},
            {"banimg", [&] { return new TbanImgForm(nullptr, course, klass, &noSave); }, false},
            {"giroregister", [] { return new TEGiroRegForm(plusgiro, nullptr); }, true},
            {"plusgiro", [] { return new TplusgiroDlg(0, nullptr); }, true},
            {"postgiro", [] { return new TpostgiroDlg(0, nullptr); }, true},
            {"bankgiro", [] { return new TbankgiroDlg(0, nullptr); }, true},
        };
        for (const auto& d : dialogs) {
            std::unique_ptr<QDialog> dlg(d.make());
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
            CheckKeys(d.name, ButtonKeys(dlg.get()));
            QVERIFY2(TabChain(dlg.get()).size() >= (d.hasDefault ? 1 : 0), d.name);
            const QString tab = TabProblem(dlg.get());
            QVERIFY2(tab.isEmpty(), qPrintable(tab));
            QCOMPARE(DefaultButtons(dlg.get()), d.hasDefault ? 1 : 0);
            QApplication::setActiveWindow(dlg.get());
            QTest::keyClick(dlg.get(), Qt::Key_Escape);
            QVERIFY2(!dlg->isVisible(), d.name);
            QCOMPARE(dlg->result(), int(QDialog::Rejected));
        }
        CloseGiroRegister();
        CloseEtikettRegister();
        CloseDataSet();
        CourseDataDone();
    }

    void theImportChoiceIsWorkedFromTheKeyboard() {
        const QString folder = home.path() + "/import";
        QVERIFY(QDir().mkpath(folder));
        for (const char* name : {"a.txt", "b.txt"}) {
            QFile f(folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TFileDlgActionForm form(nullptr, ImportChoiceCaption, ImportChoiceFilter, ImportSortTable,
                                ImportOnceOnly, NativePath::FromSystem(folder.toStdString()),
                                [](const std::string&, const std::string&, int, int) {});
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.FileListBox1->count(), 2);
        // Return in the file list adds the file under the focus frame (none
        // is chosen) and keeps the window.
        form.FileListBox1->setFocus();
        form.FileListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QVERIFY(form.FileListBox1->selectedItems().isEmpty());
        QTest::keyClick(form.FileListBox1, Qt::Key_Return);
        QCOMPARE(form.ActionFilesList->count(), 1);
        QVERIFY(form.isVisible());
        // Delete in the list takes it out again, Alt+Right adds it back.
        form.ActionFilesList->setFocus();
        form.ActionFilesList->setCurrentRow(0);
        form.ActionFilesList->item(0)->setSelected(true);
        QTest::keyClick(form.ActionFilesList, Qt::Key_Delete);
        QCOMPARE(form.ActionFilesList->count(), 0);
        QVERIFY(form.isVisible());
        form.FileListBox1->clearSelection();
        form.FileListBox1->item(1)->setSelected(true);
        QTest::keyClick(&form, Qt::Key_Right, Qt::AltModifier);
        // a button's key presses it as a click does, seen a moment later
        QTRY_COMPARE(form.ActionFilesList->count(), 1);
        QVERIFY(form.ActionFilesList->item(0)->text().contains("b.txt"));
        // Return anywhere else is OK.
        form.ActionFilesList->setFocus();
        QTest::keyClick(form.ActionFilesList, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void theOwnerDrawnTabBarsTakeTheFocusAndTheArrowKeys() {
        QVERIFY(ProgramInit(olvimaApp));
        TEKonfigDlg d(nullptr);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        TOwnerTabBar* bar = d.RapportTabControl;
        QVERIFY(bar->focusPolicy() & Qt::TabFocus);
        QVERIFY(TabChain(&d).contains(bar));
        bar->setFocus();
        const int was = bar->currentIndex();
        const int to = was + 1 < bar->count() ? was + 1 : was - 1;
        QTest::keyClick(bar, to > was ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(bar->currentIndex(), to);
        QVERIFY(bar->hasFocus());
        // The tab with the focus is marked; without the focus it is not. (The
        // mark is drawn once the focus has moved by keys, as Tab and the
        // arrows do.)
        d.setAttribute(Qt::WA_KeyboardFocusChange);
        bar->update();
        const QImage focused = bar->grab().toImage();
        d.OKButton->setFocus();
        QVERIFY(!bar->hasFocus());
        QVERIFY(bar->grab().toImage() != focused);
        QTest::keyClick(&d, Qt::Key_Escape);
    }

    void theProgressWindowsAndThePreviewHaveTheirKeys() {
        TrapportDlg report(nullptr);
        CheckKeys("rapport", ButtonKeys(&report));
        report.show();
        QTest::keyClick(&report, Qt::Key_Escape);
        QVERIFY(report.Cancelled());

        TCountForm counter(nullptr, true, 2, 0, allStrng("import"));
        counter.show();
        CheckKeys("counterform", ButtonKeys(&counter));

        RecordedPages pages;
        pages.Title = "sida";
        pages.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        TPreviewForm preview(pages);
        preview.show();
        const QList<WindowKey> keys = ButtonKeys(&preview);
        QCOMPARE(keys.size(), 9);
        CheckKeys("preview", keys);
    }

    void theBoxesHaveTheirKeys() {
        for (BoxKind kind : {BoxKind::Question, BoxKind::Notice, BoxKind::Error, BoxKind::Fatal}) {
            std::unique_ptr<QMessageBox> box(
                MakeMessageBox(kind, allStrng("info"), MyMsgStrng("text"), nullptr));
            CheckKeys("box", ButtonKeys(box.get()));
            QCOMPARE(DefaultButtons(box.get()), 1);
        }
    }

    void thePrinterChoiceHasItsKeys() {
        InstallQtPrinterDialog();
        QtPreviewPort windows;
        PreviewPortScope preview(&windows);
        int found = 0;
        WhenModal([&found](QWidget* m) {
            QList<WindowKey> keys = ButtonKeys(m);
            found = int(keys.size());
            CheckKeys("printer choice", keys);
            QTest::keyClick(m, Qt::Key_Escape);
        });
        GetPrinterDialogPort()->ShowPrinterSetup(nullptr);
        QCOMPARE(found, 5);  // stående, liggande, egenskaper, OK, Avbryt
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
