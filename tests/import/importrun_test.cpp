/*
 * Sends whole lists of import files through RunImport and checks what a run leaves behind: the
 * outcome of its files, the printed log, the registers and the list of problems. A test writes its
 * files, fills the entries in the order they are to be taken, and calls Run, which works on the
 * fixture's data set, fake printer, progress windows and status log. The tests cover how the log
 * begins and ends when files complete, stop, are cancelled or cannot be opened. The last ones
 * check that problems are reported in full and in the right language.
 */
#include "import/importrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/textlanguage.h"
#include "import/filechoice.h"
#include "tests/import/import_fixture.h"

using namespace bv::import;

namespace {

// Adds a list of chosen files to the fixture. Add keeps that list sorted as the file choice does,
// while a test that needs a fixed order or a missing file sets or extends the entries itself.
class ImportRunTest : public ImportTest {
protected:
    std::vector<std::string> entries;
    void Add(const std::string& name, const std::string& utf8) {
        Write(name, utf8);
        // The file must be written before this, because the entry's number and keyword are read
        // from its content.
        InsertEntry(entries, FormFileEntry(ImportSortTable, dir, name));
    }
    ImportRunResult Run() { return RunImport(&ownerWindow, dir, entries, &status); }
};

}  // namespace

TEST_F(ImportRunTest, ARunOfOneFilePrintsItsWholeLog) {
    Add("banor.txt", "*Banor\nA,100,1\n");
    auto run = Run();
    EXPECT_TRUE(run.AllCompleted());
    const auto& docs = printers.journal.documents;
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].title, "importlogg");
    EXPECT_TRUE(docs[0].ended);
    // The row count includes the keyword line: one course added, two lines read.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "LOGGLISTA IMPORT", "", std::string(28, '='),
                         "importerar \"" + dir + "/banor.txt\"", "", "importerar \"*Banor\"",
                         "Adderade:   1 Modifierade:   0 Rader:   2", "", "IMPORT KLAR!"}));
    // The run closes the log itself; a log left open would take in the lines of a later import.
    EXPECT_FALSE(LogListStarted());
}

TEST_F(ImportRunTest, FilesAreImportedDescriptionsFirstThenControlsThenCourses) {
    // The files are added in the reverse of the order they need, so only the sort numbers 04, 07
    // and 08 can put them right.
    Add("c.txt", "*Banor\nA,100,1,31\n");
    Add("b.txt", "*Kontroller\n31,abc\n");
    std::string picture;
    // The loop runs from 2 to 28 and so gives 27 picture rows after the description's own row.
    for (int l = 2; l <= 28; ++l) picture += "0\n";
    Add("a.txt", "*RutB24\nABC,t,1\n" + picture);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].substr(0, 3), "04 ");
    EXPECT_EQ(entries[1].substr(0, 3), "07 ");
    EXPECT_EQ(entries[2].substr(0, 3), "08 ");
    auto run = Run();
    ASSERT_EQ(run.Files.size(), 3u);
    EXPECT_TRUE(run.AllCompleted());
    // The control found the description, the course found the control.
    EXPECT_FALSE(Logged("     KodNr: \" 31\",\"ABC\" Ruta:A ... ej funnen"));
    // These messages would appear if a file were taken before the one it refers to: course A names
    // control 31, and control 31 names the description.
    EXPECT_FALSE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!  31"));
}

TEST_F(ImportRunTest, AStoppedFileInTheMiddleStillEndsTheRunWithImportKlar) {
    // Set by hand to keep this order: InsertEntry would put three.txt before two.txt, and the
    // stopped file would come last.
    entries = {"08 *Banor....... one.txt", "08 *Banor....... two.txt",
               "08 *Banor....... three.txt"};
    Write("one.txt", "*Banor\nA,1,1\n");
    // Course B is a good row; the unknown keyword *Fel after it is what stops the file.
    Write("two.txt", "*Banor\nB,1,1\n*Fel\n");
    Write("three.txt", "*Banor\nC,1,1\n");
    auto run = Run();
    EXPECT_FALSE(run.AllCompleted());
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Stopped);
    // Once for the whole run, after the last file, with all three files in a single document.
    EXPECT_EQ(LoggedCount("IMPORT KLAR!"), 1);
    EXPECT_EQ(Log().back(), "IMPORT KLAR!");
    EXPECT_EQ(printers.journal.documents.size(), 1u);
}

TEST_F(ImportRunTest, ACancelledFileEndsTheLogAndALaterFileStartsANewOne) {
    entries = {"08 *Banor....... one.txt", "08 *Banor....... two.txt"};
    Write("one.txt", "*Banor\nA,1,1\nB,1,1\n");
    Write("two.txt", "*Banor\nC,1,1\n");
    // The fake window presses cancel when a bar shows exactly this text, blanks included, so the
    // import is cancelled at course A and never stores B.
    counters.cancelAt = "Bana: A Record:   1";
    auto run = Run();
    EXPECT_EQ(run.Files[0].Outcome, ImportOutcome::Cancelled);
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Completed);
    const auto& docs = printers.journal.documents;
    // Cancelling ends the first document, still with the closing line. The second file then opens
    // a document of its own, titled logglista where the run's first is importlogg.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].title, "importlogg");
    EXPECT_EQ(docs[0].texts.back().text, "IMPORT KLAR!");
    EXPECT_EQ(docs[1].title, "logglista");
    EXPECT_EQ(docs[1].texts.back().text, "IMPORT KLAR!");
    EXPECT_TRUE(Find(Register::Track, "C"));
    EXPECT_FALSE(Find(Register::Track, "B"));
}

// Unlike a stop in the middle, no later file is there to bring the closing line, yet the document
// is still ended.
TEST_F(ImportRunTest, ALastFileThatStopsEndsTheLogWithoutImportKlar) {
    entries = {"08 *Banor....... one.txt"};
    Write("one.txt", "*Banor\n*Fel\n");
    Run();
    EXPECT_EQ(LoggedCount("IMPORT KLAR!"), 0);
    EXPECT_FALSE(LogListStarted());
    EXPECT_TRUE(printers.journal.documents[0].ended);
}

TEST_F(ImportRunTest, AFileThatCannotBeOpenedLetsTheRunGoOn) {
    // gone.txt is never written. Its outcome is NotOpened, which makes AllCompleted false though
    // the other file is imported and the log closes as usual.
    entries = {"08 *Banor....... gone.txt", "08 *Banor....... two.txt"};
    Write("two.txt", "*Banor\nC,1,1\n");
    auto run = Run();
    EXPECT_EQ(run.Files[0].Outcome, ImportOutcome::NotOpened);
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Completed);
    EXPECT_FALSE(run.AllCompleted());
    EXPECT_EQ(Log().back(), "IMPORT KLAR!");
}

// Lines refused, a file that cannot be read and what an event file held that
// the registers cannot take: the run's list holds each of them in full, in
// the order of the files, also where the log shows only the first few.
TEST_F(ImportRunTest, EveryProblemOfTheRunIsListedWithFileLineTextAndReason) {
    std::string courses = "*Banor\n";
    // Seven courses B1 to B7 name the controls 91 to 97, none of which exists, so each row yields
    // one problem.
    for (int i = 1; i <= 7; ++i)
        courses += "B" + std::to_string(i) + ",100,1,9" + std::to_string(i) + "\n";
    Add("banor.txt", courses);
    // Appended at the end to fix the order: courses, then the missing file, then the event file.
    // The 99 does not keep the event file from being imported by its content.
    entries.push_back("99 ingen.fil.. gone.txt");
    std::filesystem::copy_file(std::string(BV_TEST_DATA) + "/ppen/sample-event.ppen",
                               dir + "/event.ppen");
    entries.push_back("99 ingen...... event.ppen");

    const ImportRunResult run = Run();
    const ImportProblemRows problems = run.Problems();

    std::vector<ImportProblemRow> undefined;
    for (const ImportProblemRow& p : problems)
        if (p.Reason.find("Odefinierad kodsiffra") != std::string::npos) undefined.push_back(p);
    ASSERT_EQ(undefined.size(), 7u) << "all seven, though the log shows five";
    // The log shows the first five, 91 to 95, so 91 is there and 97 is not.
    EXPECT_EQ(LoggedCount("     Odefinierad kodsiffra (kontrollpunkt)!  91"), 1);
    EXPECT_FALSE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!  97"));
    for (int i = 0; i < 7; ++i) {
        const ImportProblemRow& p = undefined[size_t(i)];
        EXPECT_EQ(p.File, dir + "/banor.txt");
        EXPECT_EQ(p.Line, i + 2);
        EXPECT_EQ(p.Text, "B" + std::to_string(i + 1) + ",100,1,9" + std::to_string(i + 1));
        EXPECT_EQ(p.Reason, "Odefinierad kodsiffra (kontrollpunkt)!  9" + std::to_string(i + 1));
    }

    auto of = [&](const std::string& file) {
        std::vector<ImportProblemRow> rows;
        for (const ImportProblemRow& p : problems)
            if (p.File == dir + "/" + file) rows.push_back(p);
        return rows;
    };
    const auto gone = of("gone.txt");
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].Line, 0);
    // rfind from position 0 tests only the beginning. The next check asks that some cause follows,
    // without fixing its words.
    EXPECT_EQ(gone[0].Reason.rfind(Cp("kan ej öppnas: "), 0), 0u) << gone[0].Reason;
    EXPECT_GT(gone[0].Reason.size(), Cp("kan ej öppnas: ").size());
    const auto event = of("event.ppen");
    auto holds = [&](const std::string& utf8) {
        return std::any_of(event.begin(), event.end(),
                           [&](const ImportProblemRow& p) { return p.Reason == Cp(utf8); });
    };
    EXPECT_TRUE(holds("ej importerade stämpelmönster: 27"));
    EXPECT_TRUE(holds("ej importerade specialobjekt: 2"));
    // The files in the order of the run.
    EXPECT_EQ(problems.front().File, dir + "/banor.txt");
    EXPECT_EQ(problems.back().File, dir + "/event.ppen");
    EXPECT_EQ(ImportProblemCountText(problems.size()),
              std::to_string(problems.size()) + " problem vid importen");
}

// The windows' language and the printing language are chosen apart: the
// list of problems and the status line speak the one, the printed log the
// other, from the same reports; the file's own texts stay as they are.
TEST_F(ImportRunTest, TheListAndTheStatusSpeakTheWindowsLanguageAndTheLogThePrinted) {
    // Each case crosses the two languages, so a text taken from the wrong one cannot pass
    // unnoticed.
    struct {
        TextLanguage shown, printed;
        std::vector<std::string> log;
        const char* reason;
        const char* status;
    } cases[] = {
        {TextLanguage::English,
         TextLanguage::Swedish,
         {"LOGGLISTA IMPORT", "", std::string(28, '='), "importerar \"*\"", "",
          "importerar \"*Banor\"", "     Odefinierad kodsiffra (kontrollpunkt)!  91",
          "Adderade:   1 Modifierade:   0 Rader:   2", "", "IMPORT KLAR!"},
         "Undefined code (control)!  91",
         "Import/export of    2 lines "},
        {TextLanguage::Swedish,
         TextLanguage::English,
         {"IMPORT LOG", "", std::string(28, '='), "importing \"*\"", "", "importing \"*Banor\"",
          "     Undefined code (control)!  91", "Added:   0 Modified:   1 Lines:   2", "",
          "IMPORT DONE!"},
         "Odefinierad kodsiffra (kontrollpunkt)!  91",
         "Import/export av    2 rader "},
    };
    // Control 91 is undefined, yet the course is stored: the first run counts it as added and the
    // second as modified.
    Add("banor.txt", "*Banor\nB1,100,1,91\n");
    // The second run finds the course of the first.
    for (auto& c : cases) {
        Languages() = {c.shown, c.printed};
        // Log and status texts pile up over runs; without clearing, the second case would also see
        // those of the first.
        printers.journal.documents.clear();
        status.texts.clear();
        const ImportRunResult run = Run();
        std::vector<std::string> log = Log();
        // The file's path is the user's data: it stands as given.
        for (std::string& line : log)
            if (const size_t at = line.find(dir); at != std::string::npos)
                line.replace(at, dir.size() + std::string("/banor.txt").size(), "*");
        EXPECT_EQ(log, c.log);
        const ImportProblemRows problems = run.Problems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Reason, c.reason);
        EXPECT_EQ(problems[0].Text, "B1,100,1,91");
        // Only the beginning is compared, so whatever follows the line count in the status text is
        // left open.
        EXPECT_TRUE(std::any_of(status.texts.begin(), status.texts.end(),
                                [&](const std::string& t) { return t.rfind(c.status, 0) == 0; }))
            << c.status;
    }
}

TEST_F(ImportRunTest, ARunWithoutProblemsListsNone) {
    Add("banor.txt", "*Banor\nA,100,1\n");
    EXPECT_TRUE(Run().Problems().empty());
}

// A file refused for its form and a file that is not there: the refusal's
// words and the catalogue's text of the system error read the windows'
// language in the list of problems, whatever the printing language.
TEST_F(ImportRunTest, RefusalsAndCatalogueTextsSpeakTheWindowsLanguage) {
    struct {
        TextLanguage shown, printed;
        const char* lead;     // before the file's name
        const char* refusal;  // after it
        const char* missing;
    } cases[] = {
        {TextLanguage::English, TextLanguage::Swedish,
         "No import: ", "line 2: IOF XML version 2.0.3 cannot be read, only version 3.0",
         "cannot be opened: File not found"},
        {TextLanguage::Swedish, TextLanguage::English,
         "Ingen import: ", "rad 2: IOF XML version 2.0.3 kan ej läsas, endast version 3.0",
         "kan ej öppnas: Hittar ej filen"},
    };
    Add("old.xml",
        "<?xml version=\"1.0\"?>\n<CourseData>\n<IOFVersion version=\"2.0.3\"/>\n"
        "</CourseData>\n");
    // Put last, so that the refusal of old.xml is the first problem and the missing file the
    // second.
    entries.push_back("08 *Banor....... gone.txt");
    for (auto& c : cases) {
        Languages() = {c.shown, c.printed};
        const ImportProblemRows problems = Run().Problems();
        ASSERT_EQ(problems.size(), 2u);
        const std::string name = "\"" + dir + "/old.xml\" ";
        // Only the refusal passes through Cp: the lead is plain ASCII, and the path is taken as it
        // stands.
        EXPECT_EQ(problems[0].Reason, c.lead + name + Cp(c.refusal));
        EXPECT_EQ(problems[1].Reason, Cp(c.missing));
    }
}
