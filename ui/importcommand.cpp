#include "ui/importcommand.h"

#include <QWidget>

#include "app/folders.h"
#include "app/programinit.h"
#include "import/filechoice.h"
#include "import/importrun.h"
#include "printing/setupblock.h"
#include "ui/filedlgactionform.h"

bool ImportCommand(QWidget* owner) {
    KonfigRec& k = Program().Konfig;
    TFileDlgActionForm* form = nullptr;
    // The run needs every entry at once (the log spans the files), so the
    // action starts it when it is handed the last file.
    auto action = [&form, owner](const std::string& dir, const std::string&, int i, int n) {
        if (i == n) RunImport(owner, dir, form->Entries());
    };
    TFileDlgActionForm dlg(owner, ImportChoiceCaption, ImportChoiceFilter, ImportSortTable,
                           ImportOnceOnly, NativePath(FieldText(k.ImportDir)), action);
    form = &dlg;
    if (dlg.exec() != QDialog::Accepted) return false;
    SetFieldText(k.ImportDir, ProgramText(dlg.Directory()));
    dlg.RunChosen();
    return true;
}
