#include "import/text/importrecords.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/numtext.h"
#include "foundation/textcase.h"
#include "import/importtexts.h"
#include "import/registerlookup.h"
#include "import/text/importfields.h"
#include "import/text/keywords.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"

namespace bv::import {

namespace {

// The course records sit in registers a "*Bas" section closes, and that a data
// directory without them never opened: then nothing can be stored.
bool CourseRegistersReady(ImportContext& ctx) {
    if (CourseRegistersOpen()) return true;
    ShowMyMsg(MsgNoDataSet);
    ctx.StatusFromMyMsg();
    ctx.Stop = true;
    return false;
}

bool Store(ImportContext& ctx, Register reg, bool added, int32_t& rc) {
    bool ok = added ? AddRecSelect(reg, true, rc) : PutRecSelect(reg, rc);
    if (!ok) ctx.EngineFault();
    return ok;
}

template <class Rec>
void SetPicture(Rec&, const std::vector<std::string>&);

// Lines 2..28: line 1 + i holds 16 bytes of band (i-1)/9, strip (i-1)%3,
// from column 16 * ((i-1)/3 % 3).
template <>
void SetPicture(Rutb24Rec& r, const std::vector<std::string>& lines) {
    for (int i = 1; i < 28 && i < int(lines.size()); ++i) {
        const ImportFields f(lines[size_t(i)]);
        const int band = (i - 1) / 9, strip = (i - 1) % 3, c0 = 16 * ((i - 1) / 3 % 3);
        for (int m = 0; m < 16; ++m) r.Bild[band][strip][c0 + m] = f.Byte(m + 1);
    }
}

// Lines 2..10: line 1 + i holds the bytes of row (i-1)%3 from column
// 14 * ((i-1)/3), up to column 40 (the last three lines use 12).
template <>
void SetPicture(RutbRec& r, const std::vector<std::string>& lines) {
    for (int i = 1; i < 10 && i < int(lines.size()); ++i) {
        const ImportFields f(lines[size_t(i)]);
        const int row = (i - 1) % 3, c0 = 14 * ((i - 1) / 3);
        for (int m = 0; m < 14 && c0 + m < 40; ++m) r.Bild[row][c0 + m] = f.Byte(m + 1);
    }
}

template <class Rec>
void ImportDesc(ImportContext& ctx, Rec& rec, const std::vector<std::string>& lines) {
    ClearRec(rec);
    const ImportFields first(lines[0]);
    const std::string word = UpperText(first.Field(1));
    const std::string key = StoredKey(word, rec.Sokord.Capacity);
    Found f = Lookup(Register::Desc, key);
    if (f.Fault) return ctx.EngineFault();
    const ShortStr<10> newWord(word);
    // An existing record keeps its key (the stored form of the same word)
    // and is re-written in place as one change.
    ctx.ShowRecord(f.Exst ? rec.Sokord.Str() + "->" + newWord.Str() : newWord.Str());
    rec.Sokord = newWord;
    rec.Text = first.Field(2);
    rec.Ruta = ImportNumber16(first.Field(3));
    SetPicture(rec, lines);
    // A new record is added whole, with its key, in one change.
    if (!AddRecSelect(Register::Desc, !f.Exst, f.Rc)) return ctx.EngineFault();
    ctx.CountRecord(!f.Exst);
}

}  // namespace

void ImportKontrRecord(ImportContext& ctx, std::string_view line) {
    if (!CourseRegistersReady(ctx)) return;
    const ImportFields fields(line);
    const std::string code = ImportCode(UpperText(fields.Field(1)).substr(0, 3));
    KontrRec& k = CourseData().Kontr;
    Found f = Lookup(Register::Kontr, StoredKey(code, k.KodNr.Capacity));
    if (f.Fault) return ctx.EngineFault();
    if (!f.Exst) {
        ClearRec(k);
        k.KodNr = code;
        if (UsedRecs(CourseData().KontrFile) >= ImportControlLimit) {
            ctx.Status(Tx(ImportText::ControlLimit));
            ctx.Stop = true;
            return;
        }
    }
    for (int b = 0; b < KontrBoxes; ++b) k.R[b] = UpperText(fields.Field(b + 2));
    k.posX = ImportNumber(fields.Field(10));
    k.posY = ImportNumber(fields.Field(11));
    // The box lookups read into the description working record, not this one.
    for (int b = 0; b < KontrBoxes; ++b) {
        const std::string box = k.R[b].Str();
        if (box.empty()) continue;
        Found d = Lookup(Register::Desc, box);
        if (d.Fault) return ctx.EngineFault();
        if (!d.Exst && BoxTextWarned(box))
            ctx.Report(ReportKind::UnknownBoxText, UnknownBoxText(k.KodNr.Str(), box, b));
    }
    if (!Store(ctx, Register::Kontr, !f.Exst, f.Rc)) return;
    ctx.ShowRecord(Tx(ImportText::RecordControl) + k.KodNr.Str() + " Record:" + NumText(f.Rc, 4));
    ctx.CountRecord(!f.Exst);
}

void ImportTrackRecord(ImportContext& ctx, std::string_view line) {
    if (!CourseRegistersReady(ctx)) return;
    const ImportFields fields(line);
    TrackRec& t = CourseData().Track;
    ClearRec(t);
    const std::string bana = UpperText(fields.Field(1));
    Found f = Lookup(Register::Track, StoredKey(bana, t.Bana.Capacity));
    if (f.Fault) return ctx.EngineFault();
    if (!f.Exst) t.Bana = bana;
    t.BanSize[0] = ImportNumber(fields.Field(2));
    t.Rise = ImportNumber16(fields.Field(3));
    t.Antal = 0;
    // The code lookups read into the control working record, not this one.
    for (int n = 4;; ++n) {
        const std::string field = fields.Field(n);
        if (field.empty()) break;
        if (t.Antal == MaxCourseControls) {
            ctx.Report(ReportKind::CourseFull, Tx(ImportText::CourseFull) + t.Bana.Str() + "\"");
            break;
        }
        const std::string code = ImportCode(field);
        t.KodNr[t.Antal++] = code;
        // The lookup uses the code as formed, so a code longer than three
        // characters is stored cut and reported as unknown.
        Found c = Lookup(Register::Kontr, code);
        if (c.Fault) return ctx.EngineFault();
        if (!c.Exst) ctx.Report(ReportKind::UndefinedCode, Tx(ImportText::UndefinedCode) + code);
    }
    if (!Store(ctx, Register::Track, !f.Exst, f.Rc)) return;
    ctx.ShowRecord(Tx(ImportText::RecordCourse) + t.Bana.Str() + " Record:" + NumText(f.Rc, 4));
    ctx.CountRecord(!f.Exst);
}

void ImportDescRecord(ImportContext& ctx, int kind, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    CourseDataState& s = CourseData();
    if (kind == KindRutB24 && s.OpenDesc == DescGeneration::Newer)
        ImportDesc(ctx, s.Rutb24, lines);
    else if (kind == KindRutbeskr && s.OpenDesc == DescGeneration::Older)
        ImportDesc(ctx, s.Rutb, lines);
}

}  // namespace bv::import
