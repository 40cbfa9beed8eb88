// The windows in English: every caption, button, menu item, hint and tab a
// window shows is the catalogue's English text, none is left Swedish, and the
// underlined letters stay unique in each menu and each dialog.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/datadirchoice.h"
#include "app/envfile.h"
#include "app/programinit.h"
#include "app/statushistory.h"
#include "app/uilanguage.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/textlanguage.h"
#include "labels/etikettregister.h"
#include "registers/coursedata.h"
#include "tests/support/corereset.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/aboutbox.h"
#include "ui/app/edirform.h"
#include "ui/app/eventdlg.h"
#include "ui/app/mainform.h"
#include "ui/app/statistikform.h"
#include "ui/foundation/countform.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qtlanguage.h"
#include "ui/foundation/qtmessagebox.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/import/filedlgactionform.h"
#include "ui/import/importproblemsform.h"
#include "ui/labels/etikettdlg.h"
#include "ui/labels/etikettregform.h"
#include "ui/labels/girodlg.h"
#include "ui/printing/printerchoicedlg.h"
#include "ui/printing/tekonfigdlg.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/banform.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/epickform.h"
#include "ui/registers/kontrform.h"
#include "ui/registers/rutbform.h"
#include "ui/registers/rutbregform.h"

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
        "skrivare|storlek|kopior|namn|datum|tävling|sida|bild|alla|ingen|nya|ny|byggd)\\b",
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

class EnglishTest : public QObject {
    Q_OBJECT
    AnsweredBoxes boxes;
    std::unique_ptr<MessageBoxPortScope> boxesInstalled;
    QTemporaryDir home;
    std::string dir;
    QTranslator english;
    QList<Entry> entries = CatalogueEntries();
    QSet<QString> sources, englishTexts;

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

    // What is wrong with a text a window shows in English.
    QString fault(const Shown& s) const {
        if (sources.contains(s.Text) && !englishTexts.contains(s.Text))
            return QString("%1 is the Swedish \"%2\"").arg(s.Where, s.Text);
        if (LooksSwedish(s.Text)) return QString("%1 reads Swedish: \"%2\"").arg(s.Where, s.Text);
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        StartTestUser(home.path());
        boxesInstalled = std::make_unique<MessageBoxPortScope>(&boxes);
        QVERIFY2(english.load(EnglishCatalogueIn(BV_CATALOGUE_DIR)), BV_CATALOGUE_DIR);
        QVERIFY(QCoreApplication::installTranslator(&english));
        for (const Entry& e : entries) {
            sources << e.Source;
            englishTexts << e.English;
        }
        dir = (home.path() + "/Documents/banvimaw32/data").toStdString();
    }
    void init() { QVERIFY(OpenFreshDataFolder(dir)); }
    void cleanup() {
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

    void noWindowShowsSwedishInEnglish() {
        QStringList faults;
        for (auto& [name, make] : windows()) {
            std::unique_ptr<QWidget> w = make();
            int texts = 0;
            for (const Shown& s : ShownTexts(w.get())) {
                ++texts;
                if (QString f = fault(s); !f.isEmpty()) faults << QString("%1: %2").arg(name, f);
            }
            QVERIFY2(texts > 0, name);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void underlinedLettersAreUniqueInEnglish() {
        QStringList clashes;
        for (auto& [name, make] : windows()) {
            std::unique_ptr<QWidget> w = make();
            w->setObjectName(name);
            clashes << MnemonicClashes(w.get()) << MenuMnemonicClashes(w.get());
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
    }

    // The checks see what they look for: without the catalogue every window
    // is Swedish, and two buttons of one letter clash.
    void theChecksFindSwedishAndClashes() {
        QVERIFY(QCoreApplication::removeTranslator(&english));
        struct Back {
            QTranslator& t;
            ~Back() { QCoreApplication::installTranslator(&t); }
        } back{english};
        for (auto& [name, make] : windows()) {
            std::unique_ptr<QWidget> w = make();
            int faults = 0;
            for (const Shown& s : ShownTexts(w.get())) faults += !fault(s).isEmpty();
            QVERIFY2(faults > 0, name);
        }
        QWidget dialog;
        dialog.setObjectName("dialog");
        new QPushButton("&Add", &dialog);
        new QPushButton("&Another", &dialog);
        QCOMPARE(MnemonicClashes(&dialog).size(), 1);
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
