#pragma once
// The main window's command "hämta och installera data": the registers are
// closed, the reference data files are fetched from the download base into the
// data directory and the text folder beside it under the progress window
// "kopierar", the outcome is shown in the message line, and the registers of
// the data directory are opened again with the menu states recomputed.
#include "ui/foundation/layer.h"

namespace bv::ui {

class TMainForm;

// True when every file arrived.
bool DownloadCommand(TMainForm* form);

}  // namespace bv::ui
