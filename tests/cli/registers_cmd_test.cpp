// banvima new and banvima list, run as a user runs them. The registers are
// filled in this process, closed, and then read by the program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "foundation/codepage.h"
#include "registers/coursedata_fixture.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace fs = std::filesystem;

namespace {

using Outcome = BanvimaOutcome;

Outcome Banvima(const std::string& args) {
    return RunBanvima(args, false);
}

class BanvimaTest : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }

    // Runs "banvima new" on the directory, then fills it in this process.
    void MakeSampleSet() {
        ASSERT_EQ(Banvima("new" + Data()).status, 0);
        ASSERT_TRUE(OpenDataSet());
        ASSERT_TRUE(CourseRegistersOpen());
        AddDescription(Cp("HÖJD"), Cp("höjd, kulle"), 4);
        AddDescription("ROT", Cp("rotvälta"), 5);
        // Control 32 is added before 31, and course B before A, so a listing in key order cannot
        // come from the order of adding.
        AddControl("32", {"ROT"});
        int32_t n = AddControl("31", {Cp("HÖJD"), "", "", "", "", "", "", "N/S"});
        int32_t d = n;
        // An existing record is changed in three steps: it is taken out of the register, edited in
        // the CourseData() record, and added again. The description codes given above survive
        // this, as the listing test shows.
        ASSERT_TRUE(DelRecSelect(Register::Kontr, RcRtn, "", d, false));
        CourseData().Kontr.posX = 120;
        CourseData().Kontr.posY = -40;
        ASSERT_TRUE(AddRecSelect(Register::Kontr, false, d));
        int32_t t = AddCourse("B", {"31", "32"}, 4500);
        d = t;
        ASSERT_TRUE(DelRecSelect(Register::Track, RcRtn, "", d, false));
        CourseData().Track.Rise = 85;
        ASSERT_TRUE(AddRecSelect(Register::Track, false, d));
        // A course without controls covers the listing's shortest row, which ends after the count
        // 0.
        AddCourse("A", {}, 2100);
        CloseDataSet();
    }
};

}  // namespace

TEST_F(BanvimaTest, ListPrintsEachLiveRecordInKeyOrderTabSeparated) {
    MakeSampleSet();
    // A control's row is its code, eight description fields and the two position values. Empty
    // fields keep their tabs, so N/S stays the eighth field although six empty ones stand before
    // it.
    Outcome c = Banvima("list controls" + Data());
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.out,
              "31\tHÖJD\t\t\t\t\t\t\tN/S\t120\t-40\n"
              "32\tROT\t\t\t\t\t\t\t\t0\t0\n");
    Outcome t = Banvima("list courses" + Data());
    EXPECT_EQ(t.status, 0);
    // After the name come the length, the rise and the number of controls, then the controls in
    // running order: B has 4500, 85 and 2, followed by 31 and 32.
    EXPECT_EQ(t.out, "A\t2100\t0\t0\nB\t4500\t85\t2\t31\t32\n");
    Outcome d = Banvima("list descriptions" + Data());
    EXPECT_EQ(d.status, 0);
    EXPECT_EQ(d.out, "HÖJD\thöjd, kulle\t4\t1\nROT\trotvälta\t5\t2\n");
    EXPECT_EQ(Banvima("list descriptions --desc-set 0" + Data()).out, "");
}

TEST_F(BanvimaTest, NewKeepsDescriptionsAndEmptiesCoursesAndControls) {
    MakeSampleSet();
    // The same command that made the registers is now run on filled ones.
    Outcome n = Banvima("new" + Data());
    EXPECT_EQ(n.status, 0);
    EXPECT_EQ(n.out, "Filerna öppna....\n");
    EXPECT_EQ(Banvima("list controls" + Data()).out, "");
    EXPECT_EQ(Banvima("list courses" + Data()).out, "");
    EXPECT_EQ(Banvima("list descriptions" + Data()).out,
              "HÖJD\thöjd, kulle\t4\t1\nROT\trotvälta\t5\t2\n");
}

TEST_F(BanvimaTest, BadUsageAndUnreadableDataGiveStatusTwo) {
    // The folder exists but is empty, so the last case fails for want of registers and not for its
    // wording. The others are a missing or unknown word, a missing folder option or value, an
    // unknown option and a folder that does not exist.
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"list" + Data(), 2},          {"list kontroller" + Data(), 2},
        {"list controls", 2},          {"new --data", 2},
        {"new --bogus" + Data(), 2},   {"new --data '" + dir + "/missing'", 2},
        {"list controls" + Data(), 2},  // no registers in it yet
    };
    for (auto& c : cases) EXPECT_EQ(Banvima(c.args).status, c.status) << c.args;
    // Neither the refused new commands nor the list commands may leave a control register behind
    // in the valid folder.
    EXPECT_FALSE(fs::exists(dir + "/KONTR99.DAT"));
}

TEST_F(BanvimaTest, ControlCharactersInTextsAreEscaped) {
    ASSERT_EQ(Banvima("new" + Data()).status, 0);
    ASSERT_TRUE(OpenDataSet());
    // A raw tab in a text would look like a field separator in the listing. It is printed as the
    // four characters \x09, and a backslash is doubled so that it cannot be taken for the start of
    // such an escape.
    AddControl("1", {"a\tb", "c\\d"});
    CloseDataSet();
    EXPECT_EQ(Banvima("list controls" + Data()).out, "1\ta\\x09b\tc\\\\d\t\t\t\t\t\t\t0\t0\n");
}

TEST_F(BanvimaTest, NewOnAFolderWhoseRegistersCannotBeReplacedChangesNoFile) {
    MakeSampleSet();
    // A folder in place of the control register's dialog file: it cannot be
    // replaced by a file, whoever runs the command.
    fs::remove(Path(RegisterFile::Kontr, "DIA"));
    fs::create_directory(Path(RegisterFile::Kontr, "DIA"));
    // Maps each name in the folder to the file's bytes. A folder has no bytes to compare, so it is
    // entered under a fixed mark.
    auto files = [&] {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::directory_iterator(dir))
            all[e.path().filename().string()] =
                e.is_regular_file() ? Bytes(e.path().string()) : "<dir>";
        return all;
    };
    // Taken after the folder was put in place of the dialog file, so that change is part of both
    // pictures.
    const auto before = files();
    const Outcome run = RunBanvima("new" + Data());
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("inget har ändrats"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("KONTR99.DIA"), std::string::npos) << run.out;
    const auto after = files();
    // The two loops complement each other: this one finds files that were altered or removed, the
    // next one files that were added, such as leftovers of an abandoned replacement.
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name << " changed";
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << name << " made";
    EXPECT_EQ(Bytes(Path(RegisterFile::Track, "DAT")).size(),
              3u * LayoutOf(RegisterFile::Track).RecLen)
        << "the courses are all there";
}
