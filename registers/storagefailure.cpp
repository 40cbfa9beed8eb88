#include "registers/storagefailure.h"

#include "foundation/messages.h"
#include "foundation/syserror.h"
#include "isam/efiler.h"

namespace bv::registers {

Wording StorageFailureWording(const Wording& name) {
    const int32_t dos = IsamDosError();
    if (dos != 0) return FileFailureWording(dos, IsamDosFile().empty() ? name : IsamDosFile());
    const int64_t e = IsamError();
    return MsgWording(int32_t(e)) + " (" + std::to_string(e) + "): " + name;
}

std::string StorageFailureText(std::string_view name) {
    return StorageFailureWording(std::string(name)).ForWindow();
}

// The ending is compared exactly: a missing "KONTR99.IX" gives false.
bool StorageFileMissing() {
    return IsamError() == IsamErrFileNotFound && IsamDosError() == ErrFileNotFound &&
           IsamDosFile().size() >= 4 &&
           IsamDosFile().compare(IsamDosFile().size() - 4, 4, ".DAT") == 0;
}

}  // namespace bv::registers
