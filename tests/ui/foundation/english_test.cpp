// The windows in English: every caption, button, menu item, hint and tab a
// window shows is the catalogue's English text, none is left Swedish, none is
// cut off by its widget, and the underlined letters stay unique in each menu
// and each dialog. The windows opened from others (the symbol picker, the
// picture import, the preview, the course image, the registers' dialogs) are
// opened as the user opens them. Each window is grabbed into shots-english/.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/settings/datadirchoice.h"
#include "app/settings/envfile.h"
#include "app/settings/uilanguage.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/textlanguage.h"
#include "labels/etikettregister.h"
#include "labels/giroregister.h"
#include "printing/reports/controlreport.h"
#include "qtprint/qtpicturereader.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/aboutbox.h"
#include "ui/app/edirform.h"
#include "ui/app/eventdlg.h"
#include "ui/app/mainform.h"
#include "ui/app/splash.h"
#include "ui/app/statistikform.h"
#include "ui/foundation/countform.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtlanguage.h"
#include "ui/foundation/qtmessagebox.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/import/exportcommand.h"
#include "ui/import/filedlgactionform.h"
#include "ui/import/importproblemsform.h"
#include "ui/labels/etikettdlg.h"
#include "ui/labels/etikettregform.h"
#include "ui/labels/girodlg.h"
#include "ui/labels/giroregform.h"
#include "ui/printing/banimgform.h"
#include "ui/printing/ownertabbar.h"
#include "ui/printing/previewform.h"
#include "ui/printing/printerchoicedlg.h"
#include "ui/printing/screenviews.h"
#include "ui/printing/showcourseimage.h"
#include "ui/printing/tekonfigdlg.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/epickform.h"
#include "ui/registers/kontrform.h"
#include "ui/registers/pictureimportdlg.h"
#include "ui/registers/rutbform.h"
#include "ui/registers/rutbregform.h"
#include "ui/registers/symbolpicker.h"

using namespace bv::ui;

namespace {

// One entry of the catalogue: the Swedish source and its English text; an
// unfinished entry has no English text.
struct Entry {
    QString Source, English;
    bool Finished = false;
};

QList<Entry> CatalogueEntries() {
    QFile f(BV_ENGLISH_TS);
    QList<Entry> entries;
    if (!f.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&f);
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"source") {
            e = Entry{xml.readElementText(), {}, false};
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            e.English = xml.readElementText();
            e.Finished = type.isEmpty() && !e.English.isEmpty();
            entries << e;
        }
    }
    return entries;
}

// Words and letters no English caption holds: å, ä, ö and the Swedish words
// the windows are made of.
bool LooksSwedish(const QString& text) {
    static const QRegularExpression letters(QString::fromUtf8("[åäöÅÄÖ]"));
    static const QRegularExpression words(
        "\\b(och|för|inte|bana|banor|banorna|kontroll|kontroller|kontrollerna|välj|skriv|"
        "avbryt|stäng|ändra|radera|sök|mapp|mappen|filer|inställningar|rutbeskrivning|"
        "rutbeskrivningar|arkiv|hjälp|visningar|rapporter|avsluta|etikett|etiketter|blankett|"
        "skrivare|storlek|kopior|namn|datum|tävling|sida|bild|alla|ingen|nya|ny|byggd|av|"
        "totalt|dokument|filsystem)\\b",
        QRegularExpression::CaseInsensitiveOption);
    QString plain = CaptionText(text);
    return plain.contains(letters) || plain.contains(words);
}

// The texts a widget shows of its own (not the data it holds), with where
// they stand.
struct Shown {
    QString Where, Text;
};

void AddText(QList<Shown>& out, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) out << Shown{where, text};
}

// The setting names in the settings dialog's tab bars and the register lines
// are the user's data, not captions.
bool HoldsData(const QWidget* w) {
    static const QStringList dataWidgets{"RapportTabControl", "EtikettTabControl", "ERegListBox",
                                         "EPickListBox",      "ProblemList",       "cbPrinter",
                                         "datornamn",         "rapportnamn",       "fottext",
                                         "etikettnamn",       "RaSkrivarval",      "EtSkrivarval"};
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (dataWidgets.contains(p->objectName())) return true;
    return false;
}

QList<Shown> ShownTexts(QWidget* window) {
    QList<Shown> out;
    AddText(out, window->objectName() + " title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (HoldsData(w)) continue;
        const QString at =
            w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        AddText(out, at + " hint", w->toolTip());
        AddText(out, at + " status hint", w->statusTip());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) AddText(out, at, b->text());
        if (auto* l = qobject_cast<QLabel*>(w); l && l->textFormat() != Qt::RichText)
            if (!l->text().contains('/')) AddText(out, at, l->text());  // paths are data
        if (auto* g = qobject_cast<QGroupBox*>(w)) AddText(out, at, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            AddText(out, at + " placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) AddText(out, at + " tab", t->tabText(i));
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->objectName().startsWith("cb"))
            for (int i = 0; i < c->count(); ++i) AddText(out, at + " item", c->itemText(i));
        // A drive list's item names its folder before the path ("home  /home/anna").
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->objectName().startsWith("Drive"))
            for (int i = 0; i < c->count(); ++i)
                AddText(out, at + " item", c->itemText(i).section("  ", 0, 0));
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        AddText(out, a->objectName(), a->text());
        AddText(out, a->objectName() + " status hint", a->statusTip());
    }
    return out;
}

// The underlined letter of a caption, 0 when it has none.
QChar Mnemonic(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

// Where an underlined letter answers: the page of a tab widget the widget
// stands on, or the whole window.
const QWidget* Scope(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->parentWidget() && qobject_cast<const QStackedWidget*>(p->parentWidget())) return p;
    return w->window();
}

// The letters that answer in each scope of window: buttons, group boxes and
// the labels that lead to a field; the letters of the whole window answer on
// every page too.
QStringList MnemonicClashes(QWidget* window) {
    QMap<const QWidget*, QMap<QChar, QStringList>> byScope;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable()) caption = g->title();
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) caption = l->text();
        const QChar m = Mnemonic(caption);
        if (!m.isNull()) byScope[Scope(w)][m] << caption;
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        if (!window->findChild<QMenuBar*>() || !a->menu()) continue;
        if (!window->findChild<QMenuBar*>()->actions().contains(a)) continue;
        const QChar m = Mnemonic(a->text());
        if (!m.isNull()) byScope[window][m] << a->text();
    }
    QStringList clashes;
    const QMap<QChar, QStringList> whole = byScope.value(window);
    for (auto scope = byScope.begin(); scope != byScope.end(); ++scope) {
        QMap<QChar, QStringList> letters = scope.value();
        if (scope.key() != window)
            for (auto it = whole.begin(); it != whole.end(); ++it) letters[it.key()] << it.value();
        for (auto it = letters.begin(); it != letters.end(); ++it)
            if (it.value().size() > 1)
                clashes << QString("%1: '%2' in %3")
                               .arg(window->objectName(), it.key(), it.value().join(", "));
    }
    return clashes;
}

QStringList MenuMnemonicClashes(QWidget* window) {
    QStringList clashes;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QMap<QChar, QStringList> letters;
        for (QAction* a : menu->actions()) {
            const QChar m = Mnemonic(a->text());
            if (!m.isNull()) letters[m] << a->text();
        }
        for (auto it = letters.begin(); it != letters.end(); ++it)
            if (it.value().size() > 1)
                clashes << QString("menu %1: '%2' in %3")
                               .arg(menu->objectName(), it.key(), it.value().join(", "));
    }
    return clashes;
}

// What a caption of w needs across and down in w's font, the underline marks
// left out.
QSize Needs(const QWidget* w, const QString& caption) {
    return w->fontMetrics().size(0, CaptionText(caption));
}

QString Named(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The captions of window that its widgets cut off: a button, box, label, tab,
// hint in a field or item of a choice whose text is wider (or, for a label,
// higher) than the room the widget gives it. Data (register lines, setting
// names) is not looked at.
QStringList ClippedCaptions(QWidget* window) {
    QStringList out;
    auto check = [&out](const QWidget* w, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            out << QString("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                       .arg(Named(w), CaptionText(text))
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    };
    constexpr int Free = 1 << 20;  // room that is not looked at
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || HoldsData(w)) continue;
        QStyle* style = w->style();
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty()) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            QSize need = Needs(b, b->text());
            if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
            check(b, b->text(), need,
                  style->subElementRect(QStyle::SE_PushButtonContents, &opt, b).size());
        } else if (auto* t = qobject_cast<QToolButton*>(w);
                   t && !t->text().isEmpty() &&
                   (t->toolButtonStyle() != Qt::ToolButtonIconOnly || t->icon().isNull())) {
            check(t, t->text(), QSize(t->sizeHint().width(), 0), QSize(t->width(), Free));
        } else if (auto* c = qobject_cast<QAbstractButton*>(w);
                   c && !c->text().isEmpty() &&
                   (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))) {
            QStyleOptionButton opt;
            opt.initFrom(c);
            opt.text = c->text();
            const auto part = qobject_cast<QCheckBox*>(c) ? QStyle::SE_CheckBoxContents
                                                          : QStyle::SE_RadioButtonContents;
            check(c, c->text(), Needs(c, c->text()), style->subElementRect(part, &opt, c).size());
        } else if (auto* l = qobject_cast<QLabel*>(w);
                   l && !l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText &&
                   !Qt::mightBeRichText(l->text())) {
            const int m = l->margin();
            check(l, l->text(), Needs(l, l->text()),
                  l->contentsRect().adjusted(m, m, -m, -m).size());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel;
            if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label =
                style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            check(g, g->title(), QSize(label.right() + 1, 0), QSize(g->width(), Free));
        } else if (auto* e = qobject_cast<QLineEdit*>(w);
                   e && !e->placeholderText().isEmpty() && e->text().isEmpty()) {
            check(e, e->placeholderText(), QSize(Needs(e, e->placeholderText()).width() + 4, 0),
                  QSize(e->contentsRect().width(), Free));
        } else if (auto* cb = qobject_cast<QComboBox*>(w);
                   cb && cb->objectName().startsWith("cb")) {
            QStyleOptionComboBox opt;
            opt.initFrom(cb);
            const QRect field =
                style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
            for (int i = 0; i < cb->count(); ++i)
                check(cb, cb->itemText(i), QSize(Needs(cb, cb->itemText(i)).width(), 0),
                      QSize(field.width(), Free));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i), QSize(Needs(tabs, tabs->tabText(i)).width(), 0),
                      QSize(tabs->tabRect(i).width(), Free));
        }
    }
    return out;
}

// Every page of the tab widgets of window shown in turn, so that what a page
// holds is laid out and looked at; the pages are left as they were.
QStringList ClippedOnEveryPage(QWidget* window) {
    QStringList out = ClippedCaptions(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (HoldsData(tabs) || !tabs->isVisibleTo(window)) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == was) continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            out << ClippedCaptions(tabs->widget(i));
        }
        tabs->setCurrentIndex(was);
    }
    out.removeDuplicates();
    return out;
}

// A name fit for a file.
QString FileName(QString name) {
    return name.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
}

// The sample the windows are opened over: two descriptions, three controls,
// one course.
bool AddSample() {
    auto description = [](const char* word, int16_t box, const char* text) {
        Rutb24Rec& r = CourseData().Rutb24;
        ClearRec(r);
        r.Sokord = word;
        r.Text = Cp(text);
        r.Ruta = box;
        for (int x = 8; x < 40; ++x) r.Bild[1][0][x] = 0xff;
        int32_t n = 0;
        return AddRecSelect(Register::Desc, true, n);
    };
    auto control = [](const char* code, const char* boxD) {
        KontrRec& k = CourseData().Kontr;
        ClearRec(k);
        k.KodNr = code;
        k.R[3] = boxD;
        int32_t n = 0;
        return AddRecSelect(Register::Kontr, true, n);
    };
    TrackRec& t = CourseData().Track;
    ClearRec(t);
    t.Bana = "VIT";
    t.BanSize[0] = 2420;
    for (const char* code : {"S1", "31", "M1"}) t.KodNr[t.Antal++] = code;
    int32_t n = 0;
    if (CourseData().Base.SheetScale == 0) CourseData().Base.SheetScale = 12;
    return description("1.1", 4, "brant slänt") && description("1.2", 4, "terrass") &&
           control("S1", "") && control("31", "1.1") && control("M1", "") &&
           AddRecSelect(Register::Track, true, n);
}

void ShowLaidOut(QWidget* w) {
    w->show();
    QApplication::processEvents();
}

}  // namespace

// Boxes answered at once, so that no window test waits on one.
class AnsweredBoxes : public MessageBoxPort {
public:
    QStringList asked;
    int Ask(BoxKind, const allStrng&, const MyMsgStrng& text, void*) override {
        asked << FromCp(text.Str());
        return MsgOk;
    }
};

// A window as the walk meets it: shown and laid out, with the texts in it
// that are the user's data or a printed sheet's name and so stay as they are.
struct Met {
    QString Name;
    QWidget* Window;
    QStringList Data;
};
using Visit = std::function<void(const Met&)>;
// Opens one window, or a window and those opened from it, as the program
// does, and calls visit on each while it is up; false when one did not open.
using Walker = std::function<bool(const Visit&)>;

// Waits, while it lives, for the modal dialog of type T: once it is up it is
// visited under name, act runs on it (and may close it), and it is closed
// when act did not. Armed before the window that leads to it opens, so that
// a dialog coming after another one closed is met too. When none comes
// within the limit the modal windows are closed, so that the walk goes on.
template <class T>
class Awaited {
public:
    Awaited(const Visit& visit, const QString& name, std::function<void(T*)> act = {}) {
        since_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this, &visit, name, act] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (d && d->isVisible()) {
                timer_.stop();
                seen_ = true;
                QApplication::processEvents();
                visit({name, d, {}});
                if (act) act(d);
                if (d->isVisible()) d->reject();
            } else if (since_.elapsed() > ModalWaitLimitMs) {
                timer_.stop();
                CloseModalWindows();
            }
        });
        timer_.start(5);
    }
    bool Seen() const { return seen_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    bool seen_ = false;
};

class EnglishTest : public QObject {
    Q_OBJECT
    AnsweredBoxes boxes;
    std::unique_ptr<MessageBoxPortScope> boxesInstalled;
    QTemporaryDir home;
    std::string dir;
    QTranslator english;
    QList<Entry> entries = CatalogueEntries();
    QSet<QString> sources, englishTexts;
    QtPreviewPort previewWindows;
    std::unique_ptr<PreviewPortScope> previewInstalled;
    std::unique_ptr<PickWindowScope> pickWindow;
    // Where the shots go: the test's working folder as it started (the main
    // window changes to its data folder).
    QByteArray shots = QDir::current().absoluteFilePath("shots-english").toUtf8();

    // Every window the program shows, made one at a time.
    using Maker = std::function<std::unique_ptr<QWidget>()>;
    QList<QPair<const char*, Maker>> windows() {
        return {
            {"descriptions", [] { return std::make_unique<TRutbRegForm>(nullptr); }},
            {"controls", [] { return std::make_unique<TKontrRegForm>(nullptr); }},
            {"courses", [] { return std::make_unique<TBanRegForm>(nullptr); }},
            {"description", [] { return std::make_unique<TRutbForm>(true, 0, nullptr); }},
            {"control", [] { return std::make_unique<TKontrForm>(true, 0, nullptr); }},
            {"course", [] { return std::make_unique<TBanForm>(true, 0, nullptr); }},
            {"settings", [] { return std::make_unique<TEKonfigDlg>(); }},
            {"file choice",
             [] {
                 return std::make_unique<TFileDlgActionForm>(
                     nullptr, "Import", "import/export|*.txt", "", "", NativePath::FromSystem("/"),
                     TFileDlgActionForm::FileAction{});
             }},
            {"pick list",
             [] { return std::make_unique<TEPickForm>(nullptr, Sv::tr("Välj bana"), true, true); }},
            {"event", [] { return std::make_unique<TEventDlg>(); }},
            {"statistics", [] { return std::make_unique<TOlStatistikDlg>(); }},
            {"about", [] { return std::make_unique<TAboutBox>(); }},
            {"about the family", [] { return std::make_unique<TAboutBoxX>(); }},
            {"splash", [] { return std::make_unique<TSplashForm>(); }},
            {"report progress", [] { return std::make_unique<TrapportDlg>(nullptr); }},
            {"label", [] { return std::make_unique<TEtikettDlg>(true, 0, nullptr); }},
            {"plusgiro", [] { return std::make_unique<TplusgiroDlg>(0, nullptr); }},
            {"postgiro", [] { return std::make_unique<TpostgiroDlg>(0, nullptr); }},
            {"bankgiro", [] { return std::make_unique<TbankgiroDlg>(0, nullptr); }},
            {"import problems",
             [] {
                 const ImportProblemRows rows{{"a.txt", 3, "31,,", "okänd kontroll"}};
                 return std::make_unique<TImportProblemsForm>(rows, "", nullptr);
             }},
            {"folder choice",
             [] { return std::make_unique<Tedatadir>(nullptr, DataDirChoiceTitle(), "/"); }},
            {"counter",
             [] {
                 return std::make_unique<TCountForm>(nullptr, true, 2, 1, allStrng("kopierar"));
             }},
            {"printer choice",
             [] { return std::make_unique<TPrinterChoiceDlg>(*InstalledQtPrinterPort()); }},
            // Last: the main window starts the engine and opens the data
            // folder itself, as the program does.
            {"main window",
             [] {
                 CloseDataSet();
                 ResetCore();
                 auto w = std::make_unique<TMainForm>();
                 w->FormCreate();
                 return std::unique_ptr<QWidget>(std::move(w));
             }},
        };
    }

    // The windows opened from other windows, as the user opens them.
    QList<QPair<const char*, Walker>> openedWindows() {
        return {
            {"symbol picker", [](const Visit& visit) { return SymbolPicker(visit); }},
            {"changing", [](const Visit& visit) { return Changing(visit); }},
            {"picture import", [this](const Visit& visit) { return PictureImport(visit); }},
            {"preview", [](const Visit& visit) { return Preview(visit); }},
            {"course image", [](const Visit& visit) { return CourseImage(visit); }},
            {"label register", [this](const Visit& visit) { return LabelRegister(visit); }},
            {"giro registers", [this](const Visit& visit) { return GiroRegisters(visit); }},
            {"files and fonts", [](const Visit& visit) { return FilesAndFonts(visit); }},
        };
    }

    // Every window: the made ones first, the main window last.
    QList<QPair<const char*, Walker>> walks() {
        QList<QPair<const char*, Walker>> all;
        QList<QPair<const char*, Maker>> made = windows();
        const auto main = made.takeLast();
        auto walkMade = [](const char* name, Maker make) {
            return Walker([name, make](const Visit& visit) {
                std::unique_ptr<QWidget> w = make();
                ShowLaidOut(w.get());
                visit({name, w.get(), {}});
                return true;
            });
        };
        for (auto& [name, make] : made) all.append({name, walkMade(name, make)});
        all.append(openedWindows());
        all.append({main.first, walkMade(main.first, main.second)});
        return all;
    }

    // The symbol picker of box D, opened by F4 in the control dialog.
    static bool SymbolPicker(const Visit& visit) {
        TKontrForm f(true, 0, nullptr);
        f.show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) return false;
        f.kontrStringGrid->setFocus();
        f.kontrStringGrid->setCurrentCell(1, 4);
        Awaited<TSymbolPicker> picker(visit, "symbol picker");
        QTest::keyClick(f.kontrStringGrid, Qt::Key_F4);
        return picker.Seen();
    }

    // Each register window's Change on its first line: the entry's dialog
    // with the entry in it.
    static bool Changing(const Visit& visit) {
        auto change = [&visit]<class Window, class Dialog>(const QString& name) {
            Window w(nullptr);
            ShowLaidOut(&w);
            w.ERegListBox->setCurrentRow(0);
            Awaited<Dialog> dialog(visit, name);
            QTest::mouseClick(w.changebtn, Qt::LeftButton);
            return dialog.Seen();
        };
        const bool descriptions =
            change.template operator()<TRutbRegForm, TRutbForm>("description changed");
        const bool controls =
            change.template operator()<TKontrRegForm, TKontrForm>("control changed");
        const bool courses = change.template operator()<TBanRegForm, TBanForm>("course changed");
        return descriptions && controls && courses;
    }

    // The description dialog's Get picture: the file dialog, and the
    // threshold dialog of the file chosen there.
    bool PictureImport(const Visit& visit) {
        const QString file = home.path() + "/symbol.png";
        QImage img(96, 144, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter(&img).fillRect(20, 30, 40, 60, Qt::black);
        if (!img.save(file)) return false;
        TRutbForm f(true, 0, nullptr);
        ShowLaidOut(&f);
        Awaited<TPictureImportDlg> threshold(visit, "picture import");
        Awaited<QFileDialog> chooser(visit, "picture file", [&file](QFileDialog* d) {
            // Typed into the name field, as a user does.
            auto* name = d->findChild<QLineEdit*>("fileNameEdit");
            if (!name) return;
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(f.importButton, Qt::LeftButton);
        return chooser.Seen() && threshold.Seen();
    }

    // visningar -> definitioner -> kontroller: the pick list and the
    // preview of the control report.
    static bool Preview(const Visit& visit) {
        Awaited<TEPickForm> pick(visit, "control pick list", [](TEPickForm* p) {
            p->EPickListBox->selectAll();
            QTest::mouseClick(p->okBtn, Qt::LeftButton);
        });
        ShowOnScreen([] { ControlReport(nullptr); });
        std::unique_ptr<TPreviewForm> preview;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TPreviewForm*>(w)) preview.reset(p);
        if (!pick.Seen() || !preview) return false;
        ShowLaidOut(preview.get());
        // The job's name after the caption's lead is the printed sheet's own.
        const QString lead = Sv::tr("Förhandsgranskning – ");
        visit({"preview", preview.get(), {preview->windowTitle().mid(lead.size())}});
        return true;
    }

    // visningar -> definitioner -> banor: the pick list, the course image
    // window and, as it closes, the save dialog.
    static bool CourseImage(const Visit& visit) {
        Awaited<QFileDialog> save(visit, "save course");
        Awaited<TbanImgForm> image(visit, "course image");
        Awaited<TEPickForm> pick(visit, "course pick list", [](TEPickForm* p) {
            p->EPickListBox->setCurrentRow(0);
            QTest::mouseClick(p->okBtn, Qt::LeftButton);
        });
        ShowCourseImage(nullptr);
        return pick.Seen() && image.Seen() && save.Seen();
    }

    // xregister -> etikettregister and its New.
    bool LabelRegister(const Visit& visit) {
        if (!OpenEtikettRegister(dir)) return false;
        struct Closed {
            ~Closed() { CloseEtikettRegister(); }
        } closed;
        TEEtikettRegForm w(nullptr);
        ShowLaidOut(&w);
        visit({"label register", &w, {}});
        Awaited<TEtikettDlg> label(visit, "label new");
        QTest::mouseClick(w.newbtn, Qt::LeftButton);
        return label.Seen();
    }

    // xregister -> plusgiro, postgiro and bankgiro, each with its New.
    bool GiroRegisters(const Visit& visit) {
        bool all = true;
        for (auto [kind, name] : {std::pair{plusgiro, "plusgiro"}, std::pair{postgiro, "postgiro"},
                                  std::pair{bankgiro, "bankgiro"}}) {
            if (!OpenGiroRegister(dir, kind)) return false;
            {
                TEGiroRegForm w(kind, nullptr);
                ShowLaidOut(&w);
                visit({QString("%1 register").arg(name), &w, {}});
                Awaited<TGiroDlg> form(visit, QString("%1 new").arg(name));
                QTest::mouseClick(w.newbtn, Qt::LeftButton);
                all = form.Seen() && all;
            }
            CloseGiroRegister();
        }
        return all;
    }

    // The dialogs the toolkit draws with the program's titles and filters:
    // the settings' picture and font, the label's picture and the export's
    // file.
    static bool FilesAndFonts(const Visit& visit) {
        bool all = true;
        {
            TEKonfigDlg d;
            ShowLaidOut(&d);
            d.BildPageControl->setCurrentIndex(1);
            QApplication::processEvents();
            Awaited<QFileDialog> picture(visit, "settings picture file");
            QTest::mouseClick(d.PrBild[1], Qt::LeftButton);
            Awaited<QFontDialog> font(visit, "settings font");
            QTest::mouseClick(d.RaFontButton[0], Qt::LeftButton);
            all = picture.Seen() && font.Seen();
        }
        {
            TEtikettDlg d(true, 0, nullptr);
            ShowLaidOut(&d);
            Awaited<QFileDialog> picture(visit, "label picture file");
            QTest::mouseClick(d.Image1, Qt::LeftButton);
            all = picture.Seen() && all;
        }
        Awaited<QFileDialog> file(visit, "export file");
        ExportCommand(nullptr, ExportKind::Controls);
        return file.Seen() && all;
    }

    // Walks every window; the names of the walks that did not open all
    // their windows.
    QStringList walkAll(const Visit& visit) {
        QStringList unopened;
        for (auto& [name, walk] : walks())
            if (!walk(visit)) unopened << name;
        return unopened;
    }

    // What is wrong with a text a window shows in English.
    QString fault(const Shown& s, const QStringList& data = {}) const {
        QString text = s.Text;
        for (const QString& d : data)
            if (!d.isEmpty()) text.remove(d);
        if (sources.contains(s.Text) && !englishTexts.contains(s.Text))
            return QString("%1 is the Swedish \"%2\"").arg(s.Where, s.Text);
        if (LooksSwedish(text)) return QString("%1 reads Swedish: \"%2\"").arg(s.Where, s.Text);
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        InstallPdfPrinting(home.path() + "/pdf");
        previewInstalled = std::make_unique<PreviewPortScope>(&previewWindows);
        pickWindow = InstallQtPickWindow();
        InstallQtPictureReader();
        boxesInstalled = std::make_unique<MessageBoxPortScope>(&boxes);
        QVERIFY2(english.load(EnglishCatalogueIn(BV_CATALOGUE_DIR)), BV_CATALOGUE_DIR);
        QVERIFY(QCoreApplication::installTranslator(&english));
        for (const Entry& e : entries) {
            sources << e.Source;
            englishTexts << e.English;
        }
        dir = (home.path() + "/Documents/banvimaw32/data").toStdString();
    }
    void init() {
        // The program's start, as the windows meet it: the settings read and
        // current (the settings dialog saves them before its dialogs open).
        CloseDataSet();
        ResetCore();
        QVERIFY(ProgramInit(olvimaApp));
        QVERIFY(OpenFreshDataFolder(dir));
        QVERIFY(AddSample());
    }
    void cleanup() {
        CloseModalWindows();
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
    }

    void theCatalogueTranslatesEveryText() {
        QVERIFY(!entries.isEmpty());
        QStringList unfinished;
        for (const Entry& e : entries)
            if (!e.Finished) unfinished << e.Source;
        QVERIFY2(unfinished.isEmpty(), qPrintable("unfinished: " + unfinished.join(" | ")));
    }

    void theCoreTextsTheWindowsShowAreTranslated() {
        for (const char* text : CoreShownTexts()) {
            const QString shown = Sv::tr(text);
            QVERIFY2(englishTexts.contains(shown), text);
        }
    }

    // Every window, its shot kept in shots-english/ for a person to look at.
    void noWindowShowsSwedishInEnglish() {
        QStringList faults, met;
        const QStringList unopened = walkAll([&](const Met& m) {
            met << m.Name;
            SaveShot(m.Window, shots.constData(), qPrintable(FileName(m.Name)));
            int texts = 0;
            for (const Shown& s : ShownTexts(m.Window)) {
                ++texts;
                if (QString f = fault(s, m.Data); !f.isEmpty())
                    faults << QString("%1: %2").arg(m.Name, f);
            }
            if (texts == 0) faults << m.Name + ": shows no text";
        });
        QVERIFY2(unopened.isEmpty(), qPrintable("not opened: " + unopened.join(", ")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // The windows opened from others were met too, each once.
        for (const char* name :
             {"symbol picker", "description changed", "control changed", "course changed",
              "picture file", "picture import", "control pick list", "preview", "course pick list",
              "course image", "save course", "label register", "label new", "plusgiro register",
              "plusgiro new", "postgiro register", "postgiro new", "bankgiro register",
              "bankgiro new"})
            QVERIFY2(met.count(name) == 1, name);
    }

    void underlinedLettersAreUniqueInEnglish() {
        QStringList clashes;
        const QStringList unopened = walkAll([&](const Met& m) {
            const QString was = m.Window->objectName();
            m.Window->setObjectName(m.Name);
            clashes << MnemonicClashes(m.Window) << MenuMnemonicClashes(m.Window);
            m.Window->setObjectName(was);
        });
        QVERIFY2(unopened.isEmpty(), qPrintable("not opened: " + unopened.join(", ")));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
    }

    void noEnglishCaptionIsCutOff() {
        QStringList clipped;
        const QStringList unopened = walkAll([&](const Met& m) {
            for (const QString& c : ClippedOnEveryPage(m.Window)) clipped << m.Name + ": " + c;
        });
        QVERIFY2(unopened.isEmpty(), qPrintable("not opened: " + unopened.join(", ")));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }

    // The checks see what they look for: without the catalogue every window
    // is Swedish (the splash and the toolkit's font dialog have no text of
    // the program's to translate), two buttons of one letter clash, and a
    // caption wider than its button is cut off.
    void theChecksFindSwedishAndClashes() {
        QVERIFY(QCoreApplication::removeTranslator(&english));
        struct Back {
            QTranslator& t;
            ~Back() { QCoreApplication::installTranslator(&t); }
        } back{english};
        QStringList clean;
        const QStringList unopened = walkAll([&](const Met& m) {
            if (m.Name == "splash" || m.Name == "settings font") return;
            int faults = 0;
            for (const Shown& s : ShownTexts(m.Window)) faults += !fault(s, m.Data).isEmpty();
            if (faults == 0) clean << m.Name;
        });
        QVERIFY2(unopened.isEmpty(), qPrintable("not opened: " + unopened.join(", ")));
        QVERIFY2(clean.isEmpty(), qPrintable("no Swedish found in: " + clean.join(", ")));
        QWidget dialog;
        dialog.setObjectName("dialog");
        new QPushButton("&Add", &dialog);
        new QPushButton("&Another", &dialog);
        QCOMPARE(MnemonicClashes(&dialog).size(), 1);
        auto* narrow = new QPushButton("&Preview the whole page", &dialog);
        narrow->setFixedWidth(60);
        auto* label = new QLabel("a label far too long for its room", &dialog);
        label->setFixedWidth(40);
        auto* fits = new QPushButton("&OK", &dialog);
        fits->setFixedWidth(120);
        fits->move(0, 60);
        ShowLaidOut(&dialog);
        const QStringList found = ClippedCaptions(&dialog);
        QCOMPARE(found.size(), 2);
        QVERIFY2(found[0].contains("Preview the whole page") ||
                     found[1].contains("Preview the whole page"),
                 qPrintable(found.join("\n")));
    }

    // The language chosen in konfig goes to a file of its own: the
    // environment file reads the same byte for byte with any choice.
    void theLanguageChoiceLeavesTheEnvironmentFileAsItIs() {
        CloseDataSet();
        ResetCore();
        QVERIFY(ProgramInit(olvimaApp));
        const QString config = home.path() + "/config/banvimaw32/";
        auto bytes = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        auto konfigOk = [](int language) {
            TEKonfigDlg d;
            if (language >= 0) d.cbSprak->setCurrentIndex(language);
            d.accept();
        };
        konfigOk(-1);
        const QByteArray before = bytes(config + "banvimaw32.P32");
        QCOMPARE(before.size(), qsizetype(EnvFileSize));
        QVERIFY(!QFile::exists(config + "banvimaw32.language"));  // no choice, no file
        ResetMyMsg();
        konfigOk(int(LanguageChoice::English));
        QCOMPARE(bytes(config + "banvimaw32.language"), QByteArray("language=en\n"));
        QCOMPARE(bytes(config + "banvimaw32.P32"), before);
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(MyMsg().Str())),
                 QString::fromUtf8("fönstrens språk byts vid nästa start"));
        konfigOk(int(LanguageChoice::FollowLocale));
        QCOMPARE(bytes(config + "banvimaw32.language"), QByteArray("language=auto\n"));
        QCOMPARE(bytes(config + "banvimaw32.P32"), before);
    }

    // English printing is kept in the same file, apart from the windows'
    // language, and printing follows it at once; the environment file stays
    // as it is.
    void thePrintingChoiceIsKeptBesideTheWindowsAndTakenAtOnce() {
        CloseDataSet();
        ResetCore();
        QVERIFY(ProgramInit(olvimaApp));
        const QString config = home.path() + "/config/banvimaw32/";
        QFile::remove(config + "banvimaw32.language");
        auto bytes = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        auto konfigOk = [](int printing) {
            TEKonfigDlg d;
            d.cbUtskrift->setCurrentIndex(printing);
            d.accept();
        };
        konfigOk(0);
        QVERIFY(!QFile::exists(config + "banvimaw32.language"));  // no change, no file
        const QByteArray before = bytes(config + "banvimaw32.P32");
        QCOMPARE(before.size(), qsizetype(EnvFileSize));
        konfigOk(int(TextLanguage::English));
        QCOMPARE(bytes(config + "banvimaw32.language"), QByteArray("language=auto\nprinting=en\n"));
        QCOMPARE(PrintLanguage(), TextLanguage::English);
        QCOMPARE(WindowLanguage(), TextLanguage::Swedish);
        QCOMPARE(ShownText(MyMsg().View()), QString("printing in English"));
        QCOMPARE(bytes(config + "banvimaw32.P32"), before);
        {
            TEKonfigDlg d;
            QCOMPARE(d.cbUtskrift->currentIndex(), int(TextLanguage::English));
            QCOMPARE(d.cbUtskrift->currentText(), QString("English"));
        }
        konfigOk(int(TextLanguage::Swedish));
        QCOMPARE(bytes(config + "banvimaw32.language"), QByteArray("language=auto\n"));
        QCOMPARE(PrintLanguage(), TextLanguage::Swedish);
        QCOMPARE(bytes(config + "banvimaw32.P32"), before);
    }

    void aMessageBoxAsksInEnglish() {
        std::unique_ptr<QMessageBox> box(MakeMessageBox(
            BoxKind::Question, "??",
            MyMsgStrng(Cp("Befintliga datafiler kommer att förstöras. OK?")), nullptr));
        QCOMPARE(box->text(), QString("The existing data files will be destroyed. OK?"));
        QStringList buttons;
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        buttons.sort();
        QCOMPARE(buttons, QStringList({"&No", "&Yes"}));
    }

    // The windows' texts change; what the core keeps does not.
    void theStatusMessageStaysSwedishInTheCore() {
        CloseDataSet();
        ResetCore();
        TMainForm w;
        QVERIFY(w.FormCreate());
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(LastShownMsg().Str())),
                 QString("Filerna öppna...."));
        QCOMPARE(w.emainstatusbar1->panelText(0), QString("Files open...."));
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
