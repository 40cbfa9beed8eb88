// banvima export and the IOF XML import of banvima import, run as a user
// runs them, on data sets made by banvima new.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test two new, empty data sets. Tests fill dir, export from it and import into other,
// so that a round trip never reads back what was already there.
class ExchangeCli : public ::testing::Test {
protected:
    TempFolder tmpDir, tmpOther;
    std::string dir, other;
    void SetUp() override {
        ASSERT_TRUE(tmpDir.Make("bvxch"));
        ASSERT_TRUE(tmpOther.Make("bvxch"));
        dir = tmpDir.Str();
        other = tmpOther.Str();
        // The loop goes over pointers, so both names must have been set above before it runs.
        for (std::string* d : {&dir, &other}) {
            ASSERT_EQ(RunBanvima("new --data '" + *d + "'").status, 0);
        }
    }
    void TearDown() override {
        tmpDir.Remove();
        tmpOther.Remove();
    }
    BanvimaOutcome Run(const std::string& args) { return RunBanvima(args, true); }
    // Returns the listing without looking at the exit status. Two failed listings could therefore
    // be equal, which is why some tests also check that the text is not empty.
    std::string List(const char* what, const std::string& data) {
        return RunBanvima(std::string("list ") + what + " --data '" + data + "'").out;
    }
    // The stream is closed when the statement ends, so the program can read the file at once.
    // Binary mode keeps the bytes as given, which matters for the event file written back below.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(ExchangeCli, ExportedRegistersImportIntoAnotherDataSetUnchanged) {
    const std::string sample = std::string(BV_SOURCE_DIR) + "/data/sample/sample-event.txt";
    ASSERT_EQ(Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + sample + "'").status,
              0);
    // The export from dir is placed in the folder of the other data set, under names that the
    // import below uses.
    for (const char* kind : {"controls", "courses"}) {
        const BanvimaOutcome r = Run(std::string("export ") + kind + " --data '" + dir +
                                     "' --out '" + other + "/" + kind + ".txt'");
        EXPECT_EQ(r.status, 0) << r.out;
    }
    // Both files go into one import, the controls named before the courses that refer to them.
    const BanvimaOutcome in = Run("import --data '" + other + "' --log '" + other + "/l.pdf' '" +
                                  other + "/controls.txt' '" + other + "/courses.txt'");
    EXPECT_EQ(in.status, 0) << in.out;
    for (const char* kind : {"controls", "courses"}) {
        EXPECT_EQ(List(kind, other), List(kind, dir)) << kind;
        // Without this, two empty registers would count as a successful round trip.
        EXPECT_FALSE(List(kind, other).empty());
    }
}

TEST_F(ExchangeCli, ExportRefusesBadUsage) {
    // Errors in the command itself give status 2. The last case is a correct command whose file
    // cannot be created, because its folder does not exist, and gives 1.
    struct Case {
        std::string Args, Said;
        int Status;
    } cases[] = {
        {"export --data '" + dir + "' --out x.txt", "no register named", 2},
        {"export teams --data '" + dir + "' --out x.txt", "unknown register teams", 2},
        {"export controls --data '" + dir + "'", "no --out FILE", 2},
        {"export controls --out x.txt", "no --data DIR", 2},
        {"export controls --data '" + dir + "' --out /nonexistent-bv/x.txt", "kan ej skapa filen",
         1},
    };
    for (const Case& c : cases) {
        const BanvimaOutcome r = Run(c.Args);
        EXPECT_EQ(r.status, c.Status) << c.Args;
        EXPECT_NE(r.out.find(c.Said), std::string::npos) << r.out;
    }
}

TEST_F(ExchangeCli, ImportTakesAnIofFileAndItsRace) {
    // The text of one race, with % standing for the digit in the course's name. It is used twice,
    // so the two races differ in that name alone.
    const std::string race =
        "<RaceCourseData><Control type=\"Start\"><Id>A</Id></Control>"
        "<Control><Id>31</Id></Control><Course><Name>R%</Name>"
        "<Length>1500</Length><CourseControl type=\"Start\"><Control>A"
        "</Control></CourseControl><CourseControl><Control>31</Control>"
        "</CourseControl></Course></RaceCourseData>";
    std::string two = race + race;
    // Each replacement removes the first % left, so this line names the course of the first race
    // R1 and the next one that of the second race R2.
    two.replace(two.find('%'), 1, "1");
    two.replace(two.find('%'), 1, "2");
    Write("banor.xml",
          "<?xml version=\"1.0\"?><CourseData xmlns=\"http://www.orienteering.org/datastandard/"
          "3.0\" iofVersion=\"3.0\">" +
              two + "</CourseData>");
    const BanvimaOutcome r = Run("import --data '" + dir + "' --race 2 --log '" + dir +
                                 "/l.pdf' '" + dir + "/banor.xml'");
    EXPECT_EQ(r.status, 0) << r.out;
    // Just the course of the second race arrives. The start, which has the id A in the file, is
    // listed as S1.
    EXPECT_EQ(List("courses", dir), "R2\t1500\t0\t2\tS1\t 31\n");
    // Races count from 1, so 0 is refused as wrong usage with status 2.
    EXPECT_EQ(Run("import --data '" + dir + "' --race 0 x.xml").status, 2);

    Write("fel.xml", "<?xml version=\"1.0\"?>\n<CourseData><IOFVersion version=\"2.0.3\"/>");
    const BanvimaOutcome bad =
        Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + dir + "/fel.xml'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find(dir + "/fel.xml\" rad 2: ingen korrekt XML"), std::string::npos)
        << bad.out;
}

TEST_F(ExchangeCli, IofExportValidatesAndImportsBackToTheSameCourses) {
    const std::string sample = std::string(BV_SOURCE_DIR) + "/data/sample/sample-event.txt";
    ASSERT_EQ(Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + sample + "'").status,
              0);
    // The name holds blanks and letters outside ASCII, so the path must pass through both export
    // and import unchanged. The quotes in the commands keep it one argument.
    const std::string xml = other + "/banor för Åsa.xml";
    const BanvimaOutcome r = Run("export iof --data '" + dir + "' --out '" + xml + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(xml, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("iofVersion=\"3.0\""), std::string::npos);
    EXPECT_NE(text.find("<Control type=\"Start\">"), std::string::npos) << "S1 is a start";
    EXPECT_NE(text.find("<CourseControl type=\"Finish\">"), std::string::npos) << "M1 a finish";
    const BanvimaOutcome back =
        Run("import --data '" + other + "' --log '" + other + "/l.pdf' '" + xml + "'");
    EXPECT_EQ(back.status, 0) << back.out;
    // The listings are compared and not the files, since it is the courses that must survive the
    // way through XML.
    EXPECT_EQ(List("courses", other), List("courses", dir));
    EXPECT_FALSE(List("courses", other).empty());
}

// The IOF schema is public data kept beside the repository (not part of it);
// where it is not at hand the validation says so and is skipped.
TEST_F(ExchangeCli, IofExportValidatesAgainstTheIofSchema) {
    const std::string schema = std::string(BV_SOURCE_DIR) + "/../shared/ext/iof/IOF.xsd";
    if (!fs::exists(schema)) GTEST_SKIP() << "no IOF schema at " << schema;
    const std::string sample = std::string(BV_SOURCE_DIR) + "/data/sample/sample-event.txt";
    ASSERT_EQ(Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + sample + "'").status,
              0);
    const std::string xml = other + "/banor.xml";
    ASSERT_EQ(Run("export iof --data '" + dir + "' --out '" + xml + "'").status, 0);
    // xmllint ends with 0 if the file is valid. If the tool is not installed the shell returns
    // another status and the test fails; it is skipped for a missing schema alone.
    const std::string cmd = "xmllint --noout --schema '" + schema + "' '" + xml + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "the file validates against the IOF schema";
}

// An event file is imported by its content, whatever its name, and what it
// brought exports to files that import into another data set unchanged; a
// file cut short is refused with its name and line and changes nothing.
TEST_F(ExchangeCli, EventFilesImportByTheirContentAndExportBack) {
    const std::string ppen = std::string(BV_TEST_DATA) + "/ppen/marymoor.ppen";
    std::ifstream in(ppen, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stored under a .txt name although the content is an event file in XML, so an import that
    // went by the extension would fail here.
    Write("lopp.txt", bytes);
    const BanvimaOutcome r =
        Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + dir + "/lopp.txt'");
    ASSERT_EQ(r.status, 0) << r.out;
    // A course and a control known from the event file show that something was really imported, so
    // the comparison of the two data sets further down cannot pass on empty lists.
    EXPECT_NE(List("courses", dir).find("COURSE 1"), std::string::npos);
    EXPECT_NE(List("controls", dir).find("13.3-A"), std::string::npos);
    for (const char* kind : {"controls", "courses"})
        ASSERT_EQ(Run(std::string("export ") + kind + " --data '" + dir + "' --out '" + other +
                      "/" + kind + ".txt'")
                      .status,
                  0);
    ASSERT_EQ(Run("import --data '" + other + "' --log '" + other + "/l.pdf' '" + other +
                  "/controls.txt' '" + other + "/courses.txt'")
                  .status,
              0);
    for (const char* kind : {"controls", "courses"}) EXPECT_EQ(List(kind, other), List(kind, dir));

    // Half of the file ends long before its root element is closed, so it cannot be correct XML.
    Write("cut.ppen", bytes.substr(0, bytes.size() / 2));
    // Taken while dir still holds the complete event. The refused import must leave both registers
    // exactly so, even though the first half of the file has content that could be read.
    const std::string before = List("controls", dir) + List("courses", dir);
    const BanvimaOutcome cut =
        Run("import --data '" + dir + "' --log '" + dir + "/l.pdf' '" + dir + "/cut.ppen'");
    EXPECT_EQ(cut.status, 1);
    // The message must give the file's name followed by a line number. The number itself is left
    // open, as it depends on where the cut falls.
    EXPECT_NE(cut.out.find("cut.ppen\" rad "), std::string::npos) << cut.out;
    EXPECT_NE(cut.out.find("ingen korrekt XML"), std::string::npos) << cut.out;
    EXPECT_EQ(List("controls", dir) + List("courses", dir), before);
}
