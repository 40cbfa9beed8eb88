#pragma once
// The on-disk layouts of a fileblock: data file (.DAT), index file (.IX) and
// the journal kept in the dialog file (.DIA). All integers little-endian;
// int32/int16 are signed.
//
// Data file: an array of RecLen-byte slots. Slot 0 holds this header (the rest
// of the slot is zero); slot r holds record r at offset r * RecLen.
//
//   offset size field      meaning
//        0    4 FreeHead   first record of the free chain, -1 when empty
//        4    4 FreeCount  records in the free chain
//        8    4 RecCount   highest record number ever allocated
//       12    4 RecLen     record length, at least 21
//       16    4 NrOfKeys   keys in the index file (only the low byte is read)
//       20    1 OpenMark   0 in a correctly closed file; always written as 0
//
// A record's first 4 bytes are its status word DataStatus: 0 in use, else the
// free-chain link (next free record, -1 at the end; never 0).
//
// Index file: rows of RowLen bytes. A row holds one page slot per key, in key
// order; key k's slot starts at KeyOffset(k) = sum of PageLen of keys 1..k-1.
// Page p of key k lies at p * RowLen + KeyOffset(k). Row 0 holds the key
// headers (first 28 bytes of each slot, the rest zero). The file grows by
// whole zero-filled rows.
//
// Key header (28 bytes at KeyOffset(k) in row 0):
//
//   offset size field        meaning
//        0    4 FreeHead     first page of the free-page chain, -1 when empty
//        4    4 FreeCount    pages in the free-page chain
//        8    4 PageCount    highest page number allocated
//       12    4 PageLen      bytes per page slot = 6 + PageSize * (KeyLen + 9)
//       16    4 RootPage     root page, 0 when the tree is empty
//       20    1 DupsAllowed  1 when duplicate keys are allowed
//       21    1 Reserved     written as 0
//       22    4 KeyCount     entries in the tree
//       26    2 PageSize     entries per page; 0 reads as 62
//
// Page (slot of PageLen bytes; only the first 6 + ItemCount * (KeyLen + 9) are
// written, the rest keeps older bytes):
//
//   offset size field      meaning
//        0    2 ItemCount  entries on the page, 0..PageSize
//        2    4 LeftPage   subtree left of entry 1, 0 in a leaf
//        6    .            ItemCount entries of KeyLen + 9 bytes, ascending
//
// Entry (KeyLen + 9 bytes):
//
//   offset size        field      meaning
//        0    4        RecRef     record number in the data file
//        4    4        ChildPage  subtree right of this entry, 0 in a leaf
//        8    1+KeyLen key        length byte, then KeyLen characters
//
// A free page's first 4 bytes hold the int32 link of the free-page chain.
//
// Journal (dialog file): byte 0 has no meaning; a clean journal is 1 byte.
// Entries follow from offset 1 in the order they were made.
//
// Header entry (36 bytes):
//
//   offset size field    meaning
//        0    2 Tag      1000
//        2    2 FileNr   0 the data file, k key k
//        4   28 Image    the header before the operation: for the data file
//                        FreeHead, FreeCount, RecCount, RecLen, NrOfKeys as
//                        int32 then 8 bytes without meaning; for a key its
//                        28-byte key header
//       32    4 Link     -2 none; else written as the int32 link into the
//                        record or page the journalled FreeHead names
//
// Page entry (14 + c * (KeyLen + 9) bytes, 1 <= c <= 62):
//
//   offset          size field      meaning
//        0             2 ItemCount  c
//        2             2 KeyNr      key number
//        4             2 Unused     no meaning
//        6  c*(KeyLen+9)            the page's entries as on disk
//   6+c*(KeyLen+9)     4 PageNr     page number
//  10+c*(KeyLen+9)     4 LeftPage   the page's LeftPage
//
// An int16 2000 where an entry begins marks a workstation table of the shared
// mode: reading stops there.
//
// This engine writes "S" into byte 0 with its first entries: its journals
// end each flush with a seal. It uses the 8 bytes without meaning of a
// data-file header entry
// (Image offsets 20..27) for two kinds of marked entry. To a reader that
// does not know them each is a plain header entry whose image a later entry
// of the same flush replaces, so every journal stays one of the format.
//
//   Image 20..23  Image 24..27   meaning
//   "SEAL"        journal size   ends what one flush made durable; the image
//                                is the data header before the change. A
//                                journal marked "S" is replayed up to its
//                                last whole seal only: entries after it were
//                                never flushed and may be torn
//   "RECJ"        record r       record r (1..RecCount of the image) as it
//                                was before the change follows in the next
//                                ceil(RecLen / 8) data-header entries, 8
//                                bytes in each one's Image 20..27; the
//                                replay copies it back
//   "RIMG"        slot b         the data slot b (beyond RecCount) holds the
//                                record named by the image's FreeHead as it
//                                was before the change; the replay copies it
//                                back. Written by earlier versions only
//
// Every entry of a record image, the "RECJ" entry and the ones carrying its
// bytes, holds the data header before the change in Image 0..19 with Link
// -2, so that a reader that does not know them restores the right header
// whichever image it lets stand. The image lies in the journal itself, so
// that one flush of the journal makes it durable; the data file never grows
// for it.
#include <cstdint>

#include "foundation/shortstr.h"
#include "isam/layer.h"

namespace bv::isam {

inline constexpr int32_t MaxKeys = 100;
inline constexpr int32_t MaxKeyLen = 30;
inline constexpr int32_t MinRecLen = 21;
inline constexpr int32_t DefaultPageSize = 62;
inline constexpr int32_t MaxPageSize = 62;
inline constexpr int32_t MaxHeight = 8;
inline constexpr int16_t JournalHeaderTag = 1000;
inline constexpr int16_t JournalStationTag = 2000;
inline constexpr int32_t JournalNoLink = -2;
// The marks of the engine's own data-header entries (little-endian "SEAL",
// "RECJ", "RIMG").
inline constexpr int32_t JournalSealMark = 0x4C414553;
inline constexpr uint8_t JournalSealedByte = 'S';
inline constexpr int32_t JournalRecordInJournalMark = 0x4A434552;
inline constexpr int32_t JournalRecordImageMark = 0x474D4952;
// Record bytes carried by one entry of a "RECJ" image.
inline constexpr int32_t JournalRecordBytesPerEntry = 8;

#pragma pack(push, 1)
struct DataFileHeader {
    int32_t FreeHead;
    int32_t FreeCount;
    int32_t RecCount;
    int32_t RecLen;
    int32_t NrOfKeys;
    uint8_t OpenMark;
};
static_assert(sizeof(DataFileHeader) == 21);

struct KeyHeader {
    int32_t FreeHead;
    int32_t FreeCount;
    int32_t PageCount;
    int32_t PageLen;
    int32_t RootPage;
    uint8_t DupsAllowed;
    uint8_t Reserved[1];
    int32_t KeyCount;
    int16_t PageSize;
};
static_assert(sizeof(KeyHeader) == 28);

struct PageHeader {
    int16_t ItemCount;
    int32_t LeftPage;
};
static_assert(sizeof(PageHeader) == 6);

// An entry with the longest key; on disk an entry is KeyLen + 9 bytes, so the
// key's unused tail is not stored.
struct PageEntry {
    int32_t RecRef;
    int32_t ChildPage;
    IsamKeyStr Key;
};
static_assert(sizeof(PageEntry) == 39);

struct JournalHeaderEntry {
    int16_t Tag;
    int16_t FileNr;
    uint8_t Image[28];
    int32_t Link;
};
static_assert(sizeof(JournalHeaderEntry) == 36);

// The fixed part before a page entry's entries; PageNr and LeftPage follow them.
struct JournalPageHead {
    int16_t ItemCount;
    int16_t KeyNr;
    uint8_t Unused[2];
};
static_assert(sizeof(JournalPageHead) == 6);

struct JournalPageTail {
    int32_t PageNr;
    int32_t LeftPage;
};
static_assert(sizeof(JournalPageTail) == 8);

// The create-time description of one key: entry k of the 100-entry key table.
struct IsamKeyDesc {
    uint8_t KeyLen;
    uint8_t DupsAllowed;
};
struct IsamKeyTable {
    IsamKeyDesc Key[MaxKeys];  // Key[k - 1] describes key number k
};
static_assert(sizeof(IsamKeyTable) == 200);
#pragma pack(pop)

inline constexpr int32_t EntryLen(int32_t keyLen) {
    return keyLen + 9;
}
inline constexpr int32_t PageLenOf(int32_t keyLen, int32_t pageSize = DefaultPageSize) {
    return 6 + pageSize * EntryLen(keyLen);
}
// PageSize as read: 0 stands for 62.
inline constexpr int32_t EffectivePageSize(const KeyHeader& h) {
    return h.PageSize == 0 ? DefaultPageSize : h.PageSize;
}

}  // namespace bv::isam
