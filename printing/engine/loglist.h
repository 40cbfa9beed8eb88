#pragma once
// The log-list printer: a plain line printer for the logs of import runs. It
// prints on the system default printer in bold 10-point "Courier New", one
// line under the other; each page is a print job of its own, and every page
// after the first carries the job title ". forts...".
//
// Not started -> LogListStart -> started -> LogListEnd -> not started. A page
// overflow inside LogListLine ends the job and starts the next one, so the
// list stays started. The jobs from a LogListStart to its LogListEnd are one
// job series of the printer port: a printer that keeps documents as files
// keeps them as one file.
//
// A list that cannot be printed (no printer, a job refused, a document that
// could not be written) is a failure: it is shown in a notice box with the
// reason the printer left in the status message, counted, and the rest of the
// list up to its LogListEnd is dropped, so that it is reported once.
#include <string_view>

#include "printing/settings/layer.h"

namespace bv::printing {

// Starts a job titled title (1252) on the default printer.
void LogListStart(std::string_view title);
// Draws text (1252) on the next line; dropped when the list is not started.
void LogListLine(std::string_view text);
// Ends the current job; nothing when not started.
void LogListEnd();
// Starts the list with the title "logglista" when it is not started; returns
// text unchanged for the caller to write with LogListLine.
std::string_view LogListPass(std::string_view text);
// Whether a job is running.
bool LogListStarted();
// The lists that failed since the start of the process (or the last reset);
// a caller compares the count before and after its list.
int LogListFailures();
// Drops a running job unprinted and forgets the list's state (for tests).
void ResetLogList();

}  // namespace bv::printing
