/*
 * Runs RunImport over lists of entries and checks each file's outcome, the registers and the
 * printed log. A test either builds its list with Add, which writes the file and lets InsertEntry
 * place its entry, or assigns entries by hand and writes the files itself. Run then hands the
 * whole list over in one call. One log normally spans all files of a run, so the tests also look
 * at how many documents were printed and how each of them ends.
 */
#include "import/importrun.h"

#include <gtest/gtest.h>

#include "import/filechoice.h"
#include "import_fixture.h"

namespace {

class ImportRunTest : public ImportTest {
protected:
    std::vector<std::string> entries;
    void Add(const std::string& name, const std::string& utf8) {
        Write(name, utf8);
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
    // "Rader" is 2 for one added record because the keyword line is a row too.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "LOGGLISTA IMPORT", "", std::string(28, '='),
                         "importerar \"" + dir + "/banor.txt\"", "", "importerar \"*Banor\"",
                         "Adderade:   1 Modifierade:   0 Rader:   2", "", "IMPORT KLAR!"}));
    EXPECT_FALSE(LogListStarted());
}

TEST_F(ImportRunTest, FilesAreImportedDescriptionsFirstThenControlsThenCourses) {
    Add("c.txt", "*Banor\nA,100,1,31\n");
    Add("b.txt", "*Kontroller\n31,abc\n");
    std::string picture;
    for (int l = 2; l <= 28; ++l) picture += "0\n";
    Add("a.txt", "*RutB24\nABC,t,1\n" + picture);
    ASSERT_EQ(entries.size(), 3u);
    // The files were added as courses, controls, descriptions; the leading numbers 04, 07 and 08
    // turn that order round, so what a record refers to is stored before it.
    EXPECT_EQ(entries[0].substr(0, 3), "04 ");
    EXPECT_EQ(entries[1].substr(0, 3), "07 ");
    EXPECT_EQ(entries[2].substr(0, 3), "08 ");
    auto run = Run();
    ASSERT_EQ(run.Files.size(), 3u);
    EXPECT_TRUE(run.AllCompleted());
    // The control found the description, the course found the control.
    EXPECT_FALSE(Logged("     KodNr: \" 31\",\"ABC\" Ruta:A ... ej funnen"));
    EXPECT_FALSE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!  31"));
}

TEST_F(ImportRunTest, AStoppedFileInTheMiddleStillEndsTheRunWithImportKlar) {
    entries = {"08 *Banor....... one.txt", "08 *Banor....... two.txt",
               "08 *Banor....... three.txt"};
    Write("one.txt", "*Banor\nA,1,1\n");
    // The unknown keyword *Fel stops this file after its first record, while three.txt still runs.
    Write("two.txt", "*Banor\nB,1,1\n*Fel\n");
    Write("three.txt", "*Banor\nC,1,1\n");
    auto run = Run();
    EXPECT_FALSE(run.AllCompleted());
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Stopped);
    EXPECT_EQ(LoggedCount("IMPORT KLAR!"), 1);
    EXPECT_EQ(Log().back(), "IMPORT KLAR!");
    EXPECT_EQ(printers.journal.documents.size(), 1u);
}

TEST_F(ImportRunTest, ACancelledFileEndsTheLogAndALaterFileStartsANewOne) {
    entries = {"08 *Banor....... one.txt", "08 *Banor....... two.txt"};
    Write("one.txt", "*Banor\nA,1,1\nB,1,1\n");
    Write("two.txt", "*Banor\nC,1,1\n");
    // The text appears at the first record of one.txt, so the cancel comes before B is stored.
    counters.cancelAt = "Bana: A Record:   1";
    auto run = Run();
    EXPECT_EQ(run.Files[0].Outcome, ImportOutcome::Cancelled);
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Completed);
    const auto& docs = printers.journal.documents;
    // The cancel closes the first document with its own IMPORT KLAR!, so two.txt needs a second
    // one, which gets another title.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].title, "importlogg");
    EXPECT_EQ(docs[0].texts.back().text, "IMPORT KLAR!");
    EXPECT_EQ(docs[1].title, "logglista");
    EXPECT_EQ(docs[1].texts.back().text, "IMPORT KLAR!");
    EXPECT_TRUE(Find(Register::Track, "C"));
    EXPECT_FALSE(Find(Register::Track, "B"));
}

TEST_F(ImportRunTest, ALastFileThatStopsEndsTheLogWithoutImportKlar) {
    entries = {"08 *Banor....... one.txt"};
    Write("one.txt", "*Banor\n*Fel\n");
    Run();
    // With no later file to carry the log on, the stop itself must end the document, and the
    // closing line is left out.
    EXPECT_EQ(LoggedCount("IMPORT KLAR!"), 0);
    EXPECT_FALSE(LogListStarted());
    EXPECT_TRUE(printers.journal.documents[0].ended);
}

TEST_F(ImportRunTest, AFileThatCannotBeOpenedLetsTheRunGoOn) {
    // gone.txt is never written, so opening it fails.
    entries = {"08 *Banor....... gone.txt", "08 *Banor....... two.txt"};
    Write("two.txt", "*Banor\nC,1,1\n");
    auto run = Run();
    EXPECT_EQ(run.Files[0].Outcome, ImportOutcome::NotOpened);
    EXPECT_EQ(run.Files[1].Outcome, ImportOutcome::Completed);
    EXPECT_FALSE(run.AllCompleted());
    EXPECT_EQ(Log().back(), "IMPORT KLAR!");
}
