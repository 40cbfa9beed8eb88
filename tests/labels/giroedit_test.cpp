/*
 * Checks the step between the fields of the giro form dialog and the stored giro record: cutting
 * texts to length, turning the amount into digits and back, and the check made before a form is
 * accepted. The conversions work on plain records and need no files. The check compares against
 * stored forms, so its fixture first opens a register and adds two of them.
 */
#include "labels/giroedit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "labels/giroregister.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

TEST(GiroFields, AreStoredCutToTheirFieldsWithTheAmountAsDigits) {
    GiroFields f;
    f.Text = std::string(1201, 'm');
    f.Address = std::string(321, 'a');
    f.Mottagare = std::string(40, 'M');
    f.Lnr = "ABC";
    f.TillG = "1234-5674";
    f.Amount = 150;
    TGiroRec r{};
    StoreGiroFields(f, plusgiro, r);
    EXPECT_EQ(GiroText(r).size(), 1185u);
    EXPECT_EQ(GiroAddress(r).size(), 316u);
    EXPECT_EQ(r.Mottagare.Str(), std::string(30, 'M'));
    EXPECT_EQ(r.Lnr.Str(), "AB");
    EXPECT_EQ(r.AttBetala.Str(), "150");
    struct {
        Tgirotyp kind;
        const char* zero;
    } zeros[] = {{plusgiro, ""}, {postgiro, ""}, {bankgiro, "0"}};
    // The same record is used again, so each store must overwrite the amount left by the one
    // before. Only bankgiro writes a zero out as "0"; the other two kinds leave the field empty.
    f.Amount = 0;
    for (auto& z : zeros) {
        StoreGiroFields(f, z.kind, r);
        EXPECT_EQ(r.AttBetala.Str(), z.zero) << int(z.kind);
    }
}

TEST(GiroFields, TheAmountShownIsZeroWhenItIsNoNumber) {
    struct {
        const char* stored;
        int32_t shown;
    } cases[] = {{"150", 150}, {"", 0}, {"12x", 0}, {"-5", 0}, {"999999", 999999}};
    // The whole text must be a number: "12x" gives 0, not 12. A negative amount also shows as 0.
    for (auto& c : cases) {
        TGiroRec r{};
        r.AttBetala = c.stored;
        EXPECT_EQ(GiroFieldsOf(r).Amount, c.shown) << c.stored;
    }
}

TEST(GiroFields, TheLimitsOfTheAmountFields) {
    EXPECT_EQ(GiroAmountMax(plusgiro), 999999);
    EXPECT_EQ(GiroAmountMax(postgiro), 9999);
    EXPECT_EQ(GiroAmountMax(bankgiro), 999999);
}

class GiroCheckTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    int32_t kompassenA = 0;
    void SetUp() override {
        ResetCore();
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(tmp.Make("bvgiroc"));
        dir = tmp.Str();
        ASSERT_TRUE(OpenGiroRegister(dir, bankgiro));
        // Stores one form under the key "Kompassen_A" and one with no recipient, which ends up
        // under "XXX". Only the first one's record number is kept, to stand for a form that is
        // being changed.
        for (const char* lnr : {"A", ""}) {
            ClearRec(GiroRegister().Giro);
            GiroRegister().Giro.Mottagare = lnr[0] ? "Kompassen" : "";
            GiroRegister().Giro.Lnr = lnr;
            int32_t rec = 0;
            ASSERT_TRUE(GiroAddRecSelect(true, rec));
            if (lnr[0]) kompassenA = rec;
        }
    }
    void TearDown() override {
        CloseGiroRegister();
        ExitIsam();
        ResetCore();
        tmp.Remove();
    }
};

TEST_F(GiroCheckTest, OkRefusesATakenKeyAndABadAccountNumber) {
    const std::string taken =
        Cp("Mottagare och littera finns redan registrerad. \"Kompassen_A\" Måste vara unik.");
    struct {
        const char* name;
        const char* lnr;
        const char* tillG;
        const char* eget;
        // Record whose own key does not count as taken; 0 stands for a new form.
        int32_t own;
        std::string want;
    } cases[] = {
        {"Kompassen", "A", "", "", 0, taken},
        {"Kompassen", "A", "1234-5675", "", 0, taken},
        // The form being changed keeps its own key.
        {"Kompassen", "A", "", "", kompassenA, ""},
        {"Kompassen", "B", "", "", 0, ""},
        {"Kompassen", "", "1234-5674", "90 20 03-3", 0, ""},
        {"Kompassen", "", "1234-5675", "", 0, Cp("fel på gironummer")},
        {"Kompassen", "", "", "1234-5675", 0, Cp("fel på gironummer")},
        // An empty recipient would be stored as XXX, which a form holds.
        {"", "", "", "", 0,
         Cp("Mottagare och littera finns redan registrerad. \"XXX\" Måste vara unik.")},
    };
    // An empty answer means the form is accepted. The second row has both a taken key and a bad
    // number and expects the key message, so the key is judged first. By the modulus 10 sum,
    // 1234-5674 gives 30 and passes, while 1234-5675 gives 31 and fails. Spaces and hyphens do not
    // count, as "90 20 03-3" shows.
    for (auto& c : cases) {
        GiroFields f;
        f.Mottagare = c.name;
        f.Lnr = c.lnr;
        f.TillG = c.tillG;
        f.EgetKonto = c.eget;
        EXPECT_EQ(GiroCheckText(f, c.own), c.want) << c.name << "_" << c.lnr << " " << c.tillG;
    }
}

}  // namespace
