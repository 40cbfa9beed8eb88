/*
 * Takes the event name and date an imported file gives, checks each by itself and writes what
 * passes into the event of the data set. KeepImportedEvent reads the stored event first and merges
 * into it, so a file with a name alone does not cost the data set its date. Failures are reported
 * through ctx and not returned, so the caller cannot tell them from success.
 */
#include "import/xml/importevent.h"

#include "foundation/codepage.h"
#include "import/importtexts.h"
#include "registers/coursedata.h"
#include "registers/eventfile.h"

namespace bv::import {

namespace {

constexpr size_t DateLength = 10;

// The day of an XML date: yyyy-mm-dd, with the time zone it may carry left aside.
std::string DayOf(const std::string& date) {
    if (date.size() > DateLength) {
        const char zone = date[DateLength];
        // A time zone is dropped, so 2024-05-04+02:00 gives 2024-05-04; other text after the day
        // comes back whole for ValidEventDate to judge.
        if (zone != 'Z' && zone != '+' && zone != '-') return date;
        return date.substr(0, DateLength);
    }
    return date;
}

}  // namespace

void KeepImportedEvent(ImportContext& ctx, const std::string& name, const std::string& date) {
    if (name.empty() && date.empty()) return;
    EventInfo supplied;
    const std::string cp = Utf8ToCp1252(name);
    supplied.Name = CleanEventName(cp);
    // Measured after the conversion, where å is one byte and not the two of UTF-8.
    if (cp.size() > EventNameMax)
        ctx.Report(ReportKind::EventData, Tx(ImportText::EventNameCut) + supplied.Name + "\"");
    const std::string day = DayOf(date);
    if (ValidEventDate(day))
        supplied.Date = day;
    else if (!date.empty())
        ctx.Report(ReportKind::EventData, Tx(ImportText::EventDate) + Utf8ToCp1252(date) +
                                              Tx(ImportText::EventDateRefused));
    // With no usable name and the date refused or missing, the stored event is not touched.
    if (supplied.Empty()) return;
    EventInfo stored;
    Wording problem;
    if (ReadEventFile(CourseData().Place.DataDir, stored, problem) == EventFileState::Unreadable) {
        // Left for the user to mend: nothing of it is overwritten.
        ctx.Report(ReportKind::EventData, Tx(ImportText::EventNotKept) + problem);
        return;
    }
    const EventInfo kept = MergedEvent(stored, supplied);
    if (!StoreDataSetEvent(kept, problem)) {
        ctx.Report(ReportKind::EventData, Tx(ImportText::EventNotKept) + problem);
        return;
    }
    ctx.Print(Tx(ImportText::EventKept) + kept.Name + (kept.Date.empty() ? "" : ", " + kept.Date));
}

}  // namespace bv::import
