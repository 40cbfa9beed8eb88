/*
 * Tries to create the folder first and inspects what bears the name afterwards, so a folder just
 * made passes the same checks as one found there. The first check that fails fills why, and an
 * empty why is the success result.
 */
#include "foundation/privatefolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/syserror.h"

namespace bv::foundation {

namespace {

constexpr mode_t PrivateMode = 0700;

// One octal digit for each three bits, highest first: mode 0750 gives 7, 5 and 0 behind the
// leading zero.
std::string ModeText(mode_t mode) {
    std::string text = "0";
    for (int shift = 6; shift >= 0; shift -= 3) text += char('0' + ((mode >> shift) & 7));
    return text;
}

}  // namespace

bool MakePrivateFolder(const NativePath& folder, std::string& why) {
    why.clear();
    const std::string shown = ShownPathText(folder);
    // EEXIST is no failure yet: the checks below decide whether what is there will do.
    if (::mkdir(folder.c_str(), PrivateMode) == 0) {
        // Made here: its mode is ours to set whatever the umask took away.
        ::chmod(folder.c_str(), PrivateMode);
    } else if (errno != EEXIST) {
        why = FileFailureText(SysErrorFromErrno(errno, folder), shown);
        return false;
    }
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0) {
        why = FileFailureText(SysErrorFromErrno(errno, folder), shown);
        return false;
    }
    // Type comes before owner and mode, so a link is named as a link.
    if (S_ISLNK(st.st_mode))
        why = shown + Cp(" är en länk och inte en egen mapp");
    else if (!S_ISDIR(st.st_mode))
        why = shown + Cp(" är ingen mapp");
    else if (st.st_uid != ::geteuid())
        why = shown + Cp(" ägs av en annan användare");
    else if ((st.st_mode & 07777) != PrivateMode)
        why = shown + Cp(" har rättigheterna ") + ModeText(st.st_mode & 07777) +
              Cp(", inte 0700: andra kan skriva i den");
    return why.empty();
}

}  // namespace bv::foundation
