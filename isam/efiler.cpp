// Engine start and stop, and the fileblocks: names, creating, opening and
// closing.
#include "isam/efiler.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/memory.h"
#include "foundation/textcase.h"
#include "isam/isamstate.h"
#include "isam/journal.h"
#include "isam/replacement.h"

namespace bv::isam {

// ---- Engine ----------------------------------------------------------------

void InitIsam(int mode, int pagebuffers) {
    IsamCall call;
    IsamEngineState& s = Engine();
    if (s.Started) return IsamFail(IsamErrAlreadyStarted);
    if (pagebuffers <= 7) return IsamFail(IsamErrTooFewPageBuffers);
    if (mode != IsamModeSingle && mode != IsamModeNet) return IsamFail(IsamErrBadMode);
    if (s.Cache.Allocate(pagebuffers) < MaxHeight) {
        s.Cache.Free();
        return IsamFail(IsamErrPageStackTooSmall);
    }
    s.Mode = mode;
    s.Started = true;
}

void ExitIsam() {
    IsamCall call;
    IsamEngineState& s = Engine();
    if (!s.Started) return IsamFail(IsamErrNotStarted);
    int64_t first = 0;
    int32_t firstDos = 0;
    std::string firstDosFile;
    while (!s.OpenBlocks.empty()) {
        IsamFileBlockPtr fb = s.OpenBlocks.front();
        CloseFileBlock(fb);
        if (!IsamOk() && first == 0) {
            first = IsamFaultError();
            firstDos = IsamDosError();
            firstDosFile = IsamDosFile();
        }
        if (fb) {
            // Not closed for a reason other than its files: forget it anyway.
            s.OpenBlocks.erase(s.OpenBlocks.begin());
            delete fb;
        }
    }
    s.Cache.Free();
    s.Started = false;
    IsamBegin();
    if (first != 0) {
        IsamNoteDos(firstDos, firstDosFile);
        IsamFail(first);
    }
}

bool InitBtree(const std::vector<std::string>& params) {
    int mode = IsamModeSingle;
    for (const std::string& p : params)
        if (UpperText(p).find("/NET") != std::string::npos) mode = IsamModeNet;
    int64_t freeBefore = ReadMachineMemory().FreePhysical;
    InitIsam(mode, 200);
    int64_t drop = freeBefore - ReadMachineMemory().FreePhysical;
    MemoryAvailable(std::max<int64_t>(drop, 0));
    return IsamOk();
}

int IsamPageBuffers() {
    return Engine().Started ? Engine().Cache.Size() : 0;
}
int IsamMode() {
    return Engine().Mode;
}
bool IsamStarted() {
    return Engine().Started;
}

void ResetIsam() {
    IsamEngineState& s = Engine();
    for (IsamFileBlockPtr fb : s.OpenBlocks) delete fb;
    s.OpenBlocks.clear();
    s.Cache.Free();
    s.Started = false;
    s.Mode = IsamModeSingle;
    IsamBegin();
}

// ---- Names -------------------------------------------------------------------

namespace {

std::string WithExtension(std::string_view name, std::string_view ext) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    std::string base(name);
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
        base.resize(dot);
    return base + "." + std::string(ext);
}

}  // namespace

FileBlockNames FileBlockFileNames(std::string_view name) {
    std::string_view data = name, index = name;
    size_t semi = name.find(';');
    if (semi != std::string_view::npos) {
        data = name.substr(0, semi);
        index = name.substr(semi + 1);
    }
    return {WithExtension(data, "DAT"), WithExtension(index, "IX"), WithExtension(data, "DIA")};
}

// ---- Create ------------------------------------------------------------------

namespace {

// Removes a file that may be missing.
bool RemoveIfThere(const std::string& path) {
    return !IsamFiles().Exists(path) || FileDelete(path);
}

// A failed create leaves no half-made fileblock behind; the error stands.
void DropCreated(std::unique_ptr<IsamFile>& dat, std::unique_ptr<IsamFile>& ix,
                 const FileBlockNames& names) {
    int64_t e = IsamFaultError();
    if (ix) ix->Close(), ix.reset();
    if (dat) dat->Close(), dat.reset();
    IsamFiles().Remove(names.Ix);
    IsamFiles().Remove(names.Dat);
    IsamFail(e);
}

}  // namespace

void MakeFileBlock(const allStrng& name, int32_t RecLen, int32_t NrOfKeys,
                   const IsamKeyTable& keytable) {
    IsamCall call;
    if (!Engine().Started) return IsamFail(IsamErrNotStarted);
    int64_t invalid = 0;
    if (RecLen < MinRecLen) invalid = IsamErrRecLenTooSmall;
    if (NrOfKeys < 0 || NrOfKeys > MaxKeys) invalid = IsamErrTooManyKeys;
    std::vector<uint8_t> slot;
    try {
        slot.assign(size_t(std::max(RecLen, 0)), 0);
    } catch (const std::bad_alloc&) {
        invalid = IsamErrNoMemoryForBlock;
    }
    if (invalid != 0) return IsamFail(invalid);
    FileBlockNames names = FileBlockFileNames(name.View());
    FileBlockFolderLock folder;
    if (!folder.Take(FolderOfFile(names.Dat), false) || !FinishReplacementOf(names)) return;
    if (!RemoveIfThere(names.Ix) || !RemoveIfThere(names.Dia) || !RemoveIfThere(names.Dat)) return;

    std::unique_ptr<IsamFile> dat, ix;
    if (!FileCreate(names.Dat, dat)) return;
    DataFileHeader h{-1, 0, 0, RecLen, NrOfKeys, 0};
    // Made durable before the create reports success: a crash must not leave
    // a data file without its header.
    if (!FileWrite(dat.get(), 0, slot.data(), RecLen) || !FileWrite(dat.get(), 0, &h, sizeof h) ||
        !FileFlush(dat.get()))
        return DropCreated(dat, ix, names);
    if (NrOfKeys == 0) {
        FileClose(dat);
        if (!IsamOk()) DropCreated(dat, ix, names);
        return;
    }

    if (!FileCreate(names.Ix, ix)) return DropCreated(dat, ix, names);
    std::vector<KeyHeader> keys;
    int64_t rowLen = 0;
    for (int k = 1; k <= NrOfKeys; ++k) {
        const IsamKeyDesc& d = keytable.Key[k - 1];
        if (d.KeyLen < 1 || d.KeyLen > MaxKeyLen) {
            IsamFail(IsamErrKeyLenOutOfRange);
            return DropCreated(dat, ix, names);
        }
        KeyHeader kh{};
        kh.FreeHead = -1;
        kh.PageLen = PageLenOf(d.KeyLen);
        kh.DupsAllowed = d.DupsAllowed;
        kh.PageSize = DefaultPageSize;
        keys.push_back(kh);
        rowLen += kh.PageLen;
    }
    std::vector<uint8_t> row(size_t(rowLen), 0);
    bool ok = FileWrite(ix.get(), 0, row.data(), int32_t(rowLen));
    int64_t offset = 0;
    for (const KeyHeader& kh : keys) {
        ok = ok && FileWrite(ix.get(), offset, &kh, sizeof kh);
        offset += kh.PageLen;
    }
    ok = ok && FileFlush(ix.get()) && FileClose(ix) && FileClose(dat);
    if (!ok) DropCreated(dat, ix, names);
}

void CreateFileBlock(const allStrng& name, int32_t RecLen, int32_t NrOfKeys,
                     const IsamKeyTable& keytable) {
    MakeFileBlock(name, RecLen, NrOfKeys, keytable);
}

// ---- Open --------------------------------------------------------------------

namespace {

bool Refuse(int64_t error) {
    IsamFail(error);
    return false;
}

// Reads and checks the key headers; offsets accumulate in key order.
bool ReadKeyHeaders(IsamFileBlock* fb) {
    int64_t offset = 0;
    fb->Keys.resize(size_t(fb->NrOfKeys));
    for (KeyState& k : fb->Keys) {
        if (offset > INT32_MAX) return Refuse(IsamErrBadPageLen);
        if (!FileRead(fb->Ix.get(), offset, &k.Header, sizeof(KeyHeader))) return false;
        k.KeyOffset = int32_t(offset);
        int32_t ps = EffectivePageSize(k.Header);
        // A page must hold at least two entries for a split to leave both
        // halves non-empty.
        if (ps > MaxPageSize || ps < 2) return Refuse(IsamErrBadPageSize);
        if (k.Header.PageLen < 6 || (k.Header.PageLen - 6) % ps != 0)
            return Refuse(IsamErrBadPageLen);
        int32_t keyLen = (k.Header.PageLen - 6) / ps - 9;
        if (keyLen < 1 || keyLen > MaxKeyLen) return Refuse(IsamErrBadIndexKeyLen);
        k.PageSize = ps;
        k.KeyLen = keyLen;
        k.Pos = KeyPosition{};
        offset += k.Header.PageLen;
        fb->Rows = std::max(fb->Rows, k.Header.PageCount);
    }
    if (offset > INT32_MAX) return Refuse(IsamErrBadPageLen);
    fb->RowLen = int32_t(offset);
    return true;
}

// A header that claims more slots or rows than its file holds is damage: the
// engine would append where the lying count says, far past the file's end.
// Checked after the replay, which may restore the counts an interrupted
// operation had already changed. A file longer than its header is no damage:
// an append cut short leaves its slot or row behind (a replay cuts it back,
// and otherwise the next append overwrites it).
bool CountsFitFiles(IsamFileBlock* fb) {
    const DataFileHeader& h = fb->Header;
    int64_t size;
    if (!FileSize(fb->Dat.get(), size)) return false;
    if (h.RecCount < 0 || (int64_t(h.RecCount) + 1) * h.RecLen > size)
        return Refuse(IsamErrBadHeader);
    if (fb->NrOfKeys == 0) return true;
    for (const KeyState& k : fb->Keys)
        if (k.Header.PageCount < 0) return Refuse(IsamErrBadHeader);
    if (!FileSize(fb->Ix.get(), size)) return false;
    // Rows is the highest PageCount: this covers every key.
    if ((int64_t(fb->Rows) + 1) * fb->RowLen > size) return Refuse(IsamErrBadHeader);
    return true;
}

// Whether a file holds more than its header counts (a change's backup slot or
// an append whose cut was lost): a writer's open cuts it.
bool LongerThanHeaders(IsamFileBlock* fb, bool& longer) {
    int64_t size;
    if (!FileSize(fb->Dat.get(), size)) return false;
    longer = size > (int64_t(fb->Header.RecCount) + 1) * fb->Header.RecLen;
    if (!fb->Ix) return true;
    if (!FileSize(fb->Ix.get(), size)) return false;
    longer = longer || size > (int64_t(fb->Rows) + 1) * fb->RowLen;
    return true;
}

// Up to 8 MB of each open data and index file; blocks are taken as the file
// is read, so a small file costs no more than its size.
constexpr int FileCacheBlocks = 2048;

bool OpenParts(IsamFileBlock* fb, bool writable, bool diaIsNew) {
    if (!FileOpen(fb->Names.Dat, writable, fb->Dat)) return false;
    // Records are read through a cache of the data file's blocks; every write
    // of the engine passes through it.
    auto cached = std::make_unique<ReadCachedFile>(std::move(fb->Dat), FileCacheBlocks);
    fb->DatCache = cached.get();
    fb->Dat = std::move(cached);
    if (!FileRead(fb->Dat.get(), 0, &fb->Header, sizeof(DataFileHeader))) return false;
    fb->NrOfKeys = fb->Header.NrOfKeys & 0xFF;
    if (fb->NrOfKeys > MaxKeys) return Refuse(IsamErrBadHeader);
    // A slot must hold the header; smaller records would overwrite it.
    if (fb->Header.RecLen < MinRecLen) return Refuse(IsamErrRecLenTooSmall);
    if (fb->NrOfKeys > 0) {
        if (!FileOpen(fb->Names.Ix, writable, fb->Ix)) {
            if (IsamFaultError() != IsamErrTooManyOpenFiles) IsamFail(IsamErrIndexOpen);
            return false;
        }
        // Pages the page cache has to give up are read again from here.
        auto cachedIx = std::make_unique<ReadCachedFile>(std::move(fb->Ix), FileCacheBlocks);
        fb->IxCache = cachedIx.get();
        fb->Ix = std::move(cachedIx);
        if (!ReadKeyHeaders(fb)) return false;
    }
    if (fb->Header.OpenMark != 0) return Refuse(IsamErrIndexOpen);
    Engine().OpenBlocks.push_back(fb);
    if (!diaIsNew) {
        int64_t size;
        if (!FileSize(fb->Dia.get(), size)) return false;
        int16_t tag = 0;
        if (size >= 3 && !FileRead(fb->Dia.get(), 1, &tag, 2)) return false;
        if (size > 1 && tag != JournalStationTag) {
            // Read-only, the journal stays: the headers may be ones it would
            // undo, and nothing is written through them.
            if (fb->ReadOnly) return fb->RecoveryLeft = true;
            if (!JournalReplay(fb, false)) return Refuse(IsamErrReplayFailed);
        }
    }
    if (!CountsFitFiles(fb)) return false;
    if (fb->ReadOnly) return LongerThanHeaders(fb, fb->RecoveryLeft);
    // What the headers do not count (an append cut short, a change's backup
    // slots whose cut was lost) is cut, so that the files are as they say.
    return fb->ReadOnly || CutToHeaders(fb);
}

}  // namespace

void OpenFileBlock(IsamFileBlockPtr& fb, const allStrng& name, bool ReadOnly, bool AllReadOnly,
                   bool WriteThrough, bool /*Shared*/) {
    IsamCall call;
    if (!Engine().Started) return IsamFail(IsamErrNotStarted);
    auto block = new (std::nothrow) IsamFileBlock;
    if (!block) return IsamFail(IsamErrNoMemoryForOpen);
    block->Names = FileBlockFileNames(name.View());
    block->ReadOnly = ReadOnly || AllReadOnly;
    // Write-through (with the journal) is the only writing mode this engine
    // keeps, so a writable fileblock has it whatever WriteThrough says.
    (void)WriteThrough;
    block->WriteThrough = !block->ReadOnly;
    bool writable = !block->ReadOnly;
    // Held while the files open: a replacement of the folder's fileblocks
    // neither runs meanwhile nor is found half done by what is read.
    FileBlockFolderLock folder;
    if (!folder.Take(FolderOfFile(block->Names.Dat), false) || !FinishReplacementOf(block->Names)) {
        delete block;
        return;
    }

    bool diaIsNew = false;
    bool diaMade = false;
    if (!FileOpen(block->Names.Dia, writable, block->Dia)) {
        if (IsamFaultError() != IsamErrFileNotFound) {
            delete block;
            return;
        }
        IsamBegin();
        // A reader writes nothing, so it needs no journal: without a dialog
        // file there is none to replay, and a read-only medium stays readable.
        if (block->ReadOnly) diaIsNew = true;
    }
    if (!block->Dia && !block->ReadOnly) {
        std::unique_ptr<IsamFile> f;
        uint8_t zero = 0;
        IsamBegin();
        if (!FileCreate(block->Names.Dia, f) || !FileWrite(f.get(), 0, &zero, 1) || !FileClose(f) ||
            !FileOpen(block->Names.Dia, writable, block->Dia)) {
            int64_t e = IsamFaultError();
            IsamFiles().Remove(block->Names.Dia);
            delete block;
            return IsamFail(e);
        }
        diaIsNew = diaMade = true;
    }
    bool opened;
    try {
        opened = OpenParts(block, writable, diaIsNew);
    } catch (const std::bad_alloc&) {
        opened = false;
        IsamFail(IsamErrNoMemoryForKeys);
    }
    if (!opened) {
        int64_t e = IsamFaultError();
        auto& open = Engine().OpenBlocks;
        open.erase(std::remove(open.begin(), open.end(), block), open.end());
        Engine().Cache.Detach(block);
        block->Dia.reset();
        block->Ix.reset();
        block->Dat.reset();
        if (diaMade) IsamFiles().Remove(block->Names.Dia);
        delete block;
        return IsamFail(e);
    }
    fb = block;
}

void OpenFileBlock(IsamFileBlockPtr& fb, const allStrng& name) {
    OpenFileBlock(fb, name, false, false, true, false);
}

// ---- Close -------------------------------------------------------------------

void CloseFileBlock(IsamFileBlockPtr& fb) {
    IsamCall call;
    if (!IsamCheck(fb, IsamAccess::Read)) return;
    auto& open = Engine().OpenBlocks;
    auto it = std::find(open.begin(), open.end(), fb);
    if (it == open.end()) return IsamFail(IsamErrNotOpen);
    // A change still open is undone, as is an undo that could not be
    // finished; if that fails the journal stays for the next open.
    bool ok = true;
    if (fb->ReplayPending || (JournalInChange(fb) && JournalTouched(fb)))
        ok = JournalReplay(fb, true);
    fb->ChangeDepth = 0;
    ok = FileClose(fb->Dia) && ok;
    Engine().Cache.Detach(fb);
    ok = FileClose(fb->Ix) && ok;
    ok = FileClose(fb->Dat) && ok;
    open.erase(it);
    delete fb;
    fb = nullptr;
    if (!ok) IsamFail(IsamErrCloseFailed);
}

void ReplayJournal(IsamFileBlockPtr fb) {
    IsamCall call;
    if (!IsamCheck(fb, IsamAccess::Read)) return;
    if (fb->ReadOnly) return IsamFail(IsamErrReplayReadOnly);
    if (!JournalReplay(fb, fb->ReplayPending)) IsamFail(IsamErrReplayFailed);
}

bool IsamRecoveryLeft(IsamFileBlockPtr fb) {
    return IsamIsOpen(fb) && fb->RecoveryLeft;
}

}  // namespace bv::isam
