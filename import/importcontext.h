#pragma once
// What the import of one file keeps while it runs, and the three ways it
// speaks: the status line (the status message, and the watcher of the run),
// the printed log, and the progress window.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/wording.h"
#include "import/importreport.h"
#include "import/layer.h"
#include "import/problemrow.h"

namespace bv::import {

// Sees every text the import puts on the status line, as the status message
// holds it (1252, at most 160 characters). The command line prints them; the
// windows need none, since the main window shows the status message.
class ImportWatcher {
public:
    virtual ~ImportWatcher() = default;
    virtual void StatusText(std::string_view text) = 0;
};

struct ImportCounts {
    int32_t Added = 0;
    int32_t Modified = 0;
    int32_t Rows = 0;
};

// The progress window's lines: the counts, then the record's own text.
inline constexpr int CountsLine = 2;
inline constexpr int RecordLine = 3;

struct ImportContext {
    ImportWatcher* Watcher = nullptr;
    ImportCounts Counts;
    // Set by whatever ends the file before its end: an unknown keyword,
    // missing registers, the control limit, a failed write.
    bool Stop = false;
    // A keyword line was read: the file is an import file.
    bool SawKeyword = false;
    // Where the reading is, for the list of problems: the file (1252), the
    // line last read (from 1; 0 before the first or for a file read whole)
    // and its text.
    std::string File;
    int32_t Row = 0;
    std::string Line;
    // Every report and problem of the file, kept in full; none are kept
    // without it.
    ImportProblemRows* Problems = nullptr;

    // ShowMsg with code 1, at most 160 characters, in the windows' language.
    void Status(const Wording& text);
    // After a ShowMyMsg of a code below 100: passes the status message on.
    void StatusFromMyMsg();
    // One line of the printed log, in the printing language, starting a
    // list when none is running.
    void Print(const Wording& text);
    // On the status line and, after five blanks, in the log; of each kind
    // the first ShownReportsOfKind only, the rest counted. Every one goes
    // into the list of problems (in the windows' language).
    void Report(ReportKind kind, const Wording& text);
    // Into the list of problems only, at the line last read (the caller
    // prints and shows it in its own words).
    void NoteProblem(const Wording& reason);
    // The same for the file as a whole.
    void NoteFileProblem(const Wording& reason);
    // A count of what the file held and the registers could not take
    // ("ej importerade poäng: 12"): after five blanks in the log, and in the
    // list of problems as the file's.
    void CountLoss(const Wording& text);
    void Report(const ImportReport& report) { Report(report.Kind, report.Text); }
    // The count of each kind's reports not shown since the last call, one
    // line a kind, in the log.
    void EndReports();
    // The record's text on its line of the progress window.
    void ShowRecord(const Wording& text);
    // Counts an imported record and shows the counts.
    void CountRecord(bool added);
    // A register call failed for another reason than a missing key: the
    // engine's text, with what happened to which file, is reported and the
    // file stops.
    void EngineFault();

private:
    std::array<int32_t, ReportKinds> reported_{};  // of the file, by kind
    std::array<int32_t, ReportKinds> unshown_{};   // since EndReports
};

// "Import/export av  123 rader " and the time since the clock was started
// (which this stops): the status at the end of a file.
Wording ImportRowsText(int32_t rows);
// "Adderade:   2 Modifierade:   0 Rader:  12": the log's line at its end.
Wording ImportCountsText(const ImportCounts& counts);

}  // namespace bv::import
