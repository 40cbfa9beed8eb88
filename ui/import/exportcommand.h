#pragma once
// arkiv -> exportera: a register written as an import file. A save dialog
// proposes the register's name in the import folder; the file is written
// through the core's export, and the status message says what was written
// or why nothing was.
#include <QString>
#include <functional>

#include "import/export/exportfile.h"
#include "ui/foundation/layer.h"

class QWidget;

namespace bv::ui {

// Chooses the file to write: the proposed path in, the chosen one out, empty
// after Cancel. The window's default is a save dialog "exportera".
using ExportFileChooser = std::function<QString(QWidget* owner, const QString& proposed)>;

// Exports the register of kind; true when a file was written. The data set
// must be open (the menu is enabled only then).
bool ExportCommand(QWidget* owner, ExportKind kind, const ExportFileChooser& choose = {});

}  // namespace bv::ui
