/*
 * Turns register text into UTF-8 that cannot break a line or column.
 */
#include "cli/terminaltext.h"

#include <cstdint>
#include <cstdio>

#include "foundation/codepage.h"

namespace bv::cli {

std::string TerminalField(std::string_view cp1252) {
    std::string out;
    for (char ch : cp1252) {
        const auto b = uint8_t(ch);
        const char32_t u = Cp1252ToUnicode(b);
        // Tests the code point, not the byte: 0x80 is the euro sign and passes, 0x81 maps to a
        // control and is escaped.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || b == '\\') {
            char esc[8];
            std::snprintf(esc, sizeof esc, b == '\\' ? "\\\\" : "\\x%02X", b);
            out += esc;
        } else {
            out += Cp1252ToUtf8(std::string_view(&ch, 1));
        }
    }
    return out;
}

}  // namespace bv::cli
