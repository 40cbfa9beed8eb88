#pragma once
// The program's main window: the framework window with the program's own
// menu bar and commands, and the start and end sequences of the program.
#include <QMenu>
#include <vector>

#include "app/program/mainmenu.h"
#include "ui/app/vimamainform.h"
#include "ui/foundation/layer.h"

class QAction;

namespace bv::ui {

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
    // The menu bar as the menu table lists it.
    void MakeMenu();
    void RunCommand(MenuCommand command);
    // A view or report of the menus, on the screen or the printer.
    void Print(MenuCommand command);
    // The steps of the course data: false from CourseDataInit when the work
    // records cannot be had (the program then ends).
    bool CourseDataInit();
    void OpenRegisters();
    void CloseRegisters();
    void CourseDataExit();
    void SetSheetScale();

    bool Started = false;
    bool Ended = false;
    // The menus and items built from the table, each with its entry.
    struct BuiltEntry {
        const MainMenuEntry* Entry;
        QMenu* Menu;      // a menu's own, else null
        QAction* Action;  // an item's, else null
    };
    std::vector<BuiltEntry> Built;
};

}  // namespace bv::ui
