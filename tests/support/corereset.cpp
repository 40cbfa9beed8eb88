/*
 * Restarts the core by calling the reset of one module after another; it holds no state of its
 * own. Print jobs go first, then the settings they may still reach, then the engine together with
 * the registers that use it, and last the program's own state, messages and languages.
 */
#include "tests/support/corereset.h"

#include "app/program/programinit.h"
#include "app/program/statushistory.h"
#include "app/settings/envfile.h"
#include "foundation/counter.h"
#include "foundation/cursor.h"
#include "foundation/memory.h"
#include "foundation/msgowner.h"
#include "foundation/mymsg.h"
#include "foundation/stopwatch.h"
#include "foundation/textlanguage.h"
#include "foundation/timestamp.h"
#include "isam/efiler.h"
#include "labels/etikettregister.h"
#include "labels/giroregister.h"
#include "labels/labelprint.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/loglist.h"
#include "printing/engine/picturefaults.h"
#include "printing/settings/currentsettings.h"
#include "registers/coursedata.h"

using namespace bv::app;

// A module that gains state lasting beyond one test needs its reset called here, or that state
// carries over.
void ResetCore() {
    // Jobs first: dropping one may still reach the settings and the status.
    ResetLogList();
    ResetPrintJob();
    ClearUnreadablePictures();
    ResetLabelPrint();
    ResetPrintSettings();
    // The course data holds handles into the engine; both go together.
    ResetIsam();
    ResetCourseData();
    ResetEtikettRegister();
    ResetGiroRegister();
    ResetProgram();
    ResetEnvFile();
    ResetLastShownMsg();
    ResetCounters();
    ResetCursorStack();
    ResetStopwatch();
    ResetTimeStamp();
    ResetMemoryMargins();
    ResetMsgOwners();
    ResetMyMsg();
    ResetLanguages();
}
