// The one form of a control code: how a typed code is formed and which
// record it finds, in registers holding the import's form, the bare form or
// both; the pick list and the command line find codes the same way.
#include "registers/controlcode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "coursedata_fixture.h"
#include "import/text/importfields.h"
#include "registers/epick.h"
#include "registers/pickbyname.h"
#include "support/run_banvima.h"

using namespace bv::import;

namespace {

// TypedCode gives the one form a new code is stored in, CodeForms the forms a lookup tries, in
// order. Short numbers are padded with blanks to three places, codes with a letter are upper-cased
// but not padded, and longer numbers stay as they are. So " 7" is stored as "  7" and looked up as
// " 7", "  7" and then "7".
TEST(ControlCode, TypedCodesTakeTheImportsForm) {
    struct {
        const char* typed;
        const char* stored;
        std::vector<std::string> forms;
    } cases[] = {
        {"31", " 31", {"31", " 31"}}, {" 31", " 31", {" 31", "31"}},
        {"7", "  7", {"7", "  7"}},   {" 7", "  7", {" 7", "  7", "7"}},
        {"  7", "  7", {"  7", "7"}}, {"100", "100", {"100"}},
        {"a1", "A1", {"A1"}},         {" a1", " A1", {" A1", "A1"}},
        {"1000", "1000", {"1000"}},   {"", "", {""}},
    };
    for (auto& c : cases) {
        // The quotes in the failure text make leading blanks visible.
        EXPECT_EQ(TypedCode(c.typed), c.stored) << '"' << c.typed << '"';
        EXPECT_EQ(CodeForms(c.typed), c.forms) << '"' << c.typed << '"';
    }
    // The import's own form is the same function.
    for (const char* f : {"31", "7", " 31", "a1", "1000"}) EXPECT_EQ(ImportCode(f), PaddedCode(f));
    EXPECT_EQ(ImportCode("31"), TypedCode("31"));
}

class ControlCodeTest : public CourseDataTest {
protected:
    // The base SetUp goes first: it starts the engine and sets the directory MakeAll writes to.
    // The registers must exist before OpenDataSet.
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
    }
};

// Registers holding " 31" only, "31" only and both: what each typed text
// finds. The exact text typed wins; the other form is the fallback.
TEST_F(ControlCodeTest, ATypedCodeFindsEitherFormTheExactOneFirst) {
    // With both forms stored, "31" finds "31" and " 31" finds " 31"; with " 31" alone, "31" falls
    // back to it. The row with "3" shows that a code is matched whole, not by its beginning.
    struct {
        std::vector<const char*> stored;
        const char* typed;
        const char* found;  // nullptr: none
    } cases[] = {
        {{" 31"}, "31", " 31"},        {{" 31"}, " 31", " 31"},  {{" 31"}, "  31", " 31"},
        {{"31"}, "31", "31"},          {{"31"}, " 31", "31"},    {{" 31", "31"}, "31", "31"},
        {{" 31", "31"}, " 31", " 31"}, {{"  7"}, "7", "  7"},    {{"  7"}, " 7", "  7"},
        {{"A1"}, "a1", "A1"},          {{" 31"}, "32", nullptr}, {{" 31"}, "3", nullptr},
    };
    for (auto& c : cases) {
        // The control register is closed and created anew for each row, so that no code of the row
        // before can be found.
        CloseDataSet();
        Make(RegisterFile::Kontr);
        ASSERT_TRUE(OpenDataSet());
        std::map<std::string, int32_t> recs;
        for (const char* code : c.stored) recs[code] = AddControl(code);
        // Set after the adds, since AddControl leaves its last code in this same working record.
        CourseData().Kontr.KodNr = "ZZZ";  // the lookup reads no record
        std::string key;
        const int32_t rec = FindControlCode(c.typed, &key);
        EXPECT_EQ(CourseData().Kontr.KodNr, "ZZZ");
        if (!c.found) {
            EXPECT_EQ(rec, 0) << '"' << c.typed << '"';
            continue;
        }
        EXPECT_EQ(key, c.found) << '"' << c.typed << '"';
        EXPECT_EQ(rec, recs[c.found]) << '"' << c.typed << '"';
    }
}

TEST_F(ControlCodeTest, TheControlPickFindsACodeTypedAsTheListShowsIt) {
    const int32_t padded = AddControl(" 31");
    AddControl(" 32");
    const int32_t bare = AddControl("40");
    AddControl(" 40");
    PickWindowScope none(nullptr);  // no window: every entry stays
    TKontrPick pick("kontroller", true);
    // Both calls give a place in the list, one by text and one by record number, so equal results
    // mean the same entry.
    EXPECT_EQ(pick.CheckPickStr("31"), pick.CheckPickItem(padded));
    EXPECT_EQ(pick.CheckPickStr("40"), pick.CheckPickItem(bare));
    EXPECT_EQ(pick.CheckPickStr("39"), -1);
    // PickByNames returns the names it could not find. The found ones land in eitems in the order
    // asked for, not in key order, and with their registered text.
    const std::vector<std::string> missing = PickByNames(pick, {"32", " 40", "31", "39"});
    EXPECT_EQ(missing, (std::vector<std::string>{"39"}));
    std::vector<std::string> chosen;
    for (const PickItem& i : pick.eitems) chosen.push_back(i.Text);
    EXPECT_EQ(chosen, (std::vector<std::string>{" 32", " 40", " 31"}));
}

// Runs the real program as a separate process on the test's directory, so these tests make their
// registers with its own "new" command.
class ControlCodeCli : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }
    BanvimaOutcome Banvima(const std::string& args) {
        // Home and configuration folder point into the test's directory, which keeps the user's
        // own settings out of the run.
        return RunBanvima(args, true, "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    // Starts each row from an emptied directory. The codes are added from this process, and the
    // data set is closed again before the program opens the same files.
    void MakeData(std::initializer_list<const char*> codes) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_EQ(Banvima("new" + Data()).status, 0);
        ASSERT_TRUE(OpenDataSet());
        for (const char* c : codes) AddControl(c);
        CloseDataSet();
    }
};

TEST_F(ControlCodeCli, PrintControlsFindsACodeInEitherForm) {
    struct {
        std::initializer_list<const char*> stored;
        // The name is shell text: the inner quotes in "' 31'" keep the leading blank in the
        // argument.
        const char* name;
        int status;
    } cases[] = {
        {{" 31"}, "31", 0},       {{" 31"}, "' 31'", 0}, {{"31"}, "31", 0},  {{"31"}, "' 31'", 0},
        {{" 31", "31"}, "31", 0}, {{"  7"}, "7", 0},     {{" 31"}, "32", 1},
    };
    for (auto& c : cases) {
        MakeData(c.stored);
        const std::string pdf = " --pdf '" + dir + "/c.pdf'";
        BanvimaOutcome r = Banvima(std::string("print controls ") + c.name + Data() + pdf);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out;
        const bool refused = r.out.find("no control " + std::string(c.name)) != std::string::npos;
        // Exit status and message must agree: the refusal text appears exactly when the status is
        // not 0, here for "32" only.
        EXPECT_EQ(refused, c.status != 0) << r.out;
    }
}

}  // namespace
