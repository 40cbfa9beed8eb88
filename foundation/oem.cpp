#include "foundation/oem.h"

#include "foundation/codepage.h"

namespace bv::foundation {

namespace {
// Code page 850, bytes 0x80..0xFF, as the Unicode code points of their 1252
// counterparts. The line and block graphics 1252 lacks are already replaced
// here by ASCII look-alikes, so every entry has a 1252 byte.
constexpr char16_t k850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x0023, 0x0023, 0x0023, 0x007C, 0x002B, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x002B, 0x007C, 0x002B, 0x002B, 0x00A2, 0x00A5, 0x002B,  // B8
    0x002B, 0x002B, 0x002B, 0x002B, 0x002D, 0x002B, 0x00E3, 0x00C3,  // C0
    0x002B, 0x002B, 0x002B, 0x002B, 0x002B, 0x002D, 0x002B, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0069, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x002B, 0x002B, 0x0023, 0x0023, 0x00A6, 0x00CC, 0x0023,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x005F, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x0023, 0x00A0,  // F8
};

// Å Ä Ö å ä ö first: the repair of message texts looks at these six only.
constexpr uint8_t kOemLetters[12] = {0x8F, 0x8E, 0x99, 0x86, 0x84, 0x94,
                                     0x90, 0x82, 0x9A, 0x81, 0x92, 0x91};
}  // namespace

uint8_t OemToAnsiChar(uint8_t oem) {
    if (oem < 0x80) return oem;
    return UnicodeToCp1252(k850[oem - 0x80]);
}

bool HasOemLetter(std::string_view s, int count) {
    if (count > 12) count = 12;
    for (char ch : s) {
        // Most lines of an import are ASCII: a byte below 0x80 is no letter.
        if (uint8_t(ch) < 0x80) continue;
        for (int i = 0; i < count; ++i)
            if (uint8_t(ch) == kOemLetters[i]) return true;
    }
    return false;
}

namespace {
// å ä ö Ö é ü æ Æ as 1252 bytes. In code page 850 these are letters Swedish
// never uses (Õ õ ÷ Í Ú ³ µ ã), so a text holding one is 1252 already. Å Ä É Ü
// are left out: in 850 they are line graphics, which old texts do hold.
bool HasAnsiLetter(std::string_view s) {
    static constexpr uint8_t kAnsi[8] = {0xE5, 0xE4, 0xF6, 0xD6, 0xE9, 0xFC, 0xE6, 0xC6};
    for (char ch : s)
        for (uint8_t a : kAnsi)
            if (uint8_t(ch) == a) return true;
    return false;
}

bool IsOemLetter(uint8_t ch) {
    for (uint8_t o : kOemLetters)
        if (ch == o) return true;
    return false;
}
}  // namespace

std::string OemToAnsiText(std::string_view s) {
    std::string out(s);
    if (!HasOemLetter(s)) return out;
    // A 1252 text joined with an OEM one (a catalogue entry behind a file
    // name, a typographic quote in a 1252 field) keeps its 1252 letters:
    // only the OEM letters themselves are converted.
    bool mixed = HasAnsiLetter(s);
    for (char& ch : out)
        if (!mixed || IsOemLetter(uint8_t(ch))) ch = char(OemToAnsiChar(uint8_t(ch)));
    return out;
}

}  // namespace bv::foundation
