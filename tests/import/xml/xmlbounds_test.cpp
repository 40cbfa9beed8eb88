// What keeps an import small: the count of an XML document before its tree
// is built, the refusal of a file over the size limit, and the printed log
// that shows a few reports of each kind and counts the rest.
#include <filesystem>
#include <fstream>

#include "import/importreport.h"
#include "import/xml/xmlcensus.h"
#include "tests/import/import_fixture.h"
#include "tests/import/xml/xml_documents.h"

using namespace bv::import;

namespace {

// Reserves the whole length first, because the node tests ask for as many copies as XmlNodeLimit.
// A negative count would turn into a huge size_t, so times must be zero or more.
std::string Repeated(const std::string& piece, int64_t times) {
    std::string s;
    s.reserve(piece.size() * size_t(times));
    for (int64_t i = 0; i < times; ++i) s += piece;
    return s;
}

// Read as: a Race directly under Data may have at most 2 direct C children. The two words only go
// into the message, as in "<Race> har 3 kontroller (<C>), högst 2 ryms".
constexpr XmlCountLimit TwoPerRace[] = {
    {"Data/Race", "C", 2, "kontroller", "ryms"},
};

// One document and the answer expected of the count. An empty Problem matches whatever text comes
// back, since find of an empty string returns 0, so for the accepted documents only Within and
// Line decide.
struct CensusCase {
    const char* Name;
    std::string Doc;
    bool Within;
    std::string Problem;  // UTF-8; a part of it
    int Line;
};

// Each document goes through WithinXmlLimits alone, with no import around it, so a wrong count
// shows here before it is mixed with the registers or the log.
TEST(XmlCensus, CountsEachElementsChildrenAndTheWholeTree) {
    const std::string twoRaces = "<Data>\n<Race><C/><C/></Race>\n<Race>\n<C/><C/></Race></Data>";
    const std::string third = "<Data>\n<Race><C/><C/></Race>\n<Race>\n<C/><C/><C/></Race></Data>";
    // No C here counts: three are children of Data and three are children of X inside Race. Only a
    // parent at exactly the path Data/Race is held to the limit.
    const std::string elsewhere = "<Data><C/><C/><C/><Race><X><C/><C/><C/></X></Race></Data>";
    // The limit's number of empty elements plus the Data root gives one node too many.
    const std::string nodes = "<Data>" + Repeated("<a/>", XmlNodeLimit) + "</Data>";
    // Each element brings two nodes, itself and its attribute, so half the limit suffices. With a
    // limit of 400000 that is 200000 * 2 + 1 for Data, or 400001.
    const std::string attributes =
        "<Data>" + Repeated("<a b=\"1\"/>", XmlNodeLimit / 2) + "</Data>";
    // Well-formed up to an error after the third C: the parse reports it.
    const std::string broken = "<Data><Race><C/><C/></Race><Race><C/></Rac></Data>";
    // The reader parses ahead by chunks: the error lies far beyond the race.
    const std::string brokenLate =
        "<Data><Race><C/><C/><C/></Race>" + Repeated("<Race/>", 10000) + "<Race></Rac></Data>";
    const CensusCase cases[] = {
        {"two in each race", twoRaces, true, "", 0},
        {"a third in the second race", third, false, "<Race> har 3 kontroller (<C>), högst 2 ryms",
         3},
        {"children of other elements", elsewhere, true, "", 0},
        {"one node over the limit", nodes, false,
         "filen har " + std::to_string(XmlNodeLimit + 1) + " XML-noder", 0},
        {"attributes count as nodes", attributes, false,
         "filen har " + std::to_string(XmlNodeLimit / 2 * 2 + 1) + " XML-noder", 0},
        {"an error within the limits", broken, true, "", 0},
        {"over a limit before an error", brokenLate, false, "<Race> har 3 kontroller", 1},
    };
    for (const CensusCase& c : cases) {
        XmlProblem problem;
        EXPECT_EQ(WithinXmlLimits(c.Doc, TwoPerRace, problem), c.Within) << c.Name;
        EXPECT_NE(problem.Text.find(c.Problem), std::string::npos)
            << c.Name << ": " << problem.Text;
        EXPECT_EQ(problem.Line, c.Line) << c.Name;
    }
}

class XmlBoundsTest : public ImportTest {
protected:
    ImportFileResult ImportFile(const std::string& name, const std::string& bytes) {
        WriteBytes(name, bytes);
        return ImportOneFile(&ownerWindow, dir, name, 1, 1, &status);
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one. The text is
    // converted with Cp first, because the log's lines are not in UTF-8.
    int LoggedWith(const std::string& utf8) const {
        int n = 0;
        for (const std::string& l : Log()) n += l.find(Cp(utf8)) != std::string::npos;
        return n;
    }
};

// The first three files are one over their limit: 512 controls against 511, and one course more
// than XmlCourseLimit. The controls share the code 31, so the limit counts elements, not different
// codes. Each object of the last file has at least 303 nodes: itself, its kind, the locations
// element and 100 locations of three nodes each. 1500 objects make 454500, above 400000.
TEST_F(XmlBoundsTest, FilesOverTheLimitsAreRefusedWithTheirCounts) {
    struct Case {
        const char* Name;
        std::string File, Bytes, Problem;
    } cases[] = {
        {"controls of a race", "c.xml", Iof(Repeated(XmlControl("31"), 512)),
         "rad 4: <RaceCourseData> har 512 kontroller (<Control>), högst 511 ryms i "
         "kontrollregistret"},
        {"courses of a race", "k.xml", Iof(Repeated(XmlCourse("A", 1, {}), XmlCourseLimit + 1)),
         "<RaceCourseData> har 2001 banor (<Course>), högst 2000 kan importeras"},
        {"controls of an event", "c.ppen", Ppen(Repeated(PpenControl(1, "normal", "31"), 512)),
         "rad 2: <course-scribe-event> har 512 kontroller (<control>), högst 511 ryms i "
         "kontrollregistret"},
        {"special objects of an event", "s.ppen",
         Ppen(Repeated("<special-object kind=\"line\"><locations>" +
                           Repeated("<location x=\"1\" y=\"2\"/>", 100) + "</locations>" +
                           "</special-object>\n",
                       1500)),
         "XML-noder (element, attribut och texter), högst 400000 kan läsas"},
    };
    for (const Case& c : cases) {
        const ImportFileResult r = ImportFile(c.File, c.Bytes);
        EXPECT_EQ(r.Outcome, ImportOutcome::Stopped) << c.Name;
        EXPECT_NE(r.Problem.find(Cp(c.Problem)), std::string::npos) << c.Name << ": " << r.Problem;
        // Both registers must still be empty: a refusal comes before the first record is stored,
        // so there is nothing to undo.
        EXPECT_EQ(UsedRecs(CourseData().KontrFile), 0) << c.Name;
        EXPECT_EQ(UsedRecs(CourseData().TrackFile), 0) << c.Name;
    }
}

TEST_F(XmlBoundsTest, AFileOverTheSizeLimitNamesItsSizeAndTheLimit) {
    WriteBytes("big.xml", Iof(""));
    // Grows the short document to one byte over 64 MB without writing the bytes here. The message
    // rounds megabytes up, so 67108865 bytes read as 65 MB and never as the limit itself.
    std::filesystem::resize_file(dir + "/big.xml", (uint64_t(64) << 20) + 1);
    const ImportFileResult r = ImportOneFile(&ownerWindow, dir, "big.xml", 1, 1, &status);
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    const std::string want =
        Cp("filen är för stor: 65 MB (67108865 byte), en XML-fil får vara högst 64 MB (67108864 "
           "byte)");
    EXPECT_NE(r.Problem.find(want), std::string::npos) << r.Problem;
    EXPECT_EQ(LoggedWith("filen är för stor: 65 MB"), 1);
    EXPECT_EQ(LoggedWith("Okänt nummer"), 0);
}

TEST_F(XmlBoundsTest, TheLogShowsAFewReportsOfEachKindAndCountsTheRest) {
    // 300 controls of one code, and 8 courses that name a control the file
    // lacks: two kinds, each with more reports than the log shows.
    std::string event = PpenControl(1, "normal", "31");
    for (int id = 2; id <= 300; ++id) event += PpenControl(id, "normal", "31");
    for (int id = 1; id <= 8; ++id) event += PpenCourse(id, "B" + std::to_string(id), {999});
    // The faulty controls and courses are skipped one by one, so the import still completes.
    ASSERT_EQ(ImportFile("dup.ppen", Ppen(event)).Outcome, ImportOutcome::Completed);
    // Of 300 controls the first is stored and 299 are reported: 5 shown and 294 counted. Of the 8
    // courses 5 are shown and 3 counted. The figures in the texts below therefore hold only while
    // ShownReportsOfKind is 5.
    EXPECT_EQ(LoggedWith("ger samma kod \" 31\""), ShownReportsOfKind);
    EXPECT_EQ(LoggedWith("finns inte bland kontrollerna, banan importeras ej"), ShownReportsOfKind);
    EXPECT_TRUE(Logged("     … och 294 till av samma slag (samma kod)"));
    EXPECT_TRUE(Logged("     … och 3 till av samma slag (bana som ej importeras)"));
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), 1);
    // The status line and the watcher see only the reports the log shows.
    int seen = 0;
    for (const std::string& t : status.texts)
        seen += t.find(Cp("ger samma kod")) != std::string::npos;
    EXPECT_EQ(seen, ShownReportsOfKind);
}

TEST_F(XmlBoundsTest, TheTextImportCountsItsReportsByKindToo) {
    std::string text = "*Kontroller\r\n";
    // Twelve controls, 31 to 42, each with a description that does not exist: 5 reports are shown
    // and 7 counted.
    for (int c = 31; c < 43; ++c) text += std::to_string(c) + ",XYZ\r\n";
    // The course names six codes, 99 down to 94, that no control has: 5 shown and 1 counted.
    text += "*Banor\r\nA,1000,10,99,98,97,96,95,94\r\n";
    ASSERT_EQ(ImportText(text).Outcome, ImportOutcome::Completed);
    EXPECT_EQ(LoggedWith("\"XYZ\" Ruta:A ... ej funnen"), ShownReportsOfKind);
    EXPECT_TRUE(Logged("     … och 7 till av samma slag (ruta utan rutbeskrivning)"));
    EXPECT_EQ(LoggedWith("Odefinierad kodsiffra (kontrollpunkt)!"), ShownReportsOfKind);
    EXPECT_TRUE(Logged("     … och 1 till av samma slag (odefinierad kod)"));
    // An unknown description costs a control only that box, so all twelve are stored.
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), 12);
}

}  // namespace
