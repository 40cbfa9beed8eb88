#include "ui/printing/banimgform.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/codepage.h"
#include "foundation/filenamepart.h"
#include "foundation/msgbox.h"
#include "printing/engine/prmessages.h"
#include "printing/sheets/courseimage.h"
#include "qtprint/courseimagefile.h"
#include "qtprint/qtimagedevice.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// The picture stands 10 pixels in from every side of the view; the window
// keeps inner margins of 25, 5, 5 and 5 around the view.
constexpr int PictureMargin = 10;
constexpr int InnerLeft = 25, InnerTop = 5, InnerRight = 5, InnerBottom = 5;
constexpr const char* DesignCaption = QT_TRANSLATE_NOOP("Sv", "bana nummer");
constexpr const char* SaveTitle = QT_TRANSLATE_NOOP("Sv", "spara bana");
constexpr const char* SaveFilter =
    "JPEG (*.jpg *.jpeg);;PNG (*.png);;BMP (*.bmp);;SVG-ritning (*.svg);;PDF-ritning (*.pdf)";

// Program text is in code page 1252; it goes through UTF-8 to become a QString.
QString FromProgram(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

// The caption with its hint in the windows' language; the course and class
// as the core names them.
QString ShownCaption(const std::string& caption) {
    const std::string hint = Cp(ImgCaptionHint);
    if (!caption.ends_with(hint)) return FromProgram(caption);
    return FromProgram(std::string_view(caption).substr(0, caption.size() - hint.size())) +
           Sv::tr(ImgCaptionHint);
}

}  // namespace

QString DialogSaveChooser::Choose(QWidget* parent, const QString& proposed) {
    QFileDialog dlg(parent, Sv::tr(SaveTitle), proposed, Sv::tr(SaveFilter));
    dlg.setObjectName("saveBanaDlg");
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("jpg"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    return dlg.selectedFiles().first();
}

TbanImgForm::TbanImgForm(QWidget* aOwner, const TrackRec& aTrack, const KlassRec& aKlass,
                         PictureSaveChooser* chooser)
    : QDialog(aOwner), TT(aTrack), KK(aKlass), chooser_(chooser ? chooser : &dialogChooser_) {
    setObjectName("banImgForm");
    setWindowTitle(Sv::tr(DesignCaption));
    setModal(true);
    FormCreate();
}

TbanImgForm::~TbanImgForm() = default;

void TbanImgForm::FormCreate() {
    sheet_ = std::make_unique<CourseImage>(TT, KK);
    QtImageDevice surface(sheet_->Width(), sheet_->Height());
    sheet_->Draw(surface);
    ++draws_;
    picture_ = surface.Image();
    setWindowTitle(ShownCaption(sheet_->Caption()));

    img = new QLabel;
    img->setObjectName("img");
    img->setPixmap(QPixmap::fromImage(picture_));
    img->setContentsMargins(PictureMargin, 0, PictureMargin, PictureMargin);
    img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller = new QScrollArea(this);
    scroller->setObjectName("scroller");
    scroller->setWidget(img);
    scroller->setWidgetResizable(false);
    scroller->setBackgroundRole(QPalette::Base);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(InnerLeft, InnerTop, InnerRight, InnerBottom);
    box->addWidget(scroller);

    // As large as the picture needs, within the screen.
    // Room for a scroll bar, so that a picture cut in height still shows whole across.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize want =
        img->sizeHint() + QSize(InnerLeft + InnerRight + 4 + bar, InnerTop + InnerBottom + 4);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        want = want.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(want);
}

void TbanImgForm::FormClose() {
    if (closed_) return;
    closed_ = true;
    // A course's name may hold what no disk takes in a file name ("H21/D21").
    const QString proposed =
        FromProgram(FileNamePart(TT.Bana.View(), "bana")) + QStringLiteral(".jpg");
    for (;;) {
        const QString file = chooser_->Choose(this, proposed);
        if (file.isEmpty()) break;
        QString error;
        if (Save(file, error)) {
            saved_ = file;
            break;
        }
        // Nothing is lost: the user may choose another name or cancel.
        ShowMsg(PrMsgNotice, Utf8ToCp1252(error.toStdString()));
    }
    sheet_.reset();
}

bool TbanImgForm::Save(const QString& file, QString& error) {
    // The picture shown is the picture saved; a drawing is drawn anew, its
    // texts and lines as such.
    if (!IsDrawingFormat(PictureFormatOf(file))) return SavePicture(picture_, file, error);
    std::string why;
    if (SaveCourseImage(*sheet_, NativePath::FromSystem(QFile::encodeName(file).toStdString()),
                        CourseDrawingDefaultDpi, why))
        return true;
    error = QString::fromStdString(why);
    return false;
}

// Accepting and rejecting both end here, so Esc asks for a file name too.
void TbanImgForm::done(int r) {
    FormClose();
    QDialog::done(r);
}

// QDialog::closeEvent rejects a visible dialog and so reaches done; FormClose then finds closed_
// set and does not ask twice.
void TbanImgForm::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

}  // namespace bv::ui
