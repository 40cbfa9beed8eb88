// Courses of one IOF or event file whose designations come to one: the
// second is kept under a designation of its own that the log names, with
// the characters 1252 lacks; a course that was in the register before is
// changed as before.
#include "import/xml/coursekeys.h"

#include <map>

#include "tests/import/import_fixture.h"
#include "tests/import/xml/xml_documents.h"

using namespace bv::import;

namespace {

enum class Format { Iof, Ppen };

// A file of the format with one course per name, course i going through
// the controls 31 .. 31 + i: a course is known by its number of codes.
std::string FileOf(Format f, const std::vector<std::string>& names) {
    if (f == Format::Iof) {
        std::string race = XmlControl("S", "Start") + XmlControl("F", "Finish");
        for (size_t i = 0; i < names.size(); ++i) race += XmlControl(std::to_string(31 + i));
        for (size_t i = 0; i < names.size(); ++i) {
            std::vector<std::string> ids{"S"};
            for (size_t k = 0; k <= i; ++k) ids.push_back(std::to_string(31 + k));
            ids.push_back("F");
            race += XmlCourse(names[i], 1000, ids);
        }
        return Iof(race);
    }
    std::string objects = PpenControl(1, "start", "") + PpenControl(2, "finish", "");
    for (size_t i = 0; i < names.size(); ++i)
        objects += PpenControl(int(10 + i), "normal", std::to_string(31 + i));
    for (size_t i = 0; i < names.size(); ++i) {
        std::vector<int> ids{1};
        for (size_t k = 0; k <= i; ++k) ids.push_back(int(10 + k));
        ids.push_back(2);
        objects += PpenCourse(int(i + 1), names[i], ids);
    }
    return Ppen(objects);
}

class CourseKeysTest : public ImportTest {
protected:
    void AddCourse(const std::string& bana) {
        TrackRec& t = CourseData().Track;
        ClearRec(t);
        t.Bana = Cp(bana);
        int32_t rc = 0;
        ASSERT_TRUE(AddRecSelect(Register::Track, true, rc));
    }
    // Every course of the register: its designation (UTF-8) and its codes.
    std::map<std::string, int> Courses() {
        std::map<std::string, int> all;
        int32_t rc = 0;
        bool exst = false, end = false;
        FixtSelect(Register::Track, ClearRtn, "", rc, exst, end);
        for (FixtSelect(Register::Track, NextRtn, "", rc, exst, end); !end;
             FixtSelect(Register::Track, NextRtn, "", rc, exst, end))
            if (exst) all[Cp1252ToUtf8(CourseData().Track.Bana.View())] = CourseData().Track.Antal;
        return all;
    }
    bool LoggedPart(const std::string& utf8) const {
        for (const std::string& l : Log())
            if (l.find(Cp(utf8)) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CourseKeysTest, CoursesOfOneFileThatComeToOneDesignationAreKeptApart) {
    struct Case {
        const char* What;
        std::vector<std::string> Before;  // courses of the register, no codes
        std::vector<std::string> Names;   // of the file, in its order
        std::map<std::string, int> After;
        int Added, Modified;  // courses
        std::vector<std::string> Said;
    } cases[] = {
        {"cut to 12",
         {},
         {"Medeldistans A", "Medeldistans B", "Medeldistans C"},
         {{"MEDELDISTANS", 3}, {"MEDELDISTA-2", 4}, {"MEDELDISTA-3", 5}},
         3,
         0,
         {"Bana \"Medeldistans B\" (rad ",
          ") får samma beteckning \"MEDELDISTANS\" som Bana \"Medeldistans A\" (rad ",
          ") och sparas som \"MEDELDISTA-2\"", ") och sparas som \"MEDELDISTA-3\""}},
        {"Cyrillic",
         {},
         {"Мужчины", "Женщины"},
         {{"???????", 3},
          {"???????"
           "-2",
           4}},
         2,
         0,
         {"Bana \"???????\" (rad ",
          "): tecknen U+041C U+0443 U+0436 U+0447 U+0438 U+043D U+044B finns inte i "
          "Windows-1252 och blir \"?\"",
          "): tecknen U+0416 U+0435 U+043D U+0449 U+0438 U+044B finns inte i "
          "Windows-1252 och blir \"?\"",
          "och sparas som \"???????"
          "-2\""}},
        // The file's own "Medeldista-2" keeps its designation; the course
        // kept apart takes the next number.
        {"both in one file",
         {},
         {"Medeldistans A", "Мужчины", "Medeldista-2", "Medeldistans B", "Женщины"},
         {{"MEDELDISTANS", 3},
          {"???????", 4},
          {"MEDELDISTA-2", 5},
          {"MEDELDISTA-3", 6},
          {"???????"
           "-2",
           7}},
         5,
         0,
         {"och sparas som \"MEDELDISTA-3\"",
          "och sparas som \"???????"
          "-2\""}},
        // A course of the register is changed by the file's first course of
        // its designation; a designation the register holds is not taken.
        {"in the register before",
         {"MEDELDISTANS", "MEDELDISTA-2"},
         {"Medeldistans A", "Medeldistans B"},
         {{"MEDELDISTANS", 3}, {"MEDELDISTA-2", 0}, {"MEDELDISTA-3", 4}},
         1,
         1,
         {"     ändrad bana \"MEDELDISTANS\"", "     adderad bana \"MEDELDISTA-3\"",
          "och sparas som \"MEDELDISTA-3\""}},
    };
    for (Format format : {Format::Iof, Format::Ppen})
        for (const Case& c : cases) {
            const std::string what = std::string(format == Format::Iof ? "IOF " : "ppen ") + c.What;
            TearDown();
            SetUp();
            for (const std::string& b : c.Before) AddCourse(b);
            WriteBytes("in.xml", FileOf(format, c.Names));
            const ImportFileResult r = Import("in.xml");
            ASSERT_EQ(r.Outcome, ImportOutcome::Completed) << what << ": " << r.Problem;
            EXPECT_EQ(Courses(), c.After) << what;
            const int controls = int(c.Names.size()) + 2;
            EXPECT_EQ(r.Counts.Added, controls + c.Added) << what;
            EXPECT_EQ(r.Counts.Modified, c.Modified) << what;
            for (const std::string& said : c.Said) EXPECT_TRUE(LoggedPart(said)) << what << said;
            EXPECT_FALSE(LoggedPart("ändrad bana \"MEDELDISTA-")) << what;
        }
}

// A control Id with characters 1252 lacks is named as a course name is, and
// two Ids that come to one code are reported; the courses of both name the
// one control.
TEST_F(CourseKeysTest, ControlCodesName1252sMissingCharacters) {
    WriteBytes("in.xml", Iof(XmlControl("S", "Start") + XmlControl("Ж1") + XmlControl("Я1") +
                             XmlControl("F", "Finish") + XmlCourse("a", 1, {"S", "Ж1", "F"}) +
                             XmlCourse("b", 1, {"S", "Я1", "F"})));
    ASSERT_EQ(Import("in.xml").Outcome, ImportOutcome::Completed);
    EXPECT_TRUE(LoggedPart("Id \"?1\" (rad 6): tecknen U+0416 finns inte i Windows-1252"));
    EXPECT_TRUE(LoggedPart("Id \"?1\" (rad 7): tecknen U+042F finns inte i Windows-1252"));
    EXPECT_TRUE(LoggedPart("Id \"?1\" (rad 7) och \"?1\" ger samma kod \"?1\""));
    EXPECT_EQ(Codes(Course("B")), (std::vector<std::string>{"S1", "?1", "M1"}));
}

TEST(CourseKeys, LackedCharactersAreNamedOnceAfterWho) {
    ImportReports reports;
    ReportLackedCharacters("Bana \"x\"", "Åsa", reports);
    EXPECT_TRUE(reports.empty());
    ReportLackedCharacters("Bana \"x\"", "ЖЖ≥", reports);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Kind, ReportKind::LackedCharacters);
    EXPECT_EQ(reports[0].Text.In(TextLanguage::Swedish),
              Cp("Bana \"x\": tecknen U+0416 U+2265 finns inte i Windows-1252 och "
                 "blir \"?\""));
}

}  // namespace
