#include "printing/sheets/sheetframes.h"

#include "foundation/core.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace bv::printing {

namespace {

// A template: the record of the first word found, else the cleared record.
Rutb24Rec LoadTemplate(const char* first, const char* second) {
    Rutb24Rec r;
    ClearRec(r);
    for (const char* word : {first, second})
        if (FindDescription(word)) return CourseData().Rutb24;
    return r;
}

}  // namespace

const Rutb24Rec& FrameTemplates::Of(SheetFrame f) const {
    switch (f) {
        case SheetFrame::VU:
            return VU;
        case SheetFrame::U:
            return U;
        case SheetFrame::V:
            return V;
        case SheetFrame::Blank:
            break;
    }
    return Blank;
}

namespace {

// The frame record without a picture, for a sheet without templates.
struct BlankFrame {
    BlankFrame() { ClearRec(Rec); }
    Rutb24Rec Rec;
};

}  // namespace

const Rutb24Rec& FrameOf(const FrameTemplates* t, SheetFrame f) {
    return t ? t->Of(f) : CurrentCore().Part<BlankFrame>(CoreSlot::BlankFrame).Rec;
}

bool FindDescription(std::string_view word) {
    // The pictures drawn are those of the newer generation only.
    if (CourseData().OpenDesc != DescGeneration::Newer) return false;
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Desc, FindRtn, word, rc, exst, end);
    return exst;
}

void ClearFrameTemplates(FrameTemplates& t) {
    for (Rutb24Rec* r : {&t.VU, &t.U, &t.V, &t.Blank}) ClearRec(*r);
}

void LoadFrameTemplates(FrameTemplates& t) {
    ClearFrameTemplates(t);
    for (const FrameWords& f : SheetFrameWords) {
        Rutb24Rec& r = f.Frame == SheetFrame::VU ? t.VU : (f.Frame == SheetFrame::U ? t.U : t.V);
        r = LoadTemplate(f.First, f.Second);
    }
}

}  // namespace bv::printing
