/*
 * Composes a register as lines of text and puts them in a file. The whole text is built in memory
 * before the file is touched, so a register that is not open, or proves damaged on the way, leaves
 * the disk as it was. The finished text then goes through a replacing file that is committed last.
 * Failures are told in Problem, and Written is set only when every step has gone through.
 */
#include "import/export/exportfile.h"

#include <cstdio>

#include "foundation/codepage.h"
#include "foundation/replacingfile.h"
#include "foundation/writefailure.h"
#include "import/export/exportlines.h"
#include "import/importtexts.h"
#include "import/iof/iofexport.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "registers/registerwalk.h"

namespace bv::import {

namespace {

constexpr const char* LineEnd = "\r\n";

// Iof has no register of its own and shares the last return only to complete the switch;
// ExportText is done with it before coming here.
Register RegisterOf(ExportKind kind) {
    switch (kind) {
        case ExportKind::Controls:
            return Register::Kontr;
        case ExportKind::Courses:
            return Register::Track;
        case ExportKind::Descriptions:
        case ExportKind::Iof:
            break;
    }
    return Register::Desc;
}

std::string KeywordLine(ExportKind kind) {
    switch (kind) {
        case ExportKind::Controls:
            return "*Kontroller";
        case ExportKind::Courses:
            return "*Banor";
        case ExportKind::Descriptions:
        case ExportKind::Iof:
            break;
    }
    // The keyword must fit the generation whose lines AddRecord writes, so both go by OpenDesc.
    return CourseData().OpenDesc == DescGeneration::Newer ? "*RutB24" : "*Rutbeskr";
}

void AddLine(std::string& text, std::string_view line) {
    (text += line) += LineEnd;
}

// The working record of the register as lines, and its key when it will not
// read back the same.
void AddRecord(ExportKind kind, std::string& text, ExportResult& result) {
    // The record is not passed in but read from the shared course data, so the walk must have
    // loaded it before each call.
    const CourseDataState& s = CourseData();
    bool faithful = true;
    std::string key;
    switch (kind) {
        case ExportKind::Controls:
            AddLine(text, ExportKontrLine(s.Kontr));
            faithful = Faithful(s.Kontr);
            key = s.Kontr.KodNr.Str();
            break;
        case ExportKind::Courses:
            AddLine(text, ExportTrackLine(s.Track));
            faithful = Faithful(s.Track);
            key = s.Track.Bana.Str();
            break;
        case ExportKind::Descriptions:
            if (s.OpenDesc == DescGeneration::Newer) {
                for (const std::string& l : ExportDescLines(s.Rutb24)) AddLine(text, l);
                faithful = Faithful(s.Rutb24);
                key = s.Rutb24.Sokord.Str();
            } else {
                for (const std::string& l : ExportDescLines(s.Rutb)) AddLine(text, l);
                faithful = Faithful(s.Rutb);
                key = s.Rutb.Sokord.Str();
            }
            break;
        case ExportKind::Iof:  // written as a whole by IofCourseDataText
            return;
    }
    // A record that will not read back the same is still written and counted; its key is listed as
    // well.
    ++result.Records;
    if (!faithful) result.Unfaithful.push_back(key);
}

bool RegisterReady(ExportKind kind, ExportResult& result) {
    // Controls and courses need the course registers open, while descriptions need only a
    // description register of either generation.
    if (!RegistersAvailable() || (kind != ExportKind::Descriptions && !CourseRegistersOpen()) ||
        (kind == ExportKind::Descriptions && CourseData().OpenDesc == DescGeneration::None)) {
        result.Problem = ForWindow(Tx(ImportText::ExportNotOpen));
        return false;
    }
    return true;
}

}  // namespace

bool ExportText(ExportKind kind, std::string& text, ExportResult& result) {
    // The IOF text takes neither the check nor the walk below, and Records is not counted here.
    if (kind == ExportKind::Iof) return IofCourseDataText(text, result.Problem);
    if (!RegisterReady(kind, result)) return false;
    // Cleared only after the check, so a refusal there leaves the caller's text alone.
    text.clear();
    AddLine(text, Cp("; export från banvima"));
    AddLine(text, KeywordLine(kind));
    // A walk that meets damage writes nothing: a short file would pass for
    // the whole register.
    const RegisterWalkOutcome walk =
        WalkRegisterChecked(RegisterOf(kind), [&](int32_t) { AddRecord(kind, text, result); });
    if (walk.Damaged) {
        result.Problem = walk.Damage;
        // The text may already hold the records read before the damage, so it is of use only when
        // the result is true.
        result.Records = 0;
        return false;
    }
    return true;
}

ExportResult ExportToFile(ExportKind kind, const NativePath& path) {
    ExportResult result;
    std::string text;
    if (!ExportText(kind, text, result)) return result;
    // The old file stays until the new one is whole.
    ReplacingFile file(path);
    if (!file.Create()) {
        // Joined as a wording first, so that the fixed words and a named reason come out in the
        // same language.
        result.Problem =
            (Tx(ImportText::ExportCannotCreate) + WriteFailureWording(file.Error())).ForWindow();
        return result;
    }
    // Commit is reached only after a full write; a failure of either gives the same message, with
    // the reason taken from the file's error.
    if (!file.Write(text.data(), text.size()) || !file.Commit()) {
        result.Problem =
            (Tx(ImportText::ExportCannotWrite) + WriteFailureWording(file.Error())).ForWindow();
        return result;
    }
    result.Written = true;
    return result;
}

}  // namespace bv::import
