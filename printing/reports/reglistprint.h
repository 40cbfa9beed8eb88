#pragma once
// The register window's print command through the print engine: a job with
// the report setting in force, the title in the progress dialog and as a
// centred heading over a rule, then one line per entry at column 5.
#include <string>
#include <string_view>

#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"
#include "registers/eregmodel.h"

namespace bv::printing {

// The column the list lines begin in.
inline constexpr int RegListColumn = 5;

class EngineListPrinter : public RegListPrinter {
public:
    // continuation: what a page broken inside the list continues (the
    // window's caption); owner: the window the job belongs to.
    EngineListPrinter(const PrinterSetupBlock& setup, std::string_view continuation, void* owner)
        : setup_(setup), continuation_(continuation), owner_(owner) {}
    bool Start(std::string_view title) override;
    void Line(int i, int n, std::string_view text) override;
    void Stop() override;
    // Whether the last job started and ran to its end without an abort.
    bool Printed() const { return printed_; }

private:
    const PrinterSetupBlock& setup_;
    std::string continuation_;
    void* owner_;
    bool printed_ = false;
};

// ‹main window caption› + ": " + ‹window caption›.
std::string RegListTitle(std::string_view mainCaption, std::string_view windowCaption);

}  // namespace bv::printing
