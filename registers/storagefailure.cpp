#include "registers/storagefailure.h"

#include "foundation/messages.h"
#include "foundation/syserror.h"
#include "isam/efiler.h"

namespace bv::registers {

std::string StorageFailureText(std::string_view name) {
    const int32_t dos = IsamDosError();
    if (dos != 0) return FileFailureText(dos, IsamDosFile().empty() ? name : IsamDosFile());
    const int64_t e = IsamError();
    return MsgText(int32_t(e)).Str() + " (" + std::to_string(e) + "): " + std::string(name);
}

bool StorageFileMissing() {
    return IsamError() == IsamErrFileNotFound && IsamDosError() == ErrFileNotFound &&
           IsamDosFile().size() >= 4 &&
           IsamDosFile().compare(IsamDosFile().size() - 4, 4, ".DAT") == 0;
}

}  // namespace bv::registers
