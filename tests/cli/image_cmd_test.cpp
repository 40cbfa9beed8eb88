// banvima image, run as a user runs it: the course's sheet as a picture file
// or a drawing in the kind of its extension, the scale, the resolution, and
// the refusals. Other programs read the files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/codepage.h"
#include "foundation/decimal.h"
#include "registers/coursedata_fixture.h"
#include "support/pdfoutput.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace fs = std::filesystem;

namespace {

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
        CloseDataSet();
    }
    static std::string Head(const std::string& path, size_t n) {
        std::ifstream in(path, std::ios::binary);
        std::string s(n, '\0');
        in.read(s.data(), std::streamsize(n));
        return s.substr(0, size_t(in.gcount()));
    }
};

}  // namespace

TEST_F(BanvimaImageTest, ThePictureTakesTheFormatOfItsExtension) {
    struct {
        const char* name;
        std::string magic;
    } cases[] = {{"a.png", "\x89PNG"}, {"a.jpg", "\xFF\xD8\xFF"}, {"a.JPEG", "\xFF\xD8\xFF"},
                 {"a.bmp", "BM"},      {"a.svg", "<?xml"},        {"a.PDF", "%PDF-"}};
    for (auto& c : cases) {
        BanvimaOutcome r =
            RunBanvima(std::string("image 'GRÖN'") + Data() + " --out '" + Out(c.name) + "'");
        EXPECT_EQ(r.status, 0) << r.out;
        // Ten controls: ImgBoxX(10) x ImgBoxY(13) at scale 12.
        EXPECT_NE(r.out.find("556 x 719"), std::string::npos) << r.out;
        EXPECT_EQ(Head(Out(c.name), c.magic.size()), c.magic) << c.name;
    }
}

// The size in pixels another program reads in a picture file; "" when none.
std::string PixelSize(const std::string& path) {
    return CommandOutput("identify -format '%w x %h' '" + path + "' 2>/dev/null");
}

TEST_F(BanvimaImageTest, PicturesOfPixelsTakeTheResolutionAskedForAndAreCompressed) {
    struct {
        const char* name;
        const char* dpi;
        const char* pixels;
    } cases[] = {
        {"d96.png", "", "556 x 719"},
        {"d600.png", " --dpi 600", "3475 x 4494"},  // 556 and 719 x 600/96, rounded up
        {"d600.jpg", " --dpi 600", "3475 x 4494"},
        {"d300.bmp", " --dpi 300", "1738 x 2247"},
    };
    for (auto& c : cases) {
        BanvimaOutcome r =
            RunBanvima("image GRÖN" + Data() + c.dpi + " --out '" + Out(c.name) + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("556 x 719"), std::string::npos) << r.out;
        EXPECT_EQ(PixelSize(Out(c.name)), c.pixels) << c.name;
    }
    // The PNG carries its resolution for a program that places it by size.
    EXPECT_EQ(CommandOutput("identify -units PixelsPerInch -format '%x' '" + Out("d600.png") + "'"),
              "600");
    // A sheet is mostly white: compressed, the file is a small part of its pixels.
    EXPECT_LT(fs::file_size(Out("d96.png")), 556u * 719u / 10) << fs::file_size(Out("d96.png"));
    EXPECT_LT(fs::file_size(Out("d600.png")), 3475u * 4494u / 50);
}

TEST_F(BanvimaImageTest, DrawingsKeepTextsAsTextsAndRenderAsThePicture) {
    for (const char* name : {"e.svg", "e.pdf"}) {
        BanvimaOutcome r =
            RunBanvima("image GRÖN" + Data() + " --dpi 600 --out '" + Out(name) + "'");
        ASSERT_EQ(r.status, 0) << r.out;
    }
    RunBanvima("image GRÖN" + Data() + " --dpi 600 --out '" + Out("e.png") + "'");
    std::ifstream in(Out("e.svg"));
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("viewBox=\"0 0 556 719\""), std::string::npos);
    EXPECT_NE(svg.find(Cp1252ToUtf8(Cp("GRÖN")) + "</text>"), std::string::npos);
    EXPECT_NE(svg.find("4830</text>"), std::string::npos);
    EXPECT_NE(svg.find("<image "), std::string::npos);
    const std::string words = PdfText(Out("e.pdf"));
    EXPECT_NE(words.find(Cp1252ToUtf8(Cp("GRÖN"))), std::string::npos) << words;
    EXPECT_NE(words.find("4830"), std::string::npos) << words;
    // The symbols are one-bit images of 600 dots per inch.
    const std::string images = CommandOutput("pdfimages -list '" + Out("e.pdf") + "'");
    EXPECT_NE(images.find(" gray    1   1 "), std::string::npos) << images;
    // Rendered at 600 dpi by other programs, each drawing is the picture of
    // pixels: the same size, and nearly every pixel alike.
    const std::string svgPng = Out("e-svg.png"), pdfPng = Out("e-pdf");
    ASSERT_EQ(std::system(("rsvg-convert --dpi-x 600 --dpi-y 600 -b white -o '" + svgPng + "' '" +
                           Out("e.svg") + "'")
                              .c_str()),
              0);
    ASSERT_EQ(
        std::system(
            ("pdftoppm -r 600 -png -singlefile '" + Out("e.pdf") + "' '" + pdfPng + "'").c_str()),
        0);
    for (const std::string& rendered : {svgPng, pdfPng + ".png"}) {
        const std::string size = PixelSize(rendered);
        EXPECT_EQ(size.substr(0, 5), "3475 ") << rendered << " " << size;
        // The mean difference of the grey values, from 0 to 1.
        const std::string diff = CommandOutput(
            "convert '" + Out("e.png") + "' '" + rendered +
            "' -colorspace gray -crop 3475x4490+0+0 +repage -compose difference -composite "
            "-format '%[fx:mean]' info: 2>/dev/null");
        double mean = 1;
        ASSERT_TRUE(DecimalNumber(diff, mean)) << rendered << ": " << diff;
        EXPECT_LT(mean, 0.015) << rendered;  // the ink covers some 0.06
    }
}

TEST_F(BanvimaImageTest, TheScaleSizesThePicture) {
    BanvimaOutcome r =
        RunBanvima("image gröN" + Data() + " --scale 20 --out '" + Out("b.png") + "'");
    EXPECT_EQ(r.status, 0) << r.out;
    // 440 x 2.0 + 48, and 12 rows of 96 + 48.
    EXPECT_NE(r.out.find("928 x 1200"), std::string::npos) << r.out;
}

TEST_F(BanvimaImageTest, RefusalsNameTheProblemAndWriteNothing) {
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"image NONE" + Data() + " --out '" + Out("c.png") + "'", 1},
        {"image GRÖN" + Data() + " --out '" + Out("c.gif") + "'", 2},
        {"image GRÖN" + Data(), 2},
        {"image" + Data() + " --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --scale 0 --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --dpi 71 --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --dpi 1201 --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --dpi 6OO --out '" + Out("c.png") + "'", 2},
        {"image GRÖN --data '" + dir + "/missing' --out '" + Out("c.png") + "'", 2},
        {"image GRÖN" + Data() + " --out '" + dir + "/no/such/c.png'", 1},
    };
    for (auto& c : cases) {
        BanvimaOutcome r = RunBanvima(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find("banvima image: "), std::string::npos) << r.out;
    }
    EXPECT_FALSE(fs::exists(Out("c.png")));
    EXPECT_FALSE(fs::exists(Out("c.gif")));
}
