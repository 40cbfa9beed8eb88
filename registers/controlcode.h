#pragma once
// The one form of a control code. The import pads a numeric code on the left
// with blanks to 3 characters (" 31", "  7"), and the register window lists
// it with its blanks, which a person does not see. So every code a person
// types (the control dialog, a course row, a pick list, the command line) is
// looked up here: the exact text typed first, then the form a new control
// gets, then the text without its leading blanks. A new or re-coded control
// is stored in the form the import gives it, so imported and typed controls
// are one set. A register that holds two forms of one code (" 31" and "31",
// from files written before) keeps both: each is reached by typing it as
// stored, the exact text being tried first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "registers/layer.h"

namespace bv::registers {

// The capacity of KontrRec.KodNr and of a course's codes.
inline constexpr int KontrCodeLength = 3;

// The import's form: upper-cased and, when the first character is a digit,
// padded on the left with blanks to 3 characters. A longer code is not cut.
std::string PaddedCode(std::string_view code);
// The form a code typed by a person is stored under: PaddedCode of the text
// upper-cased, with the blanks before a leading digit dropped first (" 7" and
// "7" both give "  7"); any other text is only upper-cased. Not cut.
std::string TypedCode(std::string_view typed);
// The keys tried for a typed code, in order and each once: the text
// upper-cased, TypedCode, and the text upper-cased without leading blanks.
std::vector<std::string> CodeForms(std::string_view typed);

// A typed code in the control register's index: the record of the first of
// its CodeForms the index holds, 0 when none is there. Reads no record, so
// the working record stays as it is. storedAs, when given, gets the key found.
int32_t FindControlCode(std::string_view typed, std::string* storedAs = nullptr);

// Whether a course's code reaches the control stored under kodNr, as the
// sheet's row lookup reads it: the code is kodNr, or kodNr is the first of
// the code's forms the control index holds (a course an older version stored
// as "31" reaches the control " 31" when no control "31" is there).
bool CodeReachesControl(std::string_view code, std::string_view kodNr);

}  // namespace bv::registers
