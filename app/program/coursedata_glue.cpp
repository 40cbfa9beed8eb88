/*
 * Keeps the file-set number and description selector in step between the environment record and
 * the course data. HandOver copies them in before an open, a creation or a repair, and TakeBack
 * copies them out afterwards; a close only takes back.
 */
#include "app/program/coursedata_glue.h"

#include "app/program/programinit.h"
#include "app/settings/datafolder.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"

namespace bv::app {

namespace {

void HandOver() {
    const KonfigRec& k = Program().Konfig;
    CourseDataPlace& place = CourseData().Place;
    place.FileSetNo = k.FileSetNo;
    place.DescSet = k.DescSet;
}

void TakeBack() {
    KonfigRec& k = Program().Konfig;
    k.FileSetNo = CourseData().Place.FileSetNo;
    k.DescSet = CourseData().Place.DescSet;
}

}  // namespace

void CourseDataStart(const std::vector<std::string>& params) {
    ProgramState& p = Program();
    KonfigRec& k = p.Konfig;
    // Must come before HandOver, which passes k.FileSetNo on to the course data.
    k.FileSetNo = k.PgmFileSetNo[p.PgmId];
    SetDataDirText(FieldText(k.PgmDataDir[p.PgmId]));
    HandOver();
    CourseDataInit(params);
}

void CourseDataEnd() {
    // Taken back first, because this program's slot is filled from k.FileSetNo below.
    TakeBack();
    ProgramState& p = Program();
    KonfigRec& k = p.Konfig;
    SetFieldText(k.PgmDataDir[p.PgmId], DataDirText());
    k.PgmFileSetNo[p.PgmId] = k.FileSetNo;
    CourseDataDone();
}

bool OpenCourseData() {
    HandOver();
    bool ok = OpenDataSet();
    // Runs after a failed open too, so the record follows whatever Place holds now.
    TakeBack();
    return ok;
}

void CloseCourseData() {
    CloseDataSet();
    TakeBack();
}

bool NewCourseData() {
    HandOver();
    bool ok = NewDataSet();
    TakeBack();
    return ok;
}

RepairReport RepairCourseData() {
    CloseCourseData();
    HandOver();
    // The open replays what a change cut short left in a journal; the repair
    // then mends even a register that the open refused for its index.
    OpenDataSet();
    RepairReport report = RepairDataSet();
    TakeBack();
    return report;
}

}  // namespace bv::app
