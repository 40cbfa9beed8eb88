#pragma once
// The register window of the descriptions: the list lines of the generation
// that is open, changes and deletions of the newer one (the older one is only
// listed), and the question before one of the sheet's frame words goes.
#include <string_view>

#include "registers/eregmodel.h"
#include "registers/layer.h"

namespace bv::registers {

// The mark of a line whose search word the sheet uses for a frame.
inline constexpr const char* FrameWordMark = "[ram]";

// The description register as its window changes it: the newer generation
// only (registers/registerops.h).
class DescRegister final : public CourseRegister {
public:
    DescRegister() : CourseRegister(Register::Desc) {}
    bool PutRecSelect(int32_t dRec) override;
    // The window deletes only; it never only un-keys a description.
    bool DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                      bool recs) override;
};

class RutbRegModel : public RegisterModel {
public:
    RutbRegModel() : RegisterModel(Register::Desc, desc_) {}
    // Whether the open descriptions can be changed: the newer generation.
    static bool Editable();
    // Sokord padded with "." to 11, a blank, "[" Ruta in 3 "]", a blank, the
    // text; the frame mark after it for a frame word.
    std::string FormRegStr() override;
    // Clears the working record; refuses while the older generation is open.
    bool CheckBeforeAdding() override;
    // A frame word of the sheet is deleted only when the user says so to the
    // question naming what the sheet loses.
    bool CheckBeforeDeleting() override;

private:
    DescRegister desc_;
};

// Whether the open description register holds word as a search word; the
// working record is left as it was.
bool DescriptionRegistered(std::string_view word);

}  // namespace bv::registers
