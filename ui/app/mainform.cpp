#include "ui/app/mainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>

#include "app/coursedata_glue.h"
#include "app/datadirchoice.h"
#include "app/folders.h"
#include "app/maincaption.h"
#include "app/menustates.h"
#include "app/programinit.h"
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

namespace {

// A marked Swedish text (QT_TRANSLATE_NOOP) as the chosen language shows it.
QString U(const char* sv) {
    return Sv::tr(sv);
}

QAction* AddItem(QMenu* m, const char* name, const char* caption) {
    QAction* a = m->addAction(U(caption));
    a->setObjectName(name);
    return a;
}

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
    Started = true;
    OpenRegisters();
    SetMenuStates();
    VimaFormCreate();
    SetSheetScale();
    return true;
}

void TMainForm::FormDestroy() {
    if (!Started || Ended) return;
    Ended = true;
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
    CourseData().Base.SheetScale = 12;
}

bool TMainForm::DescriptionRegisterOpen() const {
    return CurrentRegisterCounts().DescOpen;
}

bool TMainForm::CourseRegistersOpen() const {
    return ::CourseRegistersOpen();
}

void TMainForm::MakeMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("mainwmenu");

    auto* arkiv = new QMenu(Sv::tr("&arkiv"), bar);
    arkiv->setObjectName("arkiv");
    arkiv->menuAction()->setStatusTip(
        Sv::tr("databiblioteket för programmets filer och inställningar"));
    bar->addMenu(arkiv);
    actImport = AddItem(arkiv, "importera", QT_TRANSLATE_NOOP("Sv", "&importera"));
    connect(actImport, &QAction::triggered, this, [this] {
        ImportCommand(this);
        SetMenuStates();
        Refresh();
    });
    menuExport = AddMenu(arkiv, "exportera", QT_TRANSLATE_NOOP("Sv", "&exportera"));
    actExportDesc =
        AddItem(menuExport, "exportRutb", QT_TRANSLATE_NOOP("Sv", "&rutbeskrivningarna"));
    actExportControls =
        AddItem(menuExport, "exportKontroller", QT_TRANSLATE_NOOP("Sv", "&kontrollerna"));
    actExportCourses = AddItem(menuExport, "exportBanor", QT_TRANSLATE_NOOP("Sv", "&banorna"));
    actExportIof = AddItem(menuExport, "exportIof",
                           QT_TRANSLATE_NOOP("Sv", "&IOF XML 3.0 (kontroller och banor)"));
    for (auto [action, kind] : {std::pair{actExportDesc, ExportKind::Descriptions},
                                std::pair{actExportControls, ExportKind::Controls},
                                std::pair{actExportCourses, ExportKind::Courses},
                                std::pair{actExportIof, ExportKind::Iof}})
        connect(action, &QAction::triggered, this, [this, kind] {
            ExportCommand(this, kind);
            Refresh();
        });
    QMenu* care = AddMenu(arkiv, "filvard", QT_TRANSLATE_NOOP("Sv", "&filvård"));
    connect(AddItem(care, "skapanya", QT_TRANSLATE_NOOP("Sv", "&skapa nya")), &QAction::triggered,
            this, &TMainForm::NewFileSetClick);
    connect(AddItem(care, "reparera", QT_TRANSLATE_NOOP("Sv", "&reparera")), &QAction::triggered,
            this, &TMainForm::RepairClick);
    actEvent = AddItem(arkiv, "tavling", QT_TRANSLATE_NOOP("Sv", "&tävling..."));
    actEvent->setStatusTip(Sv::tr("tävlingens namn och datum i rapporternas huvud"));
    connect(actEvent, &QAction::triggered, this, [this] {
        EventCommand(this);
        Refresh();
    });
    arkiv->addSeparator();
    // Ends the program as the avsluta button does; Ctrl+Q answers for both
    // (one shortcut: two of the same key would cancel each other out).
    QAction* quit = AddItem(arkiv, "avsluta", QT_TRANSLATE_NOOP("Sv", "&avsluta"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &TVimaMainForm::closeExecute);

    menuRegister = new QMenu(Sv::tr("&register"), bar);
    menuRegister->setObjectName("register");
    bar->addMenu(menuRegister);
    actRegDesc = AddItem(menuRegister, "regRutb", QT_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"));
    actRegControls = AddItem(menuRegister, "regKontroller", QT_TRANSLATE_NOOP("Sv", "&kontroller"));
    actRegCourses = AddItem(menuRegister, "regBanor", QT_TRANSLATE_NOOP("Sv", "&banor"));
    connect(actRegDesc, &QAction::triggered, this, [this] {
        if (!RegistersAvailable()) return;
        TRutbRegForm form(this);
        form.exec();
        SetMenuStates();
        Refresh();
    });
    connect(actRegControls, &QAction::triggered, this, [this] {
        if (!CourseRegistersOpen()) return;
        TKontrRegForm form(this);
        form.exec();
        SetMenuStates();
        Refresh();
    });
    connect(actRegCourses, &QAction::triggered, this, [this] {
        if (!CourseRegistersOpen()) return;
        TBanRegForm form(this);
        form.exec();
        SetMenuStates();
        Refresh();
    });

    menuViews = new QMenu(Sv::tr("&visningar"), bar);
    menuViews->setObjectName("visningar");
    bar->addMenu(menuViews);
    QMenu* viewDefs = menuViewDefs =
        AddMenu(menuViews, "visningarDef", QT_TRANSLATE_NOOP("Sv", "&definitioner"));
    menuViewDesc = AddMenu(viewDefs, "visningarRutb", QT_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"));
    struct {
        const char* name;
        const char* caption;
        int kind;
    } descViews[] = {
        {"visa_def_rut_sammanst", QT_TRANSLATE_NOOP("Sv", "&sammanställning"), DescriptionSummary},
        {"visa_def_rut_data", QT_TRANSLATE_NOOP("Sv", "&data och sökord"), DescriptionData},
        {"visa_def_rut_blankett", QT_TRANSLATE_NOOP("Sv", "&blankett"), DescriptionBlank}};
    for (auto& d : descViews)
        connect(AddItem(menuViewDesc, d.name, d.caption), &QAction::triggered, this,
                [this, kind = d.kind] {
                    ShowOnScreen([this, kind] { DescriptionReport(this, kind); });
                    Refresh();
                });
    actViewControls =
        AddItem(viewDefs, "visningarKontroller", QT_TRANSLATE_NOOP("Sv", "&kontroller"));
    connect(actViewControls, &QAction::triggered, this, [this] {
        ShowOnScreen([this] { ControlReport(this); });
        Refresh();
    });
    actViewCourses = AddItem(viewDefs, "visningarBanor", QT_TRANSLATE_NOOP("Sv", "&banor"));
    connect(actViewCourses, &QAction::triggered, this, [this] {
        ShowCourseImage(this);
        Refresh();
    });

    menuReports = new QMenu(Sv::tr("ra&pporter"), bar);
    menuReports->setObjectName("rapporter");
    bar->addMenu(menuReports);
    QMenu* repDefs = menuReportDefs =
        AddMenu(menuReports, "rapporterDef", QT_TRANSLATE_NOOP("Sv", "&definitioner"));
    menuReportDesc =
        AddMenu(repDefs, "rapporterRutb", QT_TRANSLATE_NOOP("Sv", "&rutbeskrivningar"));
    struct {
        const char* name;
        const char* caption;
        int kind;
    } descReports[] = {
        {"def_rut_sammanst", QT_TRANSLATE_NOOP("Sv", "&sammanställning"), DescriptionSummary},
        {"def_rut_data", QT_TRANSLATE_NOOP("Sv", "&data och sökord"), DescriptionData},
        {"def_rut_blankett", QT_TRANSLATE_NOOP("Sv", "&blankett"), DescriptionBlank}};
    for (auto& d : descReports)
        connect(AddItem(menuReportDesc, d.name, d.caption), &QAction::triggered, this,
                [this, kind = d.kind] {
                    DescriptionReport(this, kind);
                    Refresh();
                });
    actReportControls =
        AddItem(repDefs, "rapporterKontroller", QT_TRANSLATE_NOOP("Sv", "&kontroller"));
    actReportCourses = AddItem(repDefs, "rapporterBanor", QT_TRANSLATE_NOOP("Sv", "&banor "));
    connect(actReportControls, &QAction::triggered, this, [this] {
        ControlReport(this);
        Refresh();
    });
    connect(actReportCourses, &QAction::triggered, this, [this] {
        CourseReport(this);
        Refresh();
    });

    auto* help = new QMenu(Sv::tr("&hjälp"), bar);
    help->setObjectName("hjalp");
    bar->addMenu(help);
    connect(AddItem(help, "statistik", QT_TRANSLATE_NOOP("Sv", "&statistik mm")),
            &QAction::triggered, this, &TMainForm::StatisticsClick);
    connect(AddItem(help, "borjasahar", QT_TRANSLATE_NOOP("Sv", "&börja såhär")),
            &QAction::triggered, this, [this] { OpenGuidePage(GuidePage::GettingStarted); });
    connect(AddItem(help, "hamtadata", QT_TRANSLATE_NOOP("Sv", "&hämta och installera data")),
            &QAction::triggered, this, [this] {
                DownloadCommand(this);
                SetMenuStates();
            });
}

void TMainForm::SetMenuStates() {
    const RegisterCounts counts = CurrentRegisterCounts();
    const MainMenuStates m = MenuStatesOf(counts);
    actImport->setEnabled(m.DataMenus);
    menuExport->setEnabled(m.DataMenus);
    actEvent->setEnabled(m.DataMenus);
    menuRegister->setEnabled(m.DataMenus);
    menuViews->setEnabled(m.DataMenus);
    menuReports->setEnabled(m.DataMenus);
    actRegDesc->setEnabled(m.DataMenus);
    emainformmenu->setEnabled(m.DataMenus);
    for (QMenu* defs : {menuViewDefs, menuReportDefs}) defs->setEnabled(m.DataMenus);
    actExportDesc->setEnabled(m.DescReports);
    menuViewDesc->setEnabled(m.DescReports);
    menuReportDesc->setEnabled(m.DescReports);
    actExportControls->setEnabled(m.ControlViews);
    actViewControls->setEnabled(m.ControlViews);
    actReportControls->setEnabled(m.ControlViews);
    actViewCourses->setEnabled(m.CourseViews);
    actReportCourses->setEnabled(m.CourseViews);
    actExportCourses->setEnabled(m.CourseRegisters);
    actExportIof->setEnabled(m.CourseRegisters);
    actRegControls->setEnabled(m.CourseRegisters);
    actRegCourses->setEnabled(m.CourseRegisters);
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
    MyMsg() = WorkRecordSizesText();
    Refresh();
}

void TMainForm::buttonDataLibClick() {
    CloseRegisters();
    Refresh();
    const NativePath chosen =
        DirectoryChoice(this, DataDirChoiceTitle(), NativePathOf(DataDirText()));
    if (!chosen.empty()) {
        std::string dir = DataDirOfChoice(chosen);
        if (dir.empty()) {
            MyMsg() = UnholdableNameText(NameKind::Folder, chosen);
            ShowMyMsg(MsgNotice);
        } else {
            SetFieldText(Program().Konfig.DataDir, dir);
            ShowSettingStatusBars();
        }
    }
    OpenRegisters();
    SetMenuStates();
}

void TMainForm::NewFileSetClick() {
    MyMsg() = MsgText(504);
    if (ShowMyMsg(MsgQuestion)) {
        CloseRegisters();
        NewCourseData();
    }
    SetMenuStates();
}

void TMainForm::RepairClick() {
    const RepairReport report = RepairCourseData();
    if (report.Mended() || (!report.Completed && !report.Lines.empty()))
        ShowMsg(MsgNotice, RepairNoticeText(report));
    SetMenuStates();
}

void TMainForm::StatisticsClick() {
    TOlStatistikDlg dlg(this);
    dlg.exec();
    Refresh();
}
