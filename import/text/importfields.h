#pragma once
// The pieces of an import data line: comma-separated fields, numbers, control
// codes, and the test that tells a box text written as a number from a word.
//
// A comma always separates: there is no quoting and no escape. Field n
// (counted from 1) is the text between comma n - 1 and comma n; a field past
// the last comma is empty. Each field has every character below 32 and the
// byte 255 turned into a blank and its trailing blanks removed, but never its
// first character, so a field of blanks is one blank. Leading blanks stay.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/layer.h"

namespace bv::import {

class ImportFields {
public:
    explicit ImportFields(std::string_view line);
    // Field n, cleaned; empty for n < 1 or past the last comma.
    std::string Field(int n) const;
    // ImportNumber and ImportByte of Field(n), read without making the field.
    int32_t Number(int n) const;
    uint8_t Byte(int n) const;
    // The number of fields: commas + 1.
    int Count() const { return int(raw_.size()); }

private:
    std::string line_;
    std::vector<std::string_view> raw_;  // into line_
};

// A decimal integer: leading blanks skipped, an optional sign, then digits up
// to the first other character; 0 without digits. Values beyond the 32-bit
// range stop at its ends.
int32_t ImportNumber(std::string_view field);
// A number for a 16-bit record field, held at the ends of that range.
int16_t ImportNumber16(std::string_view field);
// A picture number as a byte: the value modulo 256 (a negative value counts
// down from 256, -1 giving 255).
uint8_t ImportByte(std::string_view field);

// A control code as the import forms it: upper-cased and, when its first
// character is a digit, padded on the left with blanks to 3 characters. A
// longer code is not cut ("1000" stays whole). The one form of a code is kept
// in registers/controlcode.h; this is its PaddedCode.
std::string ImportCode(std::string_view field);

// Where a decimal floating-point conversion of text stops: 0 when the whole
// text is a number (leading blanks, a sign, digits with an optional "." and
// fraction, an optional exponent), otherwise the 1-based position of the first
// character it cannot take (one past the end when the text ends too early).
int RealStopPosition(std::string_view text);
// Whether a box text that names no description is reported: it is unless it
// is a number, or goes on from a number with ".", "/" or "_" ("2.3", "4/5").
bool BoxTextWarned(std::string_view text);

}  // namespace bv::import
