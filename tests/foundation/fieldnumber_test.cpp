/*
 * Checks how the text of a whole-number field is read: either a value within the limits or the
 * fault that explains the refusal.
 */
#include "foundation/fieldnumber.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

namespace {

using F = FieldNumberFault;

// Decimals pass if they are all zeros, after a comma or a point. A number outside 0..9999 is still
// handed back with its fault, as 10000 is, but 99999999999 doesn't fit an int32_t and gives 0.
TEST(ReadFieldNumber, TakesTheWholeTextOrSaysWhyNot) {
    struct {
        const char* text;
        F fault;
        int32_t value;
    } cases[] = {
        {"250", F::None, 250},
        {" 250 ", F::None, 250},
        {"250,00", F::None, 250},
        {"250.0", F::None, 250},
        {"+7", F::None, 7},
        {"0", F::None, 0},
        {"250,50", F::Fraction, 0},
        {"250.05", F::Fraction, 0},
        {"12a", F::NotANumber, 0},
        {"a12", F::NotANumber, 0},
        {"1 000", F::NotANumber, 0},
        {"250,", F::NotANumber, 0},
        {",50", F::NotANumber, 0},
        {"1,2,3", F::NotANumber, 0},
        {"250 ,00", F::NotANumber, 0},
        {"-", F::NotANumber, 0},
        {"", F::Empty, 0},
        {"   ", F::Empty, 0},
        {"10000", F::OutOfRange, 10000},
        {"-5", F::OutOfRange, -5},
        {"99999999999", F::OutOfRange, 0},
    };
    for (auto& c : cases) {
        const FieldNumber n = ReadFieldNumber(c.text, 0, 9999);
        EXPECT_EQ(n.Fault, c.fault) << '"' << c.text << '"';
        EXPECT_EQ(n.Value, c.value) << '"' << c.text << '"';
    }
}

// The fourth argument is the value of an empty field; without it, empty is a fault. It doesn't
// excuse text that is no number.
TEST(ReadFieldNumber, AnEmptyFieldMeansWhatTheFieldSays) {
    EXPECT_EQ(ReadFieldNumber(" ", 0, 9, 0).Fault, F::None);
    EXPECT_EQ(ReadFieldNumber(" ", 1, 9, 3).Value, 3);
    EXPECT_EQ(ReadFieldNumber("x", 0, 9, 0).Fault, F::NotANumber);
}

}  // namespace
