#include "ui/import/importcommand.h"

#include <QWidget>

#include "app/program/importrun_glue.h"
#include "import/filechoice.h"
#include "ui/import/filedlgactionform.h"
#include "ui/import/importproblemsform.h"

namespace bv::ui {

bool ImportCommand(QWidget* owner) {
    TFileDlgActionForm* form = nullptr;
    bool ran = false;
    // The run needs every entry at once (the log spans the files), so the
    // action starts it when it is handed the last file; the run keeps the
    // folder in the environment record first.
    ImportRunResult run;
    auto action = [&](const std::string& dir, const std::string&, int i, int n) {
        if (i < n) return;
        run = RunImportChoice(owner, dir, form->Entries());
        ran = true;
    };
    TFileDlgActionForm dlg(owner, ImportChoiceCaption, ImportChoiceFilter, ImportSortTable,
                           ImportOnceOnly, ImportChoiceStartDir(), action);
    form = &dlg;
    if (!dlg.Execute()) return false;
    // OK on an empty list still keeps the folder.
    if (!ran) RunImportChoice(owner, dlg.Directory(), {});
    ShowImportProblems(owner, run.Problems(), run.LogFile);
    return true;
}

}  // namespace bv::ui
