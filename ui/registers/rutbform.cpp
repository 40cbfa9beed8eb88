/*
 * Edits one box description: its texts, its box number and its dot picture. dotEditor holds the
 * picture as it stands; the tool buttons and the import take a copy out, change it and set it
 * back, after which the sheet preview is redrawn from the editor. The constructor copies the
 * working record CourseData().Rutb24 and remembers the values it shows; accept gathers the fields
 * into a DescFormInput for DescFormOk, and reject writes the copy back.
 */
#include "ui/registers/rutbform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstring>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/beep.h"
#include "printing/sheets/descpictureimport.h"
#include "registers/coursedata.h"
#include "registers/descpicture.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/registers/descimage.h"
#include "ui/registers/doteditor.h"
#include "ui/registers/gridcells.h"
#include "ui/registers/pictureimportdlg.h"

namespace bv::ui {

namespace {

// Box k has its letter at index k - 1, so box 3 is C. With eight letters, KontrBoxes must not grow
// past 8 unless this string grows too.
const char* const BoxNames = "ABCDEFGH";

}  // namespace

// tmpRutb must stay declared before shown_ in the class, since shown_ is computed from it and
// members are initialised in declaration order.
TRutbForm::TRutbForm(bool add, int32_t ownRec, QWidget* parent)
    : QDialog(parent),
      adding(add),
      ownRec_(ownRec),
      tmpRutb(CourseData().Rutb24),
      shown_(DescFormShow(tmpRutb)) {
    setObjectName("RutbForm");
    setWindowTitle(Sv::tr("rutbeskrivning"));
    setToolTip(Sv::tr("rutbeskrivningens sökord, text, ruta och bild"));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };

    edSokord = new QLineEdit(FromCp(shown_.Sokord), this);
    edSokord->setObjectName("edSokord");
    edSokord->setToolTip(Sv::tr("sökordet som kontrollernas rutor anger"));
    edSokord->setMaxLength(SokordLength);
    edSokord->setFixedWidth(S(110));
    edText = new QLineEdit(FromCp(shown_.Text), this);
    edText->setObjectName("edText");
    edText->setToolTip(Sv::tr("vad symbolen betyder"));
    edText->setMaxLength(DescTextLength);
    cbRuta = new QComboBox(this);
    cbRuta->setObjectName("cbRuta");
    cbRuta->setToolTip(Sv::tr("rutan (kolumnen) där symbolen hör hemma"));
    // Each item carries its box number as data, which is what accept reads back, so the visible
    // text can be translated freely.
    cbRuta->addItem(Sv::tr("ingen"), int(NoRuta));
    for (int k = 1; k <= KontrBoxes; ++k)
        cbRuta->addItem(QString("%1 (%2)").arg(QChar(BoxNames[k - 1])).arg(k), k);
    // A box number the import left outside 1..8 is kept as it is.
    if (cbRuta->findData(int(shown_.Ruta)) < 0)
        cbRuta->addItem(QString::number(shown_.Ruta), int(shown_.Ruta));
    // The lookup finds an entry, since a missing number was added just above. A record with Ruta
    // 12 gets an extra entry "12", and accept hands back 12 unless the user picks another.
    cbRuta->setCurrentIndex(cbRuta->findData(int(shown_.Ruta)));

    dotEditor = new TDotEditor(S(6), this);
    dotEditor->SetPicture(tmpRutb);
    sheetPicture = new QLabel(this);
    sheetPicture->setObjectName("sheetPicture");
    sheetPicture->setToolTip(Sv::tr("bilden så stor som på blanketten"));
    clearButton = Tool("clearButton", QT_TRANSLATE_NOOP("Sv", "&Töm"),
                       QT_TRANSLATE_NOOP("Sv", "ta bort alla punkter"));
    invertButton = Tool("invertButton", QT_TRANSLATE_NOOP("Sv", "&Invertera"),
                        QT_TRANSLATE_NOOP("Sv", "vänd varje punkt"));
    leftButton =
        Tool("leftButton", "←", QT_TRANSLATE_NOOP("Sv", "flytta bilden en punkt åt vänster"));
    rightButton =
        Tool("rightButton", "→", QT_TRANSLATE_NOOP("Sv", "flytta bilden en punkt åt höger"));
    upButton = Tool("upButton", "↑", QT_TRANSLATE_NOOP("Sv", "flytta bilden en punkt uppåt"));
    downButton = Tool("downButton", "↓", QT_TRANSLATE_NOOP("Sv", "flytta bilden en punkt nedåt"));
    importButton = Tool("importButton", QT_TRANSLATE_NOOP("Sv", "&Hämta bild..."),
                        QT_TRANSLATE_NOOP("Sv", "ta bilden från en PNG-, JPEG- eller SVG-fil"));
    connect(clearButton, &QPushButton::clicked, this, [this] { Edit(ClearBild); });
    connect(invertButton, &QPushButton::clicked, this, [this] { Edit(InvertBild); });
    // The two numbers are steps in x and y, with y growing downwards: -1, 0 moves the picture one
    // dot left and 0, -1 one dot up.
    connect(leftButton, &QPushButton::clicked, this,
            [this] { Edit([](Rutb24Rec& r) { ShiftBild(r, -1, 0); }); });
    connect(rightButton, &QPushButton::clicked, this,
            [this] { Edit([](Rutb24Rec& r) { ShiftBild(r, 1, 0); }); });
    connect(upButton, &QPushButton::clicked, this,
            [this] { Edit([](Rutb24Rec& r) { ShiftBild(r, 0, -1); }); });
    connect(downButton, &QPushButton::clicked, this,
            [this] { Edit([](Rutb24Rec& r) { ShiftBild(r, 0, 1); }); });
    connect(importButton, &QPushButton::clicked, this, &TRutbForm::ImportClick);
    // Drawing in the editor reaches the sheet preview through this signal; the buttons and the
    // import redraw it themselves.
    connect(dotEditor, &TDotEditor::changed, this, &TRutbForm::ShowSheetPicture);

    MakeEditDialogParts(this, okButton, cancelButton, StatusBar1);

    auto* form = new QFormLayout;
    form->addRow(Sv::tr("&Sökord"), edSokord);
    form->addRow(Sv::tr("Te&xt"), edText);
    form->addRow(Sv::tr("&Ruta"), cbRuta);
    auto* shift = new QGridLayout;
    shift->addWidget(upButton, 0, 1);
    shift->addWidget(leftButton, 1, 0);
    shift->addWidget(rightButton, 1, 2);
    shift->addWidget(downButton, 2, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(Sv::tr("På blanketten:"), this));
    side->addWidget(sheetPicture);
    side->addSpacing(S(12));
    side->addWidget(clearButton);
    side->addWidget(invertButton);
    side->addLayout(shift);
    side->addWidget(importButton);
    side->addStretch();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(dotEditor);
    pictureRow->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addLayout(pictureRow);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);
    // The editor got its picture before changed was connected, so the first preview is drawn here.
    ShowSheetPicture();
}

QPushButton* TRutbForm::Tool(const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(Sv::tr(caption), this);
    b->setObjectName(name);
    b->setToolTip(Sv::tr(hint));
    // Keeps Return with the OK button even after a tool button has taken focus, so that it does
    // not clear or shift the picture by surprise.
    b->setAutoDefault(false);
    return b;
}

// change is a plain function pointer, so it takes functions and lambdas without captures; that is
// why the shift steps are written inside the lambdas. It works on a copy, and the editor sees the
// outcome only through SetPicture.
void TRutbForm::Edit(void (*change)(Rutb24Rec&)) {
    Rutb24Rec r = dotEditor->Picture();
    change(r);
    dotEditor->SetPicture(r);
    ShowSheetPicture();
}

void TRutbForm::ShowSheetPicture() {
    // The side follows the screen's logical dots per inch, so the preview grows with the screen's
    // resolution setting and not with FormScale.
    const int side = SheetBoxSide(logicalDpiY());
    sheetPicture->setFixedSize(side + 2, side + 2);
    sheetPicture->setPixmap(BoxPixmap(dotEditor->Picture(), side));
}

void TRutbForm::ImportClick() {
    const QString path = QFileDialog::getOpenFileName(
        this, Sv::tr("Hämta bild"), QString(),
        Sv::tr("Bilder (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG *.SVG);;Alla filer (*)"));
    // The path is empty when the file dialog was cancelled, and nothing changes then.
    if (!path.isEmpty()) ImportPicture(path);
}

// Separate from ImportClick so that a picture can be taken from a known path without the file
// dialog. The editor's picture is untouched until the threshold dialog has been accepted.
bool TRutbForm::ImportPicture(const QString& path) {
    PictureDots dots;
    if (!dots.Load(NativePathOfQt(path))) {
        StatusBar1->showMessage(Sv::tr("Filen kan inte läsas som en bild: ") + path);
        ShortBeep();
        return false;
    }
    // dlg keeps a reference to dots, which is declared first and so is destroyed after it.
    TPictureImportDlg dlg(dots, path, this);
    if (dlg.exec() != QDialog::Accepted) return false;
    Rutb24Rec r = dotEditor->Picture();
    // Only the dots are copied. The other fields of the dialog's record were merely cleared, and
    // assigning the whole record would wipe those the editor's record holds.
    std::memcpy(r.Bild, dlg.Result().Bild, sizeof r.Bild);
    dotEditor->SetPicture(r);
    ShowSheetPicture();
    return true;
}

// Texts the user left alone go back byte for byte through EditedText. The input goes nowhere but
// to DescFormOk, with 0 as record number when adding. On refusal the dialog stays open with the
// message shown and the search word selected, whichever field was at fault.
void TRutbForm::accept() {
    DescFormInput in;
    in.Sokord = EditedText(edSokord->text(), shown_.Sokord);
    in.Text = EditedText(edText->text(), shown_.Text);
    // The narrowing loses nothing, as the list holds just NoRuta, the box numbers and possibly the
    // record's own Ruta.
    in.Ruta = int16_t(cbRuta->currentData().toInt());
    in.Picture = dotEditor->Picture();
    const FormVerdict v = DescFormOk(in, adding ? 0 : ownRec_);
    if (!v.Ok) {
        StatusBar1->showMessage(ShownText(v.Message));
        edSokord->selectAll();
        edSokord->setFocus();
        ShortBeep();
        return;
    }
    QDialog::accept();
}

// Drawn or imported dots live in dotEditor and vanish with the dialog; the working record is put
// back whole from the copy taken at opening.
void TRutbForm::reject() {
    CourseData().Rutb24 = tmpRutb;
    QDialog::reject();
}

}  // namespace bv::ui
