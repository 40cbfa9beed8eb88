/*
 * Turns an errno value into a reason a user can read. Both functions look in the same table first
 * and fall back on strerror; one gives Swedish alone, the other a wording in both languages.
 */
#include "foundation/writefailure.h"

#include <cerrno>
#include <cstring>

#include "foundation/codepage.h"

namespace bv::foundation {

namespace {

struct NamedReason {
    int Error;
    TextPair Text;
};

constexpr NamedReason Reasons[] = {
    {ENOSPC, {"disken är full", "the disk is full"}},
    {EDQUOT, {"diskkvoten är slut", "the disk quota is used up"}},
    {EACCES, {"behörighet saknas", "permission denied"}},
    {EPERM, {"behörighet saknas", "permission denied"}},
    {EROFS, {"skrivskyddat medium", "read-only medium"}},
    {ENOENT, {"mappen finns inte", "the folder does not exist"}},
    {ENOTDIR, {"mappen finns inte", "the folder does not exist"}},
    {EFBIG, {"filen blir för stor", "the file grows too large"}},
    {EISDIR, {"namnet är en mapp", "the name is a folder"}},
};

// Null when the table has no such error; otherwise a pointer into the constant table, which stays
// valid.
const TextPair* NamedReasonOf(int error) {
    for (const NamedReason& r : Reasons)
        if (r.Error == error) return &r.Text;
    return nullptr;
}

}  // namespace

std::string WriteFailureReason(int error) {
    const TextPair* named = NamedReasonOf(error);
    return named ? named->Sv : std::strerror(error);
}

Wording WriteFailureWording(int error) {
    const TextPair* named = NamedReasonOf(error);
    if (named) return *named;
    // The system's words go in as data, the same in both languages, and so must be in 1252
    // already.
    return Utf8ToCp1252(std::strerror(error));
}

}  // namespace bv::foundation
