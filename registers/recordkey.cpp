/*
 * Works out a record's key from its raw bytes and tells from a file name which register it belongs
 * to. RegisterVerifyOptions packs the key part into a callback for the verification, so that the
 * key a record should have can be derived from the record itself.
 */
#include "registers/recordkey.h"

#include <cstring>
#include <type_traits>

#include "foundation/textcase.h"

namespace bv::registers {

namespace {

template <class Rec>
std::string KeyOfBytes(const uint8_t* record) {
    Rec r;
    static_assert(std::is_trivially_copyable_v<Rec>);
    // Copied rather than cast, since the bytes need not be aligned for Rec; record must point to
    // at least sizeof r bytes.
    std::memcpy(static_cast<void*>(&r), record, sizeof r);
    return StoredKey(r);
}

// The last path component without an extension.
std::string_view BaseOf(std::string_view name) {
    // The directory goes first, so that a dot in its name is not taken for the extension's:
    // "a.b/CD.DAT" gives "CD".
    const size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

bool IsTwoDigits(std::string_view s) {
    return s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
}

}  // namespace

std::string StoredRecordKey(RegisterFile f, const uint8_t* record) {
    switch (f) {
        case RegisterFile::Kontr:
            return KeyOfBytes<KontrRec>(record);
        case RegisterFile::Track:
            return KeyOfBytes<TrackRec>(record);
        case RegisterFile::Rutbeskr:
            return KeyOfBytes<RutbRec>(record);
        case RegisterFile::Rutb24:
            // Leaves the switch for the return below, which gives the function a value on every
            // path.
            break;
    }
    return KeyOfBytes<Rutb24Rec>(record);
}

std::optional<RegisterFile> RegisterFileOfName(std::string_view name) {
    const std::string base = UpperText(BaseOf(name));
    for (RegisterFile f :
         {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
        const RegisterLayout& l = LayoutOf(f);
        const std::string_view stem(l.BaseName);
        if (base.size() < stem.size() || std::string_view(base).substr(0, stem.size()) != stem)
            continue;
        const std::string_view rest = std::string_view(base).substr(stem.size());
        // What follows the stem decides: a register numbered by set needs exactly two digits, so
        // "01" fits but "1" and "001" do not; the others allow nothing more.
        if (l.NumberedBySet ? IsTwoDigits(rest) : rest.empty()) return f;
    }
    return std::nullopt;
}

VerifyOptions RegisterVerifyOptions(RegisterFile f) {
    VerifyOptions o;
    // f is captured by value, as the callback is used after this function has returned.
    o.RecordKey = [f](int keynr, const uint8_t* record, int32_t recLen, std::string& key) {
        // The length is compared before the bytes are copied into a record; on false, key is left
        // untouched.
        if (keynr != 1 || recLen != LayoutOf(f).RecLen) return false;
        key = StoredRecordKey(f, record);
        return true;
    };
    return o;
}

}  // namespace bv::registers
