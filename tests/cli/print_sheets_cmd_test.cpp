// banvima print courses, run as a user runs it, for long courses and large
// scales: the pages a block of sheets takes, what each page holds, the size
// of heights beside the codes, and no ink beyond the paper's printable area.
// Read back with pdftotext -bbox, pdfimages and pdftoppm.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "foundation/numtext.h"
#include "registers/coursedata_fixture.h"
#include "support/pdfoutput.h"
#include "support/printedsheets.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

using printedsheets::Page;
using printedsheets::Word;

constexpr int Codes = 40;

std::string Code(int i) {
    return std::to_string(100 + i % Codes);
}

class PrintSheetsCommand : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }
    BanvimaOutcome Banvima(const std::string& args) {
        return RunBanvima(args, true, "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    // The built-in symbols, Codes controls whose box F holds the height
    // " 1.5" as the event import writes it, and n courses of m controls from
    // S1 to M1 (m counts them both).
    void MakeCourses(int n, int m) {
        ASSERT_EQ(Banvima("new" + Data()).status, 0);
        const std::string symbols =
            std::string(BV_SOURCE_DIR) + "/data/descriptions/iof-symbols.txt";
        ASSERT_EQ(
            Banvima("import" + Data() + " --log '" + dir + "/log.pdf' '" + symbols + "'").status,
            0);
        ASSERT_TRUE(OpenDataSet());
        AddControl("S1", {"START"});
        AddControl("M1", {""});
        for (int c = 0; c < Codes; ++c) AddControl(Code(c), {"", Code(c), "1.1", "", "", " 1.5"});
        for (int k = 0; k < n; ++k) {
            TrackRec& t = CourseData().Track;
            ClearRec(t);
            t.Bana = "B" + std::to_string(k);
            t.BanSize[0] = 3000 + k;
            t.KodNr[t.Antal++] = "S1";
            for (int i = 0; i < m - 2; ++i) t.KodNr[t.Antal++] = Code(k * 7 + i);
            t.KodNr[t.Antal++] = "M1";
            int32_t rec = 0;
            ASSERT_TRUE(AddRecSelect(Register::Track, true, rec)) << IsamError();
        }
        CloseDataSet();
    }
    std::string Print(const std::string& name, const std::string& more = "") {
        const std::string pdf = dir + "/" + name;
        BanvimaOutcome r = Banvima("print courses --all" + more + Data() + " --pdf '" + pdf + "'");
        EXPECT_EQ(r.status, 0) << r.out;
        return pdf;
    }
};

// The number of pictures pdfimages finds on each page (from 1).
std::map<int, int> ImagesPerPage(const std::string& pdf) {
    std::map<int, int> out;
    std::istringstream rows(CommandOutput("pdfimages -list '" + pdf + "' | tail -n +3"));
    for (std::string row; std::getline(rows, row);) {
        std::istringstream f(row);
        int page = 0;
        if (f >> page) ++out[page];
    }
    return out;
}

bool Has(const Page& p, const std::string& prefix) {
    for (const Word& w : p.Words)
        if (w.Text.rfind(prefix, 0) == 0) return true;
    return false;
}

// Every page holds at least one whole sheet: its count line, its pictures,
// and the rows of its course; none holds only the headers and rules of the
// report or of a continued page. Every sheet of the file is whole: its
// first and last rows on the page of its designation.
void ExpectEveryPageHoldsSheets(const std::string& pdf, int courses, int controls) {
    const std::vector<Page> pages = printedsheets::Pages(pdf);
    const std::map<int, int> images = ImagesPerPage(pdf);
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(Has(pages[p], "Antal[")) << "page " << p + 1 << " holds no sheet";
        EXPECT_GT(images.count(int(p) + 1) ? images.at(int(p) + 1) : 0, 8 * controls)
            << "page " << p + 1;
    }
    const std::vector<PrintedSheet> sheets = ReadPrintedSheets(pdf);
    ASSERT_EQ(int(sheets.size()), courses);
    for (const PrintedSheet& s : sheets) {
        ASSERT_EQ(int(s.Rows.size()), controls - 2) << s.Bana;  // S1 and M1 carry no number
        for (int i = 0; i < controls - 2; ++i) EXPECT_EQ(s.Rows[size_t(i)].Number, i + 1) << s.Bana;
    }
}

}  // namespace

TEST_F(PrintSheetsCommand, LongCoursesTakeWholePagesAndNoPageHoldsOnlyHeaders) {
    struct {
        int courses, controls, pages;
    } cases[] = {
        {5, 35, 2},    // a block of three on page 1 below the report's header, two on page 2
        {50, 35, 17},  // seventeen blocks, one a page
        {5, 10, 1},
    };
    for (auto& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        MakeCourses(c.courses, c.controls);
        const std::string pdf = Print("long.pdf");
        const int pages = PdfPageCount(pdf);
        EXPECT_EQ(pages, c.pages) << c.courses << " x " << c.controls;
        EXPECT_LE(pages, 18);
        ExpectEveryPageHoldsSheets(pdf, c.courses, c.controls);
    }
}

TEST_F(PrintSheetsCommand, TheSampleEventsPagesEachHoldSheets) {
    const std::filesystem::path ref = std::string(BV_BINARY_DIR) + "/refdata/dizizo/data";
    ASSERT_TRUE(std::filesystem::exists(ref / "TRACK99.DAT"));
    const std::string data = dir + "/sample";
    std::filesystem::copy(ref, data);
    const std::string pdf = dir + "/sample.pdf";
    ASSERT_EQ(Banvima("print courses --all --data '" + data + "' --pdf '" + pdf + "'").status, 0);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    for (const Page& p : printedsheets::Pages(pdf)) EXPECT_TRUE(Has(p, "Antal["));
}

// The height " 1.5" of box F beside the code in box B of its row: the same
// letter height within a tenth, whether the import's blank is there or not.
TEST_F(PrintSheetsCommand, AHeightPrintsAsHighAsTheCodeOfItsRow) {
    MakeCourses(1, 6);
    const std::string pdf = Print("height.pdf");
    const std::vector<Page> pages = printedsheets::Pages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    int rows = 0;
    for (const Word& h : pages[0].Words) {
        if (h.Text != "1.5") continue;
        const Word* code = nullptr;
        for (const Word& w : pages[0].Words)
            if (std::abs(w.Y0 - h.Y0) < 6 && w.X0 < h.X0 && w.Text.size() == 3 &&
                w.Text[0] == '1' && w.Text.find('.') == std::string::npos)
                code = &w;
        ASSERT_NE(code, nullptr) << "no code beside the height at " << h.Y0;
        const double hh = h.Y1 - h.Y0, ch = code->Y1 - code->Y0;
        EXPECT_NEAR(hh / ch, 1.0, 0.1) << hh << " beside " << ch;
        ++rows;
    }
    EXPECT_EQ(rows, 4);
}

// At scales too large for the paper the sheets print one a row at the
// largest scale that fits across, and a tall block at one that fits down:
// no ink in the margins of the setting (left 0.5 inch, right 0.1, top 0.5),
// the sheet's right border inside.
TEST_F(PrintSheetsCommand, AtLargeScalesNothingIsCutAtThePapersEdge) {
    MakeCourses(2, 35);
    for (const char* scale : {"40", "60"}) {
        const std::string pdf =
            Print(std::string("scale") + scale + ".pdf", std::string(" --scale ") + scale);
        const int pages = PdfPageCount(pdf);
        EXPECT_EQ(pages, 2) << scale;
        for (int p = 1; p <= pages; ++p) {
            const std::string base = dir + "/ink";
            CommandOutput("pdftoppm -r 150 -gray -singlefile -f " + std::to_string(p) + " -l " +
                          std::to_string(p) + " '" + pdf + "' '" + base + "'");
            std::ifstream in(base + ".pgm", std::ios::binary);
            std::string magic;
            int w = 0, h = 0, max = 0;
            in >> magic >> w >> h >> max;
            in.get();
            const std::vector<unsigned char> px(std::istreambuf_iterator<char>(in), {});
            ASSERT_EQ(magic, "P5");
            ASSERT_GE(px.size(), size_t(w) * size_t(h));
            const int left = 75, right = w - 15, top = 75;
            int outside = 0, rightmost = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (px[size_t(y) * size_t(w) + size_t(x)] >= 128) continue;
                    if (x < left - 1 || x >= right || y < top - 1) ++outside;
                    rightmost = std::max(rightmost, x);
                }
            EXPECT_EQ(outside, 0) << "scale " << scale << " page " << p;
            // The closing line stands near the right of the printable width.
            EXPECT_GT(rightmost, left + (right - left) * 9 / 10)
                << "scale " << scale << " page " << p;
        }
    }
}
