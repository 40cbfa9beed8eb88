// banvima print controls, courses and descriptions, run as a user runs them,
// into PDF files read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "registers/coursedata_fixture.h"
#include "support/pdfoutput.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

// The text reader gives runs of blanks as one or several.
bool Has(const std::string& text, const std::string& pattern) {
    // The search matches anywhere in the text, so a pattern need not cover a whole line. Brackets,
    // parentheses and points must be escaped in patterns, since they have a meaning of their own
    // in a regex, and " +" stands for one or more blanks.
    return std::regex_search(text, std::regex(pattern));
}

// Each test keeps its registers, its PDF files and the program's settings under the fixture's dir,
// so nothing is shared between tests.
class PrintReportsCommand : public CourseDataTest {
protected:
    // The leading blank lets the option be appended straight after a command word or another
    // option. The quotes keep a path with blanks in one piece.
    std::string Data() const { return " --data '" + dir + "'"; }
    std::string Pdf(const char* name) const { return dir + "/" + name; }
    BanvimaOutcome Banvima(const std::string& args) {
        // Both variables point into the test's folder, so the settings of whoever runs the tests
        // cannot change the print. The language test puts its choice file under the same dir/cfg.
        return RunBanvima(args, true, "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    // The program makes the empty registers, then this process opens, fills and closes them before
    // the program is run again to read them. The method returns void because gtest's ASSERT macros
    // need that.
    void MakeData() {
        ASSERT_EQ(Banvima("new" + Data()).status, 0);
        ASSERT_TRUE(OpenDataSet());
        for (const char* c : {"31", "32", "33"}) AddControl(c);
        AddCourse("ALFA", {"31", "32"}, 2100);
        AddCourse("BETA", {"33"}, 3400);
        CloseDataSet();
    }
    std::string Text(const std::string& pdf) { return PdfText(pdf); }
};

}  // namespace

TEST_F(PrintReportsCommand, ExitStatusesAsTabled) {
    MakeData();
    const std::string pdf = " --pdf '" + Pdf("x.pdf") + "'";
    // Status 0 is a finished print, 2 a command line that is refused, and 1 a well-formed command
    // whose names or register give nothing to print as asked. The lower-case alfa must find the
    // course ALFA.
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"print controls 31 32" + Data() + pdf, 0},
        {"print courses --all --scale 10" + Data() + pdf, 0},
        {"print courses alfa" + Data() + pdf, 0},
        {"print controls" + Data() + pdf, 2},           // neither names nor --all
        {"print controls 31 --all" + Data() + pdf, 2},  // both
        {"print courses --all --kind 98" + Data(), 2},  // a kind is for descriptions
        {"print descriptions --all" + Data(), 2},       // no kind
        {"print descriptions --kind 99 --all" + Data(), 2},
        {"print courses --all --scale 0" + Data(), 2},
        {"print courses --all --bogus" + Data(), 2},
        {"print courses --all", 2},
        {"print labels --all" + Data(), 2},
        {"print courses GAMMA" + Data() + pdf, 1},  // unknown name
        {"print controls 31 99" + Data() + pdf, 1},
        {"print descriptions --kind 112 --all" + Data() + pdf, 1},  // empty register
    };
    for (auto& c : cases) EXPECT_EQ(Banvima(c.args).status, c.status) << c.args;
    // The table compares statuses only, so one case is run again for its message, which must name
    // the missing 99 and not merely fail.
    BanvimaOutcome unknown = Banvima("print controls 31 99" + Data() + pdf);
    EXPECT_NE(unknown.out.find("no control 99"), std::string::npos) << unknown.out;
}

TEST_F(PrintReportsCommand, NamesPrintInTheOrderGivenAndNothingWhenOneIsUnknown) {
    MakeData();
    // BETA is named first because alphabetical order would put ALFA first, so the order in the PDF
    // can only come from the command line.
    ASSERT_EQ(Banvima("print courses BETA alfa" + Data() + " --pdf '" + Pdf("b.pdf") + "'").status,
              0);
    const std::string text = Text(Pdf("b.pdf"));
    const size_t beta = text.find("BETA"), alfa = text.find("ALFA");
    // Both names must be found before their positions are compared: npos is the largest size_t, so
    // a missing ALFA would otherwise pass as standing after BETA.
    ASSERT_NE(beta, std::string::npos);
    ASSERT_NE(alfa, std::string::npos);
    EXPECT_LT(beta, alfa);
    EXPECT_TRUE(Has(text, "Antal banor utskrivna: +2 \\[ +2\\]")) << text;

    // Two of the three controls are named, so the closing line reads 2 with 3 in the brackets.
    // With the courses above both numbers were 2.
    ASSERT_EQ(Banvima("print controls 33 31" + Data() + " --pdf '" + Pdf("c.pdf") + "'").status, 0);
    const std::string controls = Text(Pdf("c.pdf"));
    EXPECT_TRUE(Has(controls, "Antal utskrivna kontrollpunkter +2 \\[ +3\\]")) << controls;
    EXPECT_TRUE(Has(controls, "Kontrollpunkter\\. \\(48x72\\)\\. Skala 1\\.20"));

    // ALFA exists and GAMMA does not. No other print in this test writes d.pdf, so its absence
    // shows that one unknown name stops the known ones from being printed too.
    EXPECT_EQ(Banvima("print courses ALFA GAMMA" + Data() + " --pdf '" + Pdf("d.pdf") + "'").status,
              1);
    EXPECT_FALSE(std::filesystem::exists(Pdf("d.pdf")));
}

// The sample event's five courses at 3 sheets across on A4: a block of
// three and a block of two, one page.
TEST_F(PrintReportsCommand, TheSampleEventsFiveCoursesPrintWithEveryDesignation) {
    const std::filesystem::path ref = std::string(BV_BINARY_DIR) + "/refdata/dizizo/data";
    ASSERT_TRUE(std::filesystem::exists(ref / "TRACK99.DAT"));
    const std::string data = dir + "/sample";
    // The program works on a copy, so the reference data shared with other tests stays as it is.
    std::filesystem::copy(ref, data);
    const std::string pdf = Pdf("sample.pdf");
    BanvimaOutcome r = Banvima("print courses --all --data '" + data + "' --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = Text(pdf);
    // The pattern wants the count line right after the course's name, as in "GUL Antal[ 0]", so a
    // name found elsewhere on the page is not enough.
    for (const char* bana : {"GRÖN", "GUL", "ORANGE", "RÖD", "VIT"})
        EXPECT_TRUE(std::regex_search(text, std::regex(std::string(bana) + " Antal\\[ +0\\]")))
            << bana;
    EXPECT_TRUE(Has(text, "Kontrolldefinitioner\\. \\(48x72\\)\\. Skala 1\\.20"));
    EXPECT_TRUE(Has(text, "Antal banor utskrivna: +5 \\[ +5\\]")) << text;
    // Each distinct symbol is one image object however many boxes show it,
    // stored without loss: the file stays small.
    const std::string images = CommandOutput("pdfimages -list '" + pdf + "' | tail -n +3");
    std::set<std::string> objects;
    int shown = 0;
    std::istringstream rows(images);
    for (std::string row; std::getline(rows, row); ++shown) {
        std::istringstream f(row);
        std::vector<std::string> col{std::istream_iterator<std::string>(f), {}};
        // Column 8 is the encoding and column 10 the object number, so a row needs at least 11
        // columns before they are read.
        ASSERT_GE(col.size(), 11u) << row;
        EXPECT_EQ(col[8], "image") << row;  // not jpeg
        objects.insert(col[10]);
    }
    // More than 500 drawn pictures must come from fewer than 60 distinct object numbers. Embedding
    // a symbol anew for each box would raise the second count towards the first.
    EXPECT_GT(shown, 500);
    EXPECT_LT(objects.size(), 60u);
    EXPECT_LT(std::filesystem::file_size(pdf), 100u * 1024u);

    // Each description kind prints its pages from the same register.
    for (const char* kind : {"112", "100", "98"}) {
        const std::string out = Pdf("desc.pdf");
        // The three kinds write to the same path, so the old file is removed first. Otherwise a
        // print that wrote nothing would be judged by the pages of the kind before it.
        std::filesystem::remove(out);
        r = Banvima(std::string("print descriptions --kind ") + kind + " --all --data '" + data +
                    "' --pdf '" + out + "'");
        EXPECT_EQ(r.status, 0) << kind << r.out;
        EXPECT_GE(PdfPageCount(out), 1) << kind;
    }
}

// English printing, from the choice konfig keeps or from --print-language,
// which comes first: the report's own words in English, the courses' names
// as they are; without either the report stays Swedish.
TEST_F(PrintReportsCommand, ThePrintLanguageComesFromTheOptionOrTheChoiceFile) {
    MakeData();
    std::filesystem::create_directories(dir + "/cfg/banvimaw32");
    const std::string choice = dir + "/cfg/banvimaw32/banvimaw32.language";
    struct {
        const char* file;  // the choice file's bytes, none when null
        const char* option;
        bool english;
    } cases[] = {
        {nullptr, "", false},
        {nullptr, " --print-language en", true},
        {"language=sv\nprinting=en\n", "", true},
        {"language=sv\nprinting=en\n", " --print-language sv", false},
        {"printing=sv\n", " --print-language en", true},
    };
    for (auto& c : cases) {
        std::filesystem::remove(choice);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the program starts.
        if (c.file) std::ofstream(choice) << c.file;
        const std::string pdf = Pdf("lang.pdf");
        std::filesystem::remove(pdf);
        const BanvimaOutcome r =
            Banvima("print courses --all" + Data() + c.option + " --pdf '" + pdf + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string text = Text(pdf);
        EXPECT_TRUE(Has(text, "ALFA") && Has(text, "BETA")) << text;
        // Comparing with c.english tests both ways: the English words must be there in an English
        // print and absent from a Swedish one. The Swedish phrases below are held to the opposite.
        EXPECT_EQ(Has(text, "Control descriptions\\. \\(48x72\\)\\. Scale 1\\.20"), c.english)
            << c.option << "\n"
            << text;
        EXPECT_EQ(Has(text, "Courses printed: +2 \\[ +2\\]"), c.english) << text;
        EXPECT_EQ(Has(text, "ALFA Count\\[ +0\\]"), c.english) << text;
        EXPECT_EQ(Has(text, "Kontrolldefinitioner\\. \\(48x72\\)\\. Skala 1\\.20"), !c.english)
            << text;
        EXPECT_EQ(Has(text, "Antal banor utskrivna"), !c.english) << text;
    }
    // A language other than those offered and an option without its value are both refused as bad
    // usage.
    EXPECT_EQ(Banvima("print courses --all" + Data() + " --print-language fr").status, 2);
    EXPECT_EQ(Banvima("print courses --all" + Data() + " --print-language").status, 2);
    EXPECT_EQ(Banvima("list courses" + Data() + " --print-language en").status, 2)
        << "only the commands that print take it";
}
