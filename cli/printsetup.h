#pragma once
// What the printing commands set up alike: the toolkit's printers for the
// length of the command, and a report or label setting read from the user's
// environment file (which is only read).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cli/layer.h"
#include "qtprint/qtprinterport.h"

namespace bv::cli {

// Every document into the one PDF file pdf, or (pdf empty) the installed
// printers; the list of unreadable pictures starts empty.
class CommandPrinting {
public:
    explicit CommandPrinting(const std::string& pdf);
    // Writes the PDF file; true when there is none to write.
    bool Finish() { return !collect_ || collect_->Finish(); }

private:
    std::unique_ptr<OffscreenPdfPrinting> collect_;
    std::unique_ptr<OffscreenPrinting> print_;
};

// The options of the prints on the sheets of a label setting.
struct SheetPrintOptions {
    int Setting = 0;  // 0: the current one
    int Copies = 0;   // 0: the command's default
    std::string Pdf;
};

// When args[i] is --setting N, --copies K (1 to maxCopies) or --pdf FILE:
// takes its value into o, leaves i on the value and returns true; a missing
// or refused value leaves the text for the command's usage error in error.
bool TakeSheetPrintOption(const std::vector<std::string>& args, size_t& i, SheetPrintOptions& o,
                          long maxCopies, std::string& error);

// The exit status of a print command: 0 when printed is true, the PDF file
// (if any) was written and every picture could be read, else 1. The status
// message goes to standard output on success, to standard error otherwise;
// each picture left out is named on standard error, and whenNothing (when
// given) follows there when nothing was printed.
int PrintExitStatus(CommandPrinting& printing, bool printed, const char* whenNothing);

// Report setting n (0: the current one) of the user's environment file
// becomes the current report setting; the defaults of that setting when the
// file is not there or is of another version.
void LoadReportSetting(int n);
// The same for label setting n.
void LoadLabelSetting(int n);

}  // namespace bv::cli
