/*
 * Checks the label register on real files: how a key is made from a text, and how labels are
 * added, found, changed, deleted and listed, and what a failed open leaves behind. Each fixture
 * test gets a new register in its own folder. Labels pass through the single shared record
 * EtikettRegister().Etikett, while the list model shows only what its last Fill read. Opening must
 * come after InitBtree, and a register is closed before it is opened again.
 */
#include "labels/etikettregister.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/core.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

class EtikettRegisterTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    EtikettRegModel model;
    void SetUp() override {
        ResetCore();
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(tmp.Make("bvetk"));
        dir = tmp.Str();
        ASSERT_TRUE(OpenEtikettRegister(dir));
    }
    void TearDown() override {
        // Closing comes before ExitIsam, which ends the layer the register's files are used
        // through; the folder is removed last.
        CloseEtikettRegister();
        ExitIsam();
        ResetCore();
        tmp.Remove();
    }
    // Writes the text straight into the shared record and returns the outcome, so a test can
    // expect a refusal as well. If rec is given it is set even when the add fails, so its value
    // counts only after true.
    bool Add(std::string_view text, int32_t* rec = nullptr) {
        ClearRec(EtikettRegister().Etikett);
        EtikettRegister().Etikett.Etk = text;
        int32_t r = 0;
        bool ok = EtikettAddRecSelect(true, r);
        if (rec) *rec = r;
        return ok;
    }
};

TEST(EtikettRec, KeyIsTheFirstLineCutTo30AndPictureLabelsAreFoundInAnyCase) {
    struct {
        const char* text;
        const char* key;
        bool picture;
        const char* path;
    } cases[] = {
        {"Anna Berg\r\nStorgatan 1\r\n123 45 Ort", "Anna Berg", false, ""},
        {"12345678901234567890123456789012345", "123456789012345678901234567890", false, ""},
        {"bitmapC:\\x.bmp", "bitmapC:\\x.bmp", true, "C:\\x.bmp"},
        {"Logo BiTmAp/home/u/logo.png\r\nrest", "Logo BiTmAp/home/u/logo.png", true,
         "/home/u/logo.png"},
        {"ingen bild\r\nBITMAP/x.png", "ingen bild", false, ""},
        {"", "", false, ""},
    };
    // The 35 digits are cut to 30 for the key. A picture's path is what follows the word BITMAP on
    // the first line, wherever in that line it stands; "ingen bild" has it on the second line and
    // is no picture.
    for (auto& c : cases) {
        EXPECT_EQ(LabelKey(c.text), c.key) << c.text;
        std::string path;
        EXPECT_EQ(IsPictureLabel(c.text, &path), c.picture) << c.text;
        if (c.picture) {
            EXPECT_EQ(path, c.path) << c.text;
        }
    }
}

TEST_F(EtikettRegisterTest, IsCreatedWith248ByteRecordsAndReopens) {
    EXPECT_TRUE(std::filesystem::exists(dir + "/Etikett.DAT"));
    int32_t rec = 0;
    ASSERT_TRUE(Add("Kalle\r\nVägen 2", &rec));
    CloseEtikettRegister();
    // The remainder is taken of the whole file, so whatever stands before the labels must fill
    // whole 248-byte records too.
    EXPECT_EQ(std::filesystem::file_size(dir + "/Etikett.DAT") % 248, 0u);
    ASSERT_TRUE(OpenEtikettRegister(dir));
    model.Fill();
    ASSERT_EQ(model.List.Count(), 1);
    EXPECT_EQ(model.List.At(0).Text, "Kalle");
    EXPECT_EQ(model.List.At(0).Rec, rec);
}

TEST_F(EtikettRegisterTest, AFolderWhereNoRegisterCanBeMadeLeavesItClosed) {
    // SetUp has already opened a register, which must be let go before another folder is tried.
    CloseEtikettRegister();
    EXPECT_FALSE(OpenEtikettRegister(dir + "/saknas"));
    EXPECT_FALSE(EtikettRegister().Open);
    EXPECT_EQ(EtikettRegister().File, nullptr);
    // Closing a register that is not open must do no harm; TearDown does it once more.
    CloseEtikettRegister();
}

TEST_F(EtikettRegisterTest, ListsLabelsInKeyOrderByTheirKeys) {
    // Added out of order, so that a list in order of adding would fail.
    for (const char* t : {"Cecilia\r\nx", "Adam", "Bertil\r\ny"}) ASSERT_TRUE(Add(t));
    model.Fill();
    ASSERT_EQ(model.List.Count(), 3);
    EXPECT_EQ(model.List.At(0).Text, "Adam");
    EXPECT_EQ(model.List.At(1).Text, "Bertil");
    EXPECT_EQ(model.List.At(2).Text, "Cecilia");
}

TEST_F(EtikettRegisterTest, TwoLabelsAgreeingIn30CharactersCannotBothBeKeyed) {
    // The texts differ only from character 31 on, past the end of the key, so both get thirty A's.
    const std::string first = std::string(30, 'A') + "11111";
    const std::string second = std::string(30, 'A') + "22222";
    ASSERT_TRUE(Add(first));
    EXPECT_FALSE(Add(second));
    model.Fill();
    EXPECT_EQ(model.List.Count(), 1);
    // The refused label left nothing behind.
    EXPECT_EQ(UsedRecs(EtikettRegister().File), 1);
}

TEST_F(EtikettRegisterTest, AnEmptyTextIsStoredAsXXX) {
    int32_t rec = 0;
    ASSERT_TRUE(Add("", &rec));
    int32_t rc = 0;
    bool exst = false, end = false;
    EtikettFixtSelect(FindRtn, "XXX", rc, exst, end);
    ASSERT_TRUE(exst);
    EXPECT_EQ(rc, rec);
    EXPECT_EQ(EtikettRegister().Etikett.Etk.View(), "XXX");
}

TEST_F(EtikettRegisterTest, AChangeRekeysAndADeleteSaysSo) {
    int32_t rec = 0;
    ASSERT_TRUE(Add("Gammal\r\nrad", &rec));
    EtikettRegister().Etikett.Etk = "Ny\r\nrad";
    // The text is written back to the same record number. The old key has to go and the new one
    // must lead to that record, which the two lookups below confirm.
    ASSERT_TRUE(EtikettPutRecSelect(rec));
    int32_t rc = 0;
    bool exst = false, end = false;
    EtikettFixtSelect(FindRtn, "Gammal", rc, exst, end);
    EXPECT_FALSE(exst);
    EtikettFixtSelect(FindRtn, "Ny", rc, exst, end);
    ASSERT_TRUE(exst);
    EXPECT_EQ(rc, rec);
    int32_t d = 0;
    // The delete finds its record by key and hands the number back in d. The message names the key
    // "Ny", not the whole text.
    ASSERT_TRUE(EtikettDelRecSelect(FindRtn, "Ny", d, true));
    EXPECT_EQ(d, rec);
    EXPECT_EQ(MyMsg().Str(), "Etikett \"Ny\", raderad...");
    EXPECT_EQ(UsedRecs(EtikettRegister().File), 0);
}

TEST_F(EtikettRegisterTest, The300thLabelIsRefused) {
    // Each text needs a key of its own, since a taken key is refused. The loop stops one label
    // short of EtikettMaxRecs, so the first check still finds room; a true answer means the
    // register is full.
    for (int i = 0; i < EtikettMaxRecs - 1; ++i) ASSERT_TRUE(Add("L" + NumText(i, 3)));
    EXPECT_FALSE(model.CheckBeforeAdding());
    ASSERT_TRUE(Add("L299"));
    EXPECT_TRUE(model.CheckBeforeAdding());
    // Add had just put "L299" in the shared record, yet it is empty after the refusal.
    EXPECT_TRUE(EtikettRegister().Etikett.Etk.Empty());
}

}  // namespace

namespace {

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

// A register that is there but will not open is never replaced by an empty
// one: the labels in it stay for the user to mend.
TEST_F(EtikettRegisterTest, ARegisterThatDoesNotOpenIsLeftAsItWas) {
    ASSERT_TRUE(Add("Kalle\r\nVägen 2"));
    CloseEtikettRegister();
    const std::string dat = dir + "/Etikett.DAT", ix = dir + "/Etikett.IX";
    struct {
        const char* what;
        std::function<void()> spoil;
        const char* says;
    } cases[] = {
        {"index gone", [&] { std::filesystem::remove(ix); }, "Etikett.IX"},
        {"other record length",
         [&] {
             // Opening for both in and out keeps the existing contents; out alone would truncate
             // the file. The four bytes at offset 12 hold the record length, so the open finds 200
             // where it expects 248.
             std::fstream f(dat, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(12);
             const int32_t len = 200;
             f.write(reinterpret_cast<const char*>(&len), sizeof len);
         },
         "record length 200, expected 248"},
    };
    for (auto& c : cases) {
        const std::string datBefore = FileBytes(dat), ixBefore = FileBytes(ix);
        c.spoil();
        // Taken after the spoiling, because the failed open must leave the file as it found it,
        // damage included. datBefore serves only to restore it.
        const std::string spoiled = FileBytes(dat);
        EXPECT_FALSE(OpenEtikettRegister(dir)) << c.what;
        EXPECT_NE(EtikettRegister().Failure.find(c.says), std::string::npos)
            << c.what << ": " << EtikettRegister().Failure;
        EXPECT_EQ(FileBytes(dat), spoiled) << c.what;
        CloseEtikettRegister();
        // Put back for the next case.
        std::ofstream(dat, std::ios::binary) << datBefore;
        // After the first case this makes the removed index anew. Each temporary stream closes at
        // the end of its statement, so both files are complete before the next open.
        std::ofstream(ix, std::ios::binary) << ixBefore;
    }
}
