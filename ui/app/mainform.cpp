/*
 * Builds the menu bar from the menu table, turns each chosen item into a dialog, report or
 * register step, and runs the start and end sequences. MakeMenu records what it builds in Built,
 * and SetMenuStates walks that list to enable entries by the state of the registers. Code that
 * opens, closes or replaces registers while the window runs must therefore end in SetMenuStates.
 * Started and Ended make the end sequence run at most once, and only after a start that got
 * through both initialisations.
 */
#include "ui/app/mainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <map>
#include <string_view>

#include "app/program/coursedata_glue.h"
#include "app/program/maincaption.h"
#include "app/program/menustates.h"
#include "app/program/programinit.h"
#include "app/settings/datadirchoice.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "printing/reports/controlreport.h"
#include "printing/reports/coursereport.h"
#include "printing/reports/descriptionreport.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"
#include "ui/app/downloadcommand.h"
#include "ui/app/edirform.h"
#include "ui/app/eventdlg.h"
#include "ui/app/statistikform.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/uitext.h"
#include "ui/foundation/updown.h"
#include "ui/import/exportcommand.h"
#include "ui/import/importcommand.h"
#include "ui/printing/screenviews.h"
#include "ui/printing/showcourseimage.h"
#include "ui/registers/courseregforms.h"
#include "ui/registers/rutbregform.h"

namespace bv::ui {

namespace {

// A text marked for the catalogue (QT_TRANSLATE_NOOP, BV_TRANSLATE_NOOP) as the
// chosen language shows it.
QString U(const char* sv) {
    return Sv::tr(sv);
}

// A menu of the table: in the bar or inside the menu in.
QMenu* AddMenu(QMenuBar* bar, QMenu* in, const MainMenuEntry& e) {
    QMenu* m = nullptr;
    if (in) {
        m = in->addMenu(U(e.Text));
        // A submenu's action gets the menu's name with "Item" added, since the bare name goes to
        // the menu itself.
        m->menuAction()->setObjectName(QString(e.Name) + "Item");
    } else {
        // Adding a menu to the bar does not hand over ownership, so the bar is given as parent
        // here.
        m = new QMenu(U(e.Text), bar);
        bar->addMenu(m);
    }
    m->setObjectName(e.Name);
    // Hint and Shortcut are empty strings when unused, not null; the test reads their first
    // character.
    if (*e.Hint) m->menuAction()->setStatusTip(U(e.Hint));
    return m;
}

QAction* AddItem(QMenu* in, const MainMenuEntry& e) {
    QAction* a = in->addAction(U(e.Text));
    a->setObjectName(e.Name);
    if (*e.Hint) a->setStatusTip(U(e.Hint));
    if (*e.Shortcut) a->setShortcut(QKeySequence(e.Shortcut, QKeySequence::PortableText));
    return a;
}

// A register window, modal, when its registers are there.
template <class Form>
void OpenRegisterWindow(TMainForm* w, bool available) {
    // Does nothing when the registers are not there, even if the command is somehow triggered.
    if (!available) return;
    Form form(w);
    form.exec();
    w->SetMenuStates();
    w->Refresh();
}

void Export(TMainForm* w, ExportKind kind) {
    ExportCommand(w, kind);
    w->Refresh();
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : TVimaMainForm(parent) {
    setObjectName("MainForm");
    // The menus are built here, before FormCreate, so Built is filled by the time SetMenuStates
    // first runs.
    MakeMenu();
}

TMainForm::~TMainForm() {
    // Called while the members and child widgets still exist, because the end sequence reads the
    // position of UpDown1 and the window's frame.
    FormDestroy();
}

bool TMainForm::FormCreate() {
    ProgramState& st = Program();
    st.PgmName = "banvimaw32";
    setWindowTitle(QString::fromStdString(Cp1252ToUtf8(MainCaption())));
    if (!ProgramInit(olvimaApp)) return false;
    xMyMsgUpdate();
    ShowSettingStatusBars();
    if (!CourseDataInit()) return false;
    // Set only after ProgramInit and CourseDataInit both succeeded; on an earlier return
    // FormDestroy finds it false and neither closes registers nor saves anything.
    Started = true;
    // The registers are opened before the menu states are set, because the states are worked out
    // from the current register counts.
    OpenRegisters();
    SetMenuStates();
    VimaFormCreate();
    SetSheetScale();
    return true;
}

void TMainForm::FormDestroy() {
    if (!Started || Ended) return;
    Ended = true;
    // The end runs in the reverse order of the start: registers, course data, program, and the
    // framework window last.
    CloseRegisters();
    CourseDataExit();
    QRect g = frameGeometry();
    ProgramExit(UpDown1->position(), g.left(), g.top(), g.width(), g.height());
    VimaFormDestroy();
}

bool TMainForm::CourseDataInit() {
    // the work records and the base record, checked as one allocation
    const int64_t need = int64_t(sizeof(KontrRec) + sizeof(TrackRec) + sizeof(RutbRec) +
                                 sizeof(Rutb24Rec) + sizeof(KlassRec) + sizeof(BaseRec));
    if (!MemoryAvailable(need)) {
        ShowMsg(MsgNotice, "Fel vid initiering olvariabler!");
        return false;
    }
    std::vector<std::string> params;
    // The list begins with the program's own name, so the first real argument has index 1.
    for (const QString& a : QCoreApplication::arguments()) params.push_back(a.toStdString());
    CourseDataStart(params);
    return true;
}

void TMainForm::OpenRegisters() {
    OpenCourseData();
}

void TMainForm::CloseRegisters() {
    CloseCourseData();
}

void TMainForm::CourseDataExit() {
    CourseDataEnd();
}

void TMainForm::SetSheetScale() {
    // Replaces whatever scale the base record holds when the start sequence gets here.
    CourseData().Base.SheetScale = 12;
}

bool TMainForm::DescriptionRegisterOpen() const {
    return CurrentRegisterCounts().DescOpen;
}

bool TMainForm::CourseRegistersOpen() const {
    // The namespace is needed: the bare name would find this member and call it without end.
    return registers::CourseRegistersOpen();
}

void TMainForm::MakeMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mainwmenu");
    // Maps each menu's name to its built menu, so that later entries can be placed inside it.
    std::map<std::string_view, QMenu*> menus;
    for (const MainMenuEntry& e : MainMenuEntries()) {
        // The table must list a menu before its contents, as at throws for an unknown name. An
        // entry without a parent must itself be a menu, because separators and items use in
        // without a null test.
        QMenu* in = *e.Menu ? menus.at(e.Menu) : nullptr;
        if (e.Kind == MenuKind::Separator) {
            in->addSeparator();
        } else if (e.Kind == MenuKind::Menu) {
            QMenu* m = menus[e.Name] = AddMenu(bar, in, e);
            // Built keeps the entry's address, so the table has to outlive this window.
            Built.push_back({&e, m, nullptr});
        } else {
            QAction* a = AddItem(in, e);
            // The command is captured by value; e is a loop variable and is gone when the item is
            // triggered.
            connect(a, &QAction::triggered, this, [this, c = e.Command] { RunCommand(c); });
            Built.push_back({&e, nullptr, a});
        }
    }
}

// There is no default case, so a new MenuCommand does nothing until it gets a case here. Commands
// that can change the registers set the menu states afterwards; the others at most refresh.
void TMainForm::RunCommand(MenuCommand command) {
    using C = MenuCommand;
    switch (command) {
        case C::None:
            return;
        case C::Import:
            ImportCommand(this);
            SetMenuStates();
            return Refresh();
        case C::ExportDescriptions:
            return Export(this, ExportKind::Descriptions);
        case C::ExportControls:
            return Export(this, ExportKind::Controls);
        case C::ExportCourses:
            return Export(this, ExportKind::Courses);
        case C::ExportIof:
            return Export(this, ExportKind::Iof);
        case C::NewFileSet:
            return NewFileSetClick();
        case C::Repair:
            return RepairClick();
        case C::Event:
            EventCommand(this);
            return Refresh();
        case C::Quit:
            return closeExecute();
        case C::RegisterDescriptions:
            // The descriptions ask RegistersAvailable, while the controls and courses ask whether
            // the course registers are open.
            return OpenRegisterWindow<TRutbRegForm>(this, RegistersAvailable());
        case C::RegisterControls:
            return OpenRegisterWindow<TKontrRegForm>(this, CourseRegistersOpen());
        case C::RegisterCourses:
            return OpenRegisterWindow<TBanRegForm>(this, CourseRegistersOpen());
        case C::ViewDescriptionSummary:
        case C::ViewDescriptionData:
        case C::ViewDescriptionBlank:
        case C::ViewControls:
        case C::ViewCourses:
        case C::ReportDescriptionSummary:
        case C::ReportDescriptionData:
        case C::ReportDescriptionBlank:
        case C::ReportControls:
        case C::ReportCourses:
            Print(command);
            return Refresh();
        case C::Statistics:
            return StatisticsClick();
        case C::GettingStarted:
            return OpenGuidePage(GuidePage::GettingStarted);
        case C::Download:
            DownloadCommand(this);
            return SetMenuStates();
    }
}

void TMainForm::Print(MenuCommand command) {
    using C = MenuCommand;
    // Commands that are not about descriptions also end up with DescriptionBlank here, for example
    // ViewControls, but their cases below do not use the value.
    const int description =
        command == C::ViewDescriptionSummary || command == C::ReportDescriptionSummary
            ? DescriptionSummary
        : command == C::ViewDescriptionData || command == C::ReportDescriptionData
            ? DescriptionData
            : DescriptionBlank;
    switch (command) {
        case C::ViewDescriptionSummary:
        case C::ViewDescriptionData:
        case C::ViewDescriptionBlank:
            // The screen view hands ShowOnScreen the same report function that the printer command
            // calls directly, so a change to the report shows in both.
            return ShowOnScreen([this, description] { DescriptionReport(this, description); });
        case C::ViewControls:
            return ShowOnScreen([this] { ControlReport(this); });
        case C::ViewCourses:
            // The courses differ from the other views: the screen has its own function and does
            // not go through CourseReport.
            return ShowCourseImage(this);
        case C::ReportDescriptionSummary:
        case C::ReportDescriptionData:
        case C::ReportDescriptionBlank:
            return DescriptionReport(this, description);
        case C::ReportControls:
            return ControlReport(this);
        case C::ReportCourses:
            return CourseReport(this);
        default:
            return;
    }
}

void TMainForm::SetMenuStates() {
    // Read once, so that the menu rules and the status bar text are judged on the same counts.
    const RegisterCounts counts = CurrentRegisterCounts();
    const MainMenuStates m = MenuStatesOf(counts);
    for (const BuiltEntry& b : Built) {
        const bool on = MenuRuleHolds(b.Entry->Rule, m);
        // Each entry has either a menu or an action, and the other pointer is null.
        if (b.Menu) b.Menu->setEnabled(on);
        if (b.Action) b.Action->setEnabled(on);
    }
    // The framework's menu is not in Built and has to be set separately.
    emainformmenu->setEnabled(MenuRuleHolds(FrameworkMenuRule, m));
    datastatusbar->setPanelText(1, ShownText(DataStatusText(counts.CourseOpen)));
    Refresh();
}

void TMainForm::Refresh() {
    xMyMsgUpdate();
}

void TMainForm::MergeFrameworkMenu() {
    TVimaMainForm::MergeFrameworkMenu();
}

void TMainForm::infobuttonClick() {
    infoExecute();
    // Set after infoExecute and before Refresh, so this text is the one the status update finds.
    MyMsg() = WorkRecordSizesText();
    Refresh();
}

void TMainForm::buttonDataLibClick() {
    // The registers are closed while the directory may change, and opened again below on every
    // path: after Cancel, after a directory was taken and after one was refused.
    CloseRegisters();
    Refresh();
    const NativePath chosen =
        DirectoryChoice(this, DataDirChoiceTitle(), NativePathOf(DataDirText()));
    // An empty path means Cancel and leaves the data directory as it was.
    if (!chosen.empty()) {
        if (TakeChosenDataDir(chosen))
            ShowSettingStatusBars();
        else
            ShowMyMsg(MsgNotice);
    }
    OpenRegisters();
    SetMenuStates();
}

void TMainForm::NewFileSetClick() {
    MyMsg() = MsgText(504);
    // ShowMyMsg asks the text just put in MyMsg; on a no the registers stay open and untouched.
    if (ShowMyMsg(MsgQuestion)) {
        CloseRegisters();
        NewCourseData();
    }
    SetMenuStates();
}

void TMainForm::RepairClick() {
    const RepairReport report = RepairCourseData();
    // The box comes when something was mended, or when the repair stopped early and has lines to
    // tell. A complete run that mended nothing stays silent, and so does an incomplete one without
    // lines.
    if (report.Mended() || (!report.Completed && !report.Lines.empty()))
        ShowMsg(MsgNotice, RepairNoticeText(report));
    SetMenuStates();
}

void TMainForm::StatisticsClick() {
    TOlStatistikDlg dlg(this);
    dlg.exec();
    Refresh();
}

}  // namespace bv::ui
