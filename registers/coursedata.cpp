#include "registers/coursedata.h"

#include <memory>

#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "isam/fileio.h"
#include "registers/storagefailure.h"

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

// A data file whose record length is not the register's would make the engine
// read and write past the working record. Files that cannot be read here are
// left to the engine, which reports them.
bool RecLenFits(RegisterFile f, const std::string& name) {
    std::unique_ptr<IsamFile> file;
    if (IsamFiles().Open(FileBlockFileNames(name).Dat, false, false, file) != 0) return true;
    DataFileHeader h{};
    int32_t got = 0;
    int32_t err = file->ReadAt(0, &h, sizeof h, got);
    file->Close();
    if (err != 0 || got != int32_t(sizeof h)) return true;
    if (h.RecLen == LayoutOf(f).RecLen) return true;
    CourseData().Fault = name + ": record length " + std::to_string(h.RecLen) + ", expected " +
                         std::to_string(LayoutOf(f).RecLen);
    return false;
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
    OpenFileBlock(fb, allStrng(name), s.Place.ReadOnly, false, true, false);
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

RegisterFile DescFile(DescGeneration g) {
    return g == DescGeneration::Newer ? RegisterFile::Rutb24 : RegisterFile::Rutbeskr;
}

IsamFileBlockPtr& DescHandle(DescGeneration g) {
    CourseDataState& s = CourseData();
    return g == DescGeneration::Newer ? s.Rutb24File : s.RutbFile;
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
    static CourseDataState state;
    return &state;
}

}  // namespace

DescGeneration DescGenerationOf(uint8_t descSet) {
    return descSet == 1 ? DescGeneration::Newer : DescGeneration::Older;
}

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
        MyMsg() = MsgText(int32_t(IsamError()));
        ShowMyMsg(201);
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
        ShowMyMsg(ok ? 31 : 7);
    else
        ShowMsg(1, s.Failure);
    SetBaseDefaults(s.Base);
    SetKlassDefaults(s.Klass);
    s.Place.FileSetNo = CourseFileSetNo;
    if (s.Available && OpenRegister(RegisterFile::Track, s.TrackFile))
        s.CourseOpen = OpenRegister(RegisterFile::Kontr, s.KontrFile);
    // Course registers that are there but do not open are no data set of
    // descriptions only: the status line says why.
    if (s.Available && !s.CourseOpen && !s.FailureIsMissing) ShowMsg(1, s.Failure);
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
    ShowMyMsg(33);
}

bool SwitchDescGeneration() {
    CourseDataState& s = CourseData();
    if (DescGenerationOf(s.Place.DescSet) == s.OpenDesc) return s.Available;
    CloseDesc();
    return OpenDesc();
}

bool NewDataSet() {
    CourseDataState& s = CourseData();
    CloseDataSet();
    s.Place.FileSetNo = CourseFileSetNo;
    for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24}) {
        IsamFileBlockPtr fb = nullptr;
        if (OpenRegister(f, fb)) {
            CloseFileBlock(fb);
            continue;
        }
        // Only a missing register is made: one that is there but will not open
        // (a lost index, a crash mark) still holds the user's descriptions.
        std::string name = NameOf(f);
        if (name.size() <= MaxNameLen && !IsamFiles().Exists(FileBlockFileNames(name).Dat))
            CreateRegister(f);
    }
    if (CreateRegister(RegisterFile::Track)) CreateRegister(RegisterFile::Kontr);
    OpenDataSet();
    return s.CourseOpen;
}
