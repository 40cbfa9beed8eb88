// banvima image, run as a user runs it: the course's sheet as a picture file
// in the format of its extension, the scale, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "support/run_banvima.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a data directory with the course GRÖN, whose ten codes are S1, eight times 31,
// and S1 again. That count decides the picture size the first test expects.
class BanvimaImageTest : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }
    std::string Out(const char* name) const { return dir + "/" + name; }

    void SetUp() override {
        CourseDataTest::SetUp();
        ASSERT_EQ(RunBanvima("new" + Data(), false).status, 0);
        ASSERT_TRUE(OpenDataSet());
        AddDescription("_VU", "ram", 999);
        AddControl("S1", {""});
        AddControl("31", {"", "31"});
        AddCourse(Cp("GRÖN"), {"S1", "31", "31", "31", "31", "31", "31", "31", "31", "S1"}, 4830);
        // The program runs on its own and opens the same files, so the set is filled and closed
        // here before any test starts it.
        CloseDataSet();
    }
    // Returns the first n bytes of a file. A shorter or missing file gives a shorter string, since
    // the result is cut to what was read, so it can't match a full signature by its zero padding.
    static std::string Head(const std::string& path, size_t n) {
        std::ifstream in(path, std::ios::binary);
        std::string s(n, '\0');
        in.read(s.data(), std::streamsize(n));
        return s.substr(0, size_t(in.gcount()));
    }
};

}  // namespace

TEST_F(BanvimaImageTest, ThePictureTakesTheFormatOfItsExtension) {
    // Each case pairs a file name with the bytes its format begins with. "a.JPEG" covers both the
    // longer extension and capital letters.
    struct {
        const char* name;
        std::string magic;
    } cases[] = {{"a.png", "\x89PNG"},
                 {"a.jpg", "\xFF\xD8\xFF"},
                 {"a.JPEG", "\xFF\xD8\xFF"},
                 {"a.bmp", "BM"}};
    for (auto& c : cases) {
        BanvimaOutcome r =
            RunBanvima(std::string("image 'GRÖN'") + Data() + " --out '" + Out(c.name) + "'");
        EXPECT_EQ(r.status, 0) << r.out;
        // Ten controls: ImgBoxX(10) x ImgBoxY(13) at scale 12.
        EXPECT_NE(r.out.find("556 x 719"), std::string::npos) << r.out;
        EXPECT_EQ(Head(Out(c.name), c.magic.size()), c.magic) << c.name;
    }
}

// The course is stored as GRÖN and asked for as gröN, so this also covers a name in mixed case, Ö
// included.
TEST_F(BanvimaImageTest, TheScaleSizesThePicture) {
    BanvimaOutcome r =
        RunBanvima("image gröN" + Data() + " --scale 20 --out '" + Out("b.png") + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    // 440 x 2.0 + 48, and 12 rows of 96 + 48.
    EXPECT_NE(r.out.find("928 x 1200"), std::string::npos) << r.out;
}

TEST_F(BanvimaImageTest, RefusalsNameTheProblemAndWriteNothing) {
    // Status 1 is for a well-formed command that can't be carried out: an unknown course or an
    // output folder that doesn't exist. Status 2 is for bad or incomplete arguments and for a data
    // directory that is missing.
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"image NONE" + Data() + " --out '" + Out("c.png") + "'", 1},
        {"image GRÖN" + Data() + " --out '" + Out("c.gif") + "'", 2},
        {"image GRÖN" + Data(), 2},
        {"image" + Data() + " --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --scale 0 --out '" + Out("c.png") + "'", 2},
        {"image GRÖN --data '" + dir + "/missing' --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --out '" + dir + "/no/such/c.png'", 1},
    };
    for (auto& c : cases) {
        BanvimaOutcome r = RunBanvima(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find("banvima image: "), std::string::npos) << r.out;
    }
    // Several cases name the same c.png and none may create it, so one look after the loop covers
    // them all.
    EXPECT_FALSE(fs::exists(Out("c.png")));
    EXPECT_FALSE(fs::exists(Out("c.gif")));
}
