// The whole path of an IOF XML file as a Swedish user takes it: the public
// IOF examples imported into a fresh data set with banvima import, every
// course printed as a description sheet with banvima print courses, and the
// printed PDF's words, row by row, compared with the source file: the
// running numbers and codes, the start's and the finish's rows, the crossing
// points' rows and the length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/iof/iofcoursedata.h"
#include "support/pdfoutput.h"
#include "support/printedsheets.h"
#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

using namespace bv::import;

namespace fs = std::filesystem;

namespace {

// The public IOF examples, copied with their licence.
const std::string Ext = std::string(BV_TEST_DATA) + "/iof";

// The sheet at scale 12 on the PDF printer's 600 dots per inch: a box of
// round(14.4 * 12) dots, in points; a sheet of 392 * 3.6 dots.
constexpr double RowPitch = 173 * 72.0 / 600;
constexpr double SheetWidth = 392 * 3.6 * 72.0 / 600;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The IOF examples that are course data.
std::vector<std::string> CourseDataExamples() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(Ext))
        if (e.path().extension() == ".xml" &&
            ReadAll(e.path()).find("<CourseData") != std::string::npos)
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct Word {
    int Page;
    double X, Y;
    std::string Text;
};

// The words of the PDF with their pages (from 1) and places.
std::vector<Word> PdfWords(const std::string& pdf) {
    std::vector<Word> words;
    int page = 0;
    for (const printedsheets::Page& p : printedsheets::Pages(pdf)) {
        ++page;
        for (const printedsheets::Word& w : p.Words) words.push_back({page, w.X0, w.Y0, w.Text});
    }
    return words;
}

std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

std::vector<std::string> LinePieces(const std::string& line) {
    std::vector<std::string> pieces;
    for (char b = 'A'; b <= 'H'; ++b) pieces.push_back(line + "-" + b);
    return pieces;
}

using Rows = std::vector<std::vector<std::string>>;

// What each row of the course's sheet shows, read from the source file as a
// setter reads it, when the description register has no symbols: the
// symbols' search words are printed as texts.
Rows SourceRows(const IofCourseData& d, const IofCourse& c) {
    std::map<std::string, std::string> type, instruction;
    for (const IofControl& k : d.Controls) type[k.Id] = k.Type;
    for (const IofCourse& other : d.Courses)
        for (const IofCourseControl& cc : other.Controls)
            if (!cc.Instruction.empty()) instruction.emplace(cc.Id, cc.Instruction);
    Rows rows;
    int number = 0;
    for (const IofCourseControl& cc : c.Controls) {
        const std::string t = cc.Type != "Control" ? cc.Type : type[cc.Id];
        const std::string& how = instruction[cc.Id];
        if (t == "Start")
            rows.push_back({"START"});
        else if (t == "Finish")
            rows.push_back(LinePieces(how == "TapedRoute"         ? "14.1"
                                      : how == "FunnelTapedRoute" ? "14.2"
                                                                  : "14.3"));
        else if (t == "CrossingPoint")
            rows.push_back(LinePieces(how == "MandatoryOutOfBoundsAreaPassage" ? "13.4" : "13.3"));
        else
            rows.push_back({std::to_string(++number), cc.Id});
    }
    return rows;
}

// The words of each printed line, across it: words of one page whose tops
// stand within half a point of each other.
std::vector<std::vector<Word>> Lines(std::vector<Word> words) {
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.Page != b.Page ? a.Page < b.Page : a.Y < b.Y;
    });
    std::vector<std::vector<Word>> lines;
    for (const Word& w : words) {
        if (lines.empty() || lines.back()[0].Page != w.Page || w.Y - lines.back()[0].Y > 0.5)
            lines.emplace_back();
        lines.back().push_back(w);
    }
    for (auto& l : lines)
        std::sort(l.begin(), l.end(), [](const Word& a, const Word& b) { return a.X < b.X; });
    return lines;
}

// Where the header of the sheet reading designation and then length is
// printed; false when it is not.
bool FindHeader(const std::vector<std::vector<Word>>& lines, const std::string& designation,
                const std::string& length, Word& top) {
    std::vector<std::string> head = Split(designation);
    head.push_back(length);
    for (const auto& l : lines)
        for (size_t i = 0; i + head.size() <= l.size(); ++i) {
            bool same = true;
            for (size_t k = 0; k < head.size() && same; ++k) same = l[i + k].Text == head[k];
            if (!same) continue;
            top = l[i];
            return true;
        }
    return false;
}

// The rows under the header of the sheet whose header reads designation and
// then length, with the words of each row in their order across it; empty
// when no such header is printed.
Rows PrintedRows(const std::vector<Word>& words, const std::string& designation,
                 const std::string& length, size_t rows) {
    const std::vector<std::vector<Word>> lines = Lines(words);
    Word top;
    if (!FindHeader(lines, designation, length, top)) return {};
    Rows printed(rows);
    for (const auto& l : lines)
        for (const Word& w : l) {
            const long row = std::lround((w.Y - top.Y) / RowPitch);
            if (w.Page != top.Page || w.X < top.X - 2 || w.X >= top.X + SheetWidth || row < 1)
                continue;
            // Below the course's last row come its closing row and what
            // follows the block.
            if (size_t(row) > rows) continue;
            printed[size_t(row - 1)].push_back(w.Text);
        }
    return printed;
}

std::string Upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(uint8_t(ch)));
    return s.substr(0, 12);
}

class IofSheetsCli : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvsheet"));
        dir = tmp.Str();
        fs::create_directory(dir + "/data");
    }
    void TearDown() override { tmp.Remove(); }
    BanvimaOutcome Banvima(const std::string& args) {
        return RunBanvima(args + " --data '" + dir + "/data'", true,
                          "LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8 HOME='" + dir +
                              "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    std::vector<Word> PrintAll(const std::string& name) {
        const std::string pdf = dir + "/" + name;
        const BanvimaOutcome r = Banvima("print courses --all --scale 12 --pdf '" + pdf + "'");
        EXPECT_EQ(r.status, 0) << r.out;
        return PdfWords(pdf);
    }
};

}  // namespace

TEST_F(IofSheetsCli, EveryCoursePrintsTheCodesRowsAndLengthOfItsSourceFile) {
    const std::vector<std::string> examples = CourseDataExamples();
    ASSERT_FALSE(examples.empty()) << "no CourseData document in " << Ext;
    for (const std::string& file : examples) {
        TearDown();
        SetUp();
        ASSERT_EQ(Banvima("new").status, 0);
        const BanvimaOutcome in = Banvima("import --log '" + dir + "/log.pdf' '" + file + "'");
        ASSERT_EQ(in.status, 0) << in.out;
        IofCourseData d;
        IofReadProblem problem;
        ASSERT_TRUE(ReadIofCourseData(ReadAll(file), 1, d, problem)) << problem.Text;
        ASSERT_FALSE(d.Courses.empty()) << file;

        // Without the description set each box prints the text it holds.
        const std::vector<Word> plain = PrintAll("plain.pdf");
        for (const IofCourse& c : d.Courses) {
            const Rows want = SourceRows(d, c);
            const std::string length = std::to_string(c.HasLength ? c.Length : 0);
            EXPECT_EQ(PrintedRows(plain, Upper(c.Name), length, want.size()), want)
                << file << ": " << c.Name;
        }

        // With it the start, the finish and the crossing points are symbols:
        // their rows print no text, the others the same as before.
        const std::string set = std::string(BV_SOURCE_DIR) + "/data/descriptions/iof-symbols.txt";
        ASSERT_EQ(Banvima("import --log '" + dir + "/log2.pdf' '" + set + "'").status, 0);
        const std::vector<Word> drawn = PrintAll("drawn.pdf");
        for (const IofCourse& c : d.Courses) {
            Rows want = SourceRows(d, c);
            for (auto& row : want)
                if (row.size() != 2) row.clear();
            const std::string length = std::to_string(c.HasLength ? c.Length : 0);
            EXPECT_EQ(PrintedRows(drawn, Upper(c.Name), length, want.size()), want)
                << file << ": " << c.Name;
        }
    }
}
