#pragma once
// The main window's command "importera": the file choice window with the
// import's caption, filters, sort table and once-only kinds, opened in the
// import directory of the environment record; on OK the directory is kept
// there and the chosen files are imported in the order of their entries.
#include "ui/foundation/layer.h"

class QWidget;

namespace bv::ui {

// Returns true when the user confirmed (the caller then refreshes its state).
bool ImportCommand(QWidget* owner);

}  // namespace bv::ui
