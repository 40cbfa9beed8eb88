/*
 * Derives a register's file name and key table from one constant row per register.
 */
#include "registers/registerfiles.h"

#include "foundation/nativepath.h"
#include "foundation/numtext.h"

namespace bv::registers {

namespace {

// LayoutOf uses the enum value as index, so the rows must stand in RegisterFile's order. The last
// number counts the key field's length byte too: Sokord, string[10], gives 11.
constexpr RegisterLayout Layouts[] = {
    {"RUTBESKR", false, 288, 11},
    {"RUTB24", false, 520, 11},
    {"TRACK", true, 280, 13},
    {"KONTR", true, 116, 4},
};

}  // namespace

const RegisterLayout& LayoutOf(RegisterFile f) {
    return Layouts[static_cast<int>(f)];
}

IsamKeyTable KeyTableOf(RegisterFile f) {
    IsamKeyTable t{};
    t.Key[0].KeyLen = LayoutOf(f).KeyLen;
    t.Key[0].DupsAllowed = 0;
    return t;
}

std::string RegisterBaseName(RegisterFile f, int32_t fileSetNo) {
    const RegisterLayout& l = LayoutOf(f);
    std::string name = l.BaseName;
    if (l.NumberedBySet) name += ZeroNumText(fileSetNo, 2);
    return name;
}

std::string RegisterName(std::string_view dataDir, RegisterFile f, int32_t fileSetNo) {
    return ProgramPathIn(dataDir, RegisterBaseName(f, fileSetNo));
}

}  // namespace bv::registers
