/*
 * Passes the job's progress to its dialog; without a dialog no text is set, but PrShowCounts still
 * lets events be processed.
 */
#include "printing/engine/prprogress.h"

#include <cmath>
#include <string>

#include "foundation/numtext.h"
#include "printing/engine/jobstate.h"

namespace bv::printing {

void PrShowCounts(int i, int n) {
    PrintJobState& j = PrJob();
    if (j.Dialog) {
        j.Dialog->SetText(TrapportText::AntalItem, NumText(i, 5));
        j.Dialog->SetText(TrapportText::AntalTotal,
                          std::string("[").append(NumText(n, 5)).append("]"));
        // Halves round to even in the default rounding mode: 1 of 8 is 12.5 and shows 12, 7 of 8
        // is 87.5 and shows 88.
        j.Dialog->SetProgress(n > 0 ? int(std::nearbyint(double(i) / n * 100)) : i);
    }
    // Runs last, so the new counts are set before Cancel can be heard.
    PrPumpEvents();
}

void PrShowStatus(int k, std::string_view text) {
    PrintJobState& j = PrJob();
    if (!j.Dialog) return;
    switch (k) {
        case 1:
            j.Dialog->SetText(TrapportText::Status1, text);
            break;
        case 2:
            j.Dialog->SetText(TrapportText::Status2, text);
            break;
        case 3:
            j.Dialog->SetText(TrapportText::Status3, text);
            break;
        case 5:
            j.Dialog->SetText(TrapportText::Status5, text);
            break;
        default:
            break;  // StatusBar4 is never written
    }
}

}  // namespace bv::printing
