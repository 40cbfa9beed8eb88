/*
 * Runs the import over the chosen files and gathers their results into one ImportRunResult.
 * RunImport notes the log's failure count and last file name before the first file and compares
 * them after the last, to tell whether this run's log failed and where it was written. No outcome
 * ends the loop early; the next file is still tried.
 */
#include "import/importrun.h"

#include <algorithm>

#include "import/filechoice.h"
#include "import/importtexts.h"
#include "printing/engine/loglist.h"
#include "printing/engine/printerport.h"

namespace bv::import {

bool ImportRunResult::AllCompleted() const {
    // True also for a run without files.
    return std::all_of(Files.begin(), Files.end(), [](const ImportFileResult& f) {
        return f.Outcome == ImportOutcome::Completed;
    });
}

ImportProblemRows ImportRunResult::Problems() const {
    ImportProblemRows all;
    for (const ImportFileResult& f : Files)
        all.insert(all.end(), f.Problems.begin(), f.Problems.end());
    return all;
}

ImportRunResult RunImport(void* owner, std::string_view dir,
                          const std::vector<std::string>& entries, ImportWatcher* watcher,
                          int race) {
    ImportRunResult run;
    const int logFailures = LogListFailures();
    const std::string logFileBefore = GetPrinterPort().LastSeriesFile();
    const int n = int(entries.size());
    for (int i = 1; i <= n; ++i) {
        if (i == 1) {
            LogListStart("importlogg");
            LogListLine(ForPrint(Tx(ImportText::LogHeading)));
            LogListLine("");
        }
        ImportFileResult file =
            ImportOneFile(owner, dir, EntryFileName(entries[size_t(i - 1)]), i, n, watcher, race);
        run.Files.push_back(file);
        // A stopped file skips the closing line even when it is the last.
        if (file.Outcome == ImportOutcome::Stopped) continue;
        // A cancelled file ends the log job here although the loop goes on; the heading above is
        // printed for the first file alone.
        if (i == n || file.Outcome == ImportOutcome::Cancelled) {
            LogListLine(LogListPass(ForPrint(Tx(ImportText::LogDone))));
            LogListEnd();
        }
    }
    // A last file that stopped early leaves the job open: it ends with the run.
    LogListEnd();
    run.LogFailed = LogListFailures() != logFailures;
    // An unchanged name means no new file, so LogFile stays empty.
    if (GetPrinterPort().LastSeriesFile() != logFileBefore)
        run.LogFile = GetPrinterPort().LastSeriesFile();
    return run;
}

}  // namespace bv::import
