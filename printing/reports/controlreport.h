#pragma once
// The control report: the chosen controls as rows of a control description,
// several columns side by side, numbered in pick order.
#include <string>

#include "printing/settings/layer.h"
#include "registers/epick.h"

namespace bv::printing {

// The menu command: nothing when the control register is empty; else the
// pick list and, when confirmed, the report.
void ControlReport(void* owner);
// The report over the entries chosen in pick (a control pick list); whether it was printed
// whole.
bool PrintControlReport(TEPick& pick, void* owner);

// "Antal utskrivna kontrollpunkter " + printed in 4 + " [" + register in 4 + "]".
std::string ControlReportEndLine(int printed, int inRegister);

}  // namespace bv::printing
