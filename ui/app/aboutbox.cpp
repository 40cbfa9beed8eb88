/*
 * Builds two modal-style dialogs. The first is made of labels in a grid, filled once in the
 * constructor from the program's name, version, build date and memory figures. The second has no
 * child widgets: it paints its whole face in paintEvent, from a table of programs, and closes
 * itself on a click or a key. Sizes in both go through the program's form scale, so a new measure
 * must do so too.
 */
#include "ui/app/aboutbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/program/memoryreport.h"
#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "foundation/programversion.h"
#include "ui/foundation/pictures.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// The literals here are UTF-8, while texts from the program's own state go through FromCp instead.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Scales a measure given for the unscaled form; the scale is read anew at each call.
int S(int v) {
    return Scaled(v, Program().FormScale);
}

// The family's programs and what each is for, as the picture page lists them.
const struct {
    // The marked texts are only noted for translation here; Sv::tr looks them up when the page is
    // painted, so the table can be constant. A text without a translation comes out as it stands.
    const char *Name, *Purpose;
} FamilyPrograms[] = {
    {"olvima", QT_TRANSLATE_NOOP("Sv", "tävlingsadministration")},
    {"banvima", QT_TRANSLATE_NOOP("Sv", "banor och kontrollbeskrivningar")},
    {QT_TRANSLATE_NOOP("Sv", "etiketter"), QT_TRANSLATE_NOOP("Sv", "adress- och bildetiketter")},
    {"giro", QT_TRANSLATE_NOOP("Sv", "plusgiro, postgiro och bankgiro")},
};

}  // namespace

QPixmap ProgramIconPicture(int size) {
    return PictureControlFlag(QSize(size, size));
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QApplication::applicationName());
    QFont f = font();
    f.setPixelSize(S(12));
    setFont(f);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(ProgramIconPicture(S(64)));
    ProductName = new QLabel(FromCp(Program().PgmName.View()), this);
    ProductName->setObjectName("ProductName");
    QFont big = f;
    big.setPixelSize(S(18));
    big.setBold(true);
    ProductName->setFont(big);
    Version = new QLabel(Sv::tr("ver ") + U(ProgramVersion), this);
    Version->setObjectName("Version");
    Copyright = new QLabel(Sv::tr("byggd ") + U(BuildDate().c_str()), this);
    Copyright->setObjectName("Copyright");
    // The memory figures are read once, when the box is made, and do not change while it is open.
    // The phrase is replaced with its surrounding blanks, so the report must spell it exactly so
    // for the translation to take effect.
    std::string report = MemoryReport(ReadMemoryStatus(), LowestPhysMargin(), LowestVirtMargin());
    // The report's one Swedish phrase in the windows' language; its figures
    // and English words as they are.
    Comments = new QLabel(FromCp(report)
                              .replace("\r\n", "\n")
                              .replace(" av totalt ", " " + Sv::tr("av totalt") + " "),
                          this);
    Comments->setObjectName("Comments");
    Comments->setFrameShape(QFrame::StyledPanel);
    Comments->setMargin(S(6));
    // Lets the user mark the report with the mouse and copy it.
    Comments->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OKButton = new QPushButton(Sv::tr("&OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(S(12), S(12), S(12), S(12));
    g->setHorizontalSpacing(S(14));
    // The icon spans the three rows of name, version and build date, held at the top; the report
    // and the button below span both columns.
    g->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
    g->addWidget(ProductName, 0, 1);
    g->addWidget(Version, 1, 1);
    g->addWidget(Copyright, 2, 1);
    g->addWidget(Comments, 3, 0, 1, 2);
    g->addWidget(OKButton, 4, 0, 1, 2, Qt::AlignHCenter);
    // Must come after the layout is filled, as the hint is worked out from it. The width is at
    // least 300 scaled units; the 0 leaves the height to the hint.
    setFixedSize(sizeHint().expandedTo(QSize(S(300), 0)));
}

TAboutBoxX::TAboutBoxX(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBoxX");
    setWindowTitle(Sv::tr("vima"));
    // One text serves as tool tip and status tip, and paintEvent draws the status tip at the foot
    // of the page, so the two cannot differ.
    const QString hint = Sv::tr("klicka nånstans för att återvända");
    setToolTip(hint);
    setStatusTip(hint);
    // The painting places things by fixed measures and wraps nothing, so the page must not be
    // resized.
    setFixedSize(S(460), S(320));
    setCursor(Qt::PointingHandCursor);
}

// Paints from back to front: gradient, contours, flag, texts and last the frame. A step moved
// earlier would be covered by those after it.
void TAboutBoxX::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    QLinearGradient bg(0, 0, 0, r.height());
    bg.setColorAt(0, QColor(236, 246, 255));
    bg.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(r, bg);
    PaintContours(p, r, 77u, QColor(255, 255, 255, 120), 1.0);
    p.drawPixmap(r.width() - S(130), S(60), PictureControlFlag(QSize(S(120), S(120))));

    QFont f = font();
    f.setPixelSize(S(24));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(60, 40, 110));
    p.drawText(QRect(S(20), S(14), S(300), S(34)), Qt::AlignLeft | Qt::AlignVCenter,
               U("v  i  m  a"));
    f.setPixelSize(S(12));
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(30, 30, 60));
    p.drawText(QRect(S(22), S(48), S(300), S(18)), Qt::AlignLeft | Qt::AlignVCenter,
               Sv::tr("program för orienteringsklubbar"));

    // Four programs at 24 units each bring y from 80 to 176, and the gap makes it 186 for the
    // version line; another row in the table moves that line down by itself.
    int y = S(80);
    for (const auto& prog : FamilyPrograms) {
        QFont b = f;
        b.setBold(true);
        p.setFont(b);
        p.drawText(QRect(S(22), y, S(90), S(20)), Qt::AlignLeft | Qt::AlignVCenter,
                   Sv::tr(prog.Name));
        p.setFont(f);
        // The width ends the purpose at 110 + 460 - 250 = 320 units, just short of the flag, which
        // starts at 460 - 130 = 330.
        p.drawText(QRect(S(110), y, r.width() - S(250), S(20)), Qt::AlignLeft | Qt::AlignVCenter,
                   Sv::tr(prog.Purpose));
        y += S(24);
    }
    y += S(10);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(S(22), y, r.width() - S(40), S(18)), Qt::AlignLeft | Qt::AlignVCenter,
               U(ProgramNameAndVersion));
    p.setPen(QColor(80, 80, 80));
    p.drawText(QRect(0, r.height() - S(26), r.width() - S(12), S(20)),
               Qt::AlignRight | Qt::AlignVCenter, statusTip());
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on the rectangle's edge, so drawing it 1 further in keeps the whole
    // frame inside the widget.
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// Any mouse button closes the page. The event is accepted so that it does not go on to the parent
// window.
void TAboutBoxX::mousePressEvent(QMouseEvent* e) {
    e->accept();
    accept();
}

void TAboutBoxX::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        e->accept();
        accept();
        return;
    }
    // Other keys go to the base class, without which Escape would no longer close the page.
    QDialog::keyPressEvent(e);
}

}  // namespace bv::ui
