#pragma once
// Program start and shutdown around the main window: the environment file is
// read (or created with defaults), the printers are captured, the current
// settings loaded and the data directory entered; at the end the environment
// record and the two current settings are saved and the start-up printer is
// made current again.
//
// The Qt program calls, in this order:
//   AnotherCopyHoldsLock()              (app/program/instancelock.h) before any window;
//   ProgramInit(olvimaApp)              first thing of the main window's start;
//   ... the message loop ...
//   ProgramExit(scale, left, top, width, height)   in the main window's end.
#include <string>

#include "app/layer.h"
#include "app/settings/envfile.h"
#include "app/settings/konfigrec.h"
#include "foundation/nativepath.h"
#include "foundation/shortstr.h"
#include "printing/settings/setupblock.h"

namespace bv::app {

// The program-wide values of this process. The current report and label
// settings and the default-printer template live with printing
// (printing/settings/currentsettings.h), which uses them below this layer.
struct ProgramState {
    ShortStr<10> PgmName{"banvimaw32"};
    Tappname PgmId = olvimaApp;
    int FormScale = 100;
    KonfigRec Konfig{};
    CommBlock Comm{};
    // The printer current when the program started; put back at the end.
    PrinterSetupBlock StartupPrinter{};
    // Worked out at every start: the settings folder and the environment
    // file (file-system names), the default data folder and the text folder
    // beside it (program texts; empty when 1252 cannot hold the documents
    // folder's name, which then leaves the data folder to the user).
    NativePath SettingsFolder, EnvFilePath;
    std::string DefaultDataDir, TextDir;
};

ProgramState& Program();
// A fresh state as before ProgramInit; also resets the environment file and
// the printing settings.
void ResetProgram();

// The size of the start-up memory check.
inline constexpr int64_t StartMemoryNeed = 97280;
// The exit code of a start without enough memory.
inline constexpr int OutOfMemoryExitCode = 8;

// The settings folder of the program named name (in the user's settings
// folder, or the current folder when there is none) and the environment file
// in it.
NativePath SettingsFolderOf(const std::string& name);
NativePath EnvFilePathOf(const std::string& name);

// The start: returns false only when the memory check failed; "Minnesbrist!!"
// has then been shown and the caller ends the process with OutOfMemoryExitCode.
bool ProgramInit(Tappname ApgmI);
// The end: stores the data directory, file-set number, scale and window
// geometry, saves the environment record and the two current settings, and
// restores the start-up printer.
void ProgramExit(int scale, int left, int top, int width, int height);

// The line put into the status message at start: the program's name, its
// version and the build date.
std::string SignatureLine();
// The date the program was built, "yyyy-mm-dd".
std::string BuildDate();

}  // namespace bv::app
