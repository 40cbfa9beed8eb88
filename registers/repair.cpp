#include "registers/repair.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/nativepath.h"
#include "foundation/replacingfile.h"
#include "foundation/syserror.h"
#include "isam/indeximage.h"
#include "isam/posixfile.h"
#include "registers/coursedata.h"
#include "registers/recordkey.h"
#include "registers/registertexts.h"

namespace bv::registers {

namespace {

using T = RegisterText;

// The report's lines and reasons are shown in a window or on the terminal:
// in the windows' language.
std::string Shown(const Wording& w) {
    return w.ForWindow();
}

// What the repair means to do with one register, decided before anything is
// written.
struct RegisterPlan {
    RegisterFile File;
    std::string Name;      // as the engine takes it
    std::string Label;     // "KONTR99", for the lines of the report
    bool Present = false;  // its data file is there
    bool Rebuild = false;
    std::string Image;  // the new index file, when Rebuild
    std::vector<std::string> Lines;
    int Keyed = 0, Kept = 0;
};

// The registers of the data set: the description register in force, then the
// course registers.
std::vector<RegisterFile> RegistersOf(const CourseDataPlace& place) {
    const RegisterFile desc = DescGenerationOf(place.DescSet) == DescGeneration::Newer
                                  ? RegisterFile::Rutb24
                                  : RegisterFile::Rutbeskr;
    return {desc, RegisterFile::Track, RegisterFile::Kontr};
}

// The stored key of every record in use, by record number; read from the
// data file directly, which the check found sound.
bool LiveKeys(const RegisterPlan& plan, std::map<int32_t, std::string>& keys, std::string& why) {
    const std::string dat = FileBlockFileNames(plan.Name).Dat;
    std::unique_ptr<IsamFile> f;
    auto failed = [&](int32_t err) {
        why = FileFailureText(err, dat);
        return false;
    };
    if (int32_t err = IsamFiles().Open(dat, false, true, f); err != 0) return failed(err);
    DataFileHeader h{};
    int32_t got = 0;
    if (int32_t err = f->ReadAt(0, &h, sizeof h, got); err != 0 || got != int32_t(sizeof h))
        return failed(err != 0 ? err : int32_t(ErrReadPastEnd));
    if (h.RecLen != LayoutOf(plan.File).RecLen) {
        why = Shown(dat + Tx(T::RepairRecLen) + std::to_string(h.RecLen) + Tx(T::RepairRecLenNot) +
                    std::to_string(LayoutOf(plan.File).RecLen));
        return false;
    }
    std::vector<uint8_t> rec(size_t(h.RecLen));
    for (int32_t r = 1; r <= h.RecCount; ++r) {
        if (int32_t err = f->ReadAt(int64_t(r) * h.RecLen, rec.data(), h.RecLen, got);
            err != 0 || got != h.RecLen)
            return failed(err != 0 ? err : int32_t(ErrReadPastEnd));
        int32_t status = 0;
        std::memcpy(&status, rec.data(), 4);
        if (status == 0) keys[r] = StoredRecordKey(plan.File, rec.data());
    }
    return true;
}

// The records the old index holds soundly: an entry whose record is in use
// and stored under that key. They keep their key when another record
// collides with it.
std::map<int32_t, bool> SoundlyKeyed(const RegisterPlan& plan,
                                     const std::map<int32_t, std::string>& live) {
    std::map<int32_t, bool> keyed;
    const FileBlockDump d = DumpFileBlock(IsamFiles(), plan.Name, 1, true);
    for (const DumpEntry& e : d.Entries) {
        auto it = live.find(e.RecRef);
        if (it != live.end() && it->second == e.Key.View()) keyed[e.RecRef] = true;
    }
    return keyed;
}

// Records keyed again that the report names one by one; the rest are counted.
constexpr int MaxKeyedLines = 20;

Wording RecordText(const RegisterPlan& plan, int32_t r, const std::string& key) {
    return plan.Label + Tx(T::RepairRecord) + std::to_string(r) + " \"" + key + "\" ";
}

// Builds the new index of plan from its records in use; false with why when
// it cannot be built or would not be sound.
bool PlanRebuild(RegisterPlan& plan, std::string& why) {
    std::map<int32_t, std::string> live;
    if (!LiveKeys(plan, live, why)) return false;
    const bool hadIndex = IsamFiles().Exists(FileBlockFileNames(plan.Name).Ix);
    const std::map<int32_t, bool> keyed =
        hadIndex ? SoundlyKeyed(plan, live) : std::map<int32_t, bool>{};
    // Per key the record that keeps it: the one the old index held soundly,
    // else the lowest record number.
    std::map<std::string, int32_t> holder;
    for (const auto& [r, key] : live) {
        auto [it, fresh] = holder.emplace(key, r);
        if (!fresh && keyed.count(r) && !keyed.count(it->second)) it->second = r;
    }
    IndexKeyEntries entries;
    entries.KeyLen = LayoutOf(plan.File).KeyLen;
    for (const auto& [r, key] : live) {
        const int32_t h = holder[key];
        if (h != r) {
            ++plan.Kept;
            plan.Lines.push_back(Shown(RecordText(plan, r, key) + Tx(T::RepairSameKey) +
                                       std::to_string(h) + Tx(T::RepairSameKeyKept)));
            continue;
        }
        entries.Entries.emplace_back(key, r);
        if (!keyed.count(r) && ++plan.Keyed <= MaxKeyedLines)
            plan.Lines.push_back(Shown(RecordText(plan, r, key) + Tx(T::RepairKeyedAgain)));
    }
    if (plan.Keyed > MaxKeyedLines)
        plan.Lines.push_back(Shown(plan.Label + Tx(T::RepairMoreKeyed) +
                                   std::to_string(plan.Keyed - MaxKeyedLines) +
                                   Tx(T::RepairMoreKeyedEnd)));
    std::vector<IndexKeyEntries> keys{std::move(entries)};
    if (!IndexFileImage(std::move(keys), plan.Image, why)) return false;
    VerifyOptions check = RegisterVerifyOptions(plan.File);
    check.RefuseInUse = true;
    // The records kept without a key are the only ones the index lacks.
    check.KeysCoverRecords = plan.Kept == 0;
    const VerifyResult v = VerifyWithIndexImage(IsamFiles(), plan.Name, plan.Image, check);
    if (v.Damaged() || !v.Readable) {
        why = Shown(Tx(T::RepairNewIndexFaulty) + (v.Problems.empty() ? "" : v.Problems[0]));
        return false;
    }
    plan.Rebuild = true;
    plan.Lines.push_back(Shown(plan.Label + Tx(T::RepairIndexRebuilt) +
                               std::to_string(live.size()) + Tx(T::RepairRecords)));
    return true;
}

// Checks one register; false, with why, when it cannot be mended here.
bool PlanRegister(RegisterPlan& plan, std::string& why) {
    const FileBlockNames names = FileBlockFileNames(plan.Name);
    // A register that is not there has nothing to mend; opening says so.
    if (!IsamFiles().Exists(names.Dat)) return true;
    plan.Present = true;
    // A lost index is built again from the records, as a damaged one is; the
    // check of the new index reads the whole data file first.
    if (!IsamFiles().Exists(names.Ix)) return PlanRebuild(plan, why);
    VerifyOptions o = RegisterVerifyOptions(plan.File);
    o.RefuseInUse = true;
    o.MaxProblems = 3;
    const VerifyResult v = VerifyFileBlock(plan.Name, o);
    if (v.Sound() || v.MendedByOpen()) return true;
    const std::string first = v.Problems.empty() ? "" : ": " + v.Problems[0];
    if (!v.Readable || v.Counts.DataDamage > 0) {
        why = Shown(Tx(T::RepairDataDamaged) + first);
        return false;
    }
    if (v.JournalLeft) {
        why = Shown(Tx(T::RepairJournalLeft) + first);
        return false;
    }
    return PlanRebuild(plan, why);
}

// Writes the new index over the old one: whole, or not at all.
bool PlaceIndex(const RegisterPlan& plan, std::string& why) {
    const NativePath target = ResolveFileCase(NativePathOf(FileBlockFileNames(plan.Name).Ix));
    int err = 0;
    if (ReplaceFileWith(target, plan.Image, err)) return true;
    why = plan.Label + ": " + FileFailureText(SysErrorFromErrno(err, target), plan.Label + ".IX");
    return false;
}

// After the data set opened again: each rebuilt register is checked as the
// engine holds it.
void Confirm(const RegisterPlan& plan, RepairReport& report) {
    VerifyOptions o = RegisterVerifyOptions(plan.File);
    o.KeysCoverRecords = plan.Kept == 0;
    const VerifyResult v = VerifyFileBlock(plan.Name, o);
    if (!v.Damaged() && v.Readable) return;
    report.Completed = false;
    report.Lines.push_back(
        Shown(plan.Label + Tx(T::RepairStillFaulty) + (v.Problems.empty() ? "" : v.Problems[0])));
}

}  // namespace

RepairReport RepairDataSet() {
    RepairReport report;
    CloseDataSet();
    const CourseDataPlace place = CourseData().Place;
    std::vector<RegisterPlan> plans;
    for (RegisterFile f : RegistersOf(place)) {
        RegisterPlan plan;
        plan.File = f;
        plan.Name = RegisterName(place.DataDir, f, place.FileSetNo);
        plan.Label = RegisterBaseName(f, place.FileSetNo);
        std::string why;
        if (!PlanRegister(plan, why)) {
            report.Refused = true;
            report.Lines.push_back(Shown(plan.Label + Tx(T::RepairCannotMend) + why));
        }
        plans.push_back(std::move(plan));
    }
    if (report.Refused) {
        report.Completed = false;
    } else {
        for (const RegisterPlan& plan : plans) {
            report.Lines.insert(report.Lines.end(), plan.Lines.begin(), plan.Lines.end());
            report.Kept += plan.Kept;
            if (!plan.Rebuild) continue;
            std::string why;
            if (!PlaceIndex(plan, why)) {
                report.Completed = false;
                report.Lines.push_back(why);
                break;
            }
            ++report.Rebuilt;
            report.Keyed += plan.Keyed;
        }
    }
    OpenDataSet();
    // Without any register there is nothing to repair: the open's status
    // message says what is missing.
    if (std::none_of(plans.begin(), plans.end(), [](const RegisterPlan& p) { return p.Present; })) {
        report.Completed = false;
        return report;
    }
    if (!report.Refused)
        for (const RegisterPlan& plan : plans)
            if (plan.Rebuild) Confirm(plan, report);
    ShowMsg(MsgToStatus, RepairSummaryText(report));
    return report;
}

std::string RepairSummaryText(const RepairReport& report) {
    if (report.Refused) return ForWindow(Tx(RegisterText::RepairRefused));
    std::string text = ForWindow(Tx(RegisterText::RepairDone)) + std::to_string(report.Keyed) +
                       ForWindow(Tx(RegisterText::RepairKeys)) + std::to_string(report.Rebuilt) +
                       ForWindow(Tx(RegisterText::RepairRebuilt));
    if (report.Kept > 0)
        text += ", " + std::to_string(report.Kept) + ForWindow(Tx(RegisterText::RepairKept));
    return text + (report.Completed ? "" : ForWindow(Tx(RegisterText::RepairCancelled)));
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

}  // namespace bv::registers
