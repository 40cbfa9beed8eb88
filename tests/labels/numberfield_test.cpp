// What the label and giro dialogs make of numbers typed by hand: the value
// they store, or the status text naming the field.
#include "labels/numberfield.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "labels/etikettedit.h"
#include "labels/giroedit.h"

using namespace bv::labels;

namespace {

// One typed text under one rule. An empty refusal means the text is accepted; refused cases carry
// 0 in stored as a filler.
struct Case {
    NumberFieldRule rule;
    const char* typed;
    int32_t stored;       // when refusal is empty
    const char* refusal;  // UTF-8
};

// Both the typed text and the expected refusal go through Cp, because the cases are written in
// UTF-8 and the field code works in the program's code page; otherwise "är" would not match.
void Check(const Case& c) {
    const NumberFieldValue v = ReadNumberField(Cp(c.typed), c.rule);
    EXPECT_EQ(v.Ok, *c.refusal == 0) << c.rule.Name << " " << c.typed;
    // Branches on the actual outcome, so a wrong verdict also shows the value or refusal that came
    // back.
    if (v.Ok)
        EXPECT_EQ(v.Value, c.stored) << c.rule.Name << " " << c.typed;
    else
        EXPECT_EQ(v.Refusal, Cp(c.refusal)) << c.rule.Name << " " << c.typed;
}

TEST(NumberField, AGiroAmountIsWholeKronorOrRefused) {
    const NumberFieldRule plus = GiroAmountField(plusgiro), post = GiroAmountField(postgiro),
                          bank = GiroAmountField(bankgiro);
    // An empty amount is 0, and decimals pass only when they are zero: "250,00" gives 250. Comma
    // and point both count as decimal signs. "-5" is read as a number and fails on the range, not
    // as text.
    const Case cases[] = {
        {plus, "250", 250, ""},
        {plus, "", 0, ""},
        {plus, "250,00", 250, ""},
        {plus, "999999", 999999, ""},
        {bank, "1250", 1250, ""},
        {post, "9999", 9999, ""},
        {plus, "250,50", 0,
         "att betala: \"250,50\" har öre, men blanketten tar summan i hela kronor"},
        {bank, "99.9", 0, "att betala: \"99.9\" har öre, men blanketten tar summan i hela kronor"},
        {plus, "12a", 0, "att betala: \"12a\" är ingen summa, skriv hela kronor med siffror"},
        {post, "tusen", 0, "att betala: \"tusen\" är ingen summa, skriv hela kronor med siffror"},
        {post, "10000", 0, "att betala: \"10000\" går inte, ange 0 till 9999"},
        {plus, "1000000", 0, "att betala: \"1000000\" går inte, ange 0 till 999999"},
        {bank, "-5", 0, "att betala: \"-5\" går inte, ange 0 till 999999"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(NumberField, CopiesAreAWholeNumberInTheirRange) {
    const NumberFieldRule giro = GiroCopiesField(), label = EtikettCopiesField();
    // Blanks around the number are ignored, but an empty field is refused, unlike an empty amount.
    // "2,5" gets the same refusal as letters do. The upper limit is 99 for giro forms and 999 for
    // labels.
    const Case cases[] = {
        {giro, "2", 2, ""},
        {label, " 12 ", 12, ""},
        {label, "999", 999, ""},
        {label, "3x", 0, "kopior: \"3x\" är inget heltal"},
        {label, "x3", 0, "kopior: \"x3\" är inget heltal"},
        {giro, "2,5", 0, "kopior: \"2,5\" är inget heltal"},
        {label, "", 0, "kopior: fältet är tomt, ange 1 till 999"},
        {giro, "0", 0, "kopior: \"0\" går inte, ange 1 till 99"},
        {giro, "100", 0, "kopior: \"100\" går inte, ange 1 till 99"},
    };
    for (const Case& c : cases) Check(c);
}

}  // namespace
