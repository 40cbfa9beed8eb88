/*
 * Runs the giro register against real files in a temporary folder. The open register has one
 * shared record, GiroRegister().Giro: adding and changing take their fields from it, and a
 * successful find reads the stored form into it. Tests therefore set or clear that record before a
 * call and look at it, the file or the list model afterwards. One register is open at a time, so a
 * test closes it before opening another form type.
 */
#include "labels/giroregister.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/core.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

class GiroRegisterTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    GiroRegModel model;
    void SetUp() override {
        ResetCore();
        // The index layer must be up before a register is opened; TearDown goes the other way,
        // closing the register before ExitIsam and removing the folder last.
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(tmp.Make("bvgiro"));
        dir = tmp.Str();
        ASSERT_TRUE(OpenGiroRegister(dir, plusgiro));
    }
    void TearDown() override {
        CloseGiroRegister();
        ExitIsam();
        ResetCore();
        tmp.Remove();
    }
    // Clearing the shared record first keeps fields of an earlier form out of this one. The record
    // number is handed out even when the add is refused, so use it only after true.
    bool Add(std::string_view name, std::string_view lnr, std::string_view tillG = "",
             int32_t* rec = nullptr) {
        TGiroRec& g = GiroRegister().Giro;
        ClearRec(g);
        g.Mottagare = name;
        g.Lnr = lnr;
        g.TillG = tillG;
        int32_t r = 0;
        const bool ok = GiroAddRecSelect(true, r);
        if (rec) *rec = r;
        return ok;
    }
    std::vector<std::string> Lines() {
        model.Fill();
        std::vector<std::string> out;
        for (int i = 0; i < model.List.Count(); ++i) out.push_back(model.List.At(i).Text);
        return out;
    }
};

TEST_F(GiroRegisterTest, PlusgiroAndPostgiroShareGiroPAndBankgiroHasGiroB) {
    EXPECT_EQ(GiroFileName("/d", plusgiro), "/d/giroP");
    EXPECT_EQ(GiroFileName("/d", postgiro), "/d/giroP");
    EXPECT_EQ(GiroFileName("/d", postgiro1), "/d/giroP");
    EXPECT_EQ(GiroFileName("/d", bankgiro), "/d/giroB");
    EXPECT_EQ(GiroFileName("/d", bankgiro1), "/d/giroB");
    EXPECT_EQ(GiroFileName("/", bankgiro), "/giroB");
    EXPECT_TRUE(std::filesystem::exists(dir + "/giroP.DAT"));
    // SetUp opened plusgiro only; asking for the bankgiro name above created no file.
    EXPECT_FALSE(std::filesystem::exists(dir + "/giroB.DAT"));
}

TEST_F(GiroRegisterTest, APostgiroFormIsListedInThePlusgiroRegister) {
    // The postgiro window adds a form...
    CloseGiroRegister();
    ASSERT_TRUE(OpenGiroRegister(dir, postgiro));
    int32_t rec = 0;
    ASSERT_TRUE(Add("Postmottagare", "", "90 20 03-3", &rec));
    CloseGiroRegister();
    // Measured after closing; the file is a whole number of 1708-byte records.
    EXPECT_EQ(std::filesystem::file_size(dir + "/giroP.DAT") % 1708, 0u);
    // ...the plusgiro window lists it, the bankgiro window does not.
    ASSERT_TRUE(OpenGiroRegister(dir, plusgiro));
    EXPECT_EQ(Lines(), std::vector<std::string>{"90 20 03-3...... Postmottagare"});
    EXPECT_EQ(model.List.At(0).Rec, rec);
    CloseGiroRegister();
    ASSERT_TRUE(OpenGiroRegister(dir, bankgiro));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(GiroRegisterTest, FormsToOneRecipientAreToldApartByTheirLittera) {
    ASSERT_TRUE(Add("Kompassen", "A", "1234-5674"));
    ASSERT_TRUE(Add("Kompassen", "B", "1234-5674"));
    EXPECT_FALSE(Add("Kompassen", "A", "1234-5674"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1234-5674....... Kompassen_A",
                                                 "1234-5674....... Kompassen_B"}));
    // The refused form left nothing behind.
    EXPECT_EQ(UsedRecs(GiroRegister().File), 2);
    // The second argument is a record whose own key does not count as taken, which lets a form
    // keep its key when changed; 0 exempts none of the forms here.
    EXPECT_TRUE(GiroKeyTaken("Kompassen_A", 0));
    EXPECT_FALSE(GiroKeyTaken("Kompassen_C", 0));
}

TEST_F(GiroRegisterTest, AnEmptyRecipientIsStoredAndKeyedAsXXX) {
    int32_t rec = 0;
    ASSERT_TRUE(Add("", "", "", &rec));
    int32_t rc = 0;
    bool exst = false, end = false;
    // Without this the name checked below could be left over from Add instead of read from the
    // file.
    ClearRec(GiroRegister().Giro);
    GiroFixtSelect(FindRtn, "XXX", rc, exst, end);
    ASSERT_TRUE(exst);
    EXPECT_EQ(rc, rec);
    EXPECT_EQ(GiroRegister().Giro.Mottagare.View(), "XXX");
    EXPECT_TRUE(GiroKeyTaken("XXX", 0));
    EXPECT_FALSE(GiroKeyTaken("XXX", rec));
}

TEST_F(GiroRegisterTest, AChangeRekeysAndADeleteNamesTheFormWithItsUnderscore) {
    int32_t rec = 0;
    ASSERT_TRUE(Add("Gammal", "", "", &rec));
    // Only recipient and littera are replaced in the shared record; the put then stores it under
    // rec and moves the key from "Gammal" to "Ny_C".
    GiroRegister().Giro.Mottagare = "Ny";
    GiroRegister().Giro.Lnr = "C";
    ASSERT_TRUE(GiroPutRecSelect(rec));
    int32_t rc = 0;
    bool exst = false, end = false;
    GiroFixtSelect(FindRtn, "Gammal", rc, exst, end);
    EXPECT_FALSE(exst);
    GiroFixtSelect(FindRtn, "Ny_C", rc, exst, end);
    ASSERT_TRUE(exst);
    EXPECT_EQ(rc, rec);
    struct {
        const char* name;
        const char* lnr;
        const char* key;
        const char* msg;
    } cases[] = {
        {"Ny", "C", "Ny_C", "Girot \"Ny_C\", raderad..."},
        {"Utan", "", "Utan", "Girot \"Utan_\", raderad..."},
    };
    ASSERT_TRUE(Add("Utan", ""));
    for (auto& c : cases) {
        int32_t d = 0;
        ASSERT_TRUE(GiroDelRecSelect(FindRtn, c.key, d, true)) << c.key;
        // The message joins name and littera with "_" even when the littera is empty, unlike the
        // key: "Utan" is found, "Utan_" is reported.
        EXPECT_EQ(MyMsg().Str(), c.msg);
    }
    EXPECT_EQ(UsedRecs(GiroRegister().File), 0);
}

TEST_F(GiroRegisterTest, The200thFormIsRefused) {
    for (int i = 0; i < GiroMaxRecs - 1; ++i) ASSERT_TRUE(Add("G" + NumText(i, 3), ""));
    // True means that the register is full: one form below GiroMaxRecs there is still room, and
    // the next add uses it up.
    EXPECT_FALSE(model.CheckBeforeAdding());
    ASSERT_TRUE(Add("G199", ""));
    EXPECT_TRUE(model.CheckBeforeAdding());
    // Add wrote G199 into the shared record, yet after the check its recipient is empty.
    EXPECT_TRUE(GiroRegister().Giro.Mottagare.Empty());
}

}  // namespace
