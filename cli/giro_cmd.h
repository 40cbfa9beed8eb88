#pragma once
// banvima print giro plusgiro|postgiro|bankgiro KEY --data DIR [--setting N]
//       [--copies K] [--pdf FILE.pdf]
//   prints the form of the kind's giro register (giroP for plusgiro and
//   postgiro, giroB for bankgiro) whose giro key is KEY (the recipient, with
//   "_" and the littera when it has one) in the layout of the kind, K times
//   (default 1, each time the label setting's copies), as the form dialog's
//   print button does: on the sheets of label setting N of the user's
//   environment file (default: the current one; the defaults when there is
//   no file), on its printer or, with --pdf, into FILE.pdf.
//   Nothing is written to the register or the environment file.
// Exit status: 0 when the forms were printed, 1 when the key is unknown or
// printing failed, 2 on bad usage or a data directory without that register.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

// args as given to "banvima print", starting with "giro".
int PrintGiroCommand(const std::vector<std::string>& args);

inline constexpr const char* PrintGiroUsageText =
    "giro plusgiro|postgiro|bankgiro KEY --data DIR [--setting N] [--copies K] "
    "[--pdf FILE.pdf]";

}  // namespace bv::cli
