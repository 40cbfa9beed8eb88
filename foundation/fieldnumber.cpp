/*
 * Turns typed text into a number or a fault through successive checks: blanks, emptiness,
 * decimals, digits, fraction, then range. The order decides which fault is reported when several
 * apply.
 */
#include "foundation/fieldnumber.h"

#include "foundation/asknumber.h"

namespace bv::foundation {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// True for an empty text, so the callers test for emptiness themselves.
bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Splits off a decimal part after the last "," or "."; whole keeps the rest.
// False when there is none.
bool SplitDecimals(std::string_view text, std::string_view& whole, std::string_view& decimals) {
    // Only the last separator splits: "1.250,00" leaves "1.250" as whole, which the digit check
    // then refuses.
    const size_t at = text.find_last_of(",.");
    if (at == std::string_view::npos) return false;
    whole = text.substr(0, at);
    decimals = text.substr(at + 1);
    return true;
}

}  // namespace

FieldNumber ReadFieldNumber(std::string_view text, int32_t min, int32_t max,
                            std::optional<int32_t> whenEmpty) {
    text = Trimmed(text);
    if (text.empty()) {
        // whenEmpty is returned as given, without a check against min and max.
        if (whenEmpty) return {FieldNumberFault::None, *whenEmpty};
        return {FieldNumberFault::Empty, 0};
    }
    std::string_view whole = text, decimals;
    bool fraction = false;
    if (SplitDecimals(text, whole, decimals)) {
        if (decimals.empty() || !AllDigits(decimals)) return {FieldNumberFault::NotANumber, 0};
        fraction = decimals.find_first_not_of('0') != std::string_view::npos;
    }
    std::string_view digits = whole;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || !AllDigits(digits)) return {FieldNumberFault::NotANumber, 0};
    // Reported only after the whole part has proved to be digits: "2,5" is a Fraction, but "x,5"
    // is NotANumber.
    if (fraction) return {FieldNumberFault::Fraction, 0};
    int32_t n = 0;
    // Digits that do not fit 32 bits lie outside every field's range.
    if (!ParseAskedNumber(whole, n)) return {FieldNumberFault::OutOfRange, 0};
    if (n < min || n > max) return {FieldNumberFault::OutOfRange, n};
    return {FieldNumberFault::None, n};
}

}  // namespace bv::foundation
