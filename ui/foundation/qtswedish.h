#pragma once
// The toolkit's own texts in Swedish: its file, font and print dialogs and
// its standard buttons (OK, Avbryt, Ja, Nej, ...). The toolkit's Swedish
// catalogue is used where the system has it; what it leaves untranslated in
// those dialogs the program supplies, also without it.
#include "ui/foundation/layer.h"

class QCoreApplication;

namespace bv::ui {

// Installs the texts into app for the rest of its life; false when the
// system has no catalogue.
bool InstallSwedishToolkitTexts(QCoreApplication& app);

}  // namespace bv::ui
