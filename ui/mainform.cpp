/*
 * Runs the main window from start to end and keeps its menus in step with the registers. The
 * constructor only builds the menu; FormCreate starts the program, and FormDestroy, which the
 * destructor also calls, closes down what was started. Menu handlers finish with SetMenuStates
 * where the state of the registers may have changed, and otherwise mostly with Refresh.
 * SetMenuStates asks which registers are open and enables the items kept as members, so MakeMenu
 * has to run before it.
 */
#include "ui/mainform.h"

#include <QAction>
#include <QMenuBar>

#include "app/programinit.h"
#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "ui/importcommand.h"
#include "ui/panelbar.h"
#include "ui/updown.h"

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The caption's build tag, joined to the version numbers without a separator.
const char* const BuildTag = " linux";
const char* const GettingStartedAddress = "https://banvima.example.org/doc/banvimaw.htm";

void NotYetBuilt() {
    ShowMsgPlain(200, "inte implementerat"_cp);
}

// The object name is a fixed ASCII name, separate from the Swedish caption, so an item can be
// found by name whatever its caption says.
QAction* AddItem(QMenu* m, const char* name, const char* caption) {
    QAction* a = m->addAction(U(caption));
    a->setObjectName(name);
    return a;
}

// A submenu and the action that opens it are two objects and get two names: "exportera" for the
// menu, "exporteraItem" for its action.
QMenu* AddMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(U(caption));
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "Item");
    return m;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : TVimaMainForm(parent) {
    setObjectName("MainForm");
    MakeMenu();
}

TMainForm::~TMainForm() {
    // Inside a destructor the call reaches this class's own version. It does nothing if
    // FormDestroy has already run or the start failed.
    FormDestroy();
}

// Returns false when ProgramInit fails. Started is then still false, so FormDestroy skips closing
// registers and saving the window's place for a program that never came up.
bool TMainForm::FormCreate() {
    ProgramState& st = Program();
    // The name is set first because the window title is put together from it.
    st.PgmName = "banvimaw32";
    setWindowTitle(QString::fromStdString(Cp1252ToUtf8(st.PgmName.View())) + " 250117" + " 2024" +
                   BuildTag);
    if (!ProgramInit(olvimaApp)) return false;
    Started = true;
    xMyMsgUpdate();
    ShowSettingStatusBars();
    CourseDataInit();
    OpenRegisters();
    // Comes after OpenRegisters, since the menu states follow from which registers are open.
    SetMenuStates();
    VimaFormCreate();
    SetSheetScale();
    return true;
}

void TMainForm::FormDestroy() {
    if (!Started || Ended) return;
    // Set before the work begins, so a second call, such as the destructor's after an explicit
    // one, returns at once.
    Ended = true;
    CloseRegisters();
    CourseDataExit();
    // The frame geometry includes the title bar and borders, so the position and size handed to
    // ProgramExit are those of the whole window, not of its contents.
    QRect g = frameGeometry();
    ProgramExit(UpDown1->position(), g.left(), g.top(), g.width(), g.height());
    VimaFormDestroy();
}

// The register layer opens the description, control and course registers of
// the data directory here, counts their records and reports "Filerna
// stängda.." when it closes them. Until it does, every register counts as
// closed and the data commands stay disabled.
void TMainForm::CourseDataInit() {}
void TMainForm::OpenRegisters() {}
void TMainForm::CloseRegisters() {}
void TMainForm::CourseDataExit() {}
void TMainForm::SetSheetScale() {}

void TMainForm::MakeMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mainwmenu");

    // The bar is passed as parent because QMenuBar::addMenu does not take ownership of a menu
    // given to it; the parent deletes it.
    auto* arkiv = new QMenu(U("arkiv"), bar);
    arkiv->setObjectName("arkiv");
    arkiv->menuAction()->setStatusTip(U("databiblioteket för programmets filer och inställningar"));
    bar->addMenu(arkiv);
    actImport = AddItem(arkiv, "importera", "importera");
    // The result of ImportCommand is not used: the menus and the message are brought up to date
    // after a cancel as well.
    connect(actImport, &QAction::triggered, this, [this] {
        ImportCommand(this);
        SetMenuStates();
        Refresh();
    });
    menuExport = AddMenu(arkiv, "exportera", "exportera");
    actExportDesc = AddItem(menuExport, "exportRutb", "rutbeskrivningarna");
    actExportControls = AddItem(menuExport, "exportKontroller", "kontrollerna");
    actExportCourses = AddItem(menuExport, "exportBanor", "banorna");
    // Kept in a local variable because SetMenuStates does not touch this menu: it can be used
    // while the registers are closed.
    QMenu* care = AddMenu(arkiv, "filvard", "filvård");
    connect(AddItem(care, "skapanya", "skapa nya"), &QAction::triggered, this, [this] {
        NotYetBuilt();
        SetMenuStates();
    });
    arkiv->addSeparator();
    AddItem(arkiv, "avsluta", "avsluta");  // no action is attached to it

    menuRegister = new QMenu(U("register"), bar);
    menuRegister->setObjectName("register");
    bar->addMenu(menuRegister);
    actRegDesc = AddItem(menuRegister, "regRutb", "rutbeskrivningar");
    actRegControls = AddItem(menuRegister, "regKontroller", "kontroller");
    actRegCourses = AddItem(menuRegister, "regBanor", "banor");
    connect(actRegDesc, &QAction::triggered, this, [this] {
        NotYetBuilt();
        Refresh();
    });
    for (QAction* a : {actRegControls, actRegCourses})
        connect(a, &QAction::triggered, this, [this] {
            // The item's enabled state dates from the last SetMenuStates, so the registers are
            // asked again at the moment of the click.
            if (!CourseRegistersOpen()) return;
            NotYetBuilt();
            Refresh();
        });

    menuViews = new QMenu(U("visningar"), bar);
    menuViews->setObjectName("visningar");
    bar->addMenu(menuViews);
    QMenu* viewDefs = AddMenu(menuViews, "visningarDef", "definitioner");
    menuViewDesc = AddMenu(viewDefs, "visningarRutb", "rutbeskrivningar");
    // These entries are neither named nor kept; they are enabled or disabled together through
    // menuViewDesc. The matching entries under the reports depend on menuReportDesc in the same
    // way.
    for (const char* c : {"sammanställning", "data och sökord", "blankett"})
        connect(menuViewDesc->addAction(U(c)), &QAction::triggered, this, [] { NotYetBuilt(); });
    actViewControls = AddItem(viewDefs, "visningarKontroller", "kontroller");
    connect(actViewControls, &QAction::triggered, this, [] { NotYetBuilt(); });
    actViewCourses = AddItem(viewDefs, "visningarBanor", "banor");
    connect(actViewCourses, &QAction::triggered, this, [this] {
        NotYetBuilt();
        Refresh();
    });

    menuReports = new QMenu(U("rapporter"), bar);
    menuReports->setObjectName("rapporter");
    bar->addMenu(menuReports);
    QMenu* repDefs = AddMenu(menuReports, "rapporterDef", "definitioner");
    menuReportDesc = AddMenu(repDefs, "rapporterRutb", "rutbeskrivningar");
    for (const char* c : {"sammanställning", "data och sökord", "blankett"})
        connect(menuReportDesc->addAction(U(c)), &QAction::triggered, this, [this] {
            NotYetBuilt();
            Refresh();
        });
    actReportControls = AddItem(repDefs, "rapporterKontroller", "kontroller");
    actReportCourses = AddItem(repDefs, "rapporterBanor", "banor ");
    for (QAction* a : {actReportControls, actReportCourses})
        connect(a, &QAction::triggered, this, [this] {
            NotYetBuilt();
            Refresh();
        });

    auto* help = new QMenu(U("hjälp"), bar);
    help->setObjectName("hjalp");
    bar->addMenu(help);
    connect(AddItem(help, "statistik", "statistik mm"), &QAction::triggered, this, [this] {
        NotYetBuilt();
        Refresh();
    });
    connect(AddItem(help, "borjasahar", "börja såhär"), &QAction::triggered, this,
            [this] { doTheClick(U(GettingStartedAddress)); });
    connect(AddItem(help, "hamtadata", "hämta och installera data"), &QAction::triggered, this,
            [this] {
                NotYetBuilt();
                SetMenuStates();
            });
}

// Works on two levels: the description register opens whole menus, the course registers single
// items in them. With only the description register open, the register menu can be entered but its
// controls and courses items are grey. An item enabled inside a disabled menu still cannot be
// reached.
void TMainForm::SetMenuStates() {
    const bool desc = DescriptionRegisterOpen();
    const bool course = CourseRegistersOpen();
    // Record counts come with the registers; closed registers count none.
    const bool descRecords = false, controlRecords = false, courseRecords = false;
    actImport->setEnabled(desc);
    menuExport->setEnabled(desc);
    menuRegister->setEnabled(desc);
    menuViews->setEnabled(desc);
    menuReports->setEnabled(desc);
    actRegDesc->setEnabled(desc);
    // This menu is not built by MakeMenu but follows the description register like the others.
    emainformmenu->setEnabled(desc);
    actExportDesc->setEnabled(desc && descRecords);
    menuViewDesc->setEnabled(desc && descRecords);
    menuReportDesc->setEnabled(desc && descRecords);
    actExportControls->setEnabled(course && controlRecords);
    actViewControls->setEnabled(course && controlRecords);
    actReportControls->setEnabled(course && controlRecords);
    actViewCourses->setEnabled(course && courseRecords);
    actReportCourses->setEnabled(course && courseRecords);
    // Exporting courses asks only for open registers, unlike the other two exports, which also ask
    // for records.
    actExportCourses->setEnabled(course);
    actRegControls->setEnabled(course);
    actRegCourses->setEnabled(course);
    // The panel speaks for the course registers alone and reads inactive even when the description
    // register is open.
    datastatusbar->setPanelText(1, course ? U("Aktiva datafiler") : U("<Inaktiva datafiler>"));
    Refresh();
}

// SetMenuStates ends with this call, so a handler that sets the menu states has the message
// updated as well.
void TMainForm::Refresh() {
    xMyMsgUpdate();
}

// Passes straight on to the base class, as the two click handlers below do; without the base call
// its work would be lost.
void TMainForm::MergeFrameworkMenu() {
    TVimaMainForm::MergeFrameworkMenu();
}

void TMainForm::infobuttonClick() {
    TVimaMainForm::infobuttonClick();
}

void TMainForm::buttonDataLibClick() {
    TVimaMainForm::buttonDataLibClick();
}
