/*
 * Builds the progress window of a print job and lets the printing core drive it through the
 * TrapportWindow port. MakeTrapport shows the dialog and returns a QtTrapportWindow, whose SetText
 * and SetProgress write into the panels and the first bar. News of a cancel goes the other way by
 * polling: the button and Escape just set a flag, which is read through CancelPressed. Owners
 * arrive as untyped pointers and are looked up among the live widgets before use.
 */
#include "ui/printing/trapportdlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/codepage.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// These are design units; S in the constructor scales them by the program's form scale.
constexpr int DesignWidth = 420;
constexpr int RowStep = 26, RowHeight = 23, Left = 8;
constexpr int PanelLabelWidth = 90, PanelCountWidth = 90;

// The widget of an owner pointer that the core keeps, when it is a live widget.
QWidget* LiveWidget(void* owner) {
    // The pointer is compared, not dereferenced, so an address that no widget has any longer gives
    // null instead of a crash.
    if (!owner) return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (static_cast<void*>(w) == owner) return w;
    return nullptr;
}

}  // namespace

// The owner's top-level window becomes the parent, so destroying that window destroys the dialog
// too. QtTrapportWindow holds a QPointer for that reason.
TrapportDlg::TrapportDlg(QWidget* owner)
    : QWidget(owner ? owner->window() : nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TrapportDlg");
    setWindowTitle(Sv::tr("rapport"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    const int width = DesignWidth - 2 * Left;
    int y = Left;
    CancelButton = new QPushButton(Sv::tr("&Cancel"), this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(S(Left), S(y), S(89), S(25));
    connect(CancelButton, &QPushButton::clicked, this, &TrapportDlg::CancelClick);
    y += 34;
    // Both helpers place their widget at y and then move y down, so the order of the calls below
    // is the order from top to bottom.
    auto bar = [&](const char* name, int panels) {
        auto* b = new TPanelBar(panels, this);
        b->setObjectName(name);
        b->setGeometry(S(Left), S(y), S(width), S(RowHeight));
        y += RowStep;
        return b;
    };
    auto progress = [&](const char* name) {
        auto* p = new QProgressBar(this);
        p->setObjectName(name);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        p->setGeometry(S(Left), S(y), S(width), S(16));
        y += 22;
        return p;
    };
    sbSkrivarDevice = bar("sbSkrivarDevice", 1);
    sbSkrivarDevice->setElideMode(Qt::ElideMiddle);
    sbSkrivarJobb = bar("sbSkrivarJobb", 1);
    ProgressBar1 = progress("ProgressBar1");
    ProgressBar2 = progress("ProgressBar2");
    sbRapportSidor = bar("sbRapportSidor", 2);
    sbRapportSidor->setPanelWidth(0, S(PanelLabelWidth));
    sbRapportSidor->setPanelText(0, Sv::tr("  sida:"));
    sbAntal = bar("sbAntal", 3);
    sbAntal->setPanelWidth(0, S(PanelLabelWidth));
    sbAntal->setPanelWidth(1, S(PanelCountWidth));
    sbAntal->setPanelText(0, Sv::tr("  antal:"));
    for (int i = 0; i < 5; ++i)
        StatusBar[i] = bar(qPrintable(QString("StatusBar%1").arg(i + 1)), 1);
    // After the last bar y lies one RowStep below that bar's top. Taking off the gap of 26 - 23 =
    // 3 and adding the margin of 8 gives, with y at 320, a height of 325 units.
    setFixedSize(S(DesignWidth), S(y + Left - (RowStep - RowHeight)));
    // Beside the owner's centre, so that the page being printed stays in view.
    if (QWidget* w = owner ? owner->window() : nullptr)
        move(w->frameGeometry().center() - QPoint(this->width() / 2, height() / 2));
}

// The disabled button shows that the press was taken, and since keyPressEvent tests it, a second
// Escape does not come here again. Nothing here stops the job itself.
void TrapportDlg::CancelClick() {
    cancelled_ = true;
    CancelButton->setEnabled(false);
}

// A close request, from the keyboard for instance, is refused and does not count as a cancel.
void TrapportDlg::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void TrapportDlg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && CancelButton->isEnabled()) {
        CancelClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace {

class QtTrapportWindow : public TrapportWindow {
public:
    explicit QtTrapportWindow(TrapportDlg* d) : Dlg(d) {}
    // If the parent has already destroyed the dialog, the QPointer is null and the delete does
    // nothing.
    ~QtTrapportWindow() override { delete Dlg; }

    void SetText(TrapportText which, std::string_view text) override {
        if (!Dlg) return;
        QString t = FromCp(text);
        switch (which) {
            case TrapportText::SkrivarDevice:
                Dlg->sbSkrivarDevice->setPanelText(0, t);
                break;
            case TrapportText::SkrivarJobb:
                Dlg->sbSkrivarJobb->setPanelText(0, t);
                break;
            // Panel 0 of the page and item rows holds the fixed caption, so their values start at
            // panel 1.
            case TrapportText::RapportSidor:
                Dlg->sbRapportSidor->setPanelText(1, t);
                break;
            case TrapportText::AntalItem:
                Dlg->sbAntal->setPanelText(1, t);
                break;
            case TrapportText::AntalTotal:
                Dlg->sbAntal->setPanelText(2, t);
                break;
            // The other values are status lines and must follow Status1 without gaps, at most four
            // past it: Status1 plus 2 writes StatusBar[2].
            default:
                Dlg->StatusBar[int(which) - int(TrapportText::Status1)]->setPanelText(0, t);
                break;
        }
    }
    void SetProgress(int value) override {
        // QProgressBar ignores a value outside its range, so without the clamp a 103 would leave
        // the bar where it was instead of full.
        if (Dlg) Dlg->ProgressBar1->setValue(value < 0 ? 0 : (value > 100 ? 100 : value));
    }
    bool CancelPressed() const override { return Dlg && Dlg->Cancelled(); }
    void* Handle() override { return static_cast<QWidget*>(Dlg.data()); }

private:
    QPointer<TrapportDlg> Dlg;
};

}  // namespace

std::unique_ptr<TrapportWindow> QtTrapportPort::MakeTrapport(void* owner) {
    auto* d = new TrapportDlg(LiveWidget(owner));
    d->show();
    d->raise();
    // A window the window system has not mapped yet paints nothing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The returned object owns the dialog from here on; destroying it takes the window off the
    // screen.
    return std::make_unique<QtTrapportWindow>(d);
}

void QtTrapportPort::SetOwnerEnabled(void* owner, bool enabled) {
    QWidget* w = LiveWidget(owner);
    if (!w) return;
    // The whole top-level window is switched, even when the owner is a widget inside it. On
    // enabling it also comes back to the front.
    w->window()->setEnabled(enabled);
    if (enabled) {
        w->window()->raise();
        w->window()->activateWindow();
    }
}

void InstallQtTrapportPort() {
    // The port is passed on by address, so it is static and lasts until the program ends.
    static QtTrapportPort port;
    SetTrapportPort(&port);
}

}  // namespace bv::ui
