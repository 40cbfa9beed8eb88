/*
 * Reads a typed number by its field's rule and, when it is refused, builds a message from the
 * field's name and the reason. ReadFieldNumber finds the fault and Why puts it into words, adding
 * the allowed range for an empty or out of range field.
 */
#include "labels/numberfield.h"

#include "foundation/codepage.h"
#include "foundation/fieldnumber.h"
#include "labels/labeltexts.h"

namespace bv::labels {

namespace {

std::string Range(const NumberFieldRule& rule) {
    return ForWindow(Tx(LabelText::RangeGive)) + std::to_string(rule.Min) +
           ForWindow(Tx(LabelText::RangeTo)) + std::to_string(rule.Max);
}

// Only spaces at the ends are dropped; a field of nothing but spaces is quoted as "".
std::string Quoted(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return "\"" + std::string(text) + "\"";
}

// With Min 1 and Max 8, the text " 9 " refused as OutOfRange reads in Swedish: "9" går inte, ange
// 1 till 8.
std::string Why(FieldNumberFault fault, std::string_view text, const NumberFieldRule& rule) {
    switch (fault) {
        case FieldNumberFault::Empty:
            return ForWindow(Tx(LabelText::FieldEmpty)) + Range(rule);
        case FieldNumberFault::Fraction:
            if (rule.Kronor) return Quoted(text) + ForWindow(Tx(LabelText::HasOre));
            return Quoted(text) + ForWindow(Tx(LabelText::NotWhole));
        case FieldNumberFault::NotANumber:
            if (rule.Kronor) return Quoted(text) + ForWindow(Tx(LabelText::NotSum));
            return Quoted(text) + ForWindow(Tx(LabelText::NotWhole));
        case FieldNumberFault::OutOfRange:
            return Quoted(text) + ForWindow(Tx(LabelText::NotPossible)) + Range(rule);
        case FieldNumberFault::None:
            // ReadNumberField returns before asking for this case.
            break;
    }
    return {};
}

}  // namespace

NumberFieldValue ReadNumberField(std::string_view text, const NumberFieldRule& rule) {
    const FieldNumber n = ReadFieldNumber(text, rule.Min, rule.Max, rule.WhenEmpty);
    if (n.Fault == FieldNumberFault::None) return {true, n.Value, {}};
    return {false, 0, Cp(rule.Name) + ": " + Why(n.Fault, text, rule)};
}

}  // namespace bv::labels
