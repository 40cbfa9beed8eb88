#pragma once
// A whole number typed by hand into a dialog's field: taken whole or refused,
// never read in part. Spaces around it are allowed, and so is a decimal part
// of zeros only ("250,00" and "250.00" are the whole number 250); a decimal
// part of other digits is a fraction, and anything else that is not an
// optional sign followed by digits is no number.
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

enum class FieldNumberFault { None, Empty, Fraction, NotANumber, OutOfRange };

struct FieldNumber {
    FieldNumberFault Fault = FieldNumberFault::None;
    int32_t Value = 0;  // the number read; meaningful when Fault is None
};

// Reads text as a number in [min, max]. An empty field (spaces only) is
// whenEmpty when that is given, else refused as Empty.
FieldNumber ReadFieldNumber(std::string_view text, int32_t min, int32_t max,
                            std::optional<int32_t> whenEmpty = std::nullopt);

}  // namespace bv::foundation
