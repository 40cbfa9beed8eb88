/*
 * Splits an import line at its commas and reads its fields as text, codes or numbers. Fields are
 * numbered from 1, and a number outside the line gives an empty text or 0. A number ends at the
 * first character that is no digit; values too large are held at the limit of their type, except
 * bytes, which wrap. RealStopPosition and BoxTextWarned judge whether a box text is worth a
 * warning.
 */
#include "import/text/importfields.h"

#include <limits>

#include "foundation/filltext.h"
#include "registers/controlcode.h"

namespace bv::import {

ImportFields::ImportFields(std::string_view text) : line_(text) {
    const std::string_view line = line_;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            // What follows the last comma is a field even when empty: "a," gives two fields, and
            // an empty line gives one.
            raw_.push_back(line.substr(start));
            return;
        }
        raw_.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string ImportFields::Field(int n) const {
    if (n < 1 || n > Count()) return {};
    std::string f(raw_[size_t(n - 1)]);
    // Cleaned before the trimming, so that control bytes at the end go as blanks.
    for (char& ch : f)
        if (uint8_t(ch) < 32 || uint8_t(ch) == 255) ch = ' ';
    return TrimRightText(f);
}

namespace {

int64_t ReadInteger(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    // Past this bound every further digit only moves the value beyond the
    // 32-bit range, where it is held anyway.
    constexpr int64_t Bound = int64_t(1) << 40;
    int64_t v = 0;
    // The digits are still passed over once the bound is reached. The last one taken leaves v
    // below 2 to the power 44, far from overflowing 64 bits.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        if (v < Bound) v = v * 10 + (field[i] - '0');
    return negative ? -v : v;
}

template <class T>
T Held(int64_t v) {
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return T(v);
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

int32_t ImportNumber(std::string_view field) {
    return Held<int32_t>(ReadInteger(field));
}

int16_t ImportNumber16(std::string_view field) {
    // Held in two steps, first to 32 bits and then to 16: "70000" gives 32767.
    return Held<int16_t>(ImportNumber(field));
}

namespace {

uint8_t ByteOf(int64_t v) {
    // The remainder of a negative number is negative in C++, hence the added 256: -1 gives 255,
    // and 300 gives 44.
    return uint8_t(((v % 256) + 256) % 256);
}

// What the cleaning of a field turns into a blank.
bool CleanedToBlank(char ch) {
    return ch == ' ' || uint8_t(ch) < 32 || uint8_t(ch) == 255;
}

}  // namespace

uint8_t ImportByte(std::string_view field) {
    return ByteOf(ImportNumber(field));
}

// The cleaning only changes bytes into blanks, and only the leading ones
// matter to a number: it stops at the first byte that is no digit.
int32_t ImportFields::Number(int n) const {
    if (n < 1 || n > Count()) return 0;
    std::string_view f = raw_[size_t(n - 1)];
    size_t i = 0;
    while (i < f.size() && CleanedToBlank(f[i])) ++i;
    return ImportNumber(f.substr(i));
}

uint8_t ImportFields::Byte(int n) const {
    return ByteOf(Number(n));
}

std::string ImportCode(std::string_view field) {
    return PaddedCode(field);
}

// Gives 0 when the whole text reads as a real number, otherwise the position, from 1, of the
// character that stops the reading: "2.5" gives 0, "12/3" gives 3, and an empty text gives 1.
int RealStopPosition(std::string_view s) {
    const size_t n = s.size();
    size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t mantissa = i;
    size_t digits = 0;
    for (; i < n && IsDigit(s[i]); ++i) ++digits;
    if (i < n && s[i] == '.') {
        size_t dot = i++;
        for (; i < n && IsDigit(s[i]); ++i) ++digits;
        if (digits == 0) i = dot;
    }
    if (digits == 0) return int(mantissa) + 1;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        for (; j < n && IsDigit(s[j]); ++j) ++expDigits;
        // An exponent counts only with digits of its own, so "3E" stops at its E, position 2.
        if (expDigits > 0) i = j;
    }
    return i == n ? 0 : int(i) + 1;
}

bool BoxTextWarned(std::string_view text) {
    int p = RealStopPosition(text);
    if (p <= 0) return false;
    // The text ran out before a digit came, as with a lone sign.
    if (size_t(p) > text.size()) return true;
    char at = text[size_t(p - 1)];
    // A number broken off by one of these characters passes without a warning: "1/2" stops at the
    // slash, while "12A" stops at the letter and is warned about.
    return at != '.' && at != '/' && at != '_';
}

}  // namespace bv::import
