/*
 * Checks what was typed in the control and course dialogs against the registers, moves it into the
 * working records, and fills the dialog fields from such records. Each check looks up the
 * upper-cased key first and writes the working record only after every test has passed, so a
 * refusal leaves that record as it was. The course check searches both the course and the control
 * register, so both must be open.
 */
#include "registers/courseforms.h"

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "foundation/textcase.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"

namespace {

std::string Cut(std::string_view s, int n) {
    return std::string(s.substr(0, size_t(n)));
}

// The pattern must contain "%s": without it, find returns npos and replace throws.
std::string Filled(const char* pattern, std::string_view value) {
    std::string text = Cp(pattern);
    const size_t at = text.find("%s");
    return text.replace(at, 2, value);
}

// Whether key is in the register's index on a record other than ownRec.
bool TakenByOther(IsamFileBlockPtr fb, std::string_view key, int32_t ownRec) {
    int32_t found = 0;
    FindKey(fb, 1, found, IsamKeyStr(key));
    if (!IsamSuccess()) return false;
    return found != ownRec;
}

bool Registered(std::string_view code) {
    int32_t found = 0;
    FindKey(CourseData().KontrFile, 1, found, IsamKeyStr(code));
    return IsamSuccess();
}

}  // namespace

FormVerdict KontrFormOk(const KontrFormInput& in, int32_t ownRec) {
    FormVerdict v;
    const std::string code = UpperText(in.KodNr);
    if (TakenByOther(CourseData().KontrFile, code, ownRec)) {
        v.Message = Filled(KontrExistsText, code);
        return v;
    }
    KontrRec& r = CourseData().Kontr;
    r.KodNr = Cut(code, KontrCodeLength);
    for (int k = 0; k < KontrBoxes; ++k) r.R[k] = Cut(UpperText(in.R[size_t(k)]), KontrBoxLength);
    v.Ok = true;
    return v;
}

FormVerdict BanFormOk(const BanFormInput& in, int32_t ownRec) {
    FormVerdict v;
    const std::string bana = UpperText(in.Bana);
    if (TakenByOther(CourseData().TrackFile, bana, ownRec)) {
        v.Message = Filled(BanaExistsText, bana);
        return v;
    }
    // The codes are checked down to the first empty row only.
    for (int row = 0; row < MaxCourseControls && !in.Codes[size_t(row)].empty(); ++row) {
        const std::string code = UpperText(in.Codes[size_t(row)]);
        if (!Registered(code)) {
            v.Message = Filled(KontrMissingText, code);
            // Grid rows count from 1, so a bad code at index 0 reports row 1.
            v.Row = row + 1;
            return v;
        }
    }
    TrackRec& t = CourseData().Track;
    t.Bana = Cut(bana, BanaLength);
    t.BanSize[0] = in.BanSize;
    // Empty rows are closed up: 31, empty, 45 is stored as 31, 45 with Antal 2. Slots from n on
    // keep their old content, so readers must stop at Antal.
    int n = 0;
    for (const std::string& code : in.Codes)
        if (!code.empty()) t.KodNr[n++] = Cut(UpperText(code), KontrCodeLength);
    t.Antal = int16_t(n);
    v.Ok = true;
    return v;
}

KontrFormInput KontrFormShow(const KontrRec& r) {
    KontrFormInput in;
    in.KodNr = r.KodNr.Str();
    for (int k = 0; k < KontrBoxes; ++k) in.R[size_t(k)] = r.R[k].Str();
    return in;
}

BanFormInput BanFormShow(const TrackRec& r) {
    BanFormInput in;
    in.Bana = r.Bana.Str();
    in.BanSize = r.BanSize[0];
    // Antal comes from the record and is limited to the fixed size of Codes; a negative count
    // shows no rows.
    const int antal = r.Antal < 0 ? 0 : (r.Antal > MaxCourseControls ? MaxCourseControls : r.Antal);
    for (int k = 0; k < antal; ++k) in.Codes[size_t(k)] = r.KodNr[k].Str();
    return in;
}

std::string BanRowLabel(int row) {
    return ZeroNumText(row, 2);
}
