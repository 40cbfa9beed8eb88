#include "ui/labels/girodlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/beep.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "labels/giroregister.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtfont.h"
#include "ui/foundation/pictures.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/spinedit.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// Room for the largest amount with öre and spaces typed, so that what is
// typed reaches the check whole and is refused there, not cut.
constexpr int NumberFieldLength = 12;

// A reference to the register's own record: StoreGiroFields and reject change it in place through
// this.
TGiroRec& Working() {
    return GiroRegister().Giro;
}

// The control names, captions and hints that set the three forms apart.
struct GiroLook {
    // The tables in LookOf fill these by position, so the order here and there must agree. Control
    // numbers do not follow it: for plusgiro Mottagare is "Edit3", Lnr "Edit5" and EgetKonto
    // "Edit4".
    const char *Name, *Caption;
    const char *Memo2, *Memo1, *TillG, *Mottagare, *Lnr, *EgetKonto, *AttBetala;
    const char* TillGLabel;
    const char* Hint;  // the dialog's own
    GiroForm Picture;
};

const GiroLook& LookOf(Tgirotyp kind) {
    static const GiroLook plus{"plusgiroDlg",
                               QT_TRANSLATE_NOOP("Sv", "plusgiroblankett"),
                               "Memo2",
                               "Memo1",
                               "Edit2",
                               "Edit3",
                               "Edit5",
                               "Edit4",
                               "SpinEdit2",
                               QT_TRANSLATE_NOOP("Sv", "&till plusgirokonto"),
                               "",
                               GiroForm::Plusgiro};
    static const GiroLook post{"postgiroDlg",
                               QT_TRANSLATE_NOOP("Sv", "postgiroblankett"),
                               "Memo2",
                               "Memo1",
                               "Edit2",
                               "Edit3",
                               "Edit5",
                               "Edit4",
                               "SpinEdit2",
                               QT_TRANSLATE_NOOP("Sv", "&till postgirokonto"),
                               "",
                               GiroForm::Postgiro};
    static const GiroLook bank{
        "bankgiroDlg",
        "bankgiro",
        "girotext",
        "giroadress",
        "tillgiro",
        "tillnamn1",
        "tillnamn2",
        "frombankgiro",
        "attbetala",
        QT_TRANSLATE_NOOP("Sv", "&till bankgironummer"),
        QT_TRANSLATE_NOOP("Sv",
                          "fyll i en bankgirotalong och skriv ut enligt etikettinställningarna"),
        GiroForm::Bankgiro};
    return kind == postgiro ? post : kind == bankgiro ? bank : plus;
}

// The fields stand on a pale picture of the form they fill in.
class TGiroPicturePanel : public QWidget {
public:
    TGiroPicturePanel(GiroForm form, QWidget* parent) : QWidget(parent), form_(form) {
        setObjectName("Image1");
    }

protected:
    // The picture is requested at the panel's current size on each paint, so it follows a resize.
    // White must be filled before the opacity is lowered: at 0.2 a black point of the form then
    // shows as 204 of 255, pale enough to read the fields against.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setOpacity(0.2);
        p.drawPixmap(0, 0, PictureGiroForm(size(), form_));
    }

private:
    GiroForm form_;
};

// A text area of at most max characters, a line break counting two (the
// record keeps CR LF): what is typed beyond them is taken back.
void LimitText(QTextEdit* edit, int max) {
    // With max 10, "abcd\nefgh" has nine characters and one break, 9 + 1 = 10, and fits. One more
    // letter makes 11 and is cut. Cutting a break frees two, which is why the loop counts the
    // breaks afresh on each turn.
    QString text = edit->toPlainText();
    if (text.size() + text.count('\n') <= max) return;
    while (!text.isEmpty() && text.size() + text.count('\n') > max) text.chop(1);
    // Without the blocker, setPlainText would emit textChanged and call this function again from
    // within itself.
    const QSignalBlocker quiet(edit);
    edit->setPlainText(text);
    edit->moveCursor(QTextCursor::End);
    ShortBeep();
}

QTextEdit* TextArea(QWidget* parent, const char* name, int max, Qt::Alignment align,
                    const QFont& font) {
    auto* e = new QTextEdit(parent);
    e->setObjectName(name);
    e->setAcceptRichText(false);
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setTabChangesFocus(true);
    e->setFont(font);
    // The alignment is put in the document's default option rather than on a paragraph, because
    // setPlainText replaces the paragraphs; ShowTextIn reads it back from there.
    QTextOption option = e->document()->defaultTextOption();
    option.setAlignment(align);
    e->document()->setDefaultTextOption(option);
    // The field is also the connection's context object, so the connection ends with it and the
    // captured pointer is not used after its deletion.
    QObject::connect(e, &QTextEdit::textChanged, e, [e, max] { LimitText(e, max); });
    return e;
}

QLineEdit* LineField(QWidget* parent, const char* name, int max, const QFont& font) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // One-line fields need no LimitText, since QLineEdit itself stops at the maximum length.
    e->setMaxLength(max);
    e->setFont(font);
    return e;
}

// Gives the text with the line ends of the record, so its length equals the count LimitText
// allows: "a\nb" becomes four characters.
QString TextOf(const QTextEdit* e) {
    QString text = e->toPlainText();
    text.replace("\n", "\r\n");
    return text;
}

// The reverse of TextOf. The blocker lasts to the end of the function, so neither the new text nor
// the alignment set after it reaches LimitText.
void ShowTextIn(QTextEdit* e, const std::string& cp1252) {
    QString text = FromCp(cp1252);
    text.replace("\r\n", "\n");
    const QSignalBlocker quiet(e);
    e->setPlainText(text);
    // setPlainText gives the first block the default alignment again only
    // through the document's option; keep it for every block.
    QTextCursor c(e->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(e->document()->defaultTextOption().alignment());
    // Merging changes the alignment alone and leaves the blocks' other format properties as they
    // are.
    c.mergeBlockFormat(f);
}

QLabel* Caption(QWidget* parent, const char* text, QWidget* buddy) {
    auto* l = new QLabel(Sv::tr(text), parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

TGiroDlg::TGiroDlg(Tgirotyp kind, int32_t ownRec, QWidget* parent)
    : QDialog(parent), kind_(kind), ownRec_(ownRec), tmpGiro(Working()) {
    const GiroLook& look = LookOf(kind);
    setObjectName(look.Name);
    setWindowTitle(Sv::tr(look.Caption));
    if (*look.Hint) setToolTip(Sv::tr(look.Hint));
    setModal(true);
    Build();
    ShowFields();
}

void TGiroDlg::Build() {
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    QWidget* panel = FieldsPanel();

    kopior = new QGroupBox(Sv::tr("&kopior"), this);
    kopior->setObjectName("kopior");
    SpinEdit1 = new TSpinEdit(kopior);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(1, GiroCopiesMax);
    SpinEdit1->setMaxLength(NumberFieldLength);
    SpinEdit1->setValue(1);
    auto* copies = new QHBoxLayout(kopior);
    copies->addWidget(SpinEdit1);

    printButton = new QPushButton(Sv::tr("&utskrift"), this);
    printButton->setObjectName("printButton");
    printButton->setToolTip(
        Sv::tr("utskrift av akutell postgiroblankett till vald skrivare enligt antal kopior"));
    printButton->setAutoDefault(false);
    okButton = new QPushButton(Sv::tr("&ok"), this);
    okButton->setObjectName("okButton");
    okButton->setToolTip(Sv::tr("spara aktuell blankett i  registret och återvänd"));
    // Return in a one-line field is OK; in a text area it is a new line.
    okButton->setDefault(true);
    cancelButton = new QPushButton(Sv::tr("a&vbryt"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    connect(okButton, &QPushButton::clicked, this, &TGiroDlg::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TGiroDlg::reject);
    connect(printButton, &QPushButton::clicked, this, &TGiroDlg::PrintClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kopior);
    buttons->addStretch();
    for (QPushButton* b : {printButton, okButton, cancelButton})
        buttons->addWidget(b, 0, Qt::AlignBottom);
    auto* box = new QVBoxLayout(this);
    box->addWidget(panel, 1);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);
    resize(S(820), S(480));
}

// The fields in the order Tab visits them: the texts on the left, the
// recipient, the littera, the accounts and the amount on the right.
QWidget* TGiroDlg::FieldsPanel() {
    const GiroLook& look = LookOf(kind_);
    const LabelSetting& setting = PrintSettings().Label;
    const QFont large = ToQFont(setting.PrinterSetup.LargeFont);
    const QFont medium = ToQFont(setting.PrinterSetup.MediumFont);
    auto* panel = new TGiroPicturePanel(look.Picture, this);

    gtxtEdit = TextArea(panel, look.Memo2, GiroTextFieldMax, Qt::AlignLeft, medium);
    gadrtxtEdit = TextArea(panel, look.Memo1, GiroAddressFieldMax, Qt::AlignHCenter, medium);
    TillGEdit = LineField(panel, look.TillG, GiroLineFieldMax, kind_ == plusgiro ? medium : large);
    MottagareEdit = LineField(panel, look.Mottagare, GiroLineFieldMax, large);
    LnrEdit = LineField(panel, look.Lnr, GiroLnrFieldMax, large);
    const QString lnrHint =
        Sv::tr("ange ev. littera för att skilja på flera blanketter med samma betalningsmottagare");
    LnrEdit->setToolTip(lnrHint);
    ReferensEdit = nullptr;
    if (kind_ == postgiro) ReferensEdit = LineField(panel, "Edit1", GiroLineFieldMax, large);
    EgetKontoEdit = LineField(panel, look.EgetKonto, GiroLineFieldMax, medium);
    AttBetalaEdit = new TSpinEdit(panel);
    AttBetalaEdit->setObjectName(look.AttBetala);
    AttBetalaEdit->setRange(0, GiroAmountMax(kind_));
    AttBetalaEdit->setMaxLength(NumberFieldLength);
    AttBetalaEdit->setSingleStep(5);
    AttBetalaEdit->setFont(large);
    AttBetalaEdit->setToolTip(Sv::tr("ange eventuell summa att betala i hela kronor"));

    auto* grid = new QGridLayout(panel);
    grid->addWidget(Caption(panel, QT_TRANSLATE_NOOP("Sv", "&meddelande"), gtxtEdit), 0, 0);
    grid->addWidget(gtxtEdit, 1, 0, 6, 1);
    grid->addWidget(
        Caption(panel, QT_TRANSLATE_NOOP("Sv", "&inbetalare (namn och adress)"), gadrtxtEdit), 7,
        0);
    grid->addWidget(gadrtxtEdit, 8, 0, 4, 1);
    int row = 0;
    auto add = [&](const char* caption, QWidget* field) {
        grid->addWidget(Caption(panel, caption, field), row, 1);
        grid->addWidget(field, row + 1, 1);
        row += 2;
    };
    add(look.TillGLabel, TillGEdit);
    add(QT_TRANSLATE_NOOP("Sv", "&betalningsmottagare"), MottagareEdit);
    add(QT_TRANSLATE_NOOP("Sv", "&littera"), LnrEdit);
    if (ReferensEdit) add(QT_TRANSLATE_NOOP("Sv", "&referens"), ReferensEdit);
    add(QT_TRANSLATE_NOOP("Sv", "&eget konto"), EgetKontoEdit);
    add(QT_TRANSLATE_NOOP("Sv", "&att betala (kr)"), AttBetalaEdit);
    grid->setRowStretch(std::max(row, 12), 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return panel;
}

bool TGiroDlg::ReadFields(GiroFields& f) {
    const NumberFieldValue amount =
        ReadNumberField(ToCp(AttBetalaEdit->text()), GiroAmountField(kind_));
    if (!amount.Ok) {
        Refuse(amount.Refusal);
        AttBetalaEdit->setFocus();
        return false;
    }
    f.Text = ToCp(TextOf(gtxtEdit));
    f.Address = ToCp(TextOf(gadrtxtEdit));
    f.TillG = ToCp(TillGEdit->text());
    f.Mottagare = ToCp(MottagareEdit->text());
    f.Lnr = ToCp(LnrEdit->text());
    f.EgetKonto = ToCp(EgetKontoEdit->text());
    // The reference is edited in the postgiro form only; the others keep it.
    f.Referens = ReferensEdit ? ToCp(ReferensEdit->text()) : Working().Referens.Str();
    f.Amount = amount.Value;
    return true;
}

int32_t TGiroDlg::ReadCopies() {
    const NumberFieldValue n = ReadNumberField(ToCp(SpinEdit1->text()), GiroCopiesField());
    if (n.Ok) return n.Value;
    Refuse(n.Refusal);
    SpinEdit1->setFocus();
    return 0;
}

void TGiroDlg::ShowFields() {
    const GiroFields f = GiroFieldsOf(Working());
    ShowTextIn(gtxtEdit, f.Text);
    ShowTextIn(gadrtxtEdit, f.Address);
    TillGEdit->setText(FromCp(f.TillG));
    MottagareEdit->setText(FromCp(f.Mottagare));
    LnrEdit->setText(FromCp(f.Lnr));
    EgetKontoEdit->setText(FromCp(f.EgetKonto));
    if (ReferensEdit) ReferensEdit->setText(FromCp(f.Referens));
    AttBetalaEdit->setValue(f.Amount);
}

void TGiroDlg::Refuse(const std::string& cp1252) {
    ShortBeep();
    StatusBar1->showMessage(ShownText(cp1252));
}

void TGiroDlg::accept() {
    GiroFields f;
    if (!ReadFields(f)) return;
    const std::string refused = GiroCheckText(f, ownRec_);
    if (!refused.empty()) {
        Refuse(refused);
        return;
    }
    StoreGiroFields(f, kind_, Working());
    QDialog::accept();
}

void TGiroDlg::reject() {
    // Needed even when OK was never pressed, because PrintClick may have stored the fields
    // already. Escape and closing the window take this path too.
    Working() = tmpGiro;
    QDialog::reject();
}

void TGiroDlg::PrintClick() {
    GiroFields f;
    if (!ReadFields(f)) return;
    // A form whose numbers fail their check digits would be paid to no one:
    // it is refused as OK refuses it. Another form of the same key is no
    // matter here, as nothing is stored.
    if (!GiroAccountsOk(f.TillG, f.EgetKonto)) {
        Refuse(Cp(GiroAccountFailedText));
        return;
    }
    const int32_t copies = ReadCopies();
    if (copies <= 0) return;
    StoreGiroFields(f, kind_, Working());
    MyMsg() = "";
    PrintGiro(kind_, copies, this);
    if (!MyMsg().View().empty()) StatusBar1->showMessage(ShownText(MyMsg().View()));
}

}  // namespace bv::ui
