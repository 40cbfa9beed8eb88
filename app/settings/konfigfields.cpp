/*
 * Turns the text of a number field into a value within the field's range, or shows a refusal that
 * names the caption, the range and the text typed.
 */
#include "app/settings/konfigfields.h"

#include "app/apptexts.h"
#include "app/settings/konfigmessages.h"
#include "foundation/codepage.h"
#include "foundation/msgbox.h"

namespace bv::app {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A sign and at most nine digits, so that the value cannot overflow.
bool SignedNineDigits(std::string_view s, int64_t& value) {
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    // Tested after the sign is removed, so a lone "-" is refused. A leading "+" fails the digit
    // test below.
    if (s.empty() || s.size() > 9) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

}  // namespace

std::string RefusalText(const NumberField& field, std::string_view text) {
    return "\"" + Cp(field.Caption) + ForWindow(Tx(AppText::FieldTakes)) +
           std::to_string(field.Min) + ForWindow(Tx(AppText::FieldTo)) + std::to_string(field.Max) +
           ", \"" + std::string(Trimmed(text)) + ForWindow(Tx(AppText::FieldNotSaved));
}

bool ParseFieldNumber(const NumberField& field, std::string_view text, int32_t& value) {
    int64_t v = 0;
    // The parse comes first because v has no meaning until it succeeds. On refusal value keeps
    // what it had: for a field of 1 to 9, " 7 " gives 7, while "12" leaves value alone.
    if (!SignedNineDigits(Trimmed(text), v) || v < field.Min || v > field.Max) {
        ShowMsgPlain(KonfigMsgRefused, RefusalText(field, text));
        return false;
    }
    value = int32_t(v);
    return true;
}

}  // namespace bv::app
