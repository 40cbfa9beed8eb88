#include "registers/courseforms.h"

#include <cstring>
#include <utility>

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "foundation/textcase.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/keyedregister.h"
#include "registers/registerops.h"
#include "registers/registertexts.h"

namespace bv::registers {

namespace {

std::string Cut(std::string_view s, int n) {
    return std::string(s.substr(0, size_t(n)));
}

std::string Filled(RegisterText pattern, std::string_view value) {
    std::string text = ForWindow(Tx(pattern));
    const size_t at = text.find("%s");
    return text.replace(at, 2, value);
}

FormVerdict Refusal(std::string message, FormField field = FormField::Key, int row = -1) {
    FormVerdict v;
    v.Message = std::move(message);
    v.Field = field;
    v.Row = row;
    return v;
}

FormVerdict Accepted() {
    FormVerdict v;
    v.Ok = true;
    return v;
}

// The key of another control that a typed code stands for, in any of its
// forms (" 31" and "31" are one code); empty when there is none.
std::string OtherControlKey(std::string_view typed, int32_t ownRec) {
    for (const std::string& form : CodeForms(typed))
        if (KeyTakenByOther(CourseData().KontrFile, IsamKeyStr(form), ownRec)) return form;
    return {};
}

// Why a control's code cannot become code; empty when it can.
std::string KontrCodeRefusal(const std::string& code, std::string_view typed, int32_t ownRec) {
    const std::string other = OtherControlKey(typed, ownRec);
    if (!other.empty()) return Filled(RegisterText::KontrExists, other);
    const KontrRec& stored = CourseData().Kontr;
    // Courses list a control by its code: a used control keeps it.
    if (ownRec != 0 && stored.KodNr.View() != code && ControlInUse(stored.KodNr.View()))
        return RekeyRefusedText(stored.KodNr.View());
    return {};
}

// The code a course row stands for: the stored bytes of an untouched row,
// else the key of the registered control typed; empty when none is
// registered. An untouched row is accepted when its code is registered in
// any form.
std::string RowCode(const std::string& typed, const std::string& shown, const TrackRec& stored,
                    int row) {
    std::string key;
    if (!FindControlCode(typed, &key)) return {};
    return typed == shown ? stored.KodNr[row].Str() : key;
}

}  // namespace

FormVerdict KontrFormOk(const KontrFormInput& in, int32_t ownRec) {
    KontrRec& r = CourseData().Kontr;
    const KontrFormInput shown = KontrFormShow(r);
    const bool codeTouched = ownRec == 0 || in.KodNr != shown.KodNr;
    const std::string code = Cut(TypedCode(in.KodNr), KontrCodeLength);
    if (codeTouched) {
        std::string why = KontrCodeRefusal(code, in.KodNr, ownRec);
        if (!why.empty()) return Refusal(std::move(why));
        r.KodNr = code;
    }
    for (int k = 0; k < KontrBoxes; ++k)
        if (in.R[size_t(k)] != shown.R[size_t(k)])
            r.R[k] = Cut(UpperText(in.R[size_t(k)]), KontrBoxLength);
    return Accepted();
}

FormVerdict BanFormOk(const BanFormInput& in, int32_t ownRec) {
    TrackRec& t = CourseData().Track;
    const BanFormInput shown = BanFormShow(t);
    const std::string bana = UpperText(in.Bana);
    const bool banaTouched = in.Bana != shown.Bana;
    if (banaTouched && KeyTakenByOther(CourseData().TrackFile, IsamKeyStr(bana), ownRec))
        return Refusal(Filled(RegisterText::BanaExists, bana));
    int32_t size = t.BanSize[0];
    if (in.BanSize != shown.BanSize && !BanSizeValue(in.BanSize, size))
        return Refusal(Filled(RegisterText::BanSizeRefused, in.BanSize), FormField::Size);
    // The codes are checked down to the first empty row only.
    std::array<std::string, MaxCourseControls> codes;
    for (int row = 0; row < MaxCourseControls; ++row) {
        const std::string& typed = in.Codes[size_t(row)];
        const std::string& was = shown.Codes[size_t(row)];
        if (typed.empty()) break;
        codes[size_t(row)] = RowCode(typed, was, t, row);
        if (codes[size_t(row)].empty())
            return Refusal(Filled(RegisterText::KontrMissing, UpperText(typed)), FormField::Row,
                           row + 1);
    }
    if (banaTouched) t.Bana = Cut(bana, BanaLength);
    t.BanSize[0] = size;
    int n = 0;
    for (int row = 0; row < MaxCourseControls; ++row) {
        const std::string& typed = in.Codes[size_t(row)];
        if (typed.empty()) continue;
        // Rows below the first empty one are stored as typed, unchecked.
        std::string code = codes[size_t(row)];
        if (code.empty())
            code = typed == shown.Codes[size_t(row)] ? t.KodNr[row].Str() : TypedCode(typed);
        t.KodNr[n++] = Cut(code, KontrCodeLength);
    }
    t.Antal = int16_t(n);
    return Accepted();
}

FormVerdict DescFormOk(const DescFormInput& in, int32_t ownRec) {
    Rutb24Rec& r = CourseData().Rutb24;
    const DescFormInput shown = DescFormShow(r);
    if (ownRec == 0 || in.Sokord != shown.Sokord) {
        const std::string word = Cut(UpperText(in.Sokord), SokordLength);
        if (word.empty()) return Refusal(ForWindow(Tx(RegisterText::SokordEmpty)));
        if (KeyTakenByOther(CourseData().Rutb24File, IsamKeyStr(word), ownRec))
            return Refusal(Filled(RegisterText::SokordExists, word));
        r.Sokord = word;
    }
    if (in.Text != shown.Text) r.Text = Cut(in.Text, DescTextLength);
    r.Ruta = in.Ruta;
    std::memcpy(r.Bild, in.Picture.Bild, sizeof r.Bild);
    return Accepted();
}

KontrFormInput KontrFormShow(const KontrRec& r) {
    KontrFormInput in;
    in.KodNr = r.KodNr.Str();
    for (int k = 0; k < KontrBoxes; ++k) in.R[size_t(k)] = r.R[k].Str();
    return in;
}

BanFormInput BanFormShow(const TrackRec& r) {
    BanFormInput in;
    in.Bana = r.Bana.Str();
    in.BanSize = std::to_string(r.BanSize[0]);
    const int antal = r.Antal < 0 ? 0 : (r.Antal > MaxCourseControls ? MaxCourseControls : r.Antal);
    for (int k = 0; k < antal; ++k) in.Codes[size_t(k)] = r.KodNr[k].Str();
    return in;
}

DescFormInput DescFormShow(const Rutb24Rec& r) {
    DescFormInput in;
    in.Sokord = r.Sokord.Str();
    in.Text = r.Text.Str();
    in.Ruta = r.Ruta;
    in.Picture = r;
    return in;
}

std::string BanRowLabel(int row) {
    return ZeroNumText(row, 2);
}

bool BanSizeValue(std::string_view text, int32_t& value) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // More digits than the largest length has cannot be in range.
    if (text.size() > std::to_string(BanSizeMax).size()) return false;
    int32_t v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    if (v > BanSizeMax) return false;
    value = v;
    return true;
}

}  // namespace bv::registers
