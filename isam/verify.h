#pragma once
// The invariant checker of a fileblock and its reader for dumps. Both read the
// three files through the engine's file interface without changing them, so
// they work on a closed fileblock as well as on one the engine holds open
// (write-through leaves everything on disk between operations).
//
// Nothing read from a file is trusted: every count and link is checked against
// the file's real size before it is followed, every loop is bounded by the
// number of slots the file really has, and no memory is sized by a header
// field beyond what the file's size allows.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "isam/fileformat.h"
#include "isam/fileio.h"
#include "isam/layer.h"

namespace bv::isam {

struct VerifyOptions {
    // Each record in use has exactly one entry in every key, as the registers
    // keep it. Off, only the references of the entries are checked.
    bool KeysCoverRecords = true;
    // At most this many problem lines; the rest are counted in a last line.
    int MaxProblems = 200;
    // The files are locked against writers while they are read, so that a
    // fileblock another program holds is reported in use (unreadable), never
    // judged in the middle of a change. Off, a fileblock this process holds
    // open can be checked.
    bool RefuseInUse = false;
    // The key record (recLen bytes) is stored under for key keynr, when the
    // caller knows the layout of the records (a register's); false when it
    // does not know it for that key or record length. Given, every entry's
    // key must be its record's, so that the index of another fileblock or an
    // older copy is told from the right one.
    std::function<bool(int keynr, const uint8_t* record, int32_t recLen, std::string& key)>
        RecordKey;
};

// Which file a problem lies in, and whether it is damage or a state the next
// open for writing mends: files longer than their headers count (the slots of
// a change, an append cut short) are cut, a journal left with entries is
// replayed.
struct VerifyCounts {
    int DataDamage = 0;   // in the data file
    int IndexDamage = 0;  // in the index file, or between the index and the records
    int MendedAtOpen = 0;
};

struct VerifyResult {
    // False when a file could not be opened or read (a missing index file of
    // a fileblock with keys included); the problems then say which.
    bool Readable = true;
    std::vector<std::string> Problems;
    // Every problem counted, those beyond MaxProblems too.
    VerifyCounts Counts;
    // The journal holds an unfinished change: the files are judged as they
    // are, before the replay of the next open undoes that change.
    bool JournalLeft = false;
    bool Sound() const { return Readable && Problems.empty(); }
    bool Damaged() const { return Counts.DataDamage + Counts.IndexDamage > 0; }
    // Nothing is wrong that the next open does not mend.
    bool MendedByOpen() const { return Readable && !Damaged() && Counts.MendedAtOpen > 0; }
};

// Checks the fileblock name (a fileblock name as the engine takes it: the
// extensions DAT, IX and DIA are put in place): the data header, the file
// sizes, the record free chain, every key's tree (order, equal leaf depth,
// page fill, every page reached once, the free-page chain, KeyCount), the
// agreement of the index with the records, and a journal left with entries.
VerifyResult VerifyFileBlock(IsamFileSystem& fs, std::string_view name,
                             const VerifyOptions& options = {});
inline VerifyResult VerifyFileBlock(std::string_view name, const VerifyOptions& options = {}) {
    return VerifyFileBlock(IsamFiles(), name, options);
}

// What a dump shows: the headers as read and the entries of one key in key
// order. A damaged tree is walked as far as it can be without following a
// link twice; Complete is false then.
struct DumpEntry {
    IsamKeyStr Key;
    int32_t RecRef;
};
struct FileBlockDump {
    bool Readable = true;     // false when a file could not be opened or read
    bool HeaderRead = false;  // Data holds the data file's header
    bool Complete = true;     // every entry of the key was reached
    std::string Error;        // why the dump is unreadable or incomplete
    DataFileHeader Data{};
    std::vector<KeyHeader> Keys;  // the key headers that could be read
    std::vector<DumpEntry> Entries;
};
// Reads the headers and the entries of key keynr (1-based) in key order; a
// fileblock without that key gives the data header and an error.
// With refuseInUse, as VerifyOptions::RefuseInUse.
FileBlockDump DumpFileBlock(IsamFileSystem& fs, std::string_view name, int keynr = 1,
                            bool refuseInUse = false);

// Key order as the trees keep it: unsigned bytes over the shorter length, then
// the shorter key first.
int CompareIsamKeys(std::string_view a, std::string_view b);

}  // namespace bv::isam
