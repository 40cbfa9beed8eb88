/*
 * Lists the descriptions of the generation that is open and lets only the newer one be changed.
 * The register's answers and the questions asked before a change both work on the shared working
 * records. Deleting a frame word therefore looks the register up in the middle of the operation
 * and must leave those records as they were.
 */
#include "registers/descregmodel.h"

#include "foundation/filltext.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "registers/coursedata.h"
#include "registers/framewords.h"

namespace bv::registers {

namespace {

template <class Rec>
std::string LineOf(const Rec& r) {
    std::string line =
        PadText(r.Sokord.View(), '.', 11) + " [" + NumText(r.Ruta, 3) + "] " + r.Text.Str();
    if (FrameWordsOf(r.Sokord.View())) line += std::string(" ") + FrameWordMark;
    return line;
}

}  // namespace

bool RutbRegModel::Editable() {
    return CourseData().OpenDesc == DescGeneration::Newer;
}

std::string RutbRegModel::FormRegStr() {
    if (Editable()) return LineOf(CourseData().Rutb24);
    return LineOf(CourseData().Rutb);
}

bool RutbRegModel::CheckBeforeAdding() {
    if (!Editable()) return true;
    ClearRec(CourseData().Rutb24);
    return false;
}

bool RutbRegModel::CheckBeforeDeleting() {
    if (!Editable()) return false;
    const std::string question =
        FrameDeleteQuestion(CourseData().Rutb24.Sokord.View(), &DescriptionRegistered);
    // An empty question means that no consent is needed.
    if (question.empty()) return true;
    MyMsg() = question;
    return ShowMyMsg(MsgQuestion);
}

bool DescRegister::PutRecSelect(int32_t dRec) {
    return PutDescSelect(dRec);
}

// dRec alone picks the record; with recs false nothing is deleted and the answer is false.
bool DescRegister::DelRecSelect(FixtRtnTypes, std::string_view, int32_t& dRec, bool recs) {
    return recs && DelDescSelect(dRec);
}

// FixtSelect reads into the shared working records, so both generations are saved and put back
// around the lookup.
bool DescriptionRegistered(std::string_view word) {
    CourseDataState& s = CourseData();
    const Rutb24Rec newer = s.Rutb24;
    const RutbRec older = s.Rutb;
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Desc, FindRtn, word, rc, exst, end);
    s.Rutb24 = newer;
    s.Rutb = older;
    return exst;
}

}  // namespace bv::registers
