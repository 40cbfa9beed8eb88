/*
 * Builds the main window and keeps it fitted to scale, screen and messages. MakeControls creates
 * the widgets once without places; PlaceControls turns the form scale into fonts and the Layout
 * list, and FollowClientSize applies that list to the current client size. VimaFormCreate must run
 * after construction, as it sets the scale, the place and the backdrop. Messages pass through
 * doStatusBar into a history whose first panel is shared with the hint under the mouse. The button
 * and menu handlers, except the one that quits, end in xMyMsgUpdate, which brings up a message
 * left by the command.
 */
#include "ui/app/vimamainform.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QTimer>
#include <algorithm>

#include "app/program/editorlaunch.h"
#include "app/program/mainlayout.h"
#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "foundation/beep.h"
#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "labels/etikettregister.h"
#include "registers/coursedata.h"
#include "ui/app/aboutbox.h"
#include "ui/app/giromenu.h"
#include "ui/foundation/byhandbox.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/pictures.h"
#include "ui/foundation/programcursor.h"
#include "ui/foundation/qtlanguage.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/foundation/updown.h"
#include "ui/labels/etikettregform.h"
#include "ui/labels/giroregform.h"
#include "ui/printing/tekonfigdlg.h"

namespace bv::ui {

namespace {

// A marked Swedish text (QT_TRANSLATE_NOOP) as the chosen language shows it.
QString U(const char* sv) {
    return Sv::tr(sv);
}

const QColor MainColour(166, 202, 240);
const QColor LinkColour(0, 0, 128);     // navy
const QColor LinkHotColour(128, 0, 0);  // maroon

// The object name is more than a label: PlaceControls finds the widget by it, so a name unknown to
// the layout leaves the button without a place. The hint is set twice, as a tool tip at the mouse
// and as a status tip that event() shows in the message line.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(U(caption), parent);
    b->setObjectName(name);
    b->setToolTip(U(hint));
    b->setStatusTip(U(hint));
    return b;
}

// Either text may be null and is then left unset, as for the message bar, which fills its panels
// from the history.
TPanelBar* MakeBar(QWidget* parent, const char* name, int panels, const char* first,
                   const char* hint) {
    auto* b = new TPanelBar(panels, parent);
    b->setObjectName(name);
    if (first) b->setPanelText(0, U(first));
    if (hint) b->setHint(U(hint));
    return b;
}

// Takes finished text, not a marked one to translate. The colour is set through the palette
// because eventFilter swaps the same palette entry for mouse and focus.
QLabel* MakeLink(QWidget* parent, const char* name, const QString& text, const char* hint) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setToolTip(U(hint));
    l->setStatusTip(U(hint));
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, LinkColour);
    l->setPalette(p);
    return l;
}

// The type is tested before the cast, since other kinds of event are not QKeyEvent objects.
bool IsActivationKey(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
}

}  // namespace

TVimaMainForm::TVimaMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("VimaMainForm");
    Client = new QWidget(this);
    Client->setObjectName("client");
    // A plain child widget does not fill its own background, so without this the palette colour
    // set below would not show.
    Client->setAutoFillBackground(true);
    QPalette pal = Client->palette();
    pal.setColor(QPalette::Window, MainColour);
    Client->setPalette(pal);
    setCentralWidget(Client);
    // The layout follows the client's resizes and not the window's, because the menu bar takes a
    // part of the window's height.
    Client->installEventFilter(this);
    MakeControls();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName("F10");
    connect(f10, &QShortcut::activated, this, &TVimaMainForm::OpenMenuBar);
}

void TVimaMainForm::OpenMenuBar() {
    QMenuBar* bar = menuBar();
    for (QAction* title : bar->actions()) {
        // Titles that are hidden, disabled or without a menu are passed over; when none is left,
        // nothing opens.
        if (!title->isVisible() || !title->isEnabled() || !title->menu()) continue;
        bar->setActiveAction(title);
        // The first usable item is marked as the Down key marks it: a
        // sub-menu stays closed until Right or Return opens it.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack; a
        // posted one could not.
        QApplication::sendEvent(title->menu(), &down);
        return;
    }
}

// Takes back the message-box owner even when nobody called VimaFormDestroy before; after an
// earlier call this one does nothing.
TVimaMainForm::~TVimaMainForm() {
    VimaFormDestroy();
}

// Creates and connects the controls but gives them no geometry. It runs once, while PlaceControls
// may run many times, so anything that depends on the scale belongs there.
void TVimaMainForm::MakeControls() {
    emainstatusbar1 = MakeBar(Client, "emainstatusbar1", StatusHistoryPanels, nullptr, nullptr);
    // These widths hold only until PlaceControls sets scaled ones; after the first message
    // ShowHistory works them out from the width of the bar.
    emainstatusbar1->setPanelWidth(0, 200);
    emainstatusbar1->setPanelWidth(1, 200);
    emainstatusbar1->setPanelWidth(2, 50);
    datadirstatusbar =
        MakeBar(Client, "datadirstatusbar", 2, QT_TRANSLATE_NOOP("Sv", "databibliotek"),
                QT_TRANSLATE_NOOP("Sv", "databiblioteket för programmets filer och inställningar"));
    datadirstatusbar->setElideMode(Qt::ElideMiddle);
    PrEnvStatusbar =
        MakeBar(Client, "PrEnvStatusbar", 2, QT_TRANSLATE_NOOP("Sv", "rapportinställningar"),
                QT_TRANSLATE_NOOP("Sv", "aktuell inställning för rapporter till skrivaren mm"));
    etikettenvstatusbar =
        MakeBar(Client, "etikettenvstatusbar", 2, QT_TRANSLATE_NOOP("Sv", "etikettinställningar"),
                QT_TRANSLATE_NOOP(
                    "Sv", "aktuella inställningar för utskrifter av etiketter och giroblanketter"));
    datastatusbar = MakeBar(Client, "datastatusbar", 2, QT_TRANSLATE_NOOP("Sv", "aktuella data"),
                            QT_TRANSLATE_NOOP("Sv", "aktuell datainformation"));

    buttonDataLib = MakeButton(
        Client, "buttonDataLib", QT_TRANSLATE_NOOP("Sv", "&datadir"),
        QT_TRANSLATE_NOOP("Sv", "byt till mappen där datafilerna ska skapas eller finns"));
    buttonKonfig =
        MakeButton(Client, "buttonKonfig", QT_TRANSLATE_NOOP("Sv", "&konfig"),
                   QT_TRANSLATE_NOOP("Sv", "konfigurera skrivare, fonter, etiketter mm"));
    editbutton = MakeButton(
        Client, "editbutton", QT_TRANSLATE_NOOP("Sv", "&editor"),
        QT_TRANSLATE_NOOP("Sv", "starta en enkel texteditor för export och importfiler"));
    infobutton = MakeButton(Client, "infobutton", QT_TRANSLATE_NOOP("Sv", "&info"),
                            QT_TRANSLATE_NOOP("Sv", "lite information "));
    quitbutton = MakeButton(Client, "quitbutton", QT_TRANSLATE_NOOP("Sv", "av&sluta"),
                            QT_TRANSLATE_NOOP("Sv", "avluta programmet"));
    // Several of these slots are virtual. A connection made through the member pointer still
    // reaches the override of a derived window.
    connect(buttonDataLib, &QPushButton::clicked, this, &TVimaMainForm::buttonDataLibClick);
    connect(buttonKonfig, &QPushButton::clicked, this, &TVimaMainForm::buttonKonfigClick);
    connect(editbutton, &QPushButton::clicked, this, &TVimaMainForm::editbuttonClick);
    connect(infobutton, &QPushButton::clicked, this, &TVimaMainForm::infobuttonClick);
    connect(quitbutton, &QPushButton::clicked, this, &TVimaMainForm::quitbuttonClick);

    const char* scaleHint = QT_TRANSLATE_NOOP(
        "Sv",
        "skala för fönsterstorlek 100 är normalskalan, omstart krävs för ändringen att utföras");
    EditFormScale = new QLineEdit(QString::fromUtf8("100"), Client);
    EditFormScale->setObjectName("EditFormScale");
    EditFormScale->setMaxLength(3);
    // The pattern admits digits only and lets the field be empty while a number is typed. It does
    // not check the range, which is set on UpDown1.
    EditFormScale->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), EditFormScale));
    EditFormScale->setToolTip(U(scaleHint));
    EditFormScale->setStatusTip(U(scaleHint));
    UpDown1 = new TUpDown(Client);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(MinFormScale, MaxFormScale);
    UpDown1->setIncrement(10);
    UpDown1->setPosition(MinFormScale);
    UpDown1->setAssociate(EditFormScale);

    // The program has no web site or mail address of its own: the manual,
    // installed with it, is its one link.
    Label5 = MakeLink(Client, "Label5", QString::fromUtf8("Label5"),
                      QT_TRANSLATE_NOOP("Sv", "gå till manual eller mer information"));
    // A QLabel has no clicked signal, so mouse, key and focus events of the link are caught in
    // eventFilter.
    Label5->installEventFilter(this);
    Label5->setAttribute(Qt::WA_Hover);
    // Reached by Tab and opened by Return or Space, so that the manual is in
    // reach of the keyboard too.
    Label5->setFocusPolicy(Qt::TabFocus);

    // Index 0 carries the name bg_mainframe1, and so on. The labels let the mouse through and stay
    // hidden until VimaFormCreate shows one of them.
    for (size_t i = 0; i < bg_mainframe.size(); ++i) {
        auto* b = new QLabel(Client);
        b->setObjectName(QString("bg_mainframe%1").arg(i + 1));
        b->setScaledContents(true);
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->hide();
        bg_mainframe[i] = b;
    }

    emainformmenu = new QMenu(U(QT_TRANSLATE_NOOP("Sv", "&xregister")), this);
    emainformmenu->setObjectName("emainformmenu");
    emainformmenu->setToolTipsVisible(true);
    emainformmenu->menuAction()->setStatusTip(
        U(QT_TRANSLATE_NOOP("Sv", "register för etikett- och giro- utskrifter")));
    emainformmenu->menuAction()->setObjectName("xregister");
    struct {
        const char *name, *caption, *hint;
        void (TVimaMainForm::*slot)();
    } items[] = {
        {"plusgiro", QT_TRANSLATE_NOOP("Sv", "&plusgiro"),
         QT_TRANSLATE_NOOP("Sv", "blankett 2021.02"), &TVimaMainForm::plusgiroMenuClick},
        {"postgiro", QT_TRANSLATE_NOOP("Sv", "p&ostgiro"),
         QT_TRANSLATE_NOOP("Sv", "blankett 2021.01"), &TVimaMainForm::postgiroMenuClick},
        {"bankgiro", QT_TRANSLATE_NOOP("Sv", "&bankgiro"), "", &TVimaMainForm::bankgiroMenuClick},
        {"etikettregister", QT_TRANSLATE_NOOP("Sv", "&etikettregister"),
         QT_TRANSLATE_NOOP("Sv", "adress- och bildregister"), &TVimaMainForm::etikettMenuClick},
    };
    // The menu keeps the order of the table. The object names matter later, as PlaceControls finds
    // the three giro items by them to give them pictures.
    for (auto& it : items) {
        QAction* a = emainformmenu->addAction(U(it.caption));
        a->setObjectName(it.name);
        a->setStatusTip(U(it.hint));
        a->setToolTip(U(it.hint));
        connect(a, &QAction::triggered, this, it.slot);
    }
    OwnerDrawItems(emainformmenu);
    // Tab goes as the eye reads the window: the link at the top, then the
    // button row from the left.
    QWidget* const order[] = {Label5,     buttonDataLib, buttonKonfig, editbutton,
                              infobutton, EditFormScale, quitbutton};
    // Qt takes the tab order as pairs, so each control is linked to the one before it and the loop
    // starts at 1.
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Until the registers are opened nothing in it may be used.
    emainformmenu->setEnabled(false);
}

// Reads the settings afresh on each call, so it must be called again after they change, as
// buttonKonfigClick does. The names are looked up only for numbers 1 to 10; 0 or 11 leaves the
// panel blank.
void TVimaMainForm::ShowSettingStatusBars() {
    KonfigRec& k = Program().Konfig;
    datadirstatusbar->setPanelText(1, FromCp(DataDirText()));
    int r = k.ReportSetNo, l = k.LabelSetNo;
    PrEnvStatusbar->setPanelText(1, r >= 1 && r <= 10 ? FromCp(k.ReportSettingName(r).View()) : "");
    etikettenvstatusbar->setPanelText(
        1, l >= 1 && l <= 10 ? FromCp(k.LabelSettingName(l).View()) : "");
}

bool TVimaMainForm::ProgramInit(Tappname ApgmI) {
    // The app:: prefix is needed: without it the name would find this method itself and recurse
    // without end.
    return app::ProgramInit(ApgmI);
}

void TVimaMainForm::ProgramExit(int scale, int left, int top, int width, int height) {
    app::ProgramExit(scale, left, top, width, height);
}

void TVimaMainForm::doStatusBar(const MyMsgStrng& txt) {
    // A message that the history does not take leaves the bar as it is.
    if (!Messages.Push(txt)) return;
    ShowHistory();
}

void TVimaMainForm::ShowHistory() {
    for (int i = 0; i < StatusHistoryPanels; ++i) {
        // While a hint covers the first panel the newest message is only stored; event() puts it
        // back when the hint goes.
        if (i == 0 && HintShown) continue;
        emainstatusbar1->setPanelText(i, ShownText(Messages.Panel[size_t(i)].View()));
    }
    // Before the first message the widths from PlaceControls stay in force. The tool tip carries
    // the newest message even while a hint covers its panel.
    if (Messages.Shown) {
        auto w = StatusHistoryWidths(emainstatusbar1->width());
        for (int i = 0; i < StatusHistoryPanels; ++i)
            emainstatusbar1->setPanelWidth(i, w[size_t(i)]);
        emainstatusbar1->setToolTip(ShownText(Messages.Panel[0].View()));
    }
}

void TVimaMainForm::xMyMsgUpdate() {
    if (TakeNewMyMsg()) doStatusBar(LastShownMsg());
    MergeFrameworkMenu();
}

void TVimaMainForm::MergeFrameworkMenu() {
    QMenuBar* bar = menuBar();
    QAction* a = emainformmenu->menuAction();
    // the framework menu stands last
    if (!bar->actions().isEmpty() && bar->actions().last() == a) return;
    // Removing an action that is not in the bar does nothing, so the same two calls serve the
    // first merge and a later move to the end.
    bar->removeAction(a);
    bar->addAction(a);
}

// The order matters. The window moves to its stored place first, so that AvailableArea judges the
// right screen; the scale is set before PlaceControls reads it; the backdrop comes last, as it is
// made for the size the client then has.
void TVimaMainForm::VimaFormCreate() {
    ProgramState& st = Program();
    KonfigRec& k = st.Konfig;
    move(k.WinLeft, k.WinTop);
    resize(k.WinWidth, k.WinHeight);
    st.FormScale = MinFormScale;
    const QSize screen = ScreenSize();
    // The scale control keeps the chosen scale, to be stored at exit, also
    // when this screen is too small for it and the window runs smaller.
    const int chosen = StartFormScale(screen.width(), screen.height(), k.Scale);
    st.FormScale = chosen;
    PlaceControls();
    KeepInsideScreen();
    UpDown1->setPosition(chosen);

    // bounded(11) gives 0 to 10, so Background runs from 1 to 11 and the index below is one less.
    // A draw of 4 gives Background 5, label index 4 and seed 2030.
    Background = 1 + int(QRandomGenerator::global()->bounded(11));
    QLabel* bg = bg_mainframe[size_t(Background - 1)];
    bg->setPixmap(PictureBackdrop(Client->size(), 2025u + unsigned(Background), MainColour));
    bg->setGeometry(Client->rect());
    bg->show();
    // The label shares its parent with the controls and would otherwise cover those created before
    // it.
    bg->lower();

    InstallProgramCursor();
    if (!OwnerPushed) {
        // The cast to QWidget* comes first because a void pointer may only be turned back into the
        // very type it was made from. OwnerPushed ties this push to a single pop, also when
        // VimaFormCreate runs again.
        PushMsgOwner(static_cast<void*>(static_cast<QWidget*>(this)));
        OwnerPushed = true;
    }
    quitbutton->setFocus();
}

QSize TVimaMainForm::ScreenSize() const {
    // The fixed size stands in only when Qt reports no screen at all.
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
    return QSize(1920, 1080);
}

// The screen under the top-left corner of the frame counts, also when the window reaches over two
// screens. With no screen the answer is ScreenSize() placed at the origin.
QRect TVimaMainForm::AvailableArea() const {
    // A stored place on a screen that is gone counts as on the primary one.
    QScreen* s = QGuiApplication::screenAt(frameGeometry().topLeft());
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(QPoint(0, 0), ScreenSize());
}

// The room the desktop's frame takes around the window. A shown window of 800x600 in a frame of
// 802x630 gives 2x30; before the first show, or while no frame is reported, the fixed allowance is
// used.
QSize TVimaMainForm::FrameExtra() const {
    const QSize extra = frameGeometry().size() - size();
    if (ShownOnce && (extra.width() > 0 || extra.height() > 0)) return extra;
    return QSize(FrameAllowanceWidth, FrameAllowanceHeight);
}

// The loop measures again after each new placing, because PlaceControls changes the window's size.
// It must end, as each pass lowers the scale by at least one and MinFormScale is the floor: at 130
// a proposal of 130 still becomes 129, provided the floor is lower.
void TVimaMainForm::KeepInsideScreen() {
    const QRect avail = AvailableArea();
    ProgramState& st = Program();
    QSize outer = size() + FrameExtra();
    while (st.FormScale > MinFormScale &&
           (outer.width() > avail.width() || outer.height() > avail.height())) {
        int next = FittingFormScale(st.FormScale, outer.width(), outer.height(), avail.width(),
                                    avail.height());
        // The frame does not grow with the scale: a second measure may ask a step more.
        st.FormScale = std::max(MinFormScale, std::min(next, st.FormScale - 1));
        PlaceControls();
        outer = size() + FrameExtra();
    }
    const QPoint at = pos();
    // At the lowest scale the window can still be larger than the area; from here on only its
    // position is changed.
    Box b = WindowInside({at.x(), at.y(), outer.width(), outer.height()},
                         {avail.x(), avail.y(), avail.width(), avail.height()});
    if (b.Left != at.x() || b.Top != at.y()) move(b.Left, b.Top);
}

void TVimaMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (ShownOnce) return;
    // Show events come again, for instance after hiding, but the fitting is done once. The flag is
    // set before the timer fires, since FrameExtra trusts the measured frame only when it is set.
    ShownOnce = true;
    // The frame the desktop gave the window is known once it is up.
    QTimer::singleShot(0, this, [this] {
        // An empty Layout means VimaFormCreate has not placed anything yet, so there is nothing to
        // fit. The timer is bound to this window and is dropped if the window is destroyed first.
        if (!Layout.empty()) KeepInsideScreen();
    });
}

void TVimaMainForm::VimaFormDestroy() {
    if (OwnerPushed) {
        PopMsgOwner();
        OwnerPushed = false;
    }
}

// Applies Program().FormScale to the whole window and may be called repeatedly. Fonts and the
// link's text are set first, because the link is measured from them, and the window is resized
// only when the new Layout is complete.
void TVimaMainForm::PlaceControls() {
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    QFont f("Segoe UI");
    f.setPixelSize(S(12));
    Client->setFont(f);
    // The font set on Client reaches its child widgets but not the menu bar or the menus, which
    // lie outside it.
    menuBar()->setFont(f);
    for (QMenu* m : findChildren<QMenu*>()) m->setFont(f);
    const struct {
        const char* Name;
        GiroForm Form;
    } giro[] = {{"plusgiro", GiroForm::Plusgiro},
                {"postgiro", GiroForm::Postgiro},
                {"bankgiro", GiroForm::Bankgiro}};
    for (const auto& g : giro)
        if (QAction* a = emainformmenu->findChild<QAction*>(g.Name))
            SetItemPicture(a, PictureGiroForm(QSize(S(150), S(42)), g.Form));
    Label5->setText(U(QT_TRANSLATE_NOOP("Sv", "manual: olvima")));

    MainControlSizes sz;
    sz.StatusBarHeight = S(19);
    sz.ButtonWidth = S(75);
    sz.ButtonHeight = S(25);
    sz.EditWidth = S(33);
    sz.EditHeight = S(21);
    sz.UpDownWidth = S(17);
    QFontMetrics fm(Label5->font());
    // The text must be set before this line; two pixels are added to its measured width.
    sz.Label5Width = fm.horizontalAdvance(Label5->text()) + 2;
    sz.LabelHeight = fm.height();

    // The list is rebuilt from nothing at each scale, or old places would be applied after the new
    // ones. A layout name without a matching widget is skipped.
    Layout.clear();
    for (const MainControlPlace& p : MainWindowLayout(scale, sz)) {
        QWidget* w =
            Client->findChild<QWidget*>(QString::fromUtf8(p.Name.data(), int(p.Name.size())));
        if (w) Layout.push_back({w, p.Place, p.Anchor});
    }
    for (TPanelBar* b : {datadirstatusbar, PrEnvStatusbar, etikettenvstatusbar, datastatusbar})
        b->setPanelWidth(0, SettingPanelWidth(scale));
    // Once a message has been shown, ShowHistory owns these widths, and setting them here would
    // undo its division.
    if (!Messages.Shown) {
        emainstatusbar1->setPanelWidth(0, S(200));
        emainstatusbar1->setPanelWidth(1, S(200));
        emainstatusbar1->setPanelWidth(2, S(50));
    }
    // The size for which the places in Layout are meant; FollowClientSize measures growth and
    // shrinkage against it.
    LayoutWidth = MainClientWidth(scale);
    LayoutHeight = MainClientHeight(scale);
    Client->setMinimumSize(LayoutWidth, LayoutHeight);
    resize(LayoutWidth, LayoutHeight + menuBar()->sizeHint().height());
    // The window's own layout may pass the new size on later, so the client is sized directly as
    // well.
    Client->resize(LayoutWidth, LayoutHeight);
    // Called outright because a hidden widget gets its Resize event only when shown, and a client
    // whose size did not change gets none.
    FollowClientSize();
}

// Computes each box from the original place and never from the current geometry, so repeated
// resizing adds up no rounding errors.
void TVimaMainForm::FollowClientSize() {
    const int w = Client->width(), h = Client->height();
    for (const Placed& p : Layout) {
        Box b = AnchorBox(p.Place, p.Anchor, LayoutWidth, LayoutHeight, w, h);
        p.Control->setGeometry(b.Left, b.Top, b.Width, b.Height);
    }
    // isVisible is false while the window itself is hidden, which is why VimaFormCreate gives the
    // backdrop its first geometry itself.
    for (QLabel* bg : bg_mainframe)
        if (bg->isVisible()) bg->setGeometry(Client->rect());
    ShowHistory();
}

bool TVimaMainForm::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The message line shows the hint of the control under the mouse, and
        // the newest message again when the mouse leaves it.
        QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        HintShown = !tip.isEmpty();
        emainstatusbar1->setPanelText(0, HintShown ? tip : ShownText(Messages.Panel[0].View()));
        // The event ends here; the handling in QMainWindow is meant for a QStatusBar, and the
        // message line is a panel bar.
        return true;
    }
    return QMainWindow::event(e);
}

bool TVimaMainForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Client && e->type() == QEvent::Resize) {
        FollowClientSize();
        // Returning false lets the client go on to handle its own resize.
        return false;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (label && label == Label5) {
        if (e->type() == QEvent::Enter) {
            // Cursor and colour are saved on entry and not assumed: a link that already has the
            // focus colour when the mouse comes gets that colour back when it leaves.
            saveCursor = label->cursor();
            saveColor = label->palette().color(QPalette::WindowText);
            label->setCursor(Qt::PointingHandCursor);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, LinkHotColour);
            label->setPalette(p);
        } else if (e->type() == QEvent::Leave) {
            label->setCursor(saveCursor);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, saveColor);
            label->setPalette(p);
        } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // The link that has the keyboard's focus shows it as the one under the mouse does.
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText,
                       e->type() == QEvent::FocusIn ? LinkHotColour : LinkColour);
            label->setPalette(p);
        } else if (e->type() == QEvent::MouseButtonRelease || IsActivationKey(e)) {
            LinkClick(label);
            // The click or key is used up here and does not reach the label.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void TVimaMainForm::LinkClick(QLabel*) {
    OpenGuidePage(GuidePage::Contents);
}

// Turns the text, as UTF-8, into a target and joins the other overload, so both forms share the
// same fallback when opening fails.
void TVimaMainForm::doTheClick(const QString& target) {
    doTheClick(AddressTarget(target.toStdString()));
}

void TVimaMainForm::doTheClick(const OpenTarget& target) {
    OpenOrTellByHand(this, target);
}

GuideLookup TVimaMainForm::Guide() const {
    return InstalledGuide();
}

// Opens the page when GuidePageTarget finds one for the shown language. Otherwise the places that
// were searched are turned from system paths into Qt text and listed in a box.
void TVimaMainForm::OpenGuidePage(GuidePage page) {
    const GuideLookup guide = Guide();
    OpenTarget target;
    const UiLanguage language = ShownLanguage();
    if (GuidePageTarget(guide, page, target, language)) {
        doTheClick(target);
        return;
    }
    QStringList places;
    for (const std::string& p : GuideMissingPlaces(guide, page, language))
        places << QtPathOf(NativePath::FromSystem(p));
    ShowByHandBox(this, ShownText(BoxTitle(BoxKind::Notice).View()),
                  ShownText(GuideMissingLead(guide)), places);
}

// Goes through close(), so a closeEvent in a derived window can still save or refuse.
void TVimaMainForm::closeExecute() {
    close();
}

void TVimaMainForm::quitbuttonClick() {
    closeExecute();
}

namespace {
// The commands that later work fills in say so plainly.
void NotYetBuilt() {
    ShowMsgPlain(200, "inte implementerat"_cp);
}
}  // namespace

void TVimaMainForm::infoExecute() {
    // bounded(2) gives 0 or 1, and 1 picks the family's box.
    ShowAboutBox(QRandomGenerator::global()->bounded(2) == 1);
}

// The boxes live on the stack; exec returns only when the box is closed, so neither outlives the
// call.
void TVimaMainForm::ShowAboutBox(bool family) {
    if (family) {
        TAboutBoxX box(this);
        box.exec();
    } else {
        TAboutBox box(this);
        box.exec();
    }
}

void TVimaMainForm::plusgiroMenuClick() {
    ShowGiroRegister(plusgiro, this);
    xMyMsgUpdate();
}
void TVimaMainForm::postgiroMenuClick() {
    ShowGiroRegister(postgiro, this);
    xMyMsgUpdate();
}
void TVimaMainForm::bankgiroMenuClick() {
    ShowGiroRegister(bankgiro, this);
    xMyMsgUpdate();
}
// The register is closed on both paths, also after a failed opening. The reason is read through a
// reference into the register, so the message must be built before CloseEtikettRegister runs; with
// no reason the lead text stands alone.
void TVimaMainForm::etikettMenuClick() {
    if (OpenEtikettRegister(CourseData().Place.DataDir)) {
        TEEtikettRegForm form(this);
        form.exec();
    } else {
        const std::string& why = EtikettRegister().Failure;
        ShowMsg(MsgToStatus,
                ToCp(Sv::tr("fel med Etikettfilerna")) + (why.empty() ? "" : ": " + why));
    }
    CloseEtikettRegister();
    xMyMsgUpdate();
}
void TVimaMainForm::infobuttonClick() {
    infoExecute();
    xMyMsgUpdate();
}
void TVimaMainForm::buttonDataLibClick() {
    NotYetBuilt();
    xMyMsgUpdate();
}
void TVimaMainForm::buttonKonfigClick() {
    KonfigExecute(this);
    // The dialog may have changed the current settings, and the bars do not follow them by
    // themselves.
    ShowSettingStatusBars();
    xMyMsgUpdate();
}
void TVimaMainForm::editbuttonClick() {
    PosixProgramStarter starter;
    EditorLaunch r = LaunchEditor(starter);
    // Only a failure is reported. Its text goes straight to doStatusBar, while the call below
    // still picks up any message left in the usual way.
    if (r.Failed) {
        ShortBeep();
        doStatusBar(MyMsgStrng(r.Message));
    }
    xMyMsgUpdate();
}

}  // namespace bv::ui
