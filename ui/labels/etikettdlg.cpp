#include "ui/labels/etikettdlg.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/beep.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "labels/etikettedit.h"
#include "labels/etikettregister.h"
#include "printing/engine/picturefile.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtfont.h"
#include "qtprint/qtprinterdevice.h"
#include "ui/foundation/picturedialog.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/spinedit.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// Returns an empty string on cancel. value(0) gives the same for an empty selection, where
// indexing would fail, so the caller has one case to test.
QString OpenPictureDialog(QWidget* parent, const QString& current) {
    QFileDialog dialog(parent);
    PreparePictureDialog(dialog, current);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

// Returns a reference into the register object, so assigning to it, as reject does, overwrites the
// shared record itself.
TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

}  // namespace

// Emits on the press rather than the release, and for whichever mouse button was used.
void TPictureArea::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

TEtikettDlg::TEtikettDlg(bool, int32_t ownRec, QWidget* parent)
    : QDialog(parent), ownRec_(ownRec), tmpEtikett(Working()) {
    setObjectName("EtikettDlg");
    setWindowTitle(Sv::tr("etikett"));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };

    etikettMemo = new QPlainTextEdit(this);
    etikettMemo->setObjectName("etikettMemo");
    etikettMemo->setToolTip(
        Sv::tr("skriv in text för etiketten här, klicka på bildytan nedan för att "
               "ladda bild,"));
    etikettMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A label has no use for tabs: Tab goes on to the copies field.
    etikettMemo->setTabChangesFocus(true);
    etikettMemo->setFont(ToQFont(PrintSettings().Label.PrinterSetup.MediumFont));
    etikettMemo->setMinimumSize(S(420), S(150));

    Image1 = new TPictureArea(this);
    Image1->setObjectName("Image1");
    Image1->setToolTip(Sv::tr("klicka för att välja bild för etikett"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->setFixedSize(S(420), S(110));
    Image1->setCursor(Qt::PointingHandCursor);

    Edit1 = new TSpinEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(EtikettCopiesDigits);
    Edit1->setFixedWidth(S(64));
    Edit1->setRange(EtikettCopiesField().Min, EtikettCopiesField().Max);
    Edit1->setValue(1);

    printbtn = new QPushButton(Sv::tr("S&kriv"), this);
    printbtn->setObjectName("printbtn");
    printbtn->setToolTip(Sv::tr("skriv ut valda etiketter"));
    printbtn->setAutoDefault(false);
    okButton = new QPushButton(Sv::tr("&OK"), this);
    okButton->setObjectName("okButton");
    // Return in the text field is a new line; in the copies field it is OK.
    okButton->setDefault(true);
    cancelButton = new QPushButton(Sv::tr("&Avbryt"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    ChoosePictureFile = [this](const QString& current) { return OpenPictureDialog(this, current); };
    connect(okButton, &QPushButton::clicked, this, &TEtikettDlg::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TEtikettDlg::reject);
    connect(printbtn, &QPushButton::clicked, this, &TEtikettDlg::PrintClick);
    connect(Image1, &TPictureArea::clicked, this, &TEtikettDlg::PictureClick);
    connect(etikettMemo, &QPlainTextEdit::textChanged, this, &TEtikettDlg::LimitText);

    auto* copies = new QHBoxLayout;
    copies->addWidget(new QLabel(Sv::tr("kopior"), this));
    copies->addWidget(Edit1);
    copies->addStretch();
    copies->addWidget(printbtn);
    copies->addWidget(okButton);
    copies->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(etikettMemo, 1);
    box->addWidget(Image1);
    box->addLayout(copies);
    box->addWidget(StatusBar1);

    ShowText();
    if (!EtikettPicturePath().empty()) ShowPicture();
}

// The memo separates lines with a bare \n, the record with CR LF. The text "a\nb" has three
// characters here and is stored as four, which is the count LimitText uses.
void TEtikettDlg::TakeText() {
    QString text = etikettMemo->toPlainText();
    text.replace("\n", "\r\n");
    SetEtikettText(ToCp(text));
}

void TEtikettDlg::ShowText() {
    QString text = FromCp(Working().Etk.View());
    text.replace("\r\n", "\n");
    // Loading the record's text is not typing: with signals on, textChanged would run LimitText.
    const QSignalBlocker quiet(etikettMemo);
    etikettMemo->setPlainText(text);
}

// The label holds 240 characters, a line break counting two: what is typed
// beyond them is taken back.
void TEtikettDlg::LimitText() {
    // Qt holds a break as one character, so the breaks are added once more: 238 letters and one
    // break give 239 + 1 = 240 and fit, while one more letter gives 241 and is cut.
    QString text = etikettMemo->toPlainText();
    const int breaks = int(text.count('\n'));
    if (text.size() + breaks <= TEtikett::Capacity) return;
    while (!text.isEmpty() && text.size() + text.count('\n') > TEtikett::Capacity) text.chop(1);
    // Setting the text would emit textChanged and enter this method again. It also puts the cursor
    // at the start, hence the move to the end.
    const QSignalBlocker quiet(etikettMemo);
    etikettMemo->setPlainText(text);
    etikettMemo->moveCursor(QTextCursor::End);
    ShortBeep();
}

void TEtikettDlg::ShowPicture() {
    const std::string path = EtikettPicturePath();
    Image1->clear();
    if (!PictureFileExists(path)) {
        ShortBeep();
        StatusBar1->showMessage(ShownText(PictureLoadFailedText(path)));
        return;
    }
    Picture p;
    if (!LoadPictureFile(path, p)) {
        StatusBar1->showMessage(ShownText(PictureLoadFailedText(path)));
        return;
    }
    const QPixmap pix = QPixmap::fromImage(ToQImage(p));
    Image1->setPixmap(
        pix.scaled(Image1->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    StatusBar1->clearMessage();
}

void TEtikettDlg::PictureClick() {
    const std::string current = EtikettPicturePath();
    const QString file =
        ChoosePictureFile(current.empty() ? QString() : QtPathOf(NativePathOf(current)));
    if (file.isEmpty()) return;
    std::string text;
    const NativePath native = NativePathOfQt(file);
    if (!ProgramPathText(native, text)) {
        StatusBar1->showMessage(ShownText(UnholdableNameText(NameKind::File, native)));
        return;
    }
    SetEtikettPicture(text);
    ShowText();
    ShowPicture();
}

void TEtikettDlg::PrintClick() {
    TakeText();
    const NumberFieldValue copies = ReadNumberField(ToCp(Edit1->text()), EtikettCopiesField());
    if (!copies.Ok) {
        StatusBar1->showMessage(ShownText(copies.Refusal));
        ShortBeep();
        Edit1->setFocus();
        return;
    }
    MyMsg() = "";
    PrintEtikett(copies.Value, this);
    if (!MyMsg().View().empty()) StatusBar1->showMessage(ShownText(MyMsg().View()));
}

void TEtikettDlg::accept() {
    TakeText();
    if (EtikettKeyTaken(Working().Etk.View(), ownRec_)) {
        StatusBar1->showMessage(ShownText(Cp(EtikettKeyTakenText)));
        ShortBeep();
        etikettMemo->setFocus();
        return;
    }
    QDialog::accept();
}

void TEtikettDlg::reject() {
    // Undoes what TakeText and PictureClick wrote, also after a print. Escape and closing the
    // window end here too, since QDialog routes both to reject.
    Working() = tmpEtikett;
    QDialog::reject();
}

}  // namespace bv::ui
