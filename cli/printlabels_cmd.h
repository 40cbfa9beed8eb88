#pragma once
// banvima print labels KEY...|--all --data DIR [--setting N] [--copies K]
//       [--pdf FILE.pdf]
//   prints the labels of the label register of DIR named by their keys (their
//   first lines, at most 30 characters), in the order named, or all in key
//   order, on the sheets of label setting N of the user's environment file
//   (default: the current one), to that setting's printer or into FILE.pdf.
//   K copies of each label (default: the setting's copies). The register and
//   the environment file are only read.
// Exit status: 0 when the labels were printed, 1 when printing failed, a
// key is unknown or a picture label's file could not be read (named on
// standard error; the other labels are printed), 2 on bad usage or a
// register that cannot be read.
#include <string>
#include <vector>

#include "cli/layer.h"

namespace bv::cli {

int PrintLabelsCommand(const std::vector<std::string>& args);

inline constexpr const char* PrintLabelsUsageText =
    "labels KEY...|--all --data DIR [--setting N] [--copies K] [--pdf FILE.pdf]";

}  // namespace bv::cli
