/*
 * Checks the engine's start and stop, its error numbers, and how fileblocks are named, created,
 * opened and closed. The engine is one state shared by the whole process: it must be started
 * before a fileblock call and stopped before it can be started again. The FileBlocks tests find it
 * already running and work on the fixture's file system fs, whose bytes and open handles they can
 * inspect. The RealFileBlocks tests start it themselves and use a temporary folder on disk, for
 * what depends on real files, such as sharing and the case of names.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "isamtest.h"
#include "tests/support/tempfolder.h"

using namespace bv::isam;

namespace {

class FileBlocks : public IsamTest {};

TEST_F(FileBlocks, TheEngineStartsOnceWithEnoughBuffers) {
    // The fixture has already started the engine, so a second start is refused, and so is a second
    // exit further down.
    InitIsam(IsamModeSingle, 200);
    EXPECT_EQ(IsamError(), IsamErrAlreadyStarted);
    ExitIsam();
    ASSERT_TRUE(IsamSuccess());
    ExitIsam();
    EXPECT_EQ(IsamError(), IsamErrNotStarted);
    // 7 buffers are too few and 8 are enough. Modes 0 and 2 are accepted, 1 and 3 are not.
    struct {
        int mode, buffers;
        int64_t error;
    } cases[] = {{0, 7, IsamErrTooFewPageBuffers},
                 {1, 200, IsamErrBadMode},
                 {3, 8, IsamErrBadMode},
                 {2, 8, 0}};
    for (auto& c : cases) {
        InitIsam(c.mode, c.buffers);
        EXPECT_EQ(IsamError(), c.error) << c.mode << " " << c.buffers;
        // Only a start that worked is undone. The next case needs a stopped engine, or it would
        // get IsamErrAlreadyStarted in place of its own result.
        if (IsamSuccess()) {
            EXPECT_EQ(IsamMode(), c.mode);
            EXPECT_EQ(IsamPageBuffers(), c.buffers);
            ExitIsam();
        }
    }
}

TEST_F(FileBlocks, InitBtreeSelectsNetworkModeForNetAnywhereInAParameter) {
    ExitIsam();
    // The search ignores case and position, so "a/NETb" selects mode 2. The letters must stand
    // together: "/NE T" leaves mode 0.
    struct {
        std::vector<std::string> params;
        int mode;
    } cases[] = {
        {{"banvimaw32"}, 0}, {{"banvimaw32", "/net"}, 2}, {{"x", "a/NETb"}, 2}, {{"/NE T"}, 0}};
    for (auto& c : cases) {
        EXPECT_TRUE(InitBtree(c.params));
        EXPECT_EQ(IsamMode(), c.mode) << c.params.back();
        EXPECT_EQ(IsamPageBuffers(), 200);
        ExitIsam();
    }
}

// Answers OK to each box and keeps what the last one said. Kind stays None as long as nothing
// asks, and that is how the test below knows that no box appeared.
struct SeenBox : MessageBoxPort {
    BoxKind Kind = BoxKind::None;
    std::string Text;
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng& text, void*) override {
        Kind = kind;
        Text = text.Str();
        return MsgOk;
    }
};

TEST_F(FileBlocks, AFailedStartShowsNothingAndLeavesTheCauseInTheEngineState) {
    // Clears text that an earlier test may have left, so that the check for an empty message at
    // the end speaks only of this start.
    ResetMyMsg();
    SeenBox box;
    {
        MessageBoxPortScope shown(&box);
        // Fails because the fixture's engine is still running.
        EXPECT_FALSE(InitBtree({"banvimaw32"}));
    }
    EXPECT_EQ(IsamError(), IsamErrAlreadyStarted);
    EXPECT_EQ(box.Kind, BoxKind::None);
    EXPECT_TRUE(MyMsg().Str().empty());
}

// The numbers are what the files' users and the catalogue know.
TEST(IsamErrors, TheNamesKeepTheirNumbers) {
    // IsamErrUndoneLast and IsamErrNotFoundLast close a range of numbers: 10009 is still in class
    // 3 with the undone calls and 10299 still in class 1 with the keys not found.
    struct {
        IsamErrorNumber name;
        int64_t number;
    } cases[] = {
        {IsamErrPathNotFound, 9900},       {IsamErrTooManyOpenFiles, 9901},
        {IsamErrFileNotFound, 9903},       {IsamErrInvalidHandle, 9904},
        {IsamErrInvalidAccess, 9908},      {IsamErrPageStackTooSmall, 10000},
        {IsamErrAddRecUndone, 10001},      {IsamErrDeleteRecUndone, 10002},
        {IsamErrAddKeyUndone, 10003},      {IsamErrDeleteKeyUndone, 10004},
        {IsamErrUndoneLast, 10009},        {IsamErrIndexOpen, 10010},
        {IsamErrRecLenTooSmall, 10020},    {IsamErrNoMemoryForKeys, 10030},
        {IsamErrTooManyKeys, 10050},       {IsamErrKeyLenOutOfRange, 10055},
        {IsamErrBadHeader, 10060},         {IsamErrReadOnly, 10065},
        {IsamErrShortRead, 10070},         {IsamErrShortWrite, 10075},
        {IsamErrNotOpen, 10080},           {IsamErrNoMemoryForBlock, 10090},
        {IsamErrNoMemoryForOpen, 10100},   {IsamErrBadPageLen, 10120},
        {IsamErrBadIndexKeyLen, 10121},    {IsamErrBadPageSize, 10122},
        {IsamErrKeyTooLong, 10125},        {IsamErrPutRecZero, 10130},
        {IsamErrRecOutOfRange, 10135},     {IsamErrGeneral, 10140},
        {IsamErrCloseFailed, 10160},       {IsamErrBadKeyNr, 10164},
        {IsamErrFreeChainDamaged, 10170},  {IsamErrReplayFailed, 10180},
        {IsamErrKeyNotFound, 10200},       {IsamErrSearchNotFound, 10210},
        {IsamErrDeleteKeyNotFound, 10220}, {IsamErrKeyExists, 10230},
        {IsamErrNoNextKey, 10250},         {IsamErrNotFoundLast, 10299},
        {IsamErrBadMode, 10310},           {IsamErrLockFailed, 10330},
        {IsamErrReorgFileNotFound, 10410}, {IsamErrReplayReadOnly, 10430},
        {IsamErrNotAFileBlock, 10445},     {IsamErrAlreadyStarted, 10450},
        {IsamErrTooFewPageBuffers, 10451}, {IsamErrNotStarted, 10455},
    };
    for (auto& c : cases) EXPECT_EQ(int64_t(c.name), c.number);
}

TEST_F(FileBlocks, ErrorClassesGroupTheNumbers) {
    // The rows sit on the edges between classes: 10009 is class 3 and 10010 class 4, 9900 is class
    // 2 and 9903 class 1. 10399 has no name in the table above and still gets class 2, so numbers
    // without a name are classed too.
    struct {
        int64_t error;
        int cls;
    } cases[] = {{0, 0},     {9903, 1},  {10200, 1}, {10299, 1}, {10410, 1}, {9900, 2},
                 {10065, 2}, {10399, 2}, {10001, 3}, {10009, 3}, {10010, 4}, {10140, 4}};
    for (auto& c : cases) EXPECT_EQ(IsamErrorClass(c.error), c.cls) << c.error;
}

TEST_F(FileBlocks, NamesReplaceOrAppendTheExtension) {
    // A dot counts as an extension only after the last slash, so "/d.x/B" gets one appended. A
    // semicolon splits the name: the part before it gives the data file and the dialog file, the
    // part after it the index.
    struct {
        const char* name;
        const char *dat, *ix, *dia;
    } cases[] = {
        {"/d/KONTR99", "/d/KONTR99.DAT", "/d/KONTR99.IX", "/d/KONTR99.DIA"},
        {"/d/A.OLD", "/d/A.DAT", "/d/A.IX", "/d/A.DIA"},
        {"/d.x/B", "/d.x/B.DAT", "/d.x/B.IX", "/d.x/B.DIA"},
        {"/d/C;/e/F.X", "/d/C.DAT", "/e/F.IX", "/d/C.DIA"},
    };
    for (auto& c : cases) {
        FileBlockNames n = FileBlockFileNames(c.name);
        EXPECT_EQ(n.Dat, c.dat);
        EXPECT_EQ(n.Ix, c.ix);
        EXPECT_EQ(n.Dia, c.dia);
    }
}

TEST_F(FileBlocks, CreateRefusesBadSizesAndMakesNoFile) {
    // A record length of 20 with 101 keys reports the keys, so their number is checked before the
    // length. The last row has a good first key and a bad second one, which shows that the whole
    // table is checked before a file is made.
    struct {
        int recLen, keys;
        std::vector<KeySpec> table;
        int64_t error;
    } cases[] = {
        {20, 0, {}, IsamErrRecLenTooSmall},
        {100, 101, {}, IsamErrTooManyKeys},
        {20, 101, {}, IsamErrTooManyKeys},
        {100, 1, {{0, false}}, IsamErrKeyLenOutOfRange},
        {100, 2, {{5, false}, {31, false}}, IsamErrKeyLenOutOfRange},
    };
    for (auto& c : cases) {
        CreateFileBlock("BAD", c.recLen, c.keys, KeyTable(c.table));
        EXPECT_EQ(IsamError(), c.error) << c.recLen << " " << c.keys;
        EXPECT_TRUE(fs.Names().empty());
    }
}

TEST_F(FileBlocks, CreateMakesTheDataAndIndexFilesOnly) {
    CreateFileBlock("TRACK99", 280, 1, KeyTable({{13, false}}));
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(File("TRACK99.DAT").size(), 280u);
    auto ix = File("TRACK99.IX");
    // 6 + 62 * (13 + 9) = 1370 bytes, one row for the header alone. That row length is stored at
    // offset 12 and the 62 entries per page at offset 26.
    ASSERT_EQ(ix.size(), 1370u);
    EXPECT_EQ(I32(ix, 0), -1);
    EXPECT_EQ(I32(ix, 12), 1370);
    EXPECT_EQ(I16(ix, 26), 62);
    EXPECT_FALSE(fs.Exists("TRACK99.DIA"));

    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, "TRACK99");
    ASSERT_TRUE(IsamSuccess());
    // The dialog file first appears on opening. It stays behind after the close with its one byte.
    EXPECT_EQ(File("TRACK99.DIA").size(), 1u);
    CloseFileBlock(fb);
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(fb, nullptr);
    EXPECT_EQ(File("TRACK99.DIA").size(), 1u);
    // The close above set fb to null, so closing twice gives an error number and does not touch a
    // released block.
    CloseFileBlock(fb);
    EXPECT_EQ(IsamError(), IsamErrNotAFileBlock);
}

TEST_F(FileBlocks, CreateOverwritesAnExistingFileblock) {
    IsamFileBlockPtr fb = Make("REG", 30, {{4, false}});
    int32_t ref = 0;
    AddRec(fb, ref, Record(30, 1).data());
    CloseFileBlock(fb);
    CreateFileBlock("REG", 40, 0, KeyTable({}));
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(File("REG.DAT").size(), 40u);
    // The new fileblock has no keys, so the old index and dialog file have to go. An index left
    // here would describe records that no longer exist.
    EXPECT_FALSE(fs.Exists("REG.IX"));
    EXPECT_FALSE(fs.Exists("REG.DIA"));
}

TEST_F(FileBlocks, OpenRefusesWhatItCannotUse) {
    CreateFileBlock("REG", 30, 1, KeyTable({{4, false}}));
    auto dat = File("REG.DAT"), ix = File("REG.IX");
    auto withI32 = [](std::vector<uint8_t> b, size_t at, int32_t v) {
        std::memcpy(&b[at], &v, 4);
        return b;
    };
    auto withI16 = [](std::vector<uint8_t> b, size_t at, int16_t v) {
        std::memcpy(&b[at], &v, 2);
        return b;
    };
    std::vector<uint8_t> marked = dat;
    // Byte 20 of the data header is the open mark. An open that finds it set is refused with the
    // same number as a missing index.
    marked[20] = 1;
    // 0x101 is 257, whose low byte 1 matches the one key in the index. A page length of 1000 fails
    // because 1000 - 6 = 994 is not a multiple of 62. 6 + 62 * 40 divides evenly, but its entries
    // of 40 bytes mean keys of 40 - 9 = 31.
    struct {
        const char* what;
        std::vector<uint8_t> dat, ix;
        bool ixThere;
        int64_t error;
    } cases[] = {
        {"index missing", dat, ix, false, IsamErrIndexOpen},
        {"open mark set", marked, ix, true, IsamErrIndexOpen},
        {"more than 100 keys", withI32(dat, 16, 101), ix, true, IsamErrBadHeader},
        {"only the low byte of NrOfKeys counts", withI32(dat, 16, 0x101), ix, true, 0},
        {"PageSize above 62", dat, withI16(ix, 26, 63), true, IsamErrBadPageSize},
        {"PageSize 0 reads as 62", dat, withI16(ix, 26, 0), true, 0},
        {"PageLen not a multiple", dat, withI32(ix, 12, 1000), true, IsamErrBadPageLen},
        {"KeyLen above 30", dat, withI32(ix, 12, 6 + 62 * 40), true, IsamErrBadIndexKeyLen},
    };
    for (auto& c : cases) {
        fs.SetContents("REG.DAT", c.dat);
        if (c.ixThere) {
            fs.SetContents("REG.IX", c.ix);
        } else {
            fs.Remove("REG.IX");
        }
        // Without a dialog file each open has to make a new one, so the check below can tell
        // whether a refused open takes it away again.
        fs.Remove("REG.DIA");
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, "REG");
        EXPECT_EQ(IsamError(), c.error) << c.what;
        EXPECT_EQ(fb != nullptr, c.error == 0) << c.what;
        if (fb) {
            CloseFileBlock(fb);
        } else {
            EXPECT_FALSE(fs.Exists("REG.DIA")) << c.what << ": the new dialog file is removed";
        }
    }
    fs.Remove("REG.DAT");
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, "REG");
    EXPECT_EQ(IsamError(), IsamErrFileNotFound);
    // The system's number for a file not found, kept beside the engine's own.
    EXPECT_EQ(IsamDosError(), 2);
}

TEST_F(FileBlocks, ExitClosesEveryOpenFileblock) {
    Make("A", 30, {});
    IsamFileBlockPtr b = Make("B", 30, {{5, true}});
    AddKey(b, 1, 1, "X");
    // A has no keys and so holds two files, data and dialog; B holds an index as well, which makes
    // five.
    EXPECT_EQ(fs.OpenHandles(), 5);
    ExitIsam();
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(fs.OpenHandles(), 0);
    EXPECT_FALSE(IsamStarted());
}

TEST_F(FileBlocks, ASecondOpenOfTheSameFileblockIsRefused) {
    IsamFileBlockPtr fb = Make("REG", 30, {});
    IsamFileBlockPtr other = nullptr;
    OpenFileBlock(other, "REG");
    EXPECT_EQ(IsamError(), IsamErrGeneral);
    // 32 is the system's sharing violation. The engine has no number of its own for it and reports
    // the general one, so only IsamDosError tells the cause.
    EXPECT_EQ(IsamDosError(), 32);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(FileLen(fb), 1) << "the first stays usable";
    CreateFileBlock("REG", 30, 0, KeyTable({}));
    EXPECT_EQ(IsamError(), IsamErrGeneral) << "an open fileblock is not overwritten";
    EXPECT_EQ(IsamDosError(), 32);
    EXPECT_EQ(FileLen(fb), 1);
}

// ---- On the real file system ------------------------------------------------

class RealFileBlocks : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ResetIsam();
        ASSERT_TRUE(tmp.Make("bv_isam_"));
        dir = tmp.Str();
        InitIsam(IsamModeSingle, 200);
    }
    void TearDown() override {
        // The engine goes first, because some tests end with a fileblock still open in the folder
        // that is removed next.
        ResetIsam();
        tmp.Remove();
    }
};

TEST_F(RealFileBlocks, RecordsAndKeysSurviveClosingAndOpening) {
    std::string name = dir + "/KONTR99";
    CreateFileBlock(allStrng(name), 116, 1, KeyTable({{5, false}}));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(name));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    for (int i = 1; i <= 100; ++i) {
        int32_t ref = 0;
        AddRec(fb, ref, Record(116, i).data());
        // Keys run from 1001 to 1100, so "1077" must lead to record 77 once the fileblock has been
        // closed and opened again.
        AddKey(fb, 1, ref, IsamKeyStr(std::to_string(1000 + i)));
    }
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    CloseFileBlock(fb);
    OpenFileBlock(fb, allStrng(name));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    int32_t ref = 0;
    FindKey(fb, 1, ref, "1077");
    ASSERT_TRUE(IsamSuccess());
    std::vector<uint8_t> rec(116);
    GetRec(fb, ref, rec.data());
    EXPECT_EQ(rec, Record(116, 77));
    // The header slot and 100 records, 101 * 116 = 11716 bytes.
    EXPECT_EQ(std::filesystem::file_size(name + ".DAT"), 101u * 116);
}

TEST_F(RealFileBlocks, FilesAreOpenedWithoutSharing) {
    std::string name = dir + "/REG";
    CreateFileBlock(allStrng(name), 30, 0, KeyTable({}));
    IsamFileBlockPtr fb = nullptr, other = nullptr;
    OpenFileBlock(fb, allStrng(name));
    ASSERT_TRUE(IsamSuccess());
    OpenFileBlock(other, allStrng(name));
    EXPECT_EQ(IsamError(), IsamErrGeneral);
    EXPECT_EQ(IsamDosError(), 32);
    // After the first handle is closed the same open succeeds, so the refusal lasts only as long
    // as the files are held.
    CloseFileBlock(fb);
    OpenFileBlock(other, allStrng(name));
    EXPECT_TRUE(IsamSuccess());
}

TEST_F(RealFileBlocks, FilesCopiedWithOtherCaseAreFound) {
    std::string name = dir + "/TRACK99";
    CreateFileBlock(allStrng(dir + "/track99"), 280, 1, KeyTable({{13, false}}));
    ASSERT_TRUE(IsamSuccess());
    // The renames count on CreateFileBlock keeping the case of the base name and adding the
    // extension in capitals; if it did not, rename would throw. Afterwards the two files differ in
    // case from each other and from the name that is opened.
    std::filesystem::rename(dir + "/track99.DAT", dir + "/track99.dat");
    std::filesystem::rename(dir + "/track99.IX", dir + "/Track99.ix");
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(name));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    EXPECT_EQ(FileLen(fb), 1);
}

TEST_F(RealFileBlocks, AMissingFolderIsAPathError) {
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(dir + "/nowhere/REG"));
    EXPECT_EQ(IsamError(), IsamErrPathNotFound);
    // 3 is the system's number for a path not found, as against 2 for a file missing from a folder
    // that exists. Creating fails in the same way and does not make the folder.
    EXPECT_EQ(IsamDosError(), 3);
    CreateFileBlock(allStrng(dir + "/nowhere/REG"), 30, 0, KeyTable({}));
    EXPECT_EQ(IsamError(), IsamErrPathNotFound);
}

}  // namespace
