#pragma once
// Why an XML file was refused, at which line.
#include <string>

#include "foundation/wording.h"
#include "import/layer.h"

namespace bv::import {

struct XmlProblem {
    int Line = 0;      // 0 when it concerns the file as a whole
    std::string Text;  // UTF-8, in Swedish
    Wording Words;     // the same in both languages (1252), for the import's report
};

}  // namespace bv::import
