// The controls in words along the whole path a user takes: the built-in set
// and Purple Pen's sample event imported with banvima import, the course
// VIT described with banvima describe and printed as a text sheet with
// banvima print courses --text, in Swedish and in English.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/pdfoutput.h"
#include "support/run_banvima.h"

namespace fs = std::filesystem;

namespace {

// The rows expected for VIT, with tabs between the sequence number, the code and the phrase. The
// start and the last row have no sequence number and so begin with a tab. The tests count to nine
// over this table and the English one, so both must keep that length.
const char* const VitSv[] = {
    "\tS1\tStart vid gropen",
    "1\t31\tStensamlingen, nordvästra sidan",
    "2\t32\tStigkorsningen",
    "3\t33\tStenen, 1,5 m hög",
    "4\t34\tStenmuren, raserad, södra änden, vätska",
    "5\t35\tStigförgreningen",
    "6\t36\tSydvästra stigkorsningen",
    "7\t37\tDet särpräglade trädet, norra sidan",
    "\tM1\tIngen snitsel: orientera till mål",
};
// The same rows in the same order as the Swedish table; the codes and numbers are equal and the
// phrases alone differ.
const char* const VitEn[] = {
    "\tS1\tStart at the depression",
    "1\t31\tThe boulder cluster, north-west side",
    "2\t32\tThe path crossing",
    "3\t33\tThe boulder, 1.5 m high",
    "4\t34\tThe ruined stone wall, south end, water",
    "5\t35\tThe path junction",
    "6\t36\tThe south-western path crossing",
    "7\t37\tThe lone tree, north side",
    "\tM1\tNo tapes: navigate to the finish",
};

// Gives each test a data set of its own in a temporary folder, filled through the program itself.
// The import log is put in that folder too, so TearDown removes everything at once.
class DescribeCli : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template must be a writable string
        // that holds the final path afterwards.
        std::string tmpl = (fs::temp_directory_path() / "bvdescXXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        // The data set must exist before the import can fill it.
        ASSERT_EQ(RunBanvima("new --data '" + dir + "'").status, 0);
        const std::string src = std::string(BV_SOURCE_DIR) + "/data";
        const BanvimaOutcome in =
            RunBanvima("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + src +
                       "/descriptions/iof-symbols.txt' '" + src + "/sample/sample-event.txt'");
        ASSERT_EQ(in.status, 0) << in.out;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The line end that closes the text adds no empty last line, so the result can be compared
    // with a plain list of the expected rows.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // The PDF's text with its blanks and line ends made single blanks.
    static std::string Flat(const std::string& text) {
        std::string out;
        for (char c : text) {
            const bool blank = c == ' ' || c == '\n' || c == '\f';
            // Drops a blank at the very start or after another blank: "a \n b" becomes "a b". A
            // phrase that the page breaks over two lines can then be found as one piece.
            if (blank && (out.empty() || out.back() == ' ')) continue;
            out += blank ? ' ' : c;
        }
        return out;
    }
};

}  // namespace

TEST_F(DescribeCli, VitIsDescribedInSwedishAndEnglishOnStandardOutput) {
    // In the pair the table becomes a plain pointer and loses its length, which is why the loop
    // below counts to a fixed nine.
    for (const auto& [lang, rows] : {std::pair{"sv", VitSv}, std::pair{"en", VitEn}}) {
        const BanvimaOutcome r =
            RunBanvima("describe VIT --data '" + dir + "' --lang " + lang, false);
        ASSERT_EQ(r.status, 0) << r.out;
        // The course's name and length come first as a heading. The whole output is compared, so
        // an extra or missing line fails as well.
        std::vector<std::string> want = {"VIT\t2420 m"};
        for (int i = 0; i < 9; ++i) want.push_back(rows[i]);
        EXPECT_EQ(Lines(r.out), want) << lang;
    }
}

TEST_F(DescribeCli, VitPrintedAsTextHoldsEveryPhraseInItsLanguage) {
    for (const auto& [lang, rows] : {std::pair{"sv", VitSv}, std::pair{"en", VitEn}}) {
        const std::string pdf = dir + "/vit-" + lang + ".pdf";
        const BanvimaOutcome r = RunBanvima("print courses VIT --data '" + dir + "' --text " +
                                            lang + " --pdf '" + pdf + "'");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(PdfPageCount(pdf), 1);
        const std::string text = Flat(PdfText(pdf));
        for (int i = 0; i < 9; ++i) {
            // The flattened page has blanks where the table has tabs, so the row is brought to the
            // same form. For S1 and M1 the row then begins with a blank, which is skipped because
            // nothing promises one before the code on the page.
            std::string row = rows[i];
            for (char& c : row)
                if (c == '\t') c = ' ';
            const size_t start = row.find_first_not_of(' ');
            EXPECT_NE(text.find(row.substr(start)), std::string::npos) << row << "\n" << text;
        }
    }
}

TEST_F(DescribeCli, BadUsageIsRefusedWithItsReason) {
    // Status 2 stands for a command that is wrong in itself, and 1 for a well-formed one that
    // names a course the register lacks. The reason must appear in the output in both cases.
    struct {
        std::string args, said;
        int status;
    } cases[] = {
        {"describe VIT --data '" + dir + "' --lang de", "--lang takes sv or en, not de", 2},
        {"describe --data '" + dir + "'", "no COURSE named", 2},
        {"describe BLÅ --data '" + dir + "'", "no course BLÅ in the register", 1},
        {"print controls --all --data '" + dir + "' --text sv",
         "--text and --symbols-and-text are for courses", 2},
        {"print courses VIT --data '" + dir + "' --text fi", "--text takes sv or en, not fi", 2},
        {"image VIT --data '" + dir + "' --out x.png --symbols-and-text xx",
         "--symbols-and-text takes sv or en, not xx", 2},
    };
    for (const auto& c : cases) {
        const BanvimaOutcome r = RunBanvima(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    }
}
