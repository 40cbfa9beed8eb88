#include "tests/support/corereset.h"

#include "app/envfile.h"
#include "app/programinit.h"
#include "app/statushistory.h"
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
#include "printing/currentsettings.h"
#include "printing/jobstate.h"
#include "printing/loglist.h"
#include "printing/picturefaults.h"
#include "registers/coursedata.h"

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
