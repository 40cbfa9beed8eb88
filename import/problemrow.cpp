#include "import/problemrow.h"

std::string ImportProblemCountText(size_t count) {
    return std::to_string(count) + " problem vid importen";
}
