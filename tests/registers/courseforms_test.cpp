// The OK of the control and course dialogs on what the user typed: fields
// left as shown keep their stored bytes (an OK without a change writes
// nothing), codes are one code in either form, a used control keeps its code,
// and a length that is not one is refused.
#include "registers/courseforms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "registers/courseregs.h"
#include "registers/eregmodel.h"

using namespace bv::registers;

namespace {

class ShownDialog : public RegEditDialog {
public:
    std::function<bool(int32_t rec)> act;
    bool Run(bool, int32_t rec) override { return act(rec); }
};

class CourseFormTest : public CourseDataTest {
protected:
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
    }
    // Every file of the control and course registers, journal included.
    std::string RegisterFiles() const {
        std::string all;
        for (RegisterFile f : {RegisterFile::Kontr, RegisterFile::Track})
            for (const char* ext : {"DAT", "IX", "DIA"})
                if (std::filesystem::exists(Path(f, ext))) all += Bytes(Path(f, ext));
        return all;
    }
    // Change of the first entry in the list of model, through the dialog's OK.
    bool Change(ERegModel& model, std::function<bool(int32_t)> ok) {
        model.Fill();
        model.List.Select(0, true);
        ShownDialog d;
        d.act = std::move(ok);
        return model.EditEntry(false, d);
    }
};

TEST_F(CourseFormTest, AnOkWithoutAChangeLeavesTheFilesByteForByte) {
    // As the imports store them: padded codes, a box text with a leading
    // blank, an old DOS letter (0x86) that a read repairs.
    AddControl(" 31", {" 1.5", "", "ST\x86N"});
    AddControl(" 32");
    AddCourse("GUL", {" 31", " 32"}, 123456);  // longer than the dialog's field takes
    const std::string before = RegisterFiles();

    KontrRegModel k;
    ASSERT_TRUE(Change(
        k, [](int32_t rec) { return KontrFormOk(KontrFormShow(CourseData().Kontr), rec).Ok; }));
    EXPECT_EQ(RegisterFiles(), before);
    BanRegModel b;
    ASSERT_TRUE(
        Change(b, [](int32_t rec) { return BanFormOk(BanFormShow(CourseData().Track), rec).Ok; }));
    EXPECT_EQ(RegisterFiles(), before);
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{" 31", " 32"}));
}

TEST_F(CourseFormTest, AChangedFieldIsUpperCasedAndCutNeverTrimmed) {
    const int32_t n = AddControl(" 31", {" 1.5"});
    KontrRegModel k;
    ASSERT_TRUE(Change(k, [](int32_t rec) {
        KontrFormInput in = KontrFormShow(CourseData().Kontr);
        in.R[1] = " rot";
        in.R[2] = "  stenblockxyz";
        return KontrFormOk(in, rec).Ok;
    }));
    int32_t rc = n;
    bool exst = false, end = false;
    FixtSelect(Register::Kontr, RcRtn, "", rc, exst, end);
    ASSERT_TRUE(exst);
    const KontrRec& r = CourseData().Kontr;
    EXPECT_EQ(r.KodNr, " 31");
    EXPECT_EQ(r.R[0], " 1.5");
    EXPECT_EQ(r.R[1], " ROT");
    EXPECT_EQ(r.R[2], "  STENBLOC");
}

// Adding: a code typed in either form is the code registered in the other.
TEST_F(CourseFormTest, AddingRefusesACodeRegisteredInItsOtherForm) {
    struct {
        const char* registered;
        const char* typed;
        const char* stored;  // nullptr: refused, naming the registered code
    } cases[] = {
        {" 31", "31", nullptr}, {" 31", " 31", nullptr}, {"31", " 31", nullptr},
        {"31", "31", nullptr},  {" 31", "32", " 32"},    {" 31", "7", "  7"},
        {" 31", "a1", "A1"},
    };
    for (auto& c : cases) {
        CloseDataSet();
        Make(RegisterFile::Kontr);
        ASSERT_TRUE(OpenDataSet());
        AddControl(c.registered);
        ClearRec(CourseData().Kontr);
        const FormVerdict v = KontrFormOk(KontrFormInput{c.typed, {}}, 0);
        EXPECT_EQ(v.Ok, c.stored != nullptr) << c.typed;
        if (c.stored)
            EXPECT_EQ(CourseData().Kontr.KodNr, c.stored) << c.typed;
        else
            EXPECT_EQ(v.Message, Cp("Kontrollen finns redan registrerad. \"") + c.registered +
                                     Cp("\" Måste vara unik."));
    }
}

TEST_F(CourseFormTest, AControlACourseListsKeepsItsCode) {
    const int32_t used = AddControl(" 31");
    const int32_t free = AddControl(" 32");
    AddCourse("GUL", {" 31"});
    const std::string before = RegisterFiles();
    const std::string refusal =
        Cp("Kan ej ändra kontrollkoden \" 31\" då kontrollen används av någon bana.");

    // The dialog refuses and stays open; the working record is untouched.
    int32_t rc = used;
    bool exst = false, end = false;
    FixtSelect(Register::Kontr, RcRtn, "", rc, exst, end);
    FormVerdict v = KontrFormOk(KontrFormInput{"35", {}}, used);
    EXPECT_FALSE(v.Ok);
    EXPECT_EQ(v.Message, refusal);
    EXPECT_EQ(CourseData().Kontr.KodNr, " 31");
    // Typing the code as the list shows it is no change of the code.
    EXPECT_TRUE(KontrFormOk(KontrFormInput{"31", {"rot"}}, used).Ok);
    EXPECT_EQ(CourseData().Kontr.KodNr, " 31");

    // The register refuses it too, whoever asks.
    FixtSelect(Register::Kontr, RcRtn, "", rc, exst, end);
    CourseData().Kontr.KodNr = "35";
    ResetMyMsg();
    EXPECT_FALSE(PutRecSelect(Register::Kontr, used));
    EXPECT_EQ(MyMsg().Str(), refusal);
    EXPECT_EQ(RegisterFiles(), before);

    // A control no course lists may change its code.
    rc = free;
    FixtSelect(Register::Kontr, RcRtn, "", rc, exst, end);
    ASSERT_TRUE(KontrFormOk(KontrFormInput{"36", {}}, free).Ok);
    EXPECT_TRUE(PutRecSelect(Register::Kontr, free));
    EXPECT_EQ(Keys(Register::Kontr), (std::vector<std::string>{" 31", " 36"}));
}

TEST_F(CourseFormTest, ACourseRowFindsACodeInEitherFormAndStoresItAsRegistered) {
    AddControl(" 31");
    AddControl(" 32");
    AddControl("40");  // typed by an earlier version
    AddControl(" 40");
    ClearRec(CourseData().Track);
    BanFormInput in = BanFormShow(CourseData().Track);
    in.Bana = "gul";
    in.Codes = {"32", " 31", "40", " 40"};
    const FormVerdict v = BanFormOk(in, 0);
    ASSERT_TRUE(v.Ok) << v.Message;
    const TrackRec& t = CourseData().Track;
    ASSERT_EQ(t.Antal, 4);
    EXPECT_EQ(t.KodNr[0], " 32");
    EXPECT_EQ(t.KodNr[1], " 31");
    EXPECT_EQ(t.KodNr[2], "40");
    EXPECT_EQ(t.KodNr[3], " 40");
    EXPECT_EQ(t.Bana, "GUL");

    in.Codes = {"32", "33"};
    const FormVerdict missing = BanFormOk(in, 0);
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Field, FormField::Row);
    EXPECT_EQ(missing.Row, 2);
    EXPECT_EQ(missing.Message,
              Cp("Kontrollen finns inte registrerad. \"33\" Registrera kontrollen först."));
}

TEST_F(CourseFormTest, ALengthThatIsNotAWholeNumberInRangeIsRefused) {
    struct {
        const char* typed;
        bool ok;
        int32_t stored;
    } cases[] = {
        {"4500", true, 4500}, {" 4500 ", true, 4500}, {"0", true, 0},       {"99999", true, 99999},
        {"abc", false, 0},    {"45o0", false, 0},     {"100000", false, 0}, {"-5", false, 0},
        {"", false, 0},       {"4.5", false, 0},      {"+45", false, 0},
    };
    for (auto& c : cases) {
        ClearRec(CourseData().Track);
        CourseData().Track.BanSize[0] = 1200;
        const TrackRec was = CourseData().Track;
        BanFormInput in = BanFormShow(was);
        in.Bana = "h21";
        in.BanSize = c.typed;
        const FormVerdict v = BanFormOk(in, 0);
        EXPECT_EQ(v.Ok, c.ok) << c.typed;
        if (c.ok) {
            EXPECT_EQ(CourseData().Track.BanSize[0], c.stored) << c.typed;
            continue;
        }
        EXPECT_EQ(v.Field, FormField::Size) << c.typed;
        EXPECT_EQ(v.Message, Cp("banlängd (m) ska vara ett heltal från 0 till 99999, inte \"") +
                                 c.typed + "\".");
        // Nothing of the refused OK reached the working record.
        EXPECT_EQ(WorkingRecordBytes(Register::Track),
                  std::string(reinterpret_cast<const char*>(&was), sizeof was));
    }
}

}  // namespace
