#include "labels/numberfield.h"

#include "foundation/codepage.h"
#include "foundation/fieldnumber.h"

namespace bv::labels {

namespace {

std::string Range(const NumberFieldRule& rule) {
    return Cp("ange ") + std::to_string(rule.Min) + Cp(" till ") + std::to_string(rule.Max);
}

std::string Quoted(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return "\"" + std::string(text) + "\"";
}

std::string Why(FieldNumberFault fault, std::string_view text, const NumberFieldRule& rule) {
    switch (fault) {
        case FieldNumberFault::Empty:
            return Cp("fältet är tomt, ") + Range(rule);
        case FieldNumberFault::Fraction:
            if (rule.Kronor)
                return Quoted(text) + Cp(" har öre, men blanketten tar summan i hela kronor");
            return Quoted(text) + Cp(" är inget heltal");
        case FieldNumberFault::NotANumber:
            if (rule.Kronor)
                return Quoted(text) + Cp(" är ingen summa, skriv hela kronor med siffror");
            return Quoted(text) + Cp(" är inget heltal");
        case FieldNumberFault::OutOfRange:
            return Quoted(text) + Cp(" går inte, ") + Range(rule);
        case FieldNumberFault::None:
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
