#pragma once
// The course data: one working record per register type, the fileblocks of
// the four registers, and the operations that open, close and create the data
// set of a data directory.
//
// Invariants: at most one description register is open; the course registers
// (TRACK99 and KONTR99) count as open only when both opened, and they are
// opened only after the description register of the selected generation; the
// registers are available exactly when that description register is open.
#include <cstdint>
#include <string>
#include <vector>

#include "isam/efiler.h"
#include "registers/competition.h"
#include "registers/layer.h"
#include "registers/records.h"
#include "registers/registerfiles.h"

namespace bv::registers {

// Where the data set lives and which description generation is in force. The
// data folder is held here alone; the program's environment record only
// stores it. FileSetNo and DescSet are the environment record's: its owner
// hands them over before the data set is opened and takes FileSetNo back (99
// once a set was opened).
struct CourseDataPlace {
    std::string DataDir;  // no trailing "/" except the root itself
    int32_t FileSetNo = CourseFileSetNo;
    uint8_t DescSet = 1;  // 1 the newer descriptions (RUTB24), else RUTBESKR
    // The registers are opened for reading only: nothing is written, a data
    // set on a read-only medium can be read, and one another program holds
    // for writing is refused as in use.
    bool ReadOnly = false;
};

enum class DescGeneration { None, Older, Newer };
// The generation a selector value stands for: 1 Newer, any other Older.
DescGeneration DescGenerationOf(uint8_t descSet);

struct CourseDataState {
    CourseDataPlace Place;

    // The working records through which every read and write passes.
    KontrRec Kontr;
    TrackRec Track;
    RutbRec Rutb;
    Rutb24Rec Rutb24;
    KlassRec Klass;
    BaseRec Base;

    IsamFileBlockPtr RutbFile = nullptr;
    IsamFileBlockPtr Rutb24File = nullptr;
    IsamFileBlockPtr TrackFile = nullptr;
    IsamFileBlockPtr KontrFile = nullptr;

    DescGeneration OpenDesc = DescGeneration::None;  // the generation when it was opened
    bool CourseOpen = false;
    bool Available = false;
    bool EngineStarted = false;
    // Why the last open or create of a register was refused before the engine
    // was asked (a name too long, a record length that is not the register's);
    // empty when the engine's own error tells.
    std::string Fault;
    // What went wrong with the last open or create of a register that failed,
    // naming the file (1252); empty after one that succeeded. FailureIsMissing:
    // only that the register's data file is not there.
    std::string Failure;
    bool FailureIsMissing = false;

    CourseDataState();
};

CourseDataState& CourseData();

// The description generation a description lookup reads: the one open, or,
// with none open, the one the selector names.
DescGeneration DescInForce();
// The file and the fileblock handle of a generation.
RegisterFile DescFile(DescGeneration g);
IsamFileBlockPtr& DescHandle(DescGeneration g);
// A fresh state: working records cleared, every handle empty. Does not touch
// the engine; tests stop it themselves.
void ResetCourseData();

// Once at program start, before the first open: starts the engine (a failed
// start shows the catalogue text of the engine error in a notice and leaves
// the engine stopped), clears the working records and gives the base record
// and the class record their defaults.
void CourseDataInit(const std::vector<std::string>& params);
// Once at program end, after the data set was closed: stops the engine if it
// was started.
void CourseDataDone();

// Opens the description register of the generation in force, then, when it
// opened, TRACK99 and KONTR99; the base record gets its defaults and the
// event of the data directory (registers/eventfile.h). Leaves "Filerna öppna...." or, when the
// description register's data file is missing, "Datafiler saknas/ ej i
// aktuellt bibliotek" in the status message; a register that is there but
// cannot be opened leaves what happened to which file (Failure). Returns
// Available.
bool OpenDataSet();
// Closes every open register; "Filerna stängda.." when the course registers
// were open.
void CloseDataSet();
// After Place.DescSet changed: opens the register of the selected generation
// in place of the open one. Returns Available.
bool SwitchDescGeneration();
// Closes the data set, creates each description register whose data file is
// missing (an existing one is kept, even when it cannot be opened), replaces
// TRACK99 and KONTR99 by empty registers and opens the data set. True when the
// course registers are open afterwards. First it makes sure that every
// register can be made and opened in the folder and that every file to be
// replaced can be: if not, nothing is removed, the data set is opened again
// as it was, and the status message says so (Fault names the file).
bool NewDataSet();

inline bool RegistersAvailable() {
    return CourseData().Available;
}
inline bool CourseRegistersOpen() {
    return CourseData().CourseOpen;
}

}  // namespace bv::registers
