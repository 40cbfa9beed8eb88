// The counts in the headers against the files' real sizes: a file longer than
// its header is what an interrupted append leaves and is opened; a header or
// a journal entry that claims more than the file holds is refused before
// anything is written where it points.
#include <cstring>

#include "isam/fileformat.h"
#include "isamtest.h"

using namespace bv::isam;

namespace {

constexpr int RecLen = 32;
constexpr int KeyLen = 8;
// A row is 6 bytes plus 62 entries of KeyLen + 9 bytes. For 8-byte keys that is 6 + 62 * 17 =
// 1060, and since the index header fills a row of its own, a file with one page has 2 * 1060 =
// 2120 bytes.
constexpr size_t RowLen = 6 + 62 * (KeyLen + 9);

// SetUp builds one good fileblock through the engine, closes it and keeps its bytes in dat and ix.
// Each test alters copies of them and hands the copies to Open, so damage never carries over from
// one case to the next.
class Counts : public IsamTest {
protected:
    std::vector<uint8_t> dat, ix;

    // Three records and two entries on page 1: three slots after the header,
    // two rows.
    void SetUp() override {
        IsamTest::SetUp();
        IsamFileBlockPtr fb = Make("C", RecLen, {{KeyLen, false}});
        int32_t ref = 0;
        for (int i = 1; i <= 3; ++i) AddRec(fb, ref, Record(RecLen, i).data());
        AddKey(fb, 1, 1, IsamKeyStr("A"));
        AddKey(fb, 1, 2, IsamKeyStr("B"));
        CloseFileBlock(fb);
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        dat = File("C.DAT");
        ix = File("C.IX");
        ASSERT_EQ(dat.size(), 4u * RecLen);
        ASSERT_EQ(ix.size(), 2 * RowLen);
    }
    // Replaces all three files before opening, so the fileblock must be closed when this is
    // called. The default journal is a single zero byte with no entry behind it, which leaves
    // nothing to replay. Returns null when the open is refused, and IsamError then holds the
    // reason.
    IsamFileBlockPtr Open(const std::vector<uint8_t>& d, const std::vector<uint8_t>& x,
                          const std::vector<uint8_t>& dia = {0}) {
        fs.SetContents("C.DAT", d);
        fs.SetContents("C.IX", x);
        fs.SetContents("C.DIA", dia);
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, "C");
        return fb;
    }
};

// Takes the bytes by value, so the caller's image stays as it was. The four bytes from at on must
// lie inside b.
std::vector<uint8_t> WithI32(std::vector<uint8_t> b, size_t at, int32_t v) {
    std::memcpy(&b[at], &v, 4);
    return b;
}

// Copies the part as it lies in memory, so T must be a plain struct without pointers, laid out
// just as it is in the journal.
template <typename T>
void Append(std::vector<uint8_t>& j, const T& part) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&part);
    j.insert(j.end(), p, p + sizeof part);
}

// Builds a journal of one leading byte and one header entry. n must not exceed the size of Image;
// the part of Image beyond n stays zero.
std::vector<uint8_t> HeaderJournal(int16_t fileNr, const void* image, size_t n, int32_t link) {
    JournalHeaderEntry e{JournalHeaderTag, fileNr, {}, link};
    std::memcpy(e.Image, image, n);
    std::vector<uint8_t> j{0};
    Append(j, e);
    return j;
}

TEST_F(Counts, AFileLongerThanItsHeaderIsOpenedAndCutToIt) {
    std::vector<uint8_t> longDat = dat, longIx = ix;
    // 37 extra bytes make C.DAT 165 bytes long, while its header accounts for 4 * 32 = 128.
    longDat.insert(longDat.end(), RecLen + 5, 0xAB);  // a slot and a torn one
    longIx.insert(longIx.end(), RowLen + 100, 0);     // a row and a torn one
    IsamFileBlockPtr fb = Open(longDat, longIx);
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    EXPECT_EQ(FileLen(fb), 4);
    EXPECT_EQ(File("C.DAT"), dat) << "what the header does not count is cut";
    EXPECT_EQ(File("C.IX"), ix);
    int32_t ref = 0;
    AddRec(fb, ref, Record(RecLen, 9).data());
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    // The next record takes slot 4 at byte 128, where the cut tail began, so the file grows by
    // exactly one slot to 160 bytes.
    EXPECT_EQ(ref, 4);
    std::vector<uint8_t> rec(RecLen);
    GetRec(fb, 4, rec.data());
    EXPECT_EQ(rec, Record(RecLen, 9));
    EXPECT_EQ(File("C.DAT").size(), dat.size() + RecLen);
    AddKey(fb, 1, 4, IsamKeyStr("C"));
    FindKey(fb, 1, ref, IsamKeyStr("B"));
    EXPECT_TRUE(IsamSuccess() && ref == 2) << IsamError();
    CloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess()) << IsamError();
}

TEST_F(Counts, AHeaderClaimingMoreThanItsFileHoldsIsRefused) {
    // One byte less is enough: RecCount 3 needs 128 bytes and 127 are left.
    std::vector<uint8_t> shortDat(dat.begin(), dat.end() - 1);
    std::vector<uint8_t> shortIx(ix.begin(), ix.end() - 1);
    // Offset 8 holds RecCount in the data file and PageCount in the index. The last row runs the
    // same steps with untouched files, which shows that the refusals come from the altered bytes
    // alone.
    struct {
        const char* what;
        std::vector<uint8_t> dat, ix;
        int64_t error;
    } cases[] = {
        {"the last record cut short", shortDat, ix, IsamErrBadHeader},
        {"RecCount beyond the file", WithI32(dat, 8, 3000000), ix, IsamErrBadHeader},
        {"RecCount negative", WithI32(dat, 8, -1), ix, IsamErrBadHeader},
        {"the last row cut short", dat, shortIx, IsamErrBadHeader},
        {"PageCount beyond the file", dat, WithI32(ix, 8, 40000), IsamErrBadHeader},
        {"PageCount negative", dat, WithI32(ix, 8, -1), IsamErrBadHeader},
        {"counts that fit", dat, ix, 0},
    };
    for (auto& c : cases) {
        IsamFileBlockPtr fb = Open(c.dat, c.ix);
        EXPECT_EQ(IsamError(), c.error) << c.what;
        EXPECT_EQ(fb != nullptr, c.error == 0) << c.what;
        if (fb) CloseFileBlock(fb);
        // Holds for the accepted row too: opening and closing without a change leaves both files
        // byte for byte as they were.
        EXPECT_EQ(File("C.DAT"), c.dat) << c.what;
        EXPECT_EQ(File("C.IX"), c.ix) << c.what;
    }
}

TEST_F(Counts, AJournalEntryNamingWhatTheFileCannotHaveHeldIsRefused) {
    DataFileHeader d;
    std::memcpy(&d, dat.data(), sizeof d);
    KeyHeader k;
    std::memcpy(&k, ix.data(), sizeof k);
    // Only the first 20 bytes go into the image, the header's five 32-bit fields. The open mark at
    // byte 20 is not part of it.
    auto data = [&](int32_t freeHead, int32_t recCount, int32_t link) {
        DataFileHeader h = d;
        h.FreeHead = freeHead;
        h.RecCount = recCount;
        return HeaderJournal(0, &h, 20, link);
    };
    auto key = [&](int32_t freeHead, int32_t pageCount, int32_t link) {
        KeyHeader h = k;
        h.FreeHead = freeHead;
        h.PageCount = pageCount;
        return HeaderJournal(1, &h, sizeof h, link);
    };
    // The page image has room for one entry, KeyLen + 9 = 17 zero bytes between head and tail. The
    // page number the replay writes to stands in the tail, so that is what the cases vary.
    auto page = [&](int32_t nr) {
        std::vector<uint8_t> j{0};
        Append(j, JournalPageHead{1, 1, {0, 0}});
        j.insert(j.end(), size_t(KeyLen + 9), 0);
        Append(j, JournalPageTail{nr, 0});
        return j;
    };
    // In the two link cases the counts themselves fit, 3 records and 1 page; only the free head,
    // 1000 or 40000, points outside the file.
    struct {
        const char* what;
        std::vector<uint8_t> dia;
        int64_t error;
    } cases[] = {
        {"a data image with RecCount far beyond", data(-1, 3000000, JournalNoLink),
         IsamErrReplayFailed},
        {"a free-chain link into a record far beyond", data(1000, 3, -1), IsamErrReplayFailed},
        {"a key image with PageCount far beyond", key(-1, 40000, JournalNoLink),
         IsamErrReplayFailed},
        {"a free-page link into a page far beyond", key(40000, 1, -1), IsamErrReplayFailed},
        {"a page far beyond", page(40000), IsamErrReplayFailed},
        {"a data image that fits", data(-1, 2, JournalNoLink), 0},
        {"a page that fits", page(1), 0},
    };
    for (auto& c : cases) {
        IsamFileBlockPtr fb = Open(dat, ix, c.dia);
        EXPECT_EQ(IsamError(), c.error) << c.what;
        EXPECT_EQ(fb != nullptr, c.error == 0) << c.what;
        if (fb) CloseFileBlock(fb);
        // The size is only bounded from above because the fitting data image sets RecCount to 2,
        // one record less than the file holds.
        EXPECT_LE(File("C.DAT").size(), dat.size()) << c.what;
        EXPECT_EQ(File("C.IX").size(), ix.size()) << c.what;
        if (c.error != 0) {
            EXPECT_EQ(File("C.DAT"), dat) << c.what << ": nothing replayed";
        }
    }
}

}  // namespace
