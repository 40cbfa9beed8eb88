/*
 * Words the number of an import's problems, with a form of its own for exactly one.
 */
#include "import/problemrow.h"

#include "import/importtexts.h"

namespace bv::import {

std::string ImportProblemCountText(size_t count) {
    return std::to_string(count) +
           ForWindow(Tx(count == 1 ? ImportText::ProblemCountOne : ImportText::ProblemCount));
}

}  // namespace bv::import
