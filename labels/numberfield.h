#pragma once
// The number fields the label and giro dialogs read from what was typed:
// each is taken whole or refused with a status text that names the field and
// quotes what it holds, so the dialog stays open and stores nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "labels/layer.h"

namespace bv::labels {

struct NumberFieldRule {
    const char* Name;  // the field's caption, UTF-8
    int32_t Min, Max;
    // An amount of whole kronor: a fraction is explained as öre the form
    // has no place for.
    bool Kronor = false;
    // What an empty field means; refused when none.
    std::optional<int32_t> WhenEmpty;
};

struct NumberFieldValue {
    bool Ok = false;
    int32_t Value = 0;
    std::string Refusal;  // the status text (1252) when not Ok
};

// Reads text (1252) by rule.
NumberFieldValue ReadNumberField(std::string_view text, const NumberFieldRule& rule);

}  // namespace bv::labels
