// banvima print labels, run as a user runs it, into PDF files read back with
// pdfinfo and pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "labels/etikettregister.h"
#include "tests/support/corereset.h"
#include "tests/support/pdfoutput.h"
#include "tests/support/run_banvima.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

// Reads the whole file unchanged, in binary mode. A file that cannot be opened gives an empty
// string.
std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The tests fill a label register in this process, close it, and then run the program on the same
// folder. SetUp makes only the empty folder, so a test that needs labels must call MakeLabels
// first.
class PrintLabelsCommandTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ResetCore();
        ASSERT_TRUE(tmp.Make("bvplb"));
        // The blank and the å in the folder's name make every run pass a path that needs quoting
        // and holds a letter outside ASCII.
        dir = tmp.Str() + "/etiketter å";
        std::filesystem::create_directory(dir);
    }
    void TearDown() override {
        ResetCore();
        tmp.Remove();
    }
    // Labels "Namn 1".."Namn n" and then the texts given, each with an address line.
    void MakeLabels(int n, std::vector<std::string> texts = {}) {
        // The order matters: the B-tree layer is started before the register is opened, and the
        // register is closed before the layer is ended. The program then finds finished files that
        // this process no longer holds.
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(OpenEtikettRegister(Utf8ToCp1252(dir)));
        // Numbers below ten get a leading zero, so 7 gives "Namn 07" and 12 gives "Namn 12"; the
        // tests must name labels in that form. These labels are appended to the given texts, which
        // therefore go into the register first.
        for (int i = 1; i <= n; ++i)
            texts.push_back("Namn " + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                            "\r\nGatan 1");
        for (const std::string& t : texts) {
            // The record is shared by all rounds, so it is cleared before each label to keep out
            // anything left by the one before.
            ClearRec(EtikettRegister().Etikett);
            // The test's texts are UTF-8 and the register holds code page 1252, so the text is
            // converted here, as the folder's path is above.
            EtikettRegister().Etikett.Etk = Utf8ToCp1252(t);
            int32_t rec = 0;
            ASSERT_TRUE(EtikettAddRecSelect(true, rec)) << t;
        }
        CloseEtikettRegister();
        ExitIsam();
    }
    // Settings of the test's own: no environment file, so label setting 1
    // ("Laser 3x8", copies 1) is its defaults.
    BanvimaOutcome Banvima(const std::string& args) {
        return RunBanvima("print labels " + args + " --data '" + dir + "'", true,
                          "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    std::string Pdf(const char* name) const { return dir + "/" + name; }
    // The picture fixture copied to a short path beside the folder: a label's
    // key is its first 30 characters, "BITMAP" and the path.
    std::string Picture(const char* fixture, const char* as) const {
        // The copy lies in the parent of dir, outside the label folder. Overwriting is allowed
        // because a test may ask for the same name more than once, as the loop over unreadable
        // pictures does with b.png.
        const std::string to = std::filesystem::path(dir).parent_path().string() + "/" + as;
        std::filesystem::copy_file(std::string(BV_SOURCE_DIR) + "/tests/data/pictures/" + fixture,
                                   to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }
};

TEST_F(PrintLabelsCommandTest, SheetsFillByTheLabelSettingAndCopies) {
    MakeLabels(25);
    // With 24 positions a sheet, 25 labels take two sheets, and two copies of each make 50
    // positions, which is two full sheets and two positions on a third. Copies of a single label
    // show the limit exactly: 24 fill one sheet and 25 need another. Setting 2 has 48 positions,
    // so all 25 labels fit on one.
    struct {
        std::string args;
        int pages;
    } cases[] = {
        {"--all", 2},             // 24 positions a sheet: the 25th starts sheet 2
        {"--all --copies 2", 3},  // 50 positions
        {"'Namn 01' --copies 24", 1},
        {"'Namn 01' --copies 25", 2},
        {"--all --setting 2", 1},  // 6 x 8
    };
    int i = 0;
    for (auto& c : cases) {
        // Each case writes a file of its own, so a page count cannot come from an earlier print.
        const std::string pdf = Pdf(("l" + std::to_string(i++) + ".pdf").c_str());
        BanvimaOutcome r = Banvima(c.args + " --pdf '" + pdf + "'");
        ASSERT_EQ(r.status, 0) << c.args << "\n" << r.out;
        EXPECT_EQ(PdfPageCount(pdf), c.pages) << c.args;
    }
}

TEST_F(PrintLabelsCommandTest, NamedLabelsPrintInTheOrderNamedAndReadAsWritten) {
    MakeLabels(0, {"Åsa Öberg\r\nÄngsvägen 3", "Bo Ek\r\nBy 2", "Cilla\r\nTorg 9"});
    const std::string pdf = Pdf("named.pdf");
    // A label is named by its first line. Cilla was added last and is named first, so the order in
    // the PDF must follow the command line, and the label not named must stay out.
    BanvimaOutcome r = Banvima("Cilla 'Åsa Öberg' --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string text = PdfText(pdf);
    const size_t cilla = text.find("Cilla"), asa = text.find("Åsa Öberg");
    ASSERT_NE(cilla, std::string::npos) << text;
    ASSERT_NE(asa, std::string::npos) << text;
    EXPECT_LT(cilla, asa) << text;
    EXPECT_NE(text.find("Ängsvägen 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Bo Ek"), std::string::npos) << text;
}

TEST_F(PrintLabelsCommandTest, RefusalsSayWhyAndWriteNothing) {
    MakeLabels(2);
    const std::string dat = dir + "/Etikett.DAT";
    // The register's bytes are kept from before the refused commands and compared at the end, so a
    // refusal that altered the data would be noticed.
    const std::string before = Bytes(dat);
    // An unknown label gives status 1, while faulty options or missing names give 2. The first
    // case also names a label that exists, and it is the one that gives a.pdf, which must not
    // appear even in part.
    struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"'Namn 01' Okänd --pdf '" + Pdf("a.pdf") + "'", 1, "no label Okänd"},
        {"", 2, "name the labels or give --all"},
        {"--all --copies 0", 2, "--copies takes 1 to 999"},
        {"--all --setting 11", 2, "--setting takes 1 to 10"},
        {"--all --bogus", 2, "unknown argument --bogus"},
    };
    for (auto& c : cases) {
        BanvimaOutcome r = Banvima(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(Pdf("a.pdf")));
    EXPECT_EQ(Bytes(dat), before);
}

// The pictures pdfimages lists in the file, one line each.
std::vector<std::string> PdfImages(const std::string& pdf) {
    std::vector<std::string> rows;
    const std::string out = CommandOutput("pdfimages -list '" + pdf + "' 2>&1");
    std::istringstream lines(out);
    std::string line;
    // Two heading lines, then one line per picture.
    for (int n = 0; std::getline(lines, line); ++n)
        if (n >= 2 && !line.empty()) rows.push_back(line);
    return rows;
}

TEST_F(PrintLabelsCommandTest, PictureLabelsOfEveryFormatArePrinted) {
    // Three picture labels and one text label are printed, so exactly three images are expected:
    // the text label adds none.
    MakeLabels(
        0, {"BITMAP" + Picture("red8x4.jpg", "r.jpg"), "BITMAP" + Picture("blue6x4.png", "b.png"),
            "BITMAP" + Picture("green5x3.bmp", "g.bmp"), "Text\r\nGatan 1"});
    const std::string pdf = Pdf("bilder.pdf");
    BanvimaOutcome r = Banvima("--all --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("PDF-fil sparad"), std::string::npos) << r.out;
    const std::vector<std::string> images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 3u) << CommandOutput("pdfimages -list '" + pdf + "'");
    // Each picture at its own size: 8x4, 6x4 and 5x3 pixels.
    std::string sizes;
    // The sizes are gathered into one string and looked up there, because the test does not depend
    // on the order in which the pictures are listed. The blank after each size keeps "6x4 " from
    // matching a longer height such as 6x40.
    for (const std::string& row : images) {
        std::istringstream cols(row);
        std::string page, num, type, width, height;
        cols >> page >> num >> type >> width >> height;
        sizes += width + "x" + height + " ";
    }
    for (const char* size : {"8x4 ", "6x4 ", "5x3 "})
        EXPECT_NE(sizes.find(size), std::string::npos) << sizes;
}

TEST_F(PrintLabelsCommandTest, APictureThatCannotBeReadIsNamedAndThePrintIsIncomplete) {
    const std::string folder = std::filesystem::path(dir).parent_path().string();
    std::ofstream(folder + "/x.bmp") << "no picture";
    // Three ways to fail: a .bmp holding plain text, a fixture copied under a .jpg name, and a
    // .png that this test does not create.
    struct {
        std::string file;
    } cases[] = {{folder + "/x.bmp"}, {Picture("notjpeg.jpg", "n.jpg")}, {folder + "/s.png"}};
    int i = 0;
    for (auto& c : cases) {
        // Each round starts from a fresh core and without the Etikett files of the round before,
        // so the register holds only the two labels added below.
        ResetCore();
        for (const auto& f : std::filesystem::directory_iterator(dir))
            if (f.path().filename().string().rfind("Etikett", 0) == 0)
                std::filesystem::remove(f.path());
        MakeLabels(0, {"BITMAP" + c.file, "BITMAP" + Picture("blue6x4.png", "b.png")});
        const std::string pdf = Pdf(("t" + std::to_string(i++) + ".pdf").c_str());
        BanvimaOutcome r = Banvima("--all --pdf '" + pdf + "'");
        // Status 1 goes together with a written PDF here: the unreadable picture is named in the
        // message, and the one good picture must still be in the file.
        EXPECT_EQ(r.status, 1) << c.file << "\n" << r.out;
        EXPECT_NE(r.out.find("cannot read the picture " + c.file + "; the print is incomplete"),
                  std::string::npos)
            << r.out;
        // The labels that could be printed are there.
        EXPECT_EQ(PdfImages(pdf).size(), 1u) << c.file;
    }
}

// SetUp has made the folder but MakeLabels is not called, so there is no register. Printing must
// report that and not create an empty one on the way.
TEST_F(PrintLabelsCommandTest, AFolderWithoutLabelsIsReportedAndNotGivenARegister) {
    BanvimaOutcome r = Banvima("--all --pdf '" + Pdf("x.pdf") + "'");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("Etikett"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/Etikett.DAT"));
}

}  // namespace
