// Replacing a fileblock's files whole; the design and its invariants head
// isam/replacement.h.
#include "isam/replacement.h"

#include <algorithm>
#include <sstream>

#include "isam/isamstate.h"

namespace bv::isam {

namespace {

constexpr const char* MarkerEnd = "end";
constexpr int32_t CopyChunk = 1 << 16;
// Spellings of one name a folder may hold; removal stops after this many.
constexpr int MaxSpellings = 16;

std::string_view LastNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "DAT IX end" with its newline gives DAT and IX. Without the newline, or cut to "DAT IX en", the
// text counts as cut short, and exts is then not to be used.
bool MarkerHolds(const std::string& text, std::vector<std::string>& exts) {
    std::istringstream in(text);
    std::string word;
    exts.clear();
    while (in >> word) {
        if (word == MarkerEnd) return text.size() >= 4 && text.back() == '\n';
        if (word != "DAT" && word != "IX" && word != "DIA") return false;
        exts.push_back(word);
    }
    return false;
}

bool ReadMarker(const std::string& path, std::string& text) {
    std::unique_ptr<IsamFile> f;
    if (!FileOpen(path, false, f)) return false;
    int64_t size = 0;
    // A marker naming all three extensions has 15 bytes. A file of 64 or more fails the read and
    // stays where it is, while one cut short is deleted by FinishLeftover.
    bool ok = FileSize(f.get(), size) && size < 64;
    if (ok) {
        text.assign(size_t(size), '\0');
        ok = size == 0 || FileRead(f.get(), 0, text.data(), int32_t(size));
    }
    return FileClose(f) && ok;
}

bool WriteMarker(const std::string& path, const std::vector<std::string>& exts) {
    std::string text;
    for (const std::string& e : exts) text += e + " ";
    text += std::string(MarkerEnd) + "\n";
    std::unique_ptr<IsamFile> f;
    if (!FileCreate(path, f)) return false;
    const bool ok = FileWrite(f.get(), 0, text.data(), int32_t(text.size())) && FileFlush(f.get());
    return FileClose(f) && ok;
}

// The bytes of from into to, which then ends where from ends.
bool CopyInto(const std::string& from, IsamFile* to) {
    std::unique_ptr<IsamFile> src;
    if (!FileOpen(from, false, src)) return false;
    int64_t size = 0;
    bool ok = FileSize(src.get(), size);
    std::string buf(size_t(CopyChunk), '\0');
    for (int64_t at = 0; ok && at < size; at += CopyChunk) {
        const int32_t n = int32_t(std::min<int64_t>(CopyChunk, size - at));
        ok = FileRead(src.get(), at, buf.data(), n) && FileWrite(to, at, buf.data(), n);
    }
    // The cut comes after the copy: when the old file was longer, its surplus would otherwise stay
    // behind the new bytes. The flush makes the copy durable before the caller can drop the
    // marker.
    ok = ok && FileTruncate(to, size) && FileFlush(to);
    return FileClose(src) && ok;
}

}  // namespace

std::string FolderOfFile(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

std::string ReplacementFolder(std::string_view folder) {
    return (folder == "/" ? std::string() : std::string(folder)) + "/" + ReplacementFolderName;
}

std::string StagedFileOf(std::string_view path) {
    return ReplacementFolder(FolderOfFile(path)) + "/" + std::string(LastNameOf(path));
}

bool FileBlockFolderLock::Take(const std::string& folder, bool exclusive) {
    const int32_t e = IsamFiles().LockFolder(folder, exclusive, lock_);
    if (e == 0) return true;
    IsamNoteDos(e, folder);
    IsamFail(MapOpenError(e));
    return false;
}

FileBlockReplacement::FileBlockReplacement(std::string_view name)
    : FileBlockReplacement(FileBlockFileNames(name)) {}

FileBlockReplacement::FileBlockReplacement(const FileBlockNames& names)
    : names_(names),
      parts_{
          {"DIA", names_.Dia, nullptr}, {"DAT", names_.Dat, nullptr}, {"IX", names_.Ix, nullptr}} {}

std::string ReplacementMarkerOf(const FileBlockNames& names) {
    return StagedFileOf(names.Dat) + ".switch";
}

// Files already held are skipped, so a caller may call Hold before Replace, which reaches it again
// through FinishLeftover. A missing file is no failure. When one file is refused, all are let go,
// so nothing stays half locked.
bool FileBlockReplacement::Hold() {
    IsamCall call;
    // In the order of the engine's opening, so that two runs meet at the
    // same first file.
    for (Part& p : parts_)
        if (!p.Held && IsamFiles().Exists(p.Path) && !FileOpen(p.Path, true, p.Held)) {
            Release();
            return false;
        }
    return true;
}

void FileBlockReplacement::Release() {
    for (Part& p : parts_) p.Held.reset();
}

// A file the fileblock did not have is created here. The staged file is only read, so a copy cut
// short can be run again from the start with the same outcome.
bool FileBlockReplacement::PutInPlace(Part& p) {
    if (!p.Held && !FileCreate(p.Path, p.Held)) return false;
    return CopyInto(StagedFileOf(p.Path), p.Held.get());
}

// The handle goes first, since PosixFileSystem::Remove asks for an exclusive lock, which a handle
// still holding one would refuse. The loop is for names that differ in case: with the exact name
// gone, Exists may find another spelling.
bool FileBlockReplacement::RemoveAll(Part& p) {
    p.Held.reset();
    for (int n = 0; n < MaxSpellings && IsamFiles().Exists(p.Path); ++n)
        if (!FileDelete(p.Path)) return false;
    return true;
}

bool FileBlockReplacement::FinishLeftover() {
    IsamCall call;
    const std::string marker = ReplacementMarkerOf(names_);
    if (!IsamFiles().Exists(marker)) return true;
    std::string text;
    if (!ReadMarker(marker, text)) return false;
    std::vector<std::string> exts;
    // Cut short before it was whole: the replacement never began.
    if (!MarkerHolds(text, exts)) return FileDelete(marker);
    if (!Hold()) return false;
    // Another opening may have finished it while this one waited for the files.
    if (!IsamFiles().Exists(marker)) return true;
    // The dialog file comes first in parts_, so one that was not staged is gone before the data
    // file changes. A failure returns with the marker still there, and the next call does the
    // parts again from the first.
    for (Part& p : parts_) {
        const bool staged = std::find(exts.begin(), exts.end(), p.Ext) != exts.end();
        if (!(staged ? PutInPlace(p) : RemoveAll(p))) return false;
    }
    if (!FileDelete(marker)) return false;
    // With the marker gone, the staged files mean nothing to an opening, so a failing removal here
    // does not fail the replacement.
    for (Part& p : parts_)
        if (IsamFiles().Exists(StagedFileOf(p.Path))) IsamFiles().Remove(StagedFileOf(p.Path));
    return true;
}

// The fileblock's own files are untouched until the marker is written and flushed; from then on
// this run takes the same path as an opening that finishes a killed one.
bool FileBlockReplacement::Replace(const std::vector<std::string>& exts) {
    IsamCall call;
    return WriteMarker(ReplacementMarkerOf(names_), exts) && FinishLeftover();
}

bool FinishReplacementOf(const FileBlockNames& names) {
    // The usual case costs one look for the marker.
    if (!IsamFiles().Exists(ReplacementMarkerOf(names))) return true;
    FileBlockReplacement r(names);
    return r.FinishLeftover();
}

}  // namespace bv::isam
