#pragma once
// The key a register's record is stored under: its key field (KodNr, Bana or
// Sokord) as stored, "XXX" for an empty field as the writers key it. Read
// from the record's bytes too, so that the index of a register's files can be
// checked against its records, or built again from them, without the engine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "isam/verify.h"
#include "registers/layer.h"
#include "registers/records.h"
#include "registers/registerfiles.h"

namespace bv::registers {

inline ShortStr<3>& KeyField(KontrRec& r) {
    return r.KodNr;
}
inline ShortStr<12>& KeyField(TrackRec& r) {
    return r.Bana;
}
inline ShortStr<10>& KeyField(RutbRec& r) {
    return r.Sokord;
}
inline ShortStr<10>& KeyField(Rutb24Rec& r) {
    return r.Sokord;
}
inline const ShortStr<3>& KeyField(const KontrRec& r) {
    return r.KodNr;
}
inline const ShortStr<12>& KeyField(const TrackRec& r) {
    return r.Bana;
}
inline const ShortStr<10>& KeyField(const RutbRec& r) {
    return r.Sokord;
}
inline const ShortStr<10>& KeyField(const Rutb24Rec& r) {
    return r.Sokord;
}
template <class Rec>
std::string StoredKey(const Rec& r) {
    const std::string field = KeyField(r).Str();
    return field.empty() ? std::string("XXX") : field;
}

// The stored key of record (LayoutOf(f).RecLen bytes) of register f.
std::string StoredRecordKey(RegisterFile f, const uint8_t* record);

// The register whose files a fileblock name names, by its last component in
// any case (RUTBESKR, RUTB24, TRACKnn, KONTRnn, nn two digits); none for any
// other name.
std::optional<RegisterFile> RegisterFileOfName(std::string_view name);

// A check of register f's files that asks every key to be its record's.
VerifyOptions RegisterVerifyOptions(RegisterFile f);

}  // namespace bv::registers
