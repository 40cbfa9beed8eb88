#include "app/program/menustates.h"

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "registers/coursedata.h"

namespace bv::app {

namespace {
// The most controls a course lists, and the room of the control list the
// statistics names beside the control count.
constexpr int MaxControlsPerCourse = 35;
constexpr int ControlListRoom = 512;
}  // namespace

RegisterCounts CurrentRegisterCounts() {
    const CourseDataState& s = CourseData();
    RegisterCounts c;
    IsamFileBlockPtr desc = s.OpenDesc == DescGeneration::Newer   ? s.Rutb24File
                            : s.OpenDesc == DescGeneration::Older ? s.RutbFile
                                                                  : nullptr;
    c.DescOpen = s.Available && desc != nullptr;
    c.CourseOpen = s.CourseOpen;
    if (c.DescOpen) c.DescRecords = UsedRecs(desc);
    if (c.CourseOpen) {
        c.ControlRecords = UsedRecs(s.KontrFile);
        c.CourseRecords = UsedRecs(s.TrackFile);
    }
    return c;
}

MainMenuStates MenuStatesOf(const RegisterCounts& c) {
    MainMenuStates m;
    m.DataMenus = c.DescOpen;
    m.DescReports = c.DescOpen && c.DescRecords > 0;
    m.ControlViews = c.CourseOpen && c.ControlRecords > 0;
    m.CourseViews = c.CourseOpen && c.CourseRecords > 0;
    m.CourseRegisters = c.CourseOpen;
    return m;
}

std::string DataStatusText(bool courseOpen) {
    return courseOpen ? "Aktiva datafiler" : "<Inaktiva datafiler>";
}

std::vector<std::string> StatisticsLines(const RegisterCounts& c) {
    if (!c.CourseOpen) return {};
    return {
        "rutbeskrivningar: " + NumText(c.DescRecords, 5) + " " + "kontroller: " +
            NumText(c.ControlRecords, 5) + " [" + std::to_string(ControlListRoom) + "] ",
        "banor: " + NumText(c.CourseRecords, 5) + " " +
            " max kontroller per bana: " + NumText(MaxControlsPerCourse, 3) + " ",
    };
}

std::string WorkRecordSizesText() {
    // The family's info line: the base record, two work records of the
    // competition programs, the class record and the newer description record.
    const int sizes[] = {int(sizeof(BaseRec)), 32, 548, int(sizeof(KlassRec)),
                         int(sizeof(Rutb24Rec))};
    std::string t;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) t += " ";
        t += std::to_string(i + 1) + "=" + NumText(sizes[i], 3);
    }
    return t;
}

}  // namespace bv::app
