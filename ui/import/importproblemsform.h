#pragma once
// The window that follows an import with problems: every problem of the run
// in full (file, line, the line's text, the reason), the printed log a click
// away. It stays beside the main window until closed, so the user can read
// it while looking at the registers.
#include <QDialog>
#include <string>

#include "import/problemrow.h"
#include "ui/foundation/layer.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace bv::ui {

class TImportProblemsForm : public QDialog {
    Q_OBJECT
public:
    // logFile: the file the log was written into (the file system's
    // bytes); empty when the log went to a printer.
    TImportProblemsForm(const ImportProblemRows& problems, std::string logFile,
                        QWidget* parent = nullptr);

    QTableWidget* ProblemList = nullptr;
    QLabel* CountLabel = nullptr;
    QPushButton* btnLogg = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void OpenLog();
    std::string logFile_;
};

// Shows the window (not modal, deleted when closed) over owner when the run
// had problems; returns it, or null when there were none.
TImportProblemsForm* ShowImportProblems(QWidget* owner, const ImportProblemRows& problems,
                                        const std::string& logFile);

}  // namespace bv::ui
