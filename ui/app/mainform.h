#pragma once
// The program's main window: the framework window with the program's own
// menu bar and commands, and the start and end sequences of the program.
#include <QMenu>

#include "ui/app/vimamainform.h"

class QAction;

class TMainForm : public TVimaMainForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    // Runs the end sequence when the start sequence ran.
    ~TMainForm() override;

    // The start sequence; false when the program must end at once (the
    // memory check failed and said so).
    bool FormCreate();
    // The end sequence: registers closed, environment saved. Runs once.
    void FormDestroy();

    // Show the status message, merge the framework menu.
    void Refresh();
    // Enables the commands the open registers allow, then refreshes.
    void SetMenuStates();

    // Whether the register files of the data directory are open.
    bool DescriptionRegisterOpen() const;
    bool CourseRegistersOpen() const;

    QMenuBar* mainwmenu() { return menuBar(); }

public slots:
    void infobuttonClick() override;
    void buttonDataLibClick() override;
    // arkiv -> filvård -> skapa nya: a fresh set of course registers after a yes.
    void NewFileSetClick();
    // arkiv -> filvård -> reparera: registers closed, opened again and
    // repaired; a notice box when a record was mended.
    void RepairClick();
    // hjälp -> statistik mm.
    void StatisticsClick();

protected:
    void MergeFrameworkMenu() override;

private:
    void MakeMenu();
    // The steps of the course data: false from CourseDataInit when the work
    // records cannot be had (the program then ends).
    bool CourseDataInit();
    void OpenRegisters();
    void CloseRegisters();
    void CourseDataExit();
    void SetSheetScale();

    bool Started = false;
    bool Ended = false;
    QAction* actImport = nullptr;
    QMenu* menuExport = nullptr;
    QAction* actEvent = nullptr;
    QAction* actExportDesc = nullptr;
    QAction* actExportControls = nullptr;
    QAction* actExportCourses = nullptr;
    QAction* actExportIof = nullptr;
    QMenu* menuRegister = nullptr;
    QMenu* menuViews = nullptr;
    QMenu* menuReports = nullptr;
    QAction* actRegDesc = nullptr;
    QAction* actRegControls = nullptr;
    QAction* actRegCourses = nullptr;
    QMenu* menuViewDefs = nullptr;
    QMenu* menuReportDefs = nullptr;
    QMenu* menuViewDesc = nullptr;
    QMenu* menuReportDesc = nullptr;
    QAction* actViewControls = nullptr;
    QAction* actViewCourses = nullptr;
    QAction* actReportControls = nullptr;
    QAction* actReportCourses = nullptr;
};
