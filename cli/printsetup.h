#pragma once
// What the printing commands set up alike: the toolkit's printers for the
// length of the command, and a report or label setting read from the user's
// environment file (which is only read).
#include <memory>
#include <string>

#include "qtprint/qtprinterport.h"

// Every document into the one PDF file pdf, or (pdf empty) the installed
// printers.
class CommandPrinting {
public:
    explicit CommandPrinting(const std::string& pdf);
    // Writes the PDF file; true when there is none to write.
    bool Finish() { return !collect_ || collect_->Finish(); }

private:
    std::unique_ptr<OffscreenPdfPrinting> collect_;
    std::unique_ptr<OffscreenPrinting> print_;
};

// The exit status of a print command: 0 when printed is true and the PDF
// file (if any) was written, else 1. The status message goes to standard
// output on success, to standard error otherwise; whenNothing (when given)
// follows on standard error when nothing was printed.
int PrintExitStatus(CommandPrinting& printing, bool printed, const char* whenNothing);

// Report setting n (0: the current one) of the user's environment file
// becomes the current report setting; the defaults of that setting when the
// file is not there or is of another version.
void LoadReportSetting(int n);
// The same for label setting n.
void LoadLabelSetting(int n);
