// The import of IOF XML 3.0 CourseData files: starts and finishes mapped,
// courses with their codes and lengths, what the records cannot hold counted,
// and refused files leaving the registers byte for byte as they were.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "foundation/asknumber.h"
#include "import/filechoice.h"
#include "import/iof/iofexport.h"
#include "import/text/importrecords.h"
#include "tests/import/import_fixture.h"
#include "tests/import/xml/xml_documents.h"

using namespace bv::import;

namespace {

namespace fs = std::filesystem;

std::string SamplePath() {
    return std::string(BV_TEST_DATA) + "/iof/marymoor_expected_v3.xml";
}

// Opens in binary mode so that line ends and other bytes come through untouched, which the byte
// comparisons of Registers need. A file that cannot be opened gives an empty string, so a caller
// that depends on the content has to test for that.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Row = std::vector<std::string>;

// Adds to ImportTest what the XML tests share: one fixed input name, in.xml in dir, and a picture
// of the remaining files there, taken before and after an import to show whether it wrote
// anything.
class IofImportTest : public ImportTest {
protected:
    // The boxes in index order as plain strings, so that one comparison with a Row covers the
    // empty boxes as well as the filled ones.
    static Row Boxes(const KontrRec& k) {
        Row boxes;
        for (int b = 0; b < KontrBoxes; ++b) boxes.push_back(k.R[b].Str());
        return boxes;
    }
    // Every file of the data directory but the input, byte for byte.
    std::map<std::string, std::string> Registers() const {
        // Keyed by file name, so two pictures compare equal whatever order the directory is walked
        // in. Files ending in .xml are left out because ImportXml itself rewrites in.xml between
        // the pictures.
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() != ".xml") files[e.path().filename()] = ReadAll(e.path());
        return files;
    }
    // Replaces in.xml and imports it. A race of 0 means that none is chosen: a file with one race
    // is then imported straight away, and one with several leads to the number prompt.
    ImportFileResult ImportXml(const std::string& xml, int race = 0) {
        WriteBytes("in.xml", xml);
        return ImportOneFile(&ownerWindow, dir, "in.xml", 1, 1, &status, race);
    }
    bool LoggedPart(const std::string& utf8) const {
        for (const std::string& l : Log())
            if (l.find(Cp(utf8)) != std::string::npos) return true;
        return false;
    }
};

TEST_F(IofImportTest, MarymoorSampleMapsStartsFinishesAndCourses) {
    const std::string sample = ReadAll(SamplePath());
    ASSERT_FALSE(sample.empty()) << SamplePath();
    AddControl(" 35");
    CourseData().Kontr.R[0] = "1.3";
    int32_t rc = 0;
    // Find puts the record's number in rc, and PutRecSelect needs that number to write the changed
    // box back to the same record.
    ASSERT_TRUE(Find(Register::Kontr, " 35", &rc));
    CourseData().Kontr.R[0] = "1.3";
    ASSERT_TRUE(PutRecSelect(Register::Kontr, rc));

    const ImportFileResult r = ImportXml(sample);
    ASSERT_EQ(r.Outcome, ImportOutcome::Completed) << r.Problem;
    // 43 controls of the Control list (two starts, two finishes, three
    // crossing points) of which " 35" was there, and the four courses.
    EXPECT_EQ(r.Counts.Added, 42 + 4);
    // The control " 35" is in the file and in the register, yet it counts neither as added nor as
    // modified.
    EXPECT_EQ(r.Counts.Modified, 0);
    EXPECT_EQ(r.Counts.Rows, 423);
    EXPECT_EQ(Control(" 35").R[0].Str(), "1.3");  // an existing control keeps its boxes
    // A new control gets the row the sheet needs: its code in box B, the
    // start's symbol, the line to the finish (taped, as the courses say of
    // FIN1) and the crossing point's line.
    const Row taped{"14.1-A", "14.1-B", "14.1-C", "14.1-D", "14.1-E", "14.1-F", "14.1-G", "14.1-H"};
    const Row plain{"14.3-A", "14.3-B", "14.3-C", "14.3-D", "14.3-E", "14.3-F", "14.3-G", "14.3-H"};
    const Row cross{"13.3-A", "13.3-B", "13.3-C", "13.3-D", "13.3-E", "13.3-F", "13.3-G", "13.3-H"};
    // Codes are looked up as the register holds them: three characters, with a two-digit number
    // padded by a leading space, and S, M or T numbers for starts, finishes and crossing points.
    const std::pair<const char*, Row> rows[] = {
        {" 36", {"", "36", "", "", "", "", "", ""}},
        {"S1", {"START", "", "", "", "", "", "", ""}},
        {"S2", {"START", "", "", "", "", "", "", ""}},
        {"M1", taped},
        {"M2", plain},
        {"T1", cross},
        {"T3", cross},
    };
    for (const auto& [code, row] : rows) EXPECT_EQ(Boxes(Control(code)), row) << code;

    // The twelve codes include the start and the finish, which is also how the log line further
    // down arrives at its 12 controls.
    const TrackRec c1 = Course("COURSE 1");
    EXPECT_EQ(c1.BanSize[0], 1600);
    EXPECT_EQ(Codes(c1), (std::vector<std::string>{"S1", " 73", " 44", " 49", " 53", " 58", " 76",
                                                   " 70", " 71", " 55", " 38", "M1"}));
    const TrackRec np = Course("SCORENOPOINT");  // "ScoreNoPoints" cut to 12
    EXPECT_EQ(Codes(np).front(), "S2");
    EXPECT_EQ(Codes(np).back(), "M2");
    // Crossing points named CROSS1 .. CROSS3 are T1 .. T3 in their places.
    EXPECT_EQ(Codes(Course("COURSE 2")),
              (std::vector<std::string>{"S2", " 59", "T1", "T2", " 72", " 48", "T3", "M2"}));
    EXPECT_EQ(Course("COURSE 2").Rise, 155);
    // Data without a place in the records is counted and logged, not dropped silently. The
    // position count is 43 and not 42, so the control that already existed is included.
    EXPECT_TRUE(Logged("     ej importerade positioner: 43"));
    EXPECT_TRUE(Logged("     ej importerade klasstilldelningar: 8"));
    EXPECT_TRUE(Logged("     ej importerade sträcklängder: 18"));
    EXPECT_TRUE(Logged("     adderad bana \"COURSE 1\" 12 kontroller, 1600 m"));
    EXPECT_TRUE(Logged("Adderade:  46 Modifierade:   0 Rader: 423"));
}

TEST_F(IofImportTest, StartsAndFinishesNumberInTheOrderOfTheControlList) {
    // STB is a start only by the course control that names it.
    const std::string xml =
        Iof(XmlControl("FIN", "Finish") + XmlControl("STB") + XmlControl("31") +
            XmlControl("STA", "Start") + XmlCourse("lång bana", 2500, {"STA", "31", "FIN"}) +
            XmlCourse("b", 900, {"STB", "31", "FIN"}));
    ASSERT_EQ(ImportXml(xml).Outcome, ImportOutcome::Completed);
    // The numbers follow the control list and not the courses: STB stands before STA there, so STB
    // is S1 and STA is S2, although the course that uses STA comes first.
    EXPECT_EQ(Codes(Course("LÅNG BANA")), (std::vector<std::string>{"S2", " 31", "M1"}));
    EXPECT_EQ(Codes(Course("B")), (std::vector<std::string>{"S1", " 31", "M1"}));
    // A second import changes the courses and adds nothing.
    const ImportFileResult again = ImportXml(xml);
    // The starts and the finish must get the same codes as the first time. If numbering went on
    // from what the register holds, the second import would add S3, S4 and M2. The two modified
    // records are the two courses.
    EXPECT_EQ(again.Counts.Added, 0);
    EXPECT_EQ(again.Counts.Modified, 2);
}

TEST_F(IofImportTest, RaceChosenOfSeveral) {
    std::string xml = Iof(XmlControl("S", "Start") + XmlControl("41") + XmlControl("F", "Finish") +
                          XmlCourse("ett", 1, {"S", "41", "F"}));
    const std::string second = "<RaceCourseData>" + XmlControl("S", "Start") + XmlControl("42") +
                               XmlControl("F", "Finish") + XmlCourse("två", 2, {"S", "42", "F"}) +
                               "</RaceCourseData>\n";
    // Searching for the closing tag with its slash finds the end of the document. The closing tag
    // of a race does not match, since "Race" stands between its slash and "CourseData", so the
    // second race lands after the first one.
    xml.insert(xml.find("</CourseData>"), second);
    ASSERT_EQ(ImportXml(xml, 2).Outcome, ImportOutcome::Completed);
    EXPECT_TRUE(Find(Register::Track, "TVÅ"));
    // The race that was not chosen must leave no course behind.
    EXPECT_FALSE(Find(Register::Track, "ETT"));
    EXPECT_TRUE(Logged("IOF XML 3.0 CourseData, lopp 2 av 2"));
}

// The window's number prompt: answers in turn, Escape when they run out.
class RaceAnswers : public AskNumberPort {
public:
    std::vector<std::string> Answers;
    std::vector<std::string> Prompts;
    bool Ask(void*, const allStrng& prompt, allStrng& text, int) override {
        // The prompt is recorded before the answers are checked, so a prompt that ends in Escape
        // counts too: with no answers at all, Prompts still ends up with one entry.
        Prompts.push_back(prompt.Str());
        if (Prompts.size() > Answers.size()) return false;
        // The current prompt is already in the list, so the index of its answer is one less than
        // the size.
        text = Answers[Prompts.size() - 1];
        return true;
    }
};

// Without a chosen race the window asks which race of several to import,
// until the answer names one; Escape imports nothing.
TEST_F(IofImportTest, TheWindowAsksForTheRaceOfAFileOfSeveral) {
    std::string xml = Iof(XmlControl("S", "Start") + XmlControl("41") + XmlControl("F", "Finish") +
                          XmlCourse("ett", 1, {"S", "41", "F"}));
    xml.insert(xml.find("</CourseData>"), "<RaceCourseData>" + XmlControl("S", "Start") +
                                              XmlControl("42") + XmlControl("F", "Finish") +
                                              XmlCourse("två", 2, {"S", "42", "F"}) +
                                              "</RaceCourseData>\n");
    const std::string single =
        Iof(XmlControl("S", "Start") + XmlControl("43") + XmlControl("F", "Finish") +
            XmlCourse("tre", 3, {"S", "43", "F"}));
    // The cases run in order on the same registers, so a later one starts with the courses that
    // earlier ones imported.
    struct {
        const char* what;
        const std::string& xml;
        int race;
        // Typed one per prompt. In the second case "x" is no number and "0" and "3" lie outside
        // 1-2, so the question comes back three times before "1" is taken: four prompts in all.
        std::vector<std::string> answers;
        size_t asked;
        ImportOutcome outcome;
        const char* course;  // imported, or null
    } cases[] = {
        {"second race typed", xml, 0, {"2"}, 1, ImportOutcome::Completed, "TVÅ"},
        {"asked again", xml, 0, {"x", "0", "3", "1"}, 4, ImportOutcome::Completed, "ETT"},
        {"escape", xml, 0, {}, 1, ImportOutcome::Cancelled, nullptr},
        {"race given", xml, 2, {}, 0, ImportOutcome::Completed, "TVÅ"},
        {"one race", single, 0, {}, 0, ImportOutcome::Completed, "TRE"},
    };
    for (auto& c : cases) {
        // Taken anew for each case, because the cases before it may have added courses. The
        // cancelled case is compared with the state just before it.
        const auto before = Registers();
        RaceAnswers answers;
        answers.Answers = c.answers;
        // Declared after answers and therefore destroyed before it, so the scope never outlives
        // the port it was given.
        AskNumberPortScope scope(&answers);
        const ImportFileResult r = ImportXml(c.xml, c.race);
        EXPECT_EQ(r.Outcome, c.outcome) << c.what << ": " << r.Problem;
        // Asserted, not just expected, because the next check reads the first prompt and needs it
        // to exist.
        ASSERT_EQ(answers.Prompts.size(), c.asked) << c.what;
        if (c.asked) {
            EXPECT_EQ(answers.Prompts[0], "Filen har 2 lopp. Vilket ska importeras (1-2)?");
        }
        if (c.course) {
            EXPECT_TRUE(Find(Register::Track, c.course)) << c.what;
        } else {
            EXPECT_EQ(Registers(), before) << c.what;
        }
    }
}

// Files that are imported, with a course left out or cut, and what is said.
TEST_F(IofImportTest, CoursesThatDoNotFitAreReported) {
    std::string many = XmlControl("S", "Start") + XmlControl("F", "Finish");
    std::vector<std::string> forty{"S"};
    // Builds controls 101 to 140. With the start and the finish the course has 42 codes, more than
    // the 35 that the first case expects to be kept.
    for (int i = 1; i <= 40; ++i) {
        many += XmlControl(std::to_string(100 + i));
        forty.push_back(std::to_string(100 + i));
    }
    forty.push_back("F");
    // The three cases are a course that is cut, a course left out because the four characters of
    // "1000" do not fit the code field, and a course left out because it names a control the file
    // does not define.
    struct Case {
        std::string Xml, Course, Said;
        int Kept;  // codes of Course kept; -1 not imported
    } cases[] = {
        {Iof(many + XmlCourse("lång", 9000, forty)), "LÅNG",
         "     Max antal kontroller per bana uppnått kan ej addera! Bana \"LÅNG\"", 35},
        {Iof(XmlControl("S", "Start") + XmlControl("1000") + XmlControl("F", "Finish") +
             XmlCourse("id", 1, {"S", "1000", "F"})),
         "ID", "     Bana \"ID\": Id \"1000\" (rad 10) ryms ej i kodfältet, banan importeras ej",
         -1},
        {Iof(XmlControl("S", "Start") + XmlControl("F", "Finish") +
             XmlCourse("odef", 1, {"S", "77", "F"})),
         "ODEF",
         "     Bana \"ODEF\": Id \"77\" (rad 9) finns inte bland kontrollerna, banan importeras ej",
         -1},
    };
    // A course that does not fit never stops the file: the outcome is Completed in each case, and
    // the log line is what tells the user.
    for (const Case& c : cases) {
        const ImportFileResult r = ImportXml(c.Xml);
        EXPECT_EQ(r.Outcome, ImportOutcome::Completed) << c.Course;
        EXPECT_TRUE(Logged(c.Said)) << c.Said;
        // A course that is left out must be missing altogether, not stored with the codes that did
        // fit.
        if (c.Kept < 0)
            EXPECT_FALSE(Find(Register::Track, c.Course));
        else
            EXPECT_EQ(Course(c.Course).Antal, c.Kept);
    }
}

// Files that are refused whole: the message names the file and the line,
// and the registers stay byte for byte as they were.
TEST_F(IofImportTest, RefusedFilesChangeNothing) {
    // Puts a record in the register beforehand, so the byte comparisons also show that existing
    // data survives a refusal.
    AddControl("S1");
    const std::string good = Iof(XmlControl("S", "Start") + XmlControl("31") +
                                 XmlControl("F", "Finish") + XmlCourse("a", 1, {"S", "31", "F"}));
    // Said begins with the quote that closes the file name in the message, which ties the line
    // number directly to that name. The two DOCTYPE cases are refused for different reasons: the
    // first for its root element x, the second, whose root is right, for the entity it declares.
    struct Case {
        std::string Xml, Said;
        // The default lets the cases leave the race out. One case sets 2 for a file with a single
        // race, which refuses an otherwise good file.
        int Race = 0;
    } cases[] = {
        {"<html><body><p>x</body></html>", "\" rad 1: ingen korrekt XML: "},
        {"<?xml version=\"1.0\"?>\n<EntryList "
         "xmlns=\"http://www.orienteering.org/datastandard/3.0\""
         " iofVersion=\"3.0\"/>\n",
         "\" rad 2: IOF-dokumentet är av typen EntryList, inte CourseData (banor)"},
        {"<?xml version=\"1.0\"?>\n<CourseData>\n<IOFVersion version=\"2.0.3\"/>\n</CourseData>\n",
         "\" rad 2: IOF XML version 2.0.3 kan ej läsas, endast version 3.0"},
        {good.substr(0, good.size() / 2), "\" rad 7: ingen korrekt XML: "},
        {good, "\" rad 2: lopp 2 finns inte, filen har 1", 2},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n"
         "<x>&e;</x>\n",
         "\" rad 3: ingen IOF XML-fil: rotelementet är x"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE CourseData [<!ENTITY a \"aaaa\">]>\n"
         "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">"
         "<RaceCourseData><Control><Id>&a;</Id></Control></RaceCourseData></CourseData>\n",
         "\" rad 3: filen deklarerar entiteter, som IOF XML inte använder"},
    };
    // Taken once for the whole loop: since no case may change anything, each is compared with the
    // same starting state.
    const auto before = Registers();
    for (const Case& c : cases) {
        const ImportFileResult r = ImportXml(c.Xml, c.Race);
        EXPECT_EQ(r.Outcome, ImportOutcome::Stopped) << c.Said;
        // Position 0 means that the message opens with the quoted path, not merely that it
        // contains it.
        EXPECT_EQ(r.Problem.find("\"" + dir + "/in.xml\""), 0u) << r.Problem;
        // Said is UTF-8 from this source, so it goes through Cp before it is searched for in the
        // message.
        EXPECT_NE(r.Problem.find(Cp(c.Said)), std::string::npos) << r.Problem;
        EXPECT_EQ(r.Counts.Added + r.Counts.Modified, 0);
        EXPECT_EQ(Registers(), before) << c.Said;
    }
}

// The content decides and the extension does not: kurs.dat is listed as IOF XML although a byte
// order mark, spaces and a line break precede its declaration, while text.xml is listed as a text
// import because it begins with "*Kontroller".
TEST_F(IofImportTest, TheFileChoiceKnowsAnXmlFileByItsContent) {
    EXPECT_NE(std::string(ImportChoiceFilter).find(";*.xml"), std::string::npos);
    WriteBytes("kurs.dat", "\xEF\xBB\xBF  \r\n<?xml version=\"1.0\"?><CourseData/>");
    WriteBytes("text.xml", "*Kontroller\r\n31\r\n");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "kurs.dat"), "19 *IOF-XML.... kurs.dat");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "text.xml"), "07 *Kontroller. text.xml");
}

}  // namespace

namespace {

// Fills the register to two below its limit and then imports a file with three new controls, S, 31
// and F. The code is built from the hundreds as a letter and then the tens and units as digits, so
// 508 gives "F08".
TEST_F(IofImportTest, MoreNewControlsThanTheRegisterTakesRefuseTheFile) {
    // Codes "A00" .. "F08": three characters each, all different.
    for (int i = 0; i < ImportControlLimit - 2; ++i)
        AddControl(std::string(1, char('A' + i / 100)) + char('0' + i / 10 % 10) +
                   char('0' + i % 10));
    const std::string xml = Iof(XmlControl("S", "Start") + XmlControl("31") +
                                XmlControl("F", "Finish") + XmlCourse("a", 1, {"S", "31", "F"}));
    const auto before = Registers();
    const ImportFileResult r = ImportXml(xml);
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_NE(r.Problem.find(Cp("har 3 nya kontroller, registret rymmer bara 2 till")),
              std::string::npos)
        << r.Problem;
    // The refusal is for the whole file: the two controls that would still have had room are not
    // stored either.
    EXPECT_EQ(Registers(), before);
}

}  // namespace

namespace {

// Eleven crossing points and a course through them backwards: in the file
// the crossing points are T1 .. T11 by their order, whatever their Ids.
std::string ManyCrossings() {
    // Eleven crossing points are enough to reach T10 and T11, where text order and number order
    // part: as text, "T10" comes before "T2".
    std::string race = XmlControl("31") + XmlControl("S", "Start") + XmlControl("F", "Finish");
    std::vector<std::string> ids{"S"};
    for (int i = 1; i <= 11; ++i) {
        const std::string id = "CROSS" + std::to_string(i);
        race += XmlControl(id, "CrossingPoint");
        // Inserting right after the start puts each new Id ahead of the previous ones, so the
        // course runs CROSS11 to CROSS1 while the control list keeps CROSS1 to CROSS11.
        ids.insert(ids.begin() + 1, id);
    }
    ids.push_back("31");
    ids.push_back("F");
    return Iof(race + XmlCourse("kors", 3200, ids));
}

// What a round trip must preserve, as plain values that stay valid when the registers are
// replaced.
struct Snapshot {
    std::map<std::string, std::vector<std::string>> Courses;  // with length and climb last
    // Kept in the order the register walk gives them, so a difference in order also makes two
    // snapshots unequal.
    std::vector<std::string> Controls;
    bool operator==(const Snapshot&) const = default;
};

// For tests that import, look at the result and then import again into a new data set within the
// same test: Take copies the registers out, Fresh replaces them, and a second Take is compared
// with the first.
class IofRoundTripTest : public IofImportTest {
protected:
    Snapshot Take() {
        Snapshot s;
        int32_t rc = 0;
        bool exst = false, end = false;
        // Each walk begins with ClearRtn and then steps with NextRtn. The end flag is tested
        // before a record is used, so an empty register adds nothing.
        FixtSelect(Register::Track, ClearRtn, "", rc, exst, end);
        for (FixtSelect(Register::Track, NextRtn, "", rc, exst, end); !end;
             FixtSelect(Register::Track, NextRtn, "", rc, exst, end)) {
            // A reference to the shared record that the walk fills at each step, so its values are
            // copied into v before the next step.
            const TrackRec& t = CourseData().Track;
            std::vector<std::string> v = Codes(t);
            v.push_back(std::to_string(t.BanSize[0]));
            v.push_back(std::to_string(t.Rise));
            s.Courses[t.Bana.Str()] = v;
        }
        FixtSelect(Register::Kontr, ClearRtn, "", rc, exst, end);
        for (FixtSelect(Register::Kontr, NextRtn, "", rc, exst, end); !end;
             FixtSelect(Register::Kontr, NextRtn, "", rc, exst, end))
            s.Controls.push_back(CourseData().Kontr.KodNr.Str());
        return s;
    }
    // Runs the fixture's own end and start by hand, leaving it set up so that the closing TearDown
    // still has its match. Input files have to be written after this call, not before.
    void Fresh() {
        TearDown();
        SetUp();
    }
};

// Crossing points go out as IOF crossing points in their places and come
// back as the same T codes: the export and the import give the same courses.
TEST_F(IofRoundTripTest, CrossingPointsExportAndImportBackToTheSameCourses) {
    const std::string schema = std::string(BV_SOURCE_DIR) + "/../shared/ext/iof/IOF.xsd";
    // Without the schema the validation is skipped with a message, and the rest of the test still
    // runs.
    const bool validate = fs::exists(schema);
    if (!validate) std::cerr << "no IOF schema at " << schema << ": the files are not validated\n";
    struct Case {
        const char* What;
        std::string Bytes, Name;
        // Counted in the register after the first import, so a case cannot pass by losing its
        // crossing points on both sides of the round trip.
        size_t Crossings;  // T codes of the register
    } cases[] = {
        {"IOF sample", ReadAll(SamplePath()), "in.xml", 3},
        {"event file", ReadAll(std::string(BV_TEST_DATA) + "/ppen/marymoor.ppen"), "in.ppen", 3},
        {"T2 before T10", ManyCrossings(), "in.xml", 11},
    };
    for (const Case& c : cases) {
        Fresh();
        WriteBytes(c.Name, c.Bytes);
        ASSERT_EQ(Import(c.Name).Outcome, ImportOutcome::Completed) << c.What;
        const Snapshot before = Take();
        EXPECT_EQ(size_t(std::count_if(before.Controls.begin(), before.Controls.end(),
                                       [](const std::string& k) { return k[0] == 'T'; })),
                  c.Crossings)
            << c.What;
        std::string xml, problem;
        // The export reads the registers, so it has to come before the second Fresh. From there on
        // the text in xml is the sole carrier of the data.
        ASSERT_TRUE(IofCourseDataText(xml, problem)) << problem;
        // The searched text includes the line break and the indentation, so a change in the layout
        // of the export fails here too.
        EXPECT_NE(xml.find("<Control type=\"CrossingPoint\">\n      <Id>T1</Id>"),
                  std::string::npos)
            << c.What;
        EXPECT_NE(xml.find("<CourseControl type=\"CrossingPoint\">\n        <Control>T1</Control>"),
                  std::string::npos)
            << c.What;
        if (validate) {
            WriteBytes("out.xml", xml);
            // The output is discarded and the exit status alone counts. Where the schema exists
            // but xmllint does not, the shell's nonzero status makes this check fail.
            const std::string cmd =
                "xmllint --noout --schema '" + schema + "' '" + dir + "/out.xml' >/dev/null 2>&1";
            EXPECT_EQ(std::system(cmd.c_str()), 0) << c.What << " validates";
        }
        // The new data set makes sure that what the second Take finds came from out.xml and is not
        // left from the first import.
        Fresh();
        WriteBytes("out.xml", xml);
        ASSERT_EQ(Import("out.xml").Outcome, ImportOutcome::Completed) << c.What;
        EXPECT_EQ(Take(), before) << c.What;
    }
}

// The bytes of utf8 in UTF-16 of the byte order, with its mark.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (size_t i = 0; i < utf8.size();) {
        const uint8_t b = uint8_t(utf8[i]);
        // The number of following bytes, from the lead byte. Sequences of at most three bytes are
        // handled, so the text must stay within U+FFFF and no surrogate pairs are written.
        const int more = b < 0x80 ? 0 : b < 0xE0 ? 1 : 2;
        char32_t c = more == 0 ? b : more == 1 ? (b & 0x1F) : (b & 0x0F);
        // Each following byte adds six bits. For "Ö", the bytes C3 96, c starts as 3 and becomes 3
        // * 64 + 22 = 214, or D6, which is written as D6 00 in little endian and 00 D6 in big
        // endian.
        for (int k = 1; k <= more; ++k) c = (c << 6) | (uint8_t(utf8[i + size_t(k)]) & 0x3F);
        i += size_t(more) + 1;
        const char hi = char(c >> 8), lo = char(c & 0xFF);
        // Built as strings of two given characters, so the zero byte of an ASCII letter is kept
        // and does not end the text.
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// Changes the encoding named in the XML declaration to UTF-16, so that it agrees with the bytes
// Utf16 makes. The text must have such a declaration; the 10 is the length of encoding=" up to and
// including the quote.
std::string Declared16(std::string utf8) {
    const size_t at = utf8.find("encoding=\"");
    const size_t end = utf8.find('"', at + 10);
    return utf8.replace(at + 10, end - at - 10, "UTF-16");
}

// A file in UTF-16 with its byte order mark is listed and imported as the
// same file in UTF-8 is.
TEST_F(IofRoundTripTest, Utf16FilesImportAsUtf8Ones) {
    const std::string iof =
        Iof(XmlControl("S", "Start") + XmlControl("31") + XmlControl("F", "Finish") +
            XmlCourse("Lång bana", 2500, {"S", "31", "F"}));
    const std::string ppen =
        Ppen(PpenControl(1, "start", "") + PpenControl(2, "normal", "31", 100, 0) +
             PpenControl(3, "finish", "", 100, 100) + PpenCourse(1, "Öst", {1, 2, 3}));
    struct Case {
        const char* What;
        const std::string& Utf8;
        bool BigEndian;
    } cases[] = {
        {"IOF LE", iof, false},
        {"IOF BE", iof, true},
        {"ppen LE", ppen, false},
        {"ppen BE", ppen, true},
    };
    for (const Case& c : cases) {
        Fresh();
        // The event file is also written under an .xml name, so its kind has to be recognised from
        // the content.
        WriteBytes("u8.xml", c.Utf8);
        const ImportFileResult want = Import("u8.xml");
        ASSERT_EQ(want.Outcome, ImportOutcome::Completed) << c.What;
        const Snapshot wanted = Take();
        // The second import needs an empty data set as well. Over the records of the first one it
        // would find them already there, and the Added counts could not agree.
        Fresh();
        WriteBytes("u16.xml", Utf16(Declared16(c.Utf8), c.BigEndian));
        const std::string entry = FormFileEntry(ImportSortTable, dir, "u16.xml");
        // Written again for the listing, since Fresh has been called since it was first written.
        WriteBytes("u8.xml", c.Utf8);
        // The first 16 characters hold the number and the 12-character kind with their spaces. The
        // file name after them differs and is left out.
        EXPECT_EQ(entry.substr(0, 16), FormFileEntry(ImportSortTable, dir, "u8.xml").substr(0, 16))
            << c.What;
        const ImportFileResult r = Import("u16.xml");
        ASSERT_EQ(r.Outcome, ImportOutcome::Completed) << c.What << ": " << r.Problem;
        EXPECT_EQ(r.Counts.Rows, want.Counts.Rows) << c.What;
        EXPECT_EQ(r.Counts.Added, want.Counts.Added) << c.What;
        EXPECT_EQ(Take(), wanted) << c.What;
    }
    // The registers still hold the last case, the event file in big endian. The comparisons above
    // show that both encodings agree; this shows that the letter outside ASCII also came out
    // right.
    EXPECT_TRUE(Find(Register::Track, "ÖST"));
}

}  // namespace
