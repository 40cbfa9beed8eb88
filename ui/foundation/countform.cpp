/*
 * Builds the progress window and hands it to the toolkit-free counter code through a port. A run
 * asks the port for a counter, gets a wrapper that owns the form, writes bar texts and polls for a
 * cancel through it, and closes the window by destroying the wrapper. The outermost form, the one
 * with count 1, disables the owner's window and remembers the cursor, and its destructor puts both
 * back.
 */
#include "ui/foundation/countform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/codepage.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/pictures.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

constexpr int DesignWidth = 509, DesignHeight = 300;
constexpr int LineStep = 32;  // between two status bars
const QColor CounterColour(240, 250, 255);

}  // namespace

TCountForm::TCountForm(QWidget* Aowner, bool Acanc, int Ahg, int Acount, const allStrng& Aname)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint),
      canc(Acanc),
      hg(std::clamp(Ahg, 0, MaxCounterLines)),
      count(Acount),
      name(Aname),
      pOwner(Aowner) {
    setObjectName("counterform");
    setWindowTitle("counterform");
    Scale = Program().FormScale;
    auto S = [this](int v) { return Scaled(v, Scale); };
    QFont f("Segoe UI");
    f.setPixelSize(S(12));
    setFont(f);
    cancelbtn = new QPushButton(Sv::tr("&avbryt"), this);
    cancelbtn->setObjectName("cancelbtn");
    cancelbtn->setGeometry(S(64), S(8), S(89), S(25));
    cancelbtn->hide();
    connect(cancelbtn, &QPushButton::clicked, this, &TCountForm::cancelbtnClick);
    // The bars are made for the maximum number of lines whatever hg is, so a text for a bar below
    // the window's edge still finds a widget.
    for (int i = 0; i < MaxCounterLines; ++i) {
        auto* b = new TPanelBar(1, this);
        b->setObjectName(QString("countW%1").arg(i + 1));
        b->setGeometry(S(8), S(48 + LineStep * i), S(497), S(23));
        b->setPanelWidth(0, S(497));
        countW[size_t(i)] = b;
    }
    FormCreate();
}

TCountForm::~TCountForm() {
    FormDestroy();
}

void TCountForm::FormCreate() {
    abbad = false;
    // The full height holds every bar, and each line not asked for takes one step off. With hg 3
    // of 8 the height is 300 - 5 * 32 = 140; the third bar ends at 48 + 64 + 23 = 135 and the
    // fourth falls outside.
    const int designHeight = DesignHeight - (MaxCounterLines - hg) * LineStep;
    setFixedSize(Scaled(DesignWidth, Scale), Scaled(designHeight, Scale));
    Backdrop = PictureBackdrop(size(), 7u + unsigned(count), CounterColour);
    // centred on the main window, then one line step right and down
    QRect around =
        pOwner ? pOwner->window()->frameGeometry()
               : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                   : QRect(0, 0, 1024, 768));
    move(around.center() - QPoint(width() / 2, height() / 2) +
         QPoint(Scaled(LineStep, Scale), Scaled(LineStep, Scale)));
    // Nested counters leave the owner and the remembered cursor alone, or closing an inner one
    // would enable the window in mid-run. The cursor must be read here, before the wait cursor is
    // set below.
    if (count == 1) {
        tmpcursor = CurrentCursor();
        if (pOwner) pOwner->window()->setEnabled(false);
    }
    if (!canc) {
        SetCursor(CursorShape::Wait);
    } else {
        cancelbtn->show();
        cancelbtn->setEnabled(true);
    }
    setWindowTitle(ShownText(name.View()));
    show();
    // The native window handle exists only once the form is shown, so this must come after show().
    if (pOwner && windowHandle() && pOwner->window()->windowHandle())
        windowHandle()->setTransientParent(pOwner->window()->windowHandle());
    raise();
    activateWindow();
    if (canc) cancelbtn->setFocus();
    repaint();
    // a window the window system has not mapped yet paints nothing
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TCountForm::FormDestroy() {
    // The same test as in FormCreate, so that only the form that disabled the owner enables it.
    // pOwner is a QPointer and reads null if the owner was destroyed meanwhile.
    if (count == 1) {
        if (pOwner) pOwner->window()->setEnabled(true);
        SetCursor(tmpcursor);
    }
}

bool TCountForm::AbortedCounter() const {
    return abbad || CounterCancelled();
}

void TCountForm::cancelbtnClick() {
    abbad = true;
    NoteCounterCancel();
}

void TCountForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, Backdrop);
}

void TCountForm::keyPressEvent(QKeyEvent* e) {
    // Escape answers the button as long as it is shown
    if (e->key() == Qt::Key_Escape && cancelbtn->isVisible() && cancelbtn->isEnabled()) {
        // Goes through click() so that the key takes the same path as the mouse and ends in
        // cancelbtnClick.
        cancelbtn->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TCountForm::closeEvent(QCloseEvent* e) {
    // the run that opened the counter closes it; the window has no close icon
    e->ignore();
}

namespace {

// Owns the form, which has no Qt parent to delete it. If the form is destroyed some other way the
// QPointer turns null: texts are then dropped, and the counter reports itself aborted so that the
// run can stop.
class QtCounterWindow : public CounterWindow {
public:
    explicit QtCounterWindow(TCountForm* f) : Form(f) {}
    ~QtCounterWindow() override { delete Form; }
    void SetBarText(int bar, std::string_view text) override {
        if (Form && bar >= 0 && bar < MaxCounterLines)
            Form->bar(bar)->setPanelText(0, ShownText(text));
    }
    bool AbortedCounter() const override { return Form ? Form->AbortedCounter() : true; }

private:
    QPointer<TCountForm> Form;
};

class QtCounterPort : public CounterWindowPort {
public:
    std::unique_ptr<CounterWindow> MakeCounter(void* owner, bool canc, int lines, int count,
                                               const allStrng& name) override {
        auto* f = new TCountForm(static_cast<QWidget*>(owner), canc, lines, count, name);
        return std::make_unique<QtCounterWindow>(f);
    }
};

}  // namespace

void InstallQtCounterPort() {
    // Static because the port's address is handed out and must stay valid after this function
    // returns.
    static QtCounterPort port;
    SetCounterWindowPort(&port);
}

}  // namespace bv::ui
