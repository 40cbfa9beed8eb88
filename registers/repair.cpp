/*
 * Walks the open registers record by record, compares each used record with what the index says
 * about its key, and puts the key back or frees the record. RepairDataSet picks the registers and
 * hands them one shared report, which collects counts and lines. An engine failure ends the walk
 * of that register alone: the next one is still tried, but Completed stays false for the whole
 * run.
 */
#include "registers/repair.h"

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "registers/coursedata.h"

namespace {

const std::string& KeyField(const KontrRec& r, std::string& out) {
    return out = r.KodNr.Str();
}
const std::string& KeyField(const TrackRec& r, std::string& out) {
    return out = r.Bana.Str();
}
// Serves both description record types. The plain overloads above win for KontrRec and TrackRec,
// so this one is chosen just for records with a Sokord field.
template <class Desc>
const std::string& KeyField(const Desc& r, std::string& out) {
    return out = r.Sokord.Str();
}

// Reads the engine's current error, so it has to run before the next engine call replaces it.
// Record 0 marks a failure before the first record was read.
std::string EngineFault(const std::string& name, int32_t rec) {
    return name + Cp(": post ") + std::to_string(rec) + ": " + MsgText(int32_t(IsamError())).Str() +
           " (" + std::to_string(IsamError()) + ")";
}

// The key a record is stored under: its key field as stored, "XXX" when empty.
std::string StoredKey(const std::string& field) {
    return field.empty() ? std::string("XXX") : field;
}

// Walks every record in use of fb and mends those the index lacks.
template <class Rec>
void RepairRegister(IsamFileBlockPtr fb, const std::string& name, RepairReport& report) {
    // Record numbers start at 1 and the length includes number 0: a length of 5 gives records 1 to
    // 4, a length of 1 gives none.
    const int32_t last = FileLen(fb) - 1;
    if (!IsamSuccess()) {
        report.Completed = false;
        report.Lines.push_back(EngineFault(name, 0));
        return;
    }
    for (int32_t r = 1; r <= last; ++r) {
        Rec rec;
        GetRec(fb, r, &rec);
        if (!IsamSuccess()) {
            report.Completed = false;
            report.Lines.push_back(EngineFault(name, r));
            return;
        }
        if (rec.DataStatus != 0) continue;
        std::string field;
        const std::string key = StoredKey(KeyField(rec, field));
        int32_t holder = 0;
        FindKey(fb, 1, holder, IsamKeyStr(key));
        // Finding the key is not enough; it must lead back to this very record. A key found with
        // another holder makes r the orphan.
        if (IsamSuccess() && holder == r) continue;
        const bool taken = IsamSuccess();
        // Error class 1 is taken as "no such key". Another class means the lookup itself failed,
        // so the walk stops before writing on a doubtful answer.
        if (!taken && IsamErrorClass() != 1) {
            report.Completed = false;
            report.Lines.push_back(EngineFault(name, r));
            return;
        }
        const std::string what = name + Cp(": post ") + std::to_string(r) + " \"" + key + "\" ";
        // The key is left in the index when the record is freed, because it belongs to the holder.
        if (taken)
            DeleteRec(fb, r);
        else
            AddKey(fb, 1, r, IsamKeyStr(key));
        if (!IsamSuccess()) {
            report.Completed = false;
            report.Lines.push_back(EngineFault(name, r));
            return;
        }
        if (taken) {
            ++report.Freed;
            report.Lines.push_back(what +
                                   Cp("saknade nyckel och frigjordes: nyckeln hör till post ") +
                                   std::to_string(holder));
        } else {
            ++report.Keyed;
            report.Lines.push_back(what + Cp("saknade nyckel och fick den igen"));
        }
    }
}

}  // namespace

RepairReport RepairDataSet() {
    CourseDataState& s = CourseData();
    RepairReport report;
    if (s.OpenDesc == DescGeneration::Newer)
        RepairRegister<Rutb24Rec>(s.Rutb24File, "RUTB24", report);
    else if (s.OpenDesc == DescGeneration::Older)
        RepairRegister<RutbRec>(s.RutbFile, "RUTBESKR", report);
    if (s.CourseOpen) {
        RepairRegister<TrackRec>(s.TrackFile, "TRACK99", report);
        RepairRegister<KontrRec>(s.KontrFile, "KONTR99", report);
    }
    ShowMsg(MsgToStatus, RepairSummaryText(report));
    return report;
}

std::string RepairSummaryText(const RepairReport& report) {
    return Cp("Reparation: ") + std::to_string(report.Keyed) + Cp(" nycklar återinsatta, ") +
           std::to_string(report.Freed) + Cp(" poster frigjorda") +
           (report.Completed ? "" : Cp(", avbruten"));
}

std::string RepairNoticeText(const RepairReport& report) {
    std::string text = RepairSummaryText(report);
    for (const std::string& line : report.Lines) {
        // The 2 is the ". " before the line. The first line that does not fit ends the text, even
        // if a later one is shorter.
        if (text.size() + 2 + line.size() > size_t(MsgBoxLimit)) break;
        text += ". " + line;
    }
    return text;
}
