// The import of event files (.ppen): controls with the boxes of their
// descriptions and their positions, courses with their codes and lengths, the
// log's counts, and refused files leaving the registers byte for byte as they
// were.
#include "import/ppen/ppenimport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "import/filechoice.h"
#include "import/importrun.h"
#include "tests/import/import_fixture.h"
#include "tests/import/xml/xml_documents.h"

using namespace bv::import;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string SamplePath(const std::string& name) {
    return std::string(BV_TEST_DATA) + "/ppen/" + name;
}

// A start at the origin, control 31 at 100 mm east and a finish at 100 mm
// north of it: 1000 m and 1414 m on the ground.
std::string SmallEvent() {
    return PpenControl(1, "start", "", 0, 0, {{"D", "1.12"}}) +
           PpenControl(2, "normal", "31", 100, 0, {{"D", "2.6"}, {"G", "11.1NW"}}) +
           PpenControl(3, "finish", "", 100, 100, {{"all", "14.3"}});
}

class PpenImportTest : public ImportTest {
protected:
    // Every file of the data directory but the inputs, byte for byte.
    std::map<std::string, std::string> Registers() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() != ".ppen" && e.path().extension() != ".txt")
                files[e.path().filename()] = ReadAll(e.path());
        return files;
    }
    ImportFileResult ImportPpen(const std::string& bytes, const std::string& name = "in.ppen") {
        WriteBytes(name, bytes);
        return ImportOneFile(&ownerWindow, dir, name, 1, 1, &status);
    }
    // The built-in description set, so that box texts are looked up as a
    // user's data set has them.
    void ImportBuiltInSet() {
        const std::string set = std::string(BV_SOURCE_DIR) + "/data/descriptions/iof-symbols.txt";
        ASSERT_EQ(ImportOneFile(&ownerWindow, "", set, 1, 1, &status).Outcome,
                  ImportOutcome::Completed);
    }
    static std::vector<std::string> Boxes(const KontrRec& k) {
        std::vector<std::string> boxes;
        for (int b = 0; b < KontrBoxes; ++b) boxes.push_back(k.R[b].Str());
        return boxes;
    }
    bool LoggedPart(const std::string& utf8) const {
        for (const std::string& l : Log())
            if (l.find(Cp(utf8)) != std::string::npos) return true;
        return false;
    }
};

using Row = std::vector<std::string>;

TEST_F(PpenImportTest, SampleEventBringsControlsWithTheirBoxesAndCourses) {
    ImportBuiltInSet();
    const ImportFileResult r = ImportPpen(ReadAll(SamplePath("sample-event.ppen")));
    ASSERT_EQ(r.Outcome, ImportOutcome::Completed) << r.Problem;
    // 27 controls, a start and a finish; five courses.
    EXPECT_EQ(r.Counts.Added, 29 + 5);
    EXPECT_EQ(r.Counts.Modified, 0);
    EXPECT_EQ(r.Counts.Rows, 668);
    EXPECT_EQ(Boxes(Control("S1")), (Row{"START", "", "", "1.12", "", "", "", ""}));
    EXPECT_EQ(Boxes(Control(" 31")), (Row{"", "31", "", "2.6", "", "", "11.1NW", ""}));
    EXPECT_EQ(Boxes(Control(" 34")), (Row{"", "34", "", "5.8", "8.11", "", "11.8S", "12.2"}));
    // A height, which the sheet prints as text, not as the symbol 1.5.
    EXPECT_EQ(Boxes(Control(" 33")), (Row{"", "33", "", "2.4", "", " 1.5", "", ""}));
    EXPECT_EQ(Boxes(Control("M1")), (Row{"14.3-A", "14.3-B", "14.3-C", "14.3-D", "14.3-E", "14.3-F",
                                         "14.3-G", "14.3-H"}));
    // Metres on the ground at 1:15000, y up as on the map.
    EXPECT_EQ(Control("S1").posX, 25);
    EXPECT_EQ(Control("S1").posY, 884);

    const TrackRec white = Course("WHITE");
    EXPECT_EQ(white.BanSize[0], 2420);
    EXPECT_EQ(white.Rise, 25);
    EXPECT_EQ(Codes(white), (Row{"S1", " 31", " 32", " 33", " 34", " 35", " 36", " 37", "M1"}));
    EXPECT_EQ(Course("RED").BanSize[0], 7700);
    EXPECT_EQ(Course("RED").Antal, 15);
    EXPECT_TRUE(Logged("Händelsefil (.ppen): 29 kontroller, 5 banor"));
    EXPECT_TRUE(Logged("     ej importerade stämpelmönster: 27"));
    EXPECT_TRUE(Logged("     ej importerade specialobjekt: 2"));
    EXPECT_TRUE(Logged("     adderad bana \"WHITE\" 9 kontroller, 2420 m"));
    EXPECT_TRUE(Logged("Adderade:  34 Modifierade:   0 Rader: 668"));
    // Every symbol of the sample is in the built-in set.
    EXPECT_FALSE(LoggedPart("ej funnen"));
}

// The generator writes the sample data set from the same event through the
// same mapping: its control lines import to the very records the event does.
TEST_F(PpenImportTest, SampleEventGivesTheRecordsOfTheGeneratedSample) {
    ImportBuiltInSet();
    const std::string text = std::string(BV_SOURCE_DIR) + "/data/sample/sample-event.txt";
    ASSERT_EQ(ImportOneFile(&ownerWindow, "", text, 1, 1, &status).Outcome,
              ImportOutcome::Completed);
    const std::string before = ReadAll(dir + "/KONTR99.DAT");
    const ImportFileResult r = ImportPpen(ReadAll(SamplePath("sample-event.ppen")));
    // The courses are named in English here, but for ORANGE.
    EXPECT_EQ(r.Counts.Added, 4);
    EXPECT_EQ(r.Counts.Modified, 29 + 1);
    EXPECT_EQ(ReadAll(dir + "/KONTR99.DAT"), before);
    EXPECT_EQ(Codes(Course("GREEN")), Codes(Course("GRÖN")));
}

TEST_F(PpenImportTest, MarymoorMapsStartsFinishesCrossingPointsAndScoreCourses) {
    ImportBuiltInSet();
    const ImportFileResult r = ImportPpen(ReadAll(SamplePath("marymoor.ppen")));
    ASSERT_EQ(r.Outcome, ImportOutcome::Completed) << r.Problem;
    // Two starts, two finishes, 36 controls and three crossing points; six courses.
    EXPECT_EQ(r.Counts.Added, 43 + 6);
    EXPECT_EQ(r.Counts.Rows, 804);
    // The same codes as the IOF XML file that Purple Pen exports of it.
    const TrackRec c1 = Course("COURSE 1");
    EXPECT_EQ(c1.BanSize[0], 1600);
    EXPECT_EQ(Codes(c1), (Row{"S1", " 73", " 44", " 49", " 53", " 58", " 76", " 70", " 71", " 55",
                              " 38", "M1"}));
    const TrackRec c2 = Course("COURSE 2");
    EXPECT_EQ(Codes(c2), (Row{"S2", " 59", "T1", "T2", " 72", " 48", "T3", "M2"}));
    EXPECT_EQ(c2.Rise, 157);
    EXPECT_EQ(c2.BanSize[0], 2170);
    EXPECT_EQ(Boxes(Control("T1")), (Row{"13.3-A", "13.3-B", "13.3-C", "13.3-D", "13.3-E", "13.3-F",
                                         "13.3-G", "13.3-H"}));
    EXPECT_EQ(Boxes(Control("S2")), (Row{"START", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Boxes(Control("M1")).front(), "14.1-A");
    // A score course has its controls but no length of its own.
    EXPECT_EQ(Course("SCORE").BanSize[0], 0);
    EXPECT_EQ(Course("SCORE").Antal, 18);
    EXPECT_EQ(Codes(Course("NOSTART")), (Row{" 80", " 50", "M2"}));
    EXPECT_TRUE(Logged("     ej importerade poäng: 16"));
    EXPECT_TRUE(Logged("     ej importerade undertitlar (klasser): 3"));
    EXPECT_TRUE(Logged("     ej importerade stämpelmönster: 36"));
    EXPECT_TRUE(Logged("Adderade:  49 Modifierade:   0 Rader: 804"));
    EXPECT_FALSE(LoggedPart("ej funnen"));

    // A second import changes every record and adds none.
    const ImportFileResult again = ImportPpen(ReadAll(SamplePath("marymoor.ppen")));
    EXPECT_EQ(again.Counts.Added, 0);
    EXPECT_EQ(again.Counts.Modified, 49);
}

TEST_F(PpenImportTest, LengthsFollowTheLegsAndTheirBends) {
    const std::string bend =
        "<leg id=\"1\" start-control=\"2\" end-control=\"3\"><bends>"
        "<location x=\"200\" y=\"0\" /><location x=\"200\" y=\"100\" /></bends></leg>\n";
    struct Case {
        std::string Objects;
        int32_t Length;
    } cases[] = {
        {SmallEvent() + PpenCourse(1, "a", {1, 2, 3}), 2000},
        {SmallEvent() + bend + PpenCourse(1, "a", {1, 2, 3}), 4000},
        {SmallEvent() + PpenCourse(1, "a", {1, 2, 3}, "score"), 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ImportPpen(Ppen(c.Objects)).Outcome, ImportOutcome::Completed);
        EXPECT_EQ(Course("A").BanSize[0], c.Length);
        EXPECT_EQ(Course("A").Rise, 15);
    }
}

// Files that are imported, with a control or a course left out or cut, and
// what is said.
TEST_F(PpenImportTest, WhatCannotBeTakenIsReported) {
    std::string many = SmallEvent();
    std::vector<int> forty{1};
    for (int i = 0; i < 40; ++i) {
        many += PpenControl(10 + i, "normal", std::to_string(100 + i));
        forty.push_back(10 + i);
    }
    forty.push_back(3);
    const std::string loop =
        "<course id=\"1\" kind=\"normal\"><name>ring</name><first course-control=\"7\" /></course>"
        "<course-control id=\"7\" control=\"1\"><next course-control=\"8\" /></course-control>"
        "<course-control id=\"8\" control=\"2\"><next course-control=\"7\" /></course-control>\n";
    struct Case {
        std::string Objects, Course, Said;
        int Kept;  // codes of Course kept; -1 not imported
    } cases[] = {
        {many + PpenCourse(1, "lång", forty), "LÅNG",
         "     Max antal kontroller per bana uppnått kan ej addera! Bana \"LÅNG\"", 35},
        {SmallEvent() + PpenControl(4, "normal", "1000") + PpenCourse(1, "id", {1, 4, 3}), "ID",
         "     Bana \"ID\": kontroll id=\"4\" (rad 28) importeras ej, banan importeras ej", -1},
        {SmallEvent() + PpenCourse(1, "odef", {1, 77, 3}), "ODEF",
         "     Bana \"ODEF\": kontroll id=\"77\" (rad 24) finns inte bland kontrollerna, banan "
         "importeras ej",
         -1},
        {SmallEvent() + loop, "RING",
         "     Bana \"RING\": banans kontroller går runt i en ring vid id=\"7\", banan importeras "
         "ej",
         -1},
        {SmallEvent() + PpenControl(4, "teleport", "") + PpenCourse(1, "byte", {1, 4, 3}), "BYTE",
         "     Kontroll id=\"4\" (rad 18) är av slaget \"teleport\", som registret saknar; "
         "kontrollen importeras ej",
         -1},
    };
    for (const Case& c : cases) {
        const ImportFileResult r = ImportPpen(Ppen(c.Objects));
        EXPECT_EQ(r.Outcome, ImportOutcome::Completed) << c.Course;
        EXPECT_TRUE(Logged(c.Said)) << c.Said;
        if (c.Kept < 0)
            EXPECT_FALSE(Find(Register::Track, c.Course)) << c.Course;
        else
            EXPECT_EQ(Course(c.Course).Antal, c.Kept);
        EXPECT_TRUE(Find(Register::Kontr, " 31")) << c.Course;  // the rest is imported
    }
    EXPECT_TRUE(
        Logged("     Kontroll id=\"4\" (rad 18) kod \"1000\" ryms ej i kodfältet, "
               "kontrollen importeras ej"));
}

// Symbols are stored as the file gives them; those the description register
// lacks, and those no box takes, are reported and counted.
TEST_F(PpenImportTest, UnmappedSymbolsAreReportedAndCounted) {
    AddDesc24("1.12");
    const std::string objects =
        PpenControl(1, "start", "", 0, 0, {{"D", "1.12"}}) +
        PpenControl(2, "normal", "A7", 0, 0, {{"D", "99.9"}, {"B", "1.1"}, {"F", "2.5"}});
    ASSERT_EQ(ImportPpen(Ppen(objects)).Outcome, ImportOutcome::Completed);
    EXPECT_EQ(Boxes(Control("A7")), (Row{"", "A7", "", "99.9", "", "2.5", "", ""}));
    EXPECT_TRUE(Logged("     KodNr: \"S1\",\"START\" Ruta:A ... ej funnen"));
    // A number goes on as a number ("99.9", "2.5") without a warning; the code
    // in box B is no symbol.
    EXPECT_FALSE(LoggedPart("\"99.9\" Ruta"));
    EXPECT_FALSE(LoggedPart("\"A7\" Ruta"));
    EXPECT_TRUE(
        Logged("     Kontroll \"A7\" (rad 12): symbolen \"1.1\" i ruta \"B\" har ingen "
               "ruta i raden"));
    EXPECT_TRUE(Logged("     ej importerade symboler utan ruta: 1"));
    EXPECT_TRUE(Logged("     rutor utan rutbeskrivning: 1"));
}

// Files that are refused whole: the message names the file and the line, and
// the registers stay byte for byte as they were.
TEST_F(PpenImportTest, RefusedFilesChangeNothing) {
    AddControl("S1");
    const std::string good = Ppen(SmallEvent() + PpenCourse(1, "a", {1, 2, 3}));
    struct Case {
        std::string Bytes, Said;
    } cases[] = {
        {"<course-scribe-event><control id=\"1\">", "\" rad 1: ingen korrekt XML: "},
        {"<?xml version=\"1.0\"?>\n<CourseData/>\n",
         "\" rad 2: ingen händelsefil (.ppen): rotelementet är CourseData"},
        {good.substr(0, good.size() / 2), "\" rad 14: ingen korrekt XML: "},
        {Ppen(SmallEvent(), ""), "\" rad 2: filen anger ingen kartskala (<map scale>)"},
        {Ppen(SmallEvent() + PpenControl(2, "normal", "32")),
         "\" rad 18: kontroll id=\"2\" finns två gånger"},
        {Ppen(PpenControl(0, "normal", "32")),
         "\" rad 4: <control> har id=\"0\", som inte är ett id"},
        {Ppen("<course-control id=\"5\" control=\"1\" /><course-control id=\"5\" control=\"1\" />"),
         "\" rad 4: banans kontroll id=\"5\" finns två gånger"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE course-scribe-event [<!ENTITY a \"aaaa\">]>\n"
         "<course-scribe-event><control id=\"1\" kind=\"normal\"><code>&a;</code></control>"
         "</course-scribe-event>\n",
         "\" rad 3: filen deklarerar entiteter, som händelsefiler inte använder"},
    };
    const auto before = Registers();
    for (const Case& c : cases) {
        ImportContext ctx;
        ImportFileResult r;
        ImportPpenBytes(c.Bytes, "in.ppen", ctx, r);
        EXPECT_EQ(r.Outcome, ImportOutcome::Stopped) << c.Said;
        EXPECT_NE(r.Problem.find(Cp(c.Said)), std::string::npos) << r.Problem << " / " << c.Said;
        EXPECT_EQ(r.Problem.rfind("\"in.ppen\"", 0), 0u) << r.Problem;
        EXPECT_EQ(ctx.Counts.Added + ctx.Counts.Modified, 0) << c.Said;
        EXPECT_EQ(Registers(), before) << c.Said;
    }
}

// A file is known by its content, whatever its name: in the list of chosen
// files and in the import.
TEST_F(PpenImportTest, AnEventFileIsKnownByItsContent) {
    WriteBytes("lopp.txt", Ppen(SmallEvent() + PpenCourse(1, "a", {1, 2, 3})));
    WriteBytes("iof.ppen", "<?xml version=\"1.0\"?>\n<CourseData/>\n");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "lopp.txt"), "20 *PPEN....... lopp.txt");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "iof.ppen"), "19 *IOF-XML.... iof.ppen");
    EXPECT_NE(std::string(ImportChoiceFilter).find(";*.xml;*.ppen"), std::string::npos);
    EXPECT_EQ(ChoiceFilters(ImportChoiceFilter).rfind("import/export|*.txt;", 0), 0u);

    const ImportRunResult run = RunImport(&ownerWindow, dir, {"20 *PPEN....... lopp.txt"});
    ASSERT_EQ(run.Files.size(), 1u);
    EXPECT_EQ(run.Files[0].Outcome, ImportOutcome::Completed);
    EXPECT_EQ(Codes(Course("A")), (Row{"S1", " 31", "M1"}));
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front(), "LOGGLISTA IMPORT");
    EXPECT_EQ(log.back(), "IMPORT KLAR!");
}

}  // namespace
