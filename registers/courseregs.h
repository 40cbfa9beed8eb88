#pragma once
// The register windows of the control and course registers: their list
// lines, and no limit on adding (the working record is cleared for the new
// record).
#include "registers/eregmodel.h"
#include "registers/layer.h"

namespace bv::registers {

class KontrRegModel : public RegisterModel {
public:
    KontrRegModel() : RegisterModel(Register::Kontr) {}
    // KodNr padded with "." to 4, then one blank.
    std::string FormRegStr() override;
    bool CheckBeforeAdding() override;
};

class BanRegModel : public RegisterModel {
public:
    BanRegModel() : RegisterModel(Register::Track) {}
    // Bana padded with "." to 13, a blank, the length right-aligned in 6
    // padded with "." to 10.
    std::string FormRegStr() override;
    bool CheckBeforeAdding() override;
};

}  // namespace bv::registers
