#pragma once
// The storage engine's entry points. A fileblock is a data file of fixed-length
// records (name.DAT), an index file of B-trees (name.IX) and a dialog file used
// as write journal (name.DIA); layouts in isam/fileformat.h.
//
// Every call sets the engine state: IsamSuccess() is false exactly when
// IsamError() is not 0, and IsamDosError() holds the system error number of
// the first failing system call of the call, 0 if none. Callers test
// IsamSuccess() after every call; the engine shows nothing. Error numbers in
// isam/isamerrors.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/shortstr.h"
#include "isam/fileformat.h"
#include "isam/isamerrors.h"
#include "isam/layer.h"

namespace bv::isam {

// An open fileblock; callers hold a pointer to it, null while closed. The
// engine never dereferences a handle before finding it among the open ones.
struct IsamFileBlock;
using IsamFileBlockPtr = IsamFileBlock*;

// ---- Engine state -------------------------------------------------------

bool IsamSuccess();
int64_t IsamError();
int32_t IsamDosError();
// The name (as the engine was given it) of the file whose system call gave
// IsamDosError; empty when unknown.
const std::string& IsamDosFile();
// 0 none; 1 not found / no further entry (9903, 10200..10299, 10410); 2 file
// and access faults (9900, 10065, 10110, 10306, 10330, 10332, 10335, 10355,
// 10360, 10390, 10397, 10399); 3 a failed write undone by the journal
// (10001..10009); 4 every other number.
int IsamErrorClass(int64_t error);
inline int IsamErrorClass() {
    return IsamErrorClass(IsamError());
}

inline constexpr int IsamModeSingle = 0;
inline constexpr int IsamModeNet = 2;

// ---- Engine start and stop ----------------------------------------------

// Starts the engine in mode (0 or 2) with up to pagebuffers page buffers (at
// least 8 must be obtained).
void InitIsam(int mode, int pagebuffers);
// Closes every open fileblock in order of opening (the first error is the
// result; closing goes on) and stops the engine.
void ExitIsam();
// The system's start: network mode when a parameter contains "/NET" (any
// case), 200 page buffers. False when the start failed; the engine state says
// why, and the caller tells the user.
bool InitBtree(const std::vector<std::string>& params);
// Page buffers the started engine holds; 0 when stopped.
int IsamPageBuffers();
int IsamMode();
bool IsamStarted();
// Forgets every open fileblock without touching its files (they may belong to
// a file system that lost power), frees the cache and stops the engine. Tests.
void ResetIsam();

// ---- Fileblocks ---------------------------------------------------------

// The three file names of a fileblock name: "DAT", "IX" and "DIA" replace the
// extension of the last path component or are appended after "."; a name
// "a;b" takes the data and dialog files from a, the index file from b.
struct FileBlockNames {
    std::string Dat, Ix, Dia;
};
FileBlockNames FileBlockFileNames(std::string_view name);

// Creates a new, closed fileblock, overwriting existing files. keytable entry
// k-1 gives KeyLen (1..30) and DupsAllowed (0/1) of key k; entries beyond
// NrOfKeys are not read.
void MakeFileBlock(const allStrng& name, int32_t RecLen, int32_t NrOfKeys,
                   const IsamKeyTable& keytable);
void CreateFileBlock(const allStrng& name, int32_t RecLen, int32_t NrOfKeys,
                     const IsamKeyTable& keytable);
// Opens an existing fileblock for reading and writing, exclusively, with
// write-through and journal; replays a journal a previous run left.
void OpenFileBlock(IsamFileBlockPtr& fb, const allStrng& name);
void OpenFileBlock(IsamFileBlockPtr& fb, const allStrng& name, bool ReadOnly, bool AllReadOnly,
                   bool WriteThrough, bool Shared);
// Whether fb was opened read-only over what an open for writing would mend:
// a journal of a change some run did not finish (what it reads may be half of
// that change), or files longer than their headers count.
bool IsamRecoveryLeft(IsamFileBlockPtr fb);
// Closes fb and empties the handle.
void CloseFileBlock(IsamFileBlockPtr& fb);
// Undoes the operation an open fileblock's journal records (not allowed when
// read-only). The engine calls it itself after a failed write and at open.
void ReplayJournal(IsamFileBlockPtr fb);

// ---- Records ------------------------------------------------------------

// Record buffers are caller-owned areas of at least RecLen bytes; the first 4
// bytes are the status word DataStatus, 0 in a record in use.
void AddRec(IsamFileBlockPtr fb, int32_t& ref, const void* record);
void GetRec(IsamFileBlockPtr fb, int32_t ref, void* record, bool lockflag = false);
void PutRec(IsamFileBlockPtr fb, int32_t ref, const void* record, bool lockflag = false);
void DeleteRec(IsamFileBlockPtr fb, int32_t ref);
// RecCount - FreeCount; 0 when the checks fail.
int32_t UsedRecs(IsamFileBlockPtr fb);
// RecCount + 1 (slots, header included); 0 when the checks fail.
int32_t FileLen(IsamFileBlockPtr fb);

// ---- Keys ---------------------------------------------------------------

// Key numbers are 1..NrOfKeys. Keys compare as unsigned bytes, a prefix
// before the longer key; with duplicates, equal keys order by record number.
// Keys are cut to 30 characters by the conversion to IsamKeyStr.
void AddKey(IsamFileBlockPtr fb, int keynr, int32_t ref, const IsamKeyStr& key);
void DeleteKey(IsamFileBlockPtr fb, int keynr, int32_t ref, const IsamKeyStr& key);
// Exact search; with duplicates the first entry of that key.
void FindKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, const IsamKeyStr& key);
// The first entry whose key is not below key; returns its ref and key.
void SearchKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, IsamKeyStr& key);
// The entry after the current position; ref and key are those of the entry
// the caller stands on, used when the position was invalidated.
void NextKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, IsamKeyStr& key);
// Positions before the first entry.
void ClearKey(IsamFileBlockPtr fb, int keynr);

}  // namespace bv::isam
