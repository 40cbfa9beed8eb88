#pragma once
// The four register files of the course data: their names in the data
// directory and the values their fileblocks are created with. Each register
// has exactly one key, unique, on the record's key field.
//
//   register   name passed to the engine   RecLen  keys  key table
//   RUTBESKR   DataDir/RUTBESKR               288     1  (11, no)
//   RUTB24     DataDir/RUTB24                 520     1  (11, no)
//   TRACKnn    DataDir/TRACK + nn             280     1  (13, no)
//   KONTRnn    DataDir/KONTR + nn             116     1  (4, no)
//
// nn is the file-set number in two digits; this program always uses 99.
#include <cstdint>
#include <string>
#include <string_view>

#include "isam/fileformat.h"
#include "registers/layer.h"

namespace bv::registers {

enum class RegisterFile { Rutbeskr, Rutb24, Track, Kontr };

inline constexpr int32_t CourseFileSetNo = 99;

struct RegisterLayout {
    const char* BaseName;  // without the file-set number
    bool NumberedBySet;    // the file-set number follows the base name
    int32_t RecLen;
    uint8_t KeyLen;
};

const RegisterLayout& LayoutOf(RegisterFile f);
// The create-time key table: key 1 as in the table above, the rest zero.
IsamKeyTable KeyTableOf(RegisterFile f);

// The base name (+ nn) alone: "KONTR99".
std::string RegisterBaseName(RegisterFile f, int32_t fileSetNo = CourseFileSetNo);

// dataDir + "/" + base name (+ nn). No separator is doubled after the root
// "/", and an empty dataDir names the file in the current directory.
std::string RegisterName(std::string_view dataDir, RegisterFile f,
                         int32_t fileSetNo = CourseFileSetNo);

}  // namespace bv::registers
