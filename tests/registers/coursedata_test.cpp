/*
 * Takes data sets through their life on real files in a temporary directory: naming, creating,
 * opening, switching, renewing and closing the registers, and stopping the engine under them. The
 * tests prepare files and selectors, call one operation, and read the outcome from its result and
 * from shared state: CourseData(), MyMsg() and the engine's last error. Because that state is
 * shared, order counts: a data set is closed before its files are removed or replaced. Two kinds
 * of failure are kept apart: without the chosen description register OpenDataSet fails, while a
 * bad course or control register leaves it true and only CourseRegistersOpen false.
 */
#include "registers/coursedata.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"

using namespace bv::registers;

namespace fs = std::filesystem;

namespace {

// The expected texts pass through Cp because messages are held in the program's code page, so the
// bytes must match there.
const std::string Opened = Cp("Filerna öppna....");
const std::string Missing = Cp("Datafiler saknas/ ej i aktuellt bibliotek");
const std::string Closed = Cp("Filerna stängda..");

}  // namespace

// The root directory gets no second slash, and an empty directory gives the bare name. TRACK and
// KONTR carry a set number, 99 unless given, written with two digits: 7 becomes "07". The
// description registers carry none.
TEST(RegisterFiles, NamesFollowTheDataDirectory) {
    struct {
        const char* dir;
        RegisterFile f;
        const char* want;
    } cases[] = {
        {"/data/ol", RegisterFile::Kontr, "/data/ol/KONTR99"},
        {"/data/ol", RegisterFile::Track, "/data/ol/TRACK99"},
        {"/", RegisterFile::Rutb24, "/RUTB24"},
        {"", RegisterFile::Rutbeskr, "RUTBESKR"},
    };
    for (auto& c : cases) EXPECT_EQ(RegisterName(c.dir, c.f), c.want) << c.want;
    EXPECT_EQ(RegisterName("/d", RegisterFile::Track, 7), "/d/TRACK07");
}

// An empty register's DAT file is as long as one record, 116 bytes for KONTR. The index sizes are
// written as sums so that only the last factor differs between registers; KONTR's is 6 + 62 * 13 =
// 812.
TEST_F(CourseDataTest, CreatedRegistersHaveTheirRecordAndKeyLengths) {
    struct {
        RegisterFile f;
        int64_t dat, ix;
    } cases[] = {
        {RegisterFile::Rutbeskr, 288, 6 + 62 * 20},
        {RegisterFile::Rutb24, 520, 6 + 62 * 20},
        {RegisterFile::Track, 280, 6 + 62 * 22},
        {RegisterFile::Kontr, 116, 6 + 62 * 13},
    };
    MakeAll();
    for (auto& c : cases) {
        EXPECT_EQ(fs::file_size(Path(c.f, "DAT")), uint64_t(c.dat));
        EXPECT_EQ(fs::file_size(Path(c.f, "IX")), uint64_t(c.ix));
    }
}

TEST_F(CourseDataTest, OpeningAFullSetOpensEveryRegister) {
    MakeAll();
    EXPECT_TRUE(OpenDataSet());
    EXPECT_EQ(MyMsg().Str(), Opened);
    EXPECT_TRUE(CourseRegistersOpen());
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Newer);
    EXPECT_EQ(CourseData().Place.FileSetNo, 99);
    // Only one description generation is open at a time, so the older one's file pointer stays
    // null.
    EXPECT_EQ(CourseData().RutbFile, nullptr);

    CloseDataSet();
    EXPECT_EQ(MyMsg().Str(), Closed);
    EXPECT_FALSE(RegistersAvailable());
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_EQ(CourseData().KontrFile, nullptr);
    EXPECT_EQ(CourseData().Rutb24File, nullptr);
    // Closed for real: a second open of the same files succeeds.
    EXPECT_TRUE(OpenDataSet());
    EXPECT_TRUE(CourseRegistersOpen());
}

// TRACK and KONTR exist here, yet they must stay closed: the description register is the condition
// for opening anything.
TEST_F(CourseDataTest, WithoutTheDescriptionRegisterNothingOpens) {
    Make(RegisterFile::Track);
    Make(RegisterFile::Kontr);
    Make(RegisterFile::Rutbeskr);  // the other generation does not count
    EXPECT_FALSE(OpenDataSet());
    EXPECT_EQ(MyMsg().Str(), Missing);
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_EQ(CourseData().TrackFile, nullptr);
    EXPECT_EQ(CourseData().KontrFile, nullptr);
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::None);
}

// The description register alone is enough for OpenDataSet to return true. TRACK and KONTR count
// as a pair, so one without the other leaves CourseRegistersOpen false.
TEST_F(CourseDataTest, TrackWithoutKontrLeavesTheCourseRegistersClosed) {
    Make(RegisterFile::Rutb24);
    Make(RegisterFile::Track);
    EXPECT_TRUE(OpenDataSet());
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_FALSE(IsamSuccess());  // the failed open of KONTR99 stays readable

    // Nothing stays locked: once KONTR99 exists the next open takes all.
    CloseDataSet();
    Make(RegisterFile::Kontr);
    EXPECT_TRUE(OpenDataSet());
    EXPECT_TRUE(CourseRegistersOpen());
}

TEST_F(CourseDataTest, OpeningResetsTheBaseAndClassRecords) {
    MakeAll();
    // These values differ from the ones expected after opening, so a record that was not reset
    // would show, for example, a scale of 30 instead of 12.
    CourseData().Base.SheetScale = 30;
    CourseData().Base.CurrentDay = 3;
    CourseData().Klass.DataStatus = 5;
    CourseData().Kontr.KodNr = "31";
    OpenDataSet();
    EXPECT_EQ(CourseData().Base.SheetScale, 12);
    EXPECT_EQ(CourseData().Base.CurrentDay, 0);
    EXPECT_EQ(CourseData().Klass.DataStatus, 0);
    EXPECT_TRUE(CourseData().Kontr.KodNr.Empty());
    EXPECT_EQ(CourseData().Rutb24.Ruta, 999);
}

TEST_F(CourseDataTest, TheSelectorChoosesTheOlderGenerationAndTheSwitchFollowsIt) {
    MakeAll();
    CourseData().Place.DescSet = 0;
    EXPECT_TRUE(OpenDataSet());
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Older);
    EXPECT_NE(CourseData().RutbFile, nullptr);

    // Register::Desc means whichever generation is open. While that is the older one, its working
    // record is Rutb and not Rutb24.
    RutbRec& o = CourseData().Rutb;
    ClearRec(o);
    o.Sokord = "GAMMAL";
    int32_t n = 0;
    ASSERT_TRUE(AddRecSelect(Register::Desc, true, n));
    EXPECT_EQ(o.RecNr, n);

    CourseData().Place.DescSet = 1;
    EXPECT_TRUE(SwitchDescGeneration());
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Newer);
    EXPECT_EQ(CourseData().RutbFile, nullptr);
    EXPECT_TRUE(CourseRegistersOpen());
    // Empty, because "GAMMAL" went into the older register. Keys reads its description keys from
    // Rutb24, so it fits only while the newer generation is open; the older one is searched with
    // FixtSelect below.
    EXPECT_TRUE(Keys(Register::Desc).empty());

    CourseData().Place.DescSet = 7;  // any value but 1 is the older one
    EXPECT_TRUE(SwitchDescGeneration());
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Desc, FindRtn, "GAMMAL", rc, exst, end);
    EXPECT_TRUE(exst);
    // The same record number as at the add shows that switching away and back left the older
    // register's contents in place.
    EXPECT_EQ(CourseData().Rutb.RecNr, n);
}

// Renewing empties courses and controls but must not touch an existing description register. The
// older generation's files are removed first, to show that a missing one is created on the way.
TEST_F(CourseDataTest, NewDataSetKeepsDescriptionsAndEmptiesCoursesAndControls) {
    MakeAll();
    ASSERT_TRUE(OpenDataSet());
    AddDescription("ROT", Cp("rotvälta"), 4);
    AddControl("31", {"ROT"});
    AddCourse("A", {"31"});
    CloseDataSet();
    fs::remove(Path(RegisterFile::Rutbeskr, "DAT"));
    fs::remove(Path(RegisterFile::Rutbeskr, "IX"));
    // Read after closing, so these are the bytes of the finished file.
    const std::string rutb24 = Bytes(Path(RegisterFile::Rutb24, "DAT"));

    EXPECT_TRUE(NewDataSet());
    EXPECT_EQ(MyMsg().Str(), Opened);
    EXPECT_EQ(Bytes(Path(RegisterFile::Rutb24, "DAT")), rutb24);
    EXPECT_EQ(Keys(Register::Desc), std::vector<std::string>{"ROT"});
    EXPECT_TRUE(Keys(Register::Kontr).empty());
    EXPECT_TRUE(Keys(Register::Track).empty());
    // One record length, 280 for TRACK and 116 for KONTR, is the size of an empty register.
    EXPECT_EQ(fs::file_size(Path(RegisterFile::Track, "DAT")), 280u);
    EXPECT_EQ(fs::file_size(Path(RegisterFile::Kontr, "DAT")), 116u);
    EXPECT_EQ(fs::file_size(Path(RegisterFile::Rutbeskr, "DAT")), 288u);  // made: it was missing
}

TEST_F(CourseDataTest, NewDataSetInAnEmptyDirectoryMakesEveryRegister) {
    EXPECT_TRUE(NewDataSet());
    EXPECT_TRUE(RegistersAvailable());
    for (RegisterFile f :
         {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr})
        EXPECT_TRUE(fs::exists(Path(f, "IX"))) << RegisterName(dir, f);
}

// A description register with its data but no index must make NewDataSet fail. Creating it anew
// would lose the descriptions, so the data must stay byte for byte and no index may appear.
TEST_F(CourseDataTest, NewDataSetLeavesADescriptionRegisterThatWillNotOpen) {
    MakeAll();
    ASSERT_TRUE(OpenDataSet());
    AddDescription("ROT", "", 4);
    CloseDataSet();
    fs::remove(Path(RegisterFile::Rutb24, "IX"));
    const std::string before = Bytes(Path(RegisterFile::Rutb24, "DAT"));

    EXPECT_FALSE(NewDataSet());
    // The register is there: what is missing is its index, and the message says so.
    EXPECT_EQ(MyMsg().Str(), "filen " + Path(RegisterFile::Rutb24, "IX") + " finns inte");
    EXPECT_EQ(Bytes(Path(RegisterFile::Rutb24, "DAT")), before);
    EXPECT_FALSE(fs::exists(Path(RegisterFile::Rutb24, "IX")));
}

TEST_F(CourseDataTest, ARegisterOfAnotherRecordLengthIsNotOpened) {
    MakeAll();
    // Replaces KONTR with a register of 200-byte records under the same name and keys, so only the
    // record length can give it away.
    CreateFileBlock(allStrng(RegisterName(dir, RegisterFile::Kontr)), 200, 1,
                    KeyTableOf(RegisterFile::Kontr));
    ASSERT_TRUE(IsamSuccess());
    // Still true, since the description register opened; the mismatch shows in CourseRegistersOpen
    // and in the fault text.
    EXPECT_TRUE(OpenDataSet());
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_NE(CourseData().Fault.find("record length 200, expected 116"), std::string::npos);
}

// Two nested folders of 120 letters are each short enough for the file system, but add 242
// characters to dir. With "/RUTBESKR" after them, a dir of five characters already gives 5 + 242 +
// 9 = 256, over the limit of 255.
TEST_F(CourseDataTest, ANameTooLongForTheEngineIsRefusedNotCut) {
    std::string deep = dir + "/" + std::string(120, 'a') + "/" + std::string(120, 'b');
    fs::create_directories(deep);
    CourseData().Place.DataDir = deep;
    EXPECT_FALSE(NewDataSet());
    EXPECT_FALSE(RegistersAvailable());
    EXPECT_NE(CourseData().Fault.find("longer than 255"), std::string::npos);
    // The refusal has to come before the first file is created.
    EXPECT_TRUE(fs::is_empty(deep));
}

TEST_F(CourseDataTest, AFailedEngineStartIsShownAndLeavesTheEngineCountedAsStopped) {
    // Stands in for the message box: it collects each text and answers OK, so the test runs
    // without a user.
    struct Boxes : MessageBoxPort {
        std::vector<std::string> texts;
        int Ask(BoxKind, const allStrng&, const MyMsgStrng& text, void*) override {
            texts.push_back(text.Str());
            return MsgOk;
        }
    } boxes;
    {
        // The scope ends with the block, so the port is in use only for this second start.
        MessageBoxPortScope shown(&boxes);
        CourseDataInit({});  // the engine runs already: 10450
    }
    // The flag tells of the failed second start, while IsamStarted below still reports the engine
    // that SetUp started.
    EXPECT_FALSE(CourseData().EngineStarted);
    ASSERT_EQ(boxes.texts.size(), 2u);
    std::string why =
        "IsamDosError:   0 IsamError: 10450 IsamErrorClass:  4"
        "Ej tillräckligt minne vid initiering av BTREE!"
        "eller, Fel nätverk. Kan endast köras lokalt!"
        "eller, Arbetsstationens nummer för högt >50 eller >r"_cp;
    // The box shows only the first 160 characters of the joined text. It is converted as a whole
    // before it is cut, so the count is taken in the code page.
    EXPECT_EQ(boxes.texts[0], why.substr(0, 160));
    EXPECT_EQ(boxes.texts[1], MsgText(IsamErrAlreadyStarted).Str());
    EXPECT_EQ(MyMsg().Str(), MsgText(IsamErrAlreadyStarted).Str());
    EXPECT_TRUE(IsamStarted());
    CourseData().EngineStarted = true;  // for TearDown
}

// The registers are all in place, so the failure comes from the stopped engine alone, and the
// reason is left in IsamError.
TEST_F(CourseDataTest, WithTheEngineStoppedOpeningFailsQuietly) {
    MakeAll();
    CourseDataDone();
    EXPECT_FALSE(OpenDataSet());
    EXPECT_EQ(IsamError(), IsamErrNotStarted);
    CourseDataInit({});  // for TearDown
}
