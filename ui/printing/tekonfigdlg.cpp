/*
 * Edits the program's print settings: a report page and a label page, each with a row of numbered
 * settings, plus the computer name and the languages. Controls and settings meet in view structs:
 * the Read functions collect the controls into a view that is saved under the tab's number, and
 * the Show functions put a loaded view back. Leaving a tab or a page, opening a font, printer or
 * picture choice, and closing the dialog all save first, and a refused save stops the step. The
 * flag revert_ keeps tab moves made by the code from counting as the user's.
 */
#include "ui/printing/tekonfigdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/program/windowscale.h"
#include "app/settings/konfigfields.h"
#include "app/settings/uilanguage.h"
#include "foundation/beep.h"
#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "foundation/writefailure.h"
#include "printing/engine/printerchoice.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtfont.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/picturedialog.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/printing/ownertabbar.h"

namespace bv::ui {

namespace {

// Positions and sizes are written in unscaled units throughout; S() and R() scale them by the
// program's FormScale when a widget is placed.
constexpr int DesignWidth = 760, DesignHeight = 514;
constexpr int FontRowStep = 28;
// The macro marks the captions for translation and leaves them Swedish; U() looks up the
// translation when the buttons are made.
const char* const FontCaptions[FontCount] = {QT_TRANSLATE_NOOP("Sv", "s&tor"),
                                             QT_TRANSLATE_NOOP("Sv", "&mellan"),
                                             QT_TRANSLATE_NOOP("Sv", "&liten")};
// Parts of object names, so they are not translated: prefix "Ra" with index 0 gives
// "RaBitBtnStorFont" and "RaEditStorFont".
const char* const FontNames[FontCount] = {"Stor", "Mellan", "Liten"};

// A marked Swedish text (QT_TRANSLATE_NOOP) as the chosen language shows it.
QString U(const char* sv) {
    return Sv::tr(sv);
}
// Goes by way of UTF-8 to Windows-1252, the form in which views and messages carry text; FromCp is
// the way back.
std::string P(const QString& s) {
    return Utf8ToCp1252(s.toStdString());
}

int S(int v) {
    return Scaled(v, Program().FormScale);
}
QRect R(int x, int y, int w, int h) {
    return QRect(S(x), S(y), S(w), S(h));
}

QLabel* Caption(QWidget* parent, const char* text, QRect r) {
    auto* l = new QLabel(U(text), parent);
    l->setGeometry(r);
    return l;
}

// QLineEdit cuts text set by code to maxLength as well as typed text, so a display field needs a
// limit that holds its whole text.
QLineEdit* Edit(QWidget* parent, const QString& name, int maxLength, QRect r) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setGeometry(r);
    return e;
}

// Characters the widest number of the field takes.
int NumberWidth(const NumberField& f) {
    // Both ends are measured because a minus sign can make the smaller number the longer one: -100
    // .. 99 needs 4 characters, not 2.
    return int(std::max(std::to_string(f.Min).size(), std::to_string(f.Max).size()));
}

// An empty field and a lone "-" pass the validator, so the text read from here need not be a
// number; the views carry it as text to the save.
QLineEdit* NumberEdit(QWidget* parent, const QString& name, const NumberField& f, QRect r) {
    QLineEdit* e = Edit(parent, name, NumberWidth(f), r);
    // Digits and a sign only; the range is checked when the tab is saved.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), e));
    e->setToolTip(U(f.Caption) + QString(" %1 .. %2").arg(f.Min).arg(f.Max));
    return e;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect r) {
    auto* b = new QPushButton(U(caption), parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

QImage ImageOf(const Picture& pic) {
    // The null image tells ShowPictures that there is nothing to draw.
    if (!pic.Valid()) return QImage();
    // Format_RGB32 wants 0xff in the top byte of a pixel, which is why the loop sets it.
    QImage img(pic.Width, pic.Height, QImage::Format_RGB32);
    for (int y = 0; y < pic.Height; ++y)
        for (int x = 0; x < pic.Width; ++x) img.setPixel(x, y, 0xFF000000u | pic.Rgb(x, y));
    return img;
}

// The font a display shows: the record's face, style, pitch and colour at the
// size of the dialog's text.
void ShowFont(QLineEdit* edit, const FontRecord& rec, const std::string& text) {
    FontDesc d;
    ApplyFontRecord(rec, d);
    // Replaces the record's print size so that a large font still fits its row: FormScale 100
    // gives 12, 150 gives 18. The real size is told by the text instead.
    d.SetSize(MulDivRound(Program().FormScale, 12, 100));
    edit->setFont(ToQFont(d));
    // A QFont has no colour, so the record's colour goes in through the palette.
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, ToQColor(d.Color));
    edit->setPalette(pal);
    edit->setText(FromCp(text));
    // setText leaves the cursor at the end; at the start, a text too long for the field shows its
    // beginning.
    edit->setCursorPosition(0);
}

}  // namespace

TEKonfigDlg::TEKonfigDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TEKonfigDlg");
    setWindowTitle(Sv::tr("inställningar"));
    setModal(true);
    setFixedSize(S(DesignWidth), S(DesignHeight));

    KonfigPageControl = new TOwnerTabWidget(this);
    KonfigPageControl->setObjectName("KonfigPageControl");
    KonfigPageControl->setGeometry(R(8, 8, 744, 438));
    auto* reports = new QWidget;
    reports->setObjectName("rapporter");
    auto* labels = new QWidget;
    labels->setObjectName("etiketter");
    KonfigPageControl->addTab(reports, Sv::tr("rapporter"));
    KonfigPageControl->addTab(labels, Sv::tr("etiketter"));
    MakeReportPage(reports);
    MakeLabelPage(labels);

    Caption(this, QT_TRANSLATE_NOOP("Sv", "datornnamn"), R(8, 458, 80, 20));
    datornamn = Edit(this, "datornamn", ComputerNameMax, R(90, 456, 190, 22));
    // Read back in done(), which hands it to CloseKonfig.
    datornamn->setText(FromCp(Program().Konfig.ComputerName.View()));
    MakeLanguageChoice();
    OKButton = Button(this, "OKButton", QT_TRANSLATE_NOOP("Sv", "&OK"), R(672, 454, 80, 26));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    StatusBarEKonfig = new TPanelBar(1, this);
    StatusBarEKonfig->setObjectName("StatusBarEKonfig");
    StatusBarEKonfig->setGeometry(R(0, 490, DesignWidth, 24));

    KonfigRec& k = Program().Konfig;
    // Stored numbers count from 1 and tabs from 0, so 1 opens tab 0. A number outside 1 ..
    // SettingCount, such as 0, also opens tab 0.
    reportTab_ = (k.ReportSetNo >= 1 && k.ReportSetNo <= SettingCount) ? k.ReportSetNo - 1 : 0;
    labelTab_ = (k.LabelSetNo >= 1 && k.LabelSetNo <= SettingCount) ? k.LabelSetNo - 1 : 0;
    // A stored page of 2 is the label page; any other value opens the report page.
    page_ = (k.KonfigPage == 2) ? EtikettPage : RapportPage;
    // Writes on both tab bars, so it has to come after both pages are made.
    ShowTabNames();
    revert_ = true;
    RapportTabControl->setCurrentIndex(reportTab_);
    EtikettTabControl->setCurrentIndex(labelTab_);
    KonfigPageControl->setCurrentIndex(page_);
    revert_ = false;
    // Both pages are loaded, not just the one shown: done() saves both, and a page never loaded
    // would be saved from empty controls.
    LoadReport();
    LoadLabel();
    RapportDlgButton1->setEnabled(false);
    etikettDlgBtn1->setEnabled(false);

    // Connected last, so that placing the tabs and loading the settings above cannot start a save.
    connect(RapportTabControl, &QTabBar::currentChanged, this, &TEKonfigDlg::ReportTabChanged);
    connect(EtikettTabControl, &QTabBar::currentChanged, this, &TEKonfigDlg::LabelTabChanged);
    connect(KonfigPageControl, &QTabWidget::currentChanged, this, &TEKonfigDlg::PageChanged);
}

// Fills buttons and edits, which must have room for FontCount entries. The group reaches from x to
// a right edge at 720: x = 116 makes it 604 wide, x = 8 makes it 712.
void TEKonfigDlg::MakeFontGroup(QWidget* parent, int x, int y, const char* prefix,
                                QPushButton** buttons, QLineEdit** edits) {
    auto* group = new QGroupBox(Sv::tr("utskriftsfonter"), parent);
    group->setGeometry(R(x, y, 712 - x + 8, 22 + FontCount * FontRowStep + 6));
    const QString pre = QString::fromLatin1(prefix);
    for (int f = 0; f < FontCount; ++f) {
        const QString font = QString::fromLatin1(FontNames[f]) + "Font";
        int row = 22 + f * FontRowStep;
        buttons[f] = new QPushButton(U(FontCaptions[f]), group);
        buttons[f]->setObjectName(pre + "BitBtn" + font);
        buttons[f]->setGeometry(R(10, row, 80, 26));
        edits[f] = Edit(group, pre + "Edit" + font, FontShownMax, R(96, row, 712 - x - 100, 26));
        // Display only: the font is changed through FontClick, and ShowFont draws the result here.
        edits[f]->setReadOnly(true);
    }
}

void TEKonfigDlg::MakeReportPage(QWidget* page) {
    RapportTabControl = new TOwnerTabBar(page);
    RapportTabControl->setObjectName("RapportTabControl");
    RapportTabControl->setGeometry(R(4, 4, 728, 28));
    // The tabs are made without text, since ShowTabNames writes the names later, also after each
    // save that may have changed one.
    for (int i = 0; i < SettingCount; ++i) RapportTabControl->addTab(QString());

    Caption(page, QT_TRANSLATE_NOOP("Sv", "namn"), R(8, 42, 60, 20));
    rapportnamn = Edit(page, "rapportnamn", SettingNameMax, R(70, 40, 280, 22));
    Caption(page, QT_TRANSLATE_NOOP("Sv", "fottext"), R(8, 70, 60, 20));
    fottext = Edit(page, "fottext", FooterTextMax, R(70, 68, 650, 22));
    RapportDlgButton1 = Button(page, "RapportDlgButton1",
                               QT_TRANSLATE_NOOP("Sv", "&utskriftsformat"), R(8, 98, 120, 26));
    RapportDlgButton2 =
        Button(page, "RapportDlgButton2", QT_TRANSLATE_NOOP("Sv", "&skrivare"), R(134, 98, 90, 26));
    Caption(page, QT_TRANSLATE_NOOP("Sv", "skrivarval"), R(236, 102, 70, 20));
    RaSkrivarval = Edit(page, "RaSkrivarval", PrinterShownMax, R(310, 100, 410, 22));
    // The printer is changed through PrinterClick; this field just shows the choice.
    RaSkrivarval->setReadOnly(true);
    auto* columns = new QGroupBox(Sv::tr("kolumner"), page);
    columns->setGeometry(R(8, 132, 100, 56));
    RaKolumnEdit = NumberEdit(columns, "RaKolumnEdit", RaKolumnField, R(12, 24, 40, 22));
    MakeFontGroup(page, 116, 132, "Ra", RaFontButton, RaFontEdit);
    // f is captured by value, so each button keeps its own font index after the loop has ended.
    for (int f = 0; f < FontCount; ++f)
        connect(RaFontButton[f], &QPushButton::clicked, this,
                [this, f] { FontClick(RapportPage, f); });
    connect(RapportDlgButton2, &QPushButton::clicked, this, [this] { PrinterClick(RapportPage); });

    BildPageControl = new TOwnerTabWidget(page);
    BildPageControl->setObjectName("BildPageControl");
    BildPageControl->setGeometry(R(8, 250, 400, 152));
    MakeSheetLayoutGroup(page);
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto* p = new QWidget;
        p->setObjectName(QString("bild%1").arg(slot));
        BildPageControl->addTab(p, Sv::tr("bild%1").arg(slot));
        PrBild[slot] = new QLabel(p);
        PrBild[slot]->setObjectName(QString("PrBild%1").arg(slot));
        PrBild[slot]->setGeometry(R(8, 6, 150, 106));
        PrBild[slot]->setFrameShape(QFrame::Box);
        PrBild[slot]->setAlignment(Qt::AlignCenter);
        // The check box and the size field are made from slot 1 on. Loops over cbAktiv and
        // PrBildSize must therefore start at 1, while those over PrBild start at 0.
        if (slot == 0) continue;  // slot 0 is not changed here
        PrBild[slot]->setToolTip(Sv::tr("klicka för att välja bildfil"));
        PrBild[slot]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal; eventFilter() catches the mouse release and calls
        // PictureClick.
        PrBild[slot]->installEventFilter(this);
        cbAktiv[slot] = new QCheckBox(Sv::tr("a&ktiv"), p);
        cbAktiv[slot]->setObjectName(QString("cbAktiv%1").arg(slot));
        cbAktiv[slot]->setGeometry(R(170, 10, 80, 22));
        auto* size = new QGroupBox(Sv::tr("storlek"), p);
        size->setGeometry(R(170, 40, 100, 56));
        PrBildSize[slot] =
            NumberEdit(size, QString("PrBildSize%1").arg(slot), PrBildSizeField, R(12, 24, 40, 22));
    }
}

void TEKonfigDlg::MakeSheetLayoutGroup(QWidget* page) {
    auto* group = new QGroupBox(Sv::tr("banblankett (IOF)"), page);
    group->setObjectName("BanblankettGroup");
    group->setGeometry(R(416, 250, 304, 152));
    auto box = [group](const char* name, const char* caption, int y) {
        auto* b = new QCheckBox(U(caption), group);
        b->setObjectName(name);
        b->setGeometry(R(12, y, 284, 22));
        return b;
    };
    cbTredjeLinje =
        box("cbTredjeLinje", QT_TRANSLATE_NOOP("Sv", "t&jock linje efter var tredje kontroll"), 26);
    cbStigning = box("cbStigning", QT_TRANSLATE_NOOP("Sv", "stigning &bredvid längden"), 56);
    cbKilometer = box("cbKilometer", QT_TRANSLATE_NOOP("Sv", "län&gden i kilometer (2.4 km)"), 86);
    // The kind of course sheet: words for beginners' courses, in or beside the boxes.
    cbBlankettSort = new QComboBox(group);
    cbBlankettSort->setObjectName("cbBlankettSort");
    cbBlankettSort->setGeometry(R(12, 118, 160, 24));
    // ReadReportView casts the index straight to SheetKind, so the items must stand in the order
    // of its values.
    for (const char* kind : {QT_TRANSLATE_NOOP("Sv", "symboler"), QT_TRANSLATE_NOOP("Sv", "text"),
                             QT_TRANSLATE_NOOP("Sv", "symboler och text")})
        cbBlankettSort->addItem(U(kind));
    cbBlankettSort->setToolTip(Sv::tr("banblankettens rutor, beskrivningen i ord, eller båda"));
    cbBlankettSprak = new QComboBox(group);
    cbBlankettSprak->setObjectName("cbBlankettSprak");
    cbBlankettSprak->setGeometry(R(180, 118, 112, 24));
    // Index 1 is read as English and any other index as Swedish, so a new language needs a change
    // in ReadReportView and ShowReportView too.
    for (const char* lang :
         {QT_TRANSLATE_NOOP("Sv", "svenska"), QT_TRANSLATE_NOOP("Sv", "engelska")})
        cbBlankettSprak->addItem(U(lang));
    cbBlankettSprak->setToolTip(Sv::tr("språket i beskrivningen i ord"));
}

// Built like the report page but without pictures and sheet layout; in their place stands a grid
// of numbers that describes the label sheet.
void TEKonfigDlg::MakeLabelPage(QWidget* page) {
    EtikettTabControl = new TOwnerTabBar(page);
    EtikettTabControl->setObjectName("EtikettTabControl");
    EtikettTabControl->setGeometry(R(4, 4, 728, 28));
    for (int i = 0; i < SettingCount; ++i) EtikettTabControl->addTab(QString());

    Caption(page, QT_TRANSLATE_NOOP("Sv", "namn"), R(8, 42, 60, 20));
    etikettnamn = Edit(page, "etikettnamn", SettingNameMax, R(70, 40, 280, 22));
    etikettDlgBtn1 = Button(page, "etikettDlgBtn1", QT_TRANSLATE_NOOP("Sv", "&utskriftformat"),
                            R(8, 70, 120, 26));
    etikettDlgBtn2 =
        Button(page, "etikettDlgBtn2", QT_TRANSLATE_NOOP("Sv", "&skrivare"), R(134, 70, 90, 26));
    Caption(page, QT_TRANSLATE_NOOP("Sv", "skrivarval"), R(236, 74, 70, 20));
    EtSkrivarval = Edit(page, "EtSkrivarval", PrinterShownMax, R(310, 72, 410, 22));
    EtSkrivarval->setReadOnly(true);
    MakeFontGroup(page, 8, 104, "Et", EtFontButton, EtFontEdit);
    for (int f = 0; f < FontCount; ++f)
        connect(EtFontButton[f], &QPushButton::clicked, this,
                [this, f] { FontClick(EtikettPage, f); });
    connect(etikettDlgBtn2, &QPushButton::clicked, this, [this] { PrinterClick(EtikettPage); });

    auto* sheet = new QGroupBox(Sv::tr("etikettark (längder i tiondels millimeter)"), page);
    sheet->setGeometry(R(8, 226, 712, 120));
    // Three columns: margins and copies, label size and rows, pitches and columns.
    const LabelNumber grid[3][3] = {
        {LnYmarg, LnYh, LnYdeln},
        {LnXmarg, LnXw, LnXdeln},
        {LnCopies, LnYn, LnXn},
    };
    // The grid is indexed by column first: column 1, row 2 is LnXdeln, with its caption at x = 12
    // + 236 = 248, y = 24 + 60 = 84 (the text 2 lower) and its edit at x = 364.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            LabelNumber n = grid[col][row];
            const NumberField& f = LabelNumberField(n);
            int x = 12 + col * 236, y = 24 + row * 30;
            Caption(sheet, f.Caption, R(x, y + 2, 110, 20));
            // Stored under the number itself and not its place in the grid. ReadLabelView and
            // ShowLabelView go through all LabelNumberCount entries, so a new number needs a place
            // in the grid as well.
            EtNumber[n] = NumberEdit(sheet, f.Name, f, R(x + 116, y, 60, 22));
        }
}

// Starts from the setting in memory and lays the controls' contents over it, so that what the page
// merely displays, such as the printer, is kept. Nothing is checked here; the save does that.
ReportTabView TEKonfigDlg::ReadReportView() const {
    ReportTabView v;
    FillReportView(v);  // what the page does not edit
    v.Name = P(rapportnamn->text());
    v.Footer = P(fottext->text());
    v.Columns = P(RaKolumnEdit->text());
    // Slot 0 has no controls, so its values stay as FillReportView left them.
    for (int slot = 1; slot < SlotCount; ++slot) {
        v.Active[slot] = cbAktiv[slot]->isChecked();
        v.Divisors[slot] = P(PrBildSize[slot]->text());
    }
    // Filled by position: the check boxes must follow the member order of the layout, which
    // ShowReportView reads by name.
    v.Layout = {cbTredjeLinje->isChecked(), cbStigning->isChecked(), cbKilometer->isChecked()};
    v.Text = {SheetKind(cbBlankettSort->currentIndex()), cbBlankettSprak->currentIndex() == 1
                                                             ? PhraseLanguage::English
                                                             : PhraseLanguage::Swedish};
    return v;
}

// Same pattern as ReadReportView: memory first, then the controls. The numbers stay text as typed,
// indexed by LabelNumber.
LabelTabView TEKonfigDlg::ReadLabelView() const {
    LabelTabView v;
    FillLabelView(v);
    v.Name = P(etikettnamn->text());
    for (int i = 0; i < LabelNumberCount; ++i) v.Numbers[i] = P(EtNumber[i]->text());
    return v;
}

// The texts come from v, but the look of the font displays comes from the setup block in memory.
// The two agree when v was filled from the current setting, as the callers here do after a load or
// a choice.
void TEKonfigDlg::ShowReportView(const ReportTabView& v) {
    PrinterSetupBlock& block = PrintSettings().Report.PrinterSetup;
    fottext->setText(FromCp(v.Footer));
    rapportnamn->setText(FromCp(v.Name));
    RaSkrivarval->setText(FromCp(v.Printer));
    for (int f = 0; f < FontCount; ++f) ShowFont(RaFontEdit[f], SetupFont(block, f), v.Fonts[f]);
    RaKolumnEdit->setText(FromCp(v.Columns));
    for (int slot = 1; slot < SlotCount; ++slot) {
        cbAktiv[slot]->setChecked(v.Active[slot]);
        PrBildSize[slot]->setText(FromCp(v.Divisors[slot]));
    }
    cbTredjeLinje->setChecked(v.Layout.ThirdRowLines);
    cbStigning->setChecked(v.Layout.Climb);
    cbKilometer->setChecked(v.Layout.Kilometres);
    cbBlankettSort->setCurrentIndex(int(v.Text.Kind));
    cbBlankettSprak->setCurrentIndex(v.Text.Language == PhraseLanguage::English ? 1 : 0);
    ShowPictures();
    // Shows a message that loading or choosing may have left behind.
    ShowStatus();
}

// As on the report page, v gives the texts and the setup block in memory gives the fonts they are
// drawn in.
void TEKonfigDlg::ShowLabelView(const LabelTabView& v) {
    PrinterSetupBlock& block = PrintSettings().Label.PrinterSetup;
    etikettnamn->setText(FromCp(v.Name));
    EtSkrivarval->setText(FromCp(v.Printer));
    for (int f = 0; f < FontCount; ++f) ShowFont(EtFontEdit[f], SetupFont(block, f), v.Fonts[f]);
    for (int i = 0; i < LabelNumberCount; ++i) EtNumber[i]->setText(FromCp(v.Numbers[i]));
    ShowStatus();
}

// Draws all slots, slot 0 included, from the setting in memory. A slot whose picture cannot be had
// is emptied, so that the picture of the setting shown before does not stay.
void TEKonfigDlg::ShowPictures() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        Picture pic;
        QImage img = SlotPicture(slot, pic) ? ImageOf(pic) : QImage();
        if (img.isNull()) {
            PrBild[slot]->clear();
            continue;
        }
        // The room inside the label's frame. The picture is fitted into it with its proportions
        // kept: 296 x 100 in a room of 148 x 104 becomes 148 x 50.
        QSize room = PrBild[slot]->contentsRect().size();
        PrBild[slot]->setPixmap(
            QPixmap::fromImage(img.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void TEKonfigDlg::ShowTabNames() {
    KonfigRec& k = Program().Konfig;
    // A tab's text marks its access key with "&": a name's own "&" is doubled
    // to stand as itself ("Kalle & Co", not "Kalle _Co").
    auto shown = [](const ShortStr<40>& name) { return FromCp(name.View()).replace('&', "&&"); };
    // Setting names are numbered from 1 and tabs from 0.
    for (int i = 0; i < SettingCount; ++i) {
        RapportTabControl->setTabText(i, shown(k.ReportSettingName(i + 1)));
        EtikettTabControl->setTabText(i, shown(k.LabelSettingName(i + 1)));
    }
}

void TEKonfigDlg::ShowStatus() {
    // Without a new message the bar keeps its text and there is no beep, so calling this after
    // every step does not repeat an old message.
    if (!TakeNewMyMsg()) return;
    StatusBarEKonfig->setPanelText(0, ShownText(LastShownMsg().View()));
    ShortBeep();
}

// Saves under reportTab_ and not under the bar's current index: during a tab change the bar
// already stands on the new tab, while the controls still hold the old one.
bool TEKonfigDlg::SaveReport() {
    bool saved = SaveReportTab(reportTab_ + 1, ReadReportView());
    // The name is one of the fields saved, so the tab may need a new text.
    if (saved) ShowTabNames();
    ShowStatus();
    return saved;
}

// Goes by labelTab_ for the same reason as SaveReport goes by reportTab_.
bool TEKonfigDlg::SaveLabel() {
    bool saved = SaveLabelTab(labelTab_ + 1, ReadLabelView());
    if (saved) ShowTabNames();
    ShowStatus();
    return saved;
}

// When the setting cannot be read, the controls are filled from the one in memory, and false tells
// ReportTabChanged to go back to the tab before.
bool TEKonfigDlg::LoadReport() {
    ReportTabView v;
    bool loaded = LoadReportTab(reportTab_ + 1, v);
    if (!loaded) FillReportView(v);
    ShowReportView(v);
    return loaded;
}

bool TEKonfigDlg::LoadLabel() {
    LabelTabView v;
    bool loaded = LoadLabelTab(labelTab_ + 1, v);
    if (!loaded) FillLabelView(v);
    ShowLabelView(v);
    return loaded;
}

// setCurrentIndex emits currentChanged before it returns; with revert_ set the handlers leave at
// once, so moving a bar back does not start another save and load.
void TEKonfigDlg::SelectTab(QTabBar* bar, int index) {
    revert_ = true;
    bar->setCurrentIndex(index);
    revert_ = false;
}

// Runs when the bar has already moved, with reportTab_ still naming the tab left. Going from tab 0
// to tab 2 saves setting 1 first; if that is refused the bar returns to tab 0 and the typed text
// stays for correction.
void TEKonfigDlg::ReportTabChanged(int index) {
    if (revert_) return;
    if (!SaveReport()) {
        SelectTab(RapportTabControl, reportTab_);
        return;
    }
    // A setting that cannot be read is not shown under its tab: the
    // controls, which still show the setting before (it is the one in
    // memory), would be saved as this one.
    const int before = reportTab_;
    // LoadReport reads reportTab_, so it is set before the load and put back if the load fails.
    reportTab_ = index;
    if (!LoadReport()) {
        reportTab_ = before;
        SelectTab(RapportTabControl, before);
    }
}

// Going from tab 1 to tab 3 saves the controls as setting 2 and then loads setting 4. If either
// step fails, both the bar and labelTab_ end on tab 1.
void TEKonfigDlg::LabelTabChanged(int index) {
    if (revert_) return;
    if (!SaveLabel()) {
        SelectTab(EtikettTabControl, labelTab_);
        return;
    }
    // As for the report tabs: an unreadable setting keeps the tab before.
    const int before = labelTab_;
    labelTab_ = index;
    if (!LoadLabel()) {
        labelTab_ = before;
        SelectTab(EtikettTabControl, before);
    }
}

// The tab widget has already turned the page; page_ still tells which one was left and so which
// one to save. A refused save turns the page back.
void TEKonfigDlg::PageChanged(int index) {
    if (revert_) return;
    // The page left keeps what was typed on it: its tab is written first.
    bool saved = page_ == RapportPage ? SaveReport() : SaveLabel();
    if (!saved) {
        revert_ = true;
        KonfigPageControl->setCurrentIndex(page_);
        revert_ = false;
        return;
    }
    // Set after the save, which depends on the old value. The page opened is then loaded afresh;
    // if that fails, the load function shows the setting in memory.
    page_ = index;
    if (index == RapportPage)
        LoadReport();
    else
        LoadLabel();
}

// Changes one font of the page's current setting. The record is altered in memory and the whole
// page is then shown again from there, also after a cancelled dialog.
void TEKonfigDlg::FontClick(Page page, int f) {
    PrinterSetupBlock& block = page == RapportPage ? PrintSettings().Report.PrinterSetup
                                                   : PrintSettings().Label.PrinterSetup;
    const FontRecord& rec = SetupFont(block, f);
    FontDesc desc;
    ApplyFontRecord(rec, desc);
    // The dialog lists installed families only: it opens on the one that
    // stands in for the record's face (Liberation Sans for Arial), at the
    // record's size in points, the one its display shows in brackets.
    QFont offered = ToQFont(desc);
    offered.setFamily(QFontInfo(offered).family());
    // setPointSize needs a size above 0; for other records the size that ToQFont gave is kept.
    if (rec.Size > 0) offered.setPointSize(rec.Size);
    QFontDialog dialog(offered, this);
    dialog.setObjectName("FontDialog");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Saved before the dialog runs, because the redraw below fills the controls from memory and
    // would wipe out text typed but not yet saved. A refused save means the font dialog does not
    // open.
    if (!(page == RapportPage ? SaveReport() : SaveLabel())) return;
    if (dialog.exec() == QDialog::Accepted) {
        // The font dialog offers neither colour nor character set, so both are carried over from
        // the old record.
        FontDesc chosen = FromQFont(dialog.selectedFont(), desc.Color);
        chosen.CharSet = desc.CharSet;
        // Alters the record in memory; the tab is saved again when the user changes tab or page,
        // or closes the dialog.
        StoreFontRecord(chosen, SetupFont(block, f));
    }
    if (page == RapportPage) {
        ReportTabView v;
        FillReportView(v);
        ShowReportView(v);
    } else {
        LabelTabView v;
        FillLabelView(v);
        ShowLabelView(v);
    }
}

void TEKonfigDlg::PrinterClick(Page page) {
    // As in FontClick: without the save, the redraw after the choice would lose what was typed.
    if (!(page == RapportPage ? SaveReport() : SaveLabel())) return;
    if (page == RapportPage) {
        // Works directly on the setup block in memory. The page is redrawn whatever the outcome,
        // so the printer field shows what the block holds.
        ChoosePrinter(PrintSettings().Report.PrinterSetup, this);
        ReportTabView v;
        FillReportView(v);
        ShowReportView(v);
    } else {
        ChoosePrinter(PrintSettings().Label.PrinterSetup, this);
        LabelTabView v;
        FillLabelView(v);
        ShowLabelView(v);
    }
}

// Saves first, since showing the view again replaces all the controls' contents and not just the
// picture.
void TEKonfigDlg::PictureClick(int slot) {
    if (!SaveReport()) return;
    ChoosePicture(slot);
    ReportTabView v;
    FillReportView(v);
    ShowReportView(v);
}

// Offers the same file dialog again until a file is accepted or the user cancels. A refused file
// leaves its reason in MyMsg, which is shown on the status bar before the dialog reopens.
void TEKonfigDlg::ChoosePicture(int slot) {
    const std::string current = FieldText(PrintSettings().Report.Pictures[slot].FileName);
    QFileDialog dialog(this);
    PreparePictureDialog(dialog, current.empty() ? QString() : QtPathOf(NativePathOf(current)),
                         "JPEG (*.jpg *.jpeg)");
    dialog.setDefaultSuffix("jpg");
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) {
            // Cancelling is how a slot goes back to its built-in picture.
            SetPictureSlotFile(slot, "");
            return;
        }
        const QString file = dialog.selectedFiles().value(0);
        const NativePath native = NativePathOfQt(file);
        // Receives the path in the program's own text form. The tests below run in order and the
        // first to fail picks the message; SetPictureSlotFile comes last because it is the one
        // that changes the slot.
        std::string text;
        if (!IsPictureName(file))
            MyMsg() = P(Sv::tr("\"%1\" är ingen bild som programmet kan läsa")
                            .arg(FromCp(ShownPathText(native))));
        else if (!ProgramPathText(native, text))
            MyMsg() = UnholdableNameText(NameKind::File, native);
        else if (!SetPictureSlotFile(slot, text))
            MyMsg() = P(Sv::tr("filens namn är längre än %1 tecken").arg(PictureNameMax));
        else
            return;
        ShowStatus();
    }
}

// Stands in for a click signal on the pictures of slot 1 and up; the release of any mouse button
// counts. Returning true ends the handling of that event, and everything else goes on to QDialog.
bool TEKonfigDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int slot = 1; slot < SlotCount; ++slot)
            if (watched == PrBild[slot]) {
                PictureClick(slot);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

// QDialog sends both accept() and reject() through here, so Escape and the window's close button
// save just as OK does. If either page is refused the dialog stays open; a report already saved
// remains saved when the label page is refused.
void TEKonfigDlg::done(int r) {
    if (!SaveReport() || !SaveLabel()) return;
    CloseKonfig(KonfigPageControl->currentIndex(), P(datornamn->text()));
    SaveLanguageChoice();
    QDialog::done(r);
}

// Fills both language boxes from the choice file that belongs to the program's name, not from the
// print settings. SaveLanguageChoice writes them back.
void TEKonfigDlg::MakeLanguageChoice() {
    const LanguageChoices stored =
        ReadLanguageChoices(LanguageChoicePathOf(Program().PgmName.Str()));
    QLabel* caption = Caption(this, QT_TRANSLATE_NOOP("Sv", "sp&råk"), R(288, 458, 60, 20));
    cbSprak = new QComboBox(this);
    // The buddy makes the caption's "&" letter work: Alt with that letter moves the focus to the
    // box.
    caption->setBuddy(cbSprak);
    cbSprak->setObjectName("cbSprak");
    cbSprak->setGeometry(R(350, 456, 130, 24));
    // In the order of LanguageChoice.
    for (const char* choice :
         {QT_TRANSLATE_NOOP("Sv", "som systemet"), QT_TRANSLATE_NOOP("Sv", "svenska"),
          QT_TRANSLATE_NOOP("Sv", "engelska")})
        cbSprak->addItem(Sv::tr(choice));
    cbSprak->setToolTip(Sv::tr("fönstrens språk, från nästa start"));
    // The stored value is used as an index here and the index is cast back when saving, so items
    // and values must keep the same order.
    cbSprak->setCurrentIndex(int(stored.Windows));

    QLabel* printing = Caption(this, QT_TRANSLATE_NOOP("Sv", "utskri&ft"), R(488, 458, 62, 20));
    cbUtskrift = new QComboBox(this);
    printing->setBuddy(cbUtskrift);
    cbUtskrift->setObjectName("cbUtskrift");
    cbUtskrift->setGeometry(R(552, 456, 110, 24));
    // In the order of TextLanguage.
    for (const char* choice :
         {QT_TRANSLATE_NOOP("Sv", "svenska"), QT_TRANSLATE_NOOP("Sv", "engelska")})
        cbUtskrift->addItem(Sv::tr(choice));
    cbUtskrift->setToolTip(
        Sv::tr("språket i det som skrivs ut (rubriker, sidfötter, importloggen); registrens data "
               "skrivs som de är"));
    cbUtskrift->setCurrentIndex(int(stored.Printing));
}

// Called from done() once both pages are saved. The file is read again to find out what has
// changed.
void TEKonfigDlg::SaveLanguageChoice() {
    const NativePath path = LanguageChoicePathOf(Program().PgmName.Str());
    const LanguageChoices stored = ReadLanguageChoices(path);
    const LanguageChoices chosen{LanguageChoice(cbSprak->currentIndex()),
                                 TextLanguage(cbUtskrift->currentIndex())};
    // With both languages as stored, nothing is written and no message is left.
    if (chosen.Windows == stored.Windows && chosen.Printing == stored.Printing) return;
    int error = 0;
    if (!WriteLanguageChoices(path, chosen, error)) {
        // A failed write is reported at once and leaves the printing language as it was. It does
        // not hold the dialog open, as done() goes on to close it.
        MyMsg() =
            P(Sv::tr("kan ej spara språkvalet i \"%1\": %2")
                  .arg(FromCp(ShownPathText(path)), Sv::tr(WriteFailureReason(error).c_str())));
        ShowMyMsg(MsgNotice);
        return;
    }
    // Printing follows the choice at once; the windows at the next start.
    Languages().Printed = chosen.Printing;
    // The text is left in MyMsg and not shown here. When both languages have changed, the one
    // about the windows is set last and stands.
    if (chosen.Printing != stored.Printing)
        MyMsg() = chosen.Printing == TextLanguage::English ? "utskrifter på engelska"_cp
                                                           : "utskrifter på svenska"_cp;
    if (chosen.Windows != stored.Windows) MyMsg() = "fönstrens språk byts vid nästa start"_cp;
}

// The result of exec() is not needed: done() has saved everything before the dialog closes,
// whichever way the user left it.
void KonfigExecute(QWidget* owner) {
    TEKonfigDlg dialog(owner);
    dialog.exec();
}

}  // namespace bv::ui
