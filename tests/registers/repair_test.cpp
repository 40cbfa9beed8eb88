// The repair of registers left with records in use but without their key, as
// an earlier version left them when it was stopped inside a change.
#include "registers/repair.h"

#include <gtest/gtest.h>

#include "coursedata_fixture.h"
#include "isam/verify.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

// Starts from a sound data set in which controls "31" and "32" are records 1 and 2, so the first
// orphan a test adds becomes record 3.
class RepairTest : public CourseDataTest {
protected:
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
        AddDescription("ROT", "rot", 1);
        AddControl("31", {"ROT"});
        AddControl("32");
        AddCourse("A", {"31"});
    }

    // A record written without its key, as an add cut short between its
    // engine calls used to leave it.
    int32_t Orphan(IsamFileBlockPtr fb, const KontrRec& k) {
        // AddRec stores the data record and sets ref to its number; no key is added, which is what
        // makes it an orphan.
        int32_t ref = 0;
        AddRec(fb, ref, &k);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        return ref;
    }

    // Takes in the DIA files as well, so a repair that touched one of those would show.
    std::string AllFiles() const {
        std::string all;
        for (RegisterFile f : {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr})
            for (const char* ext : {"DAT", "IX", "DIA"}) all += Bytes(Path(f, ext));
        return all;
    }
    bool Sound(RegisterFile f) const { return VerifyFileBlock(RegisterName(dir, f)).Sound(); }
};

TEST_F(RepairTest, OrphansAreKeyedAgainOrKeptWhenTheirKeyIsTaken) {
    IsamFileBlockPtr fb = CourseData().KontrFile;
    KontrRec k{};
    k.KodNr = "33";
    const int32_t keyable = Orphan(fb, k);
    k.KodNr = "31";  // a second record under the key of a control that is keyed
    const int32_t copy = Orphan(fb, k);
    ASSERT_FALSE(Sound(RegisterFile::Kontr));
    const std::string message = VerifyFileBlock(RegisterName(dir, RegisterFile::Kontr)).Problems[0];
    EXPECT_NE(message.find("banvima repair"), std::string::npos) << message;

    const RepairReport r = RepairDataSet();
    EXPECT_TRUE(r.Completed);
    EXPECT_EQ(r.Keyed, 1);
    EXPECT_EQ(r.Kept, 1);
    EXPECT_EQ(r.Rebuilt, 1);
    ASSERT_EQ(r.Lines.size(), 3u);
    EXPECT_NE(r.Lines[0].find("post " + std::to_string(keyable) + " \"33\" saknade nyckel"),
              std::string::npos);
    EXPECT_NE(
        r.Lines[1].find("post " + std::to_string(copy) + " \"31\" har samma nyckel som post 1"),
        std::string::npos)
        << r.Lines[1];
    // Only the record kept for the user to decide lacks its key.
    const VerifyResult after = VerifyFileBlock(RegisterName(dir, RegisterFile::Kontr));
    ASSERT_EQ(after.Problems.size(), 1u);
    EXPECT_NE(after.Problems[0].find("record " + std::to_string(copy)), std::string::npos);
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{"31", "32", "33"}));
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), 4);
    EXPECT_NE(std::string(MyMsg().View()).find("1 nycklar"), std::string::npos);
}

TEST_F(RepairTest, ASoundDataSetIsLeftByteForByte) {
    const std::string before = AllFiles();
    const RepairReport r = RepairDataSet();
    EXPECT_TRUE(r.Completed);
    EXPECT_TRUE(r.Lines.empty());
    // Closed before comparing, so that anything written at closing counts too.
    CloseDataSet();
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(RepairTest, TheCommandMendsAFolderAndSaysWhatItDid) {
    KontrRec k{};
    k.KodNr = "40";
    Orphan(CourseData().KontrFile, k);
    // The command opens the folder itself, so the test lets go of it first.
    CloseDataSet();
    const BanvimaOutcome run = RunBanvima("repair '" + dir + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("KONTR99: post 3 \"40\" saknade nyckel och fick den igen"),
              std::string::npos)
        << run.out;
    EXPECT_TRUE(Sound(RegisterFile::Kontr));
    const std::string after = AllFiles();
    // Also covers naming the folder with --data.
    EXPECT_EQ(RunBanvima("repair --data '" + dir + "'").status, 0);
    EXPECT_EQ(AllFiles(), after) << "a second repair finds nothing to do";
}

}  // namespace
