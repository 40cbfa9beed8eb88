#include "registers/coursedata.h"

#include <memory>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "isam/fileio.h"
#include "registers/eventfile.h"
#include "registers/fileblockopen.h"
#include "registers/registertexts.h"
#include "registers/storagefailure.h"

namespace bv::registers {

namespace {

// The engine takes a fileblock name as allStrng: a longer name would be cut
// and name some other file, so it is refused whole.
constexpr size_t MaxNameLen = 255;

std::string NameOf(RegisterFile f) {
    return RegisterName(CourseData().Place.DataDir, f, CourseData().Place.FileSetNo);
}

bool NameFits(const std::string& name) {
    if (name.size() <= MaxNameLen) return true;
    CourseData().Fault = name.substr(0, 40) + "...: name longer than 255 characters";
    return false;
}

bool RecLenFits(RegisterFile f, const std::string& name) {
    return FileBlockRecLenFits(name, LayoutOf(f).RecLen, CourseData().Fault);
}

bool OpenRegister(RegisterFile f, IsamFileBlockPtr& fb) {
    CourseDataState& s = CourseData();
    s.Fault.clear();
    s.Failure.clear();
    s.FailureIsMissing = false;
    std::string name = NameOf(f);
    if (!NameFits(name) || !RecLenFits(f, name)) {
        s.Failure = s.Fault;
        return false;
    }
    if (s.Place.ReadOnly) {
        std::string failure;
        if (OpenFileBlockForReading(fb, name, failure)) return true;
        if (!failure.empty()) {
            s.Failure = failure;
            fb = nullptr;
            return false;
        }
    } else {
        OpenFileBlock(fb, allStrng(name), false, false, true, false);
    }
    if (IsamSuccess()) return true;
    s.Failure = StorageFailureText(name);
    s.FailureIsMissing = StorageFileMissing();
    fb = nullptr;
    return false;
}

bool CreateRegister(RegisterFile f) {
    CourseDataState& s = CourseData();
    s.Fault.clear();
    s.Failure.clear();
    s.FailureIsMissing = false;
    std::string name = NameOf(f);
    if (!NameFits(name)) {
        s.Failure = s.Fault;
        return false;
    }
    CreateFileBlock(allStrng(name), LayoutOf(f).RecLen, 1, KeyTableOf(f));
    if (!IsamSuccess()) s.Failure = StorageFailureText(name);
    return IsamSuccess();
}

void CloseIfOpen(IsamFileBlockPtr& fb) {
    if (fb) CloseFileBlock(fb);
    fb = nullptr;
}

void CloseDesc() {
    CourseDataState& s = CourseData();
    CloseIfOpen(s.RutbFile);
    CloseIfOpen(s.Rutb24File);
    s.OpenDesc = DescGeneration::None;
}

bool OpenDesc() {
    CourseDataState& s = CourseData();
    DescGeneration g = DescGenerationOf(s.Place.DescSet);
    bool ok = OpenRegister(DescFile(g), DescHandle(g));
    s.OpenDesc = ok ? g : DescGeneration::None;
    s.Available = ok;
    return ok;
}

// Everything still open, without a message. A failed open of KONTR99 leaves
// TRACK99 open (its error stays readable until then); a description register
// may stand open without the course registers.
void CloseAllQuietly() {
    CourseDataState& s = CourseData();
    CloseIfOpen(s.KontrFile);
    CloseIfOpen(s.TrackFile);
    CloseDesc();
    s.CourseOpen = false;
    s.Available = false;
}

CourseDataState* Instance() {
    return &CurrentCore().Part<CourseDataState>(CoreSlot::CourseData);
}

}  // namespace

DescGeneration DescGenerationOf(uint8_t descSet) {
    return descSet == 1 ? DescGeneration::Newer : DescGeneration::Older;
}

DescGeneration DescInForce() {
    const CourseDataState& s = CourseData();
    return s.OpenDesc != DescGeneration::None ? s.OpenDesc : DescGenerationOf(s.Place.DescSet);
}

RegisterFile DescFile(DescGeneration g) {
    return g == DescGeneration::Newer ? RegisterFile::Rutb24 : RegisterFile::Rutbeskr;
}

IsamFileBlockPtr& DescHandle(DescGeneration g) {
    CourseDataState& s = CourseData();
    return g == DescGeneration::Newer ? s.Rutb24File : s.RutbFile;
}

namespace {

// The start failure's explanation, with the engine state that caused it. The
// status message keeps it until the catalogue text replaces it.
std::string EngineStartFailureText() {
    int64_t error = IsamError();
    std::string text = "IsamDosError: " + NumText(IsamDosError(), 3) +
                       " IsamError: " + NumText(error, 3) +
                       " IsamErrorClass:" + NumText(IsamErrorClass(error), 3);
    text += "Ej tillräckligt minne vid initiering av BTREE!"_cp;
    text += "eller, Fel nätverk. Kan endast köras lokalt!"_cp;
    text += "eller, Arbetsstationens nummer för högt >"_cp + NumText(50, 0) + " eller >" +
            char(50 + 64);
    MyMsg() = std::string_view(text).substr(0, MyMsgStrng::Capacity);
    return MyMsg().Str();
}

}  // namespace

CourseDataState::CourseDataState() {
    ClearRec(Kontr);
    ClearRec(Track);
    ClearRec(Rutb);
    ClearRec(Rutb24);
    SetKlassDefaults(Klass);
    SetBaseDefaults(Base);
}

CourseDataState& CourseData() {
    return *Instance();
}

void ResetCourseData() {
    *Instance() = CourseDataState();
}

void CourseDataInit(const std::vector<std::string>& params) {
    CourseDataState& s = CourseData();
    s.EngineStarted = InitBtree(params);
    if (!s.EngineStarted) {
        ShowMsg(MsgNotice, EngineStartFailureText());
        MyMsg() = MsgText(int32_t(IsamError()));
        ShowMyMsg(MsgNotice);
    }
    ClearRec(s.Kontr);
    ClearRec(s.Track);
    ClearRec(s.Rutb);
    ClearRec(s.Rutb24);
    SetKlassDefaults(s.Klass);
    SetBaseDefaults(s.Base);
}

void CourseDataDone() {
    CourseDataState& s = CourseData();
    if (!s.EngineStarted) return;
    ExitIsam();
    // ExitIsam closed whatever was still open.
    s.KontrFile = s.TrackFile = s.RutbFile = s.Rutb24File = nullptr;
    s.OpenDesc = DescGeneration::None;
    s.CourseOpen = s.Available = s.EngineStarted = false;
}

bool OpenDataSet() {
    CourseDataState& s = CourseData();
    CloseAllQuietly();
    bool ok = OpenDesc();
    const bool missing = !ok && s.FailureIsMissing;
    ClearRec(s.Rutb);
    ClearRec(s.Rutb24);
    if (ok || missing)
        ShowMyMsg(ok ? MsgFilesOpen : MsgFilesMissing);
    else
        ShowMsg(MsgToStatus, s.Failure);
    SetBaseDefaults(s.Base);
    LoadDataSetEvent();
    SetKlassDefaults(s.Klass);
    s.Place.FileSetNo = CourseFileSetNo;
    if (s.Available && OpenRegister(RegisterFile::Track, s.TrackFile))
        s.CourseOpen = OpenRegister(RegisterFile::Kontr, s.KontrFile);
    // Course registers that are there but do not open are no data set of
    // descriptions only: the status line says why.
    if (s.Available && !s.CourseOpen && !s.FailureIsMissing) ShowMsg(MsgToStatus, s.Failure);
    ClearRec(s.Kontr);
    ClearRec(s.Track);
    return s.Available;
}

void CloseDataSet() {
    CourseDataState& s = CourseData();
    if (!s.CourseOpen) {
        CloseAllQuietly();
        return;
    }
    CloseIfOpen(s.KontrFile);
    CloseIfOpen(s.TrackFile);
    s.CourseOpen = false;
    CloseDesc();
    s.Available = false;
    ShowMyMsg(MsgFilesClosed);
}

bool SwitchDescGeneration() {
    CourseDataState& s = CourseData();
    if (DescGenerationOf(s.Place.DescSet) == s.OpenDesc) return s.Available;
    CloseDesc();
    return OpenDesc();
}

namespace {

// A fileblock of f's layout under a name of its own in the data folder is
// made, opened and removed again: the folder takes new registers.
bool ProbeCreate(RegisterFile f) {
    const std::string& dir = CourseData().Place.DataDir;
    const std::string probe = (dir.empty() ? "" : dir == "/" ? "/" : dir + "/") + "BVPROBE";
    CreateFileBlock(allStrng(probe), LayoutOf(f).RecLen, 1, KeyTableOf(f));
    IsamFileBlockPtr fb = nullptr;
    if (IsamSuccess()) OpenFileBlock(fb, allStrng(probe));
    const bool ok = IsamSuccess();
    const std::string why = ok ? std::string() : StorageFailureText(probe);
    if (fb) CloseFileBlock(fb);
    const FileBlockNames n = FileBlockFileNames(probe);
    for (const std::string& file : {n.Dat, n.Ix, n.Dia}) IsamFiles().Remove(file);
    if (!ok) CourseData().Fault = why;
    return ok;
}

// Each file of f that exists can be opened for writing alone: nothing holds
// it, and it is a file.
bool ProbeReplace(RegisterFile f) {
    const FileBlockNames n = FileBlockFileNames(NameOf(f));
    for (const std::string& file : {n.Dat, n.Ix, n.Dia}) {
        std::unique_ptr<IsamFile> h;
        const int32_t e = IsamFiles().Open(file, true, true, h);
        if (h) h->Close();
        // A missing file is made anew; anything else in its place stays.
        if (e != 0 && e != ErrFileNotFound) {
            CourseData().Fault = FileFailureText(e, file);
            return false;
        }
    }
    return true;
}

// A description register is made only where its data file is missing: one
// that is there but will not open still holds the user's descriptions.
bool DescMissing(RegisterFile f) {
    const std::string name = NameOf(f);
    return name.size() <= MaxNameLen && !IsamFiles().Exists(FileBlockFileNames(name).Dat);
}

}  // namespace

bool NewDataSet() {
    CourseDataState& s = CourseData();
    CloseDataSet();
    s.Place.FileSetNo = CourseFileSetNo;
    // Nothing is removed before every register can be made and opened and
    // every file to be replaced can be: a refusal leaves the folder as it was.
    bool fit = NameFits(NameOf(RegisterFile::Track)) && NameFits(NameOf(RegisterFile::Kontr));
    for (RegisterFile f :
         {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
        const bool made = f == RegisterFile::Track || f == RegisterFile::Kontr || DescMissing(f);
        fit = fit && (!made || ProbeCreate(f));
    }
    fit = fit && ProbeReplace(RegisterFile::Track) && ProbeReplace(RegisterFile::Kontr);
    if (!fit) {
        const std::string why = s.Fault;
        OpenDataSet();
        s.Fault = s.Failure = why;
        ShowMsg(MsgToStatus, ForWindow(Tx(RegisterText::NoNewFiles)));
        return false;
    }
    for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24})
        if (DescMissing(f)) CreateRegister(f);
    if (CreateRegister(RegisterFile::Track)) CreateRegister(RegisterFile::Kontr);
    OpenDataSet();
    return s.CourseOpen;
}

}  // namespace bv::registers
