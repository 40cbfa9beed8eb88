#include "foundation/writefailure.h"

#include <cerrno>
#include <cstring>

namespace bv::foundation {

std::string WriteFailureReason(int error) {
    switch (error) {
        case ENOSPC:
            return "disken är full";
        case EDQUOT:
            return "diskkvoten är slut";
        case EACCES:
        case EPERM:
            return "behörighet saknas";
        case EROFS:
            return "skrivskyddat medium";
        case ENOENT:
        case ENOTDIR:
            return "mappen finns inte";
        case EFBIG:
            return "filen blir för stor";
        case EISDIR:
            return "namnet är en mapp";
        default:
            return std::strerror(error);
    }
}

}  // namespace bv::foundation
