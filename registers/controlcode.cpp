/*
 * Turns a code as typed into the keys it may be stored under and probes the control index with
 * them in turn. TypedCode leans on PaddedCode, CodeForms collects the candidates, and
 * FindControlCode stops at the first hit. CodeReachesControl depends on that same order.
 */
#include "registers/controlcode.h"

#include <algorithm>

#include "foundation/textcase.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"

namespace bv::registers {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string WithoutLeadingBlanks(const std::string& s) {
    const size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

}  // namespace

std::string PaddedCode(std::string_view field) {
    std::string code = UpperText(field);
    const size_t width = size_t(KontrCodeLength);
    // The size test also keeps the unsigned subtraction from wrapping on longer codes.
    if (!code.empty() && IsDigit(code[0]) && code.size() < width)
        code.insert(0, width - code.size(), ' ');
    return code;
}

std::string TypedCode(std::string_view typed) {
    const std::string upper = UpperText(typed);
    const std::string bare = WithoutLeadingBlanks(upper);
    if (!bare.empty() && IsDigit(bare[0])) return PaddedCode(bare);
    return upper;
}

std::vector<std::string> CodeForms(std::string_view typed) {
    const std::string upper = UpperText(typed);
    std::vector<std::string> forms;
    // " 7" yields " 7", "  7", "7"; "31" yields just "31", " 31", its third form being a
    // duplicate.
    for (std::string f : {upper, TypedCode(typed), WithoutLeadingBlanks(upper)})
        if (std::find(forms.begin(), forms.end(), f) == forms.end()) forms.push_back(f);
    return forms;
}

bool CodeReachesControl(std::string_view code, std::string_view kodNr) {
    // Identical text passes without asking the index.
    if (code == kodNr) return true;
    const std::vector<std::string> forms = CodeForms(code);
    if (std::find(forms.begin(), forms.end(), kodNr) == forms.end()) return false;
    std::string storedAs;
    // With both "31" and " 31" stored, "31" stops at itself and does not reach " 31".
    return FindControlCode(code, &storedAs) != 0 && storedAs == kodNr;
}

int32_t FindControlCode(std::string_view typed, std::string* storedAs) {
    for (const std::string& form : CodeForms(typed)) {
        int32_t found = 0;
        FindKey(CourseData().KontrFile, 1, found, IsamKeyStr(form));
        if (!IsamSuccess()) continue;
        // When no form is found, storedAs keeps its old value.
        if (storedAs) *storedAs = form;
        return found;
    }
    return 0;
}

}  // namespace bv::registers
