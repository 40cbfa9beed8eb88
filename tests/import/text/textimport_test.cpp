/*
 * Runs whole text files through the import and compares what reaches the registers, the log, the
 * status line and the progress window. A keyword line opens a section, and the lines after it
 * become records that are added, or modified when their key already exists. A file that stops
 * keeps the records stored before the stop. Lookups leave the found record in the shared buffers
 * of CourseData(), so a test reads a buffer before the next lookup replaces it. The last test
 * works without the fixture and sets up its own in-memory files.
 */
#include "import/text/textimport.h"

#include <gtest/gtest.h>

#include "import/text/importrecords.h"
#include "tests/import/import_fixture.h"
#include "tests/support/corereset.h"
#include "tests/support/memfile.h"

using namespace bv::import;

namespace {

std::string Joined(int from, int to) {
    std::string s;
    // The comma comes before each number, so the result can be added directly to a line: Joined(1,
    // 3) gives ",1,2,3".
    for (int i = from; i <= to; ++i) s += "," + std::to_string(i);
    return s;
}

// A description line 1 and 27 picture lines: line L holds 16 times L.
std::string Rutb24Record(const std::string& first, int lines = 28) {
    // The count of lines includes the description line: 20 gives that line and 19 picture lines, a
    // record that breaks off early.
    std::string s = first + "\n";
    for (int l = 2; l <= lines; ++l) {
        for (int m = 1; m <= 16; ++m) s += (m > 1 ? "," : "") + std::to_string(l);
        s += "\n";
    }
    return s;
}

// Distinct three-character codes.
std::string Code3(int i) {
    // Leading zeros make 5 into "005", a full three characters, so the code is neither padded nor
    // cut on its way into the register.
    char s[16];
    std::snprintf(s, sizeof s, "%03d", i);
    return s;
}

}  // namespace

TEST_F(ImportTest, ACourseOfFortyCodesKeepsThirtyFiveAndReportsTheLimitOnce) {
    auto r = ImportText("*Banor\nA40,5000,120" + Joined(1, 40) + "\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Completed);
    TrackRec t = Course("A40");
    EXPECT_EQ(t.Antal, 35);
    EXPECT_EQ(t.KodNr[0].Str(), "  1");
    EXPECT_EQ(t.KodNr[34].Str(), " 35");
    EXPECT_EQ(t.BanSize[0], 5000);
    EXPECT_EQ(t.Rise, 120);
    // Five codes lie beyond the limit, yet the message comes once for the course and not once for
    // each code.
    EXPECT_EQ(LoggedCount("     Max antal kontroller per bana uppnått kan ej addera! Bana \"A40\""),
              1);
    EXPECT_TRUE(
        status.Saw(Cp("Max antal kontroller per bana uppnått kan ej addera! Bana \"A40\"")));
    EXPECT_EQ(r.Counts.Added, 1);
}

TEST_F(ImportTest, CodesArePaddedAndLookedUpAsFormed) {
    AddControl("  7");
    AddControl("100");
    AddControl("A1");
    // The codes begin in the fourth field, after the designation, the length and the rise.
    ImportText("*Banor\nB,1000,10,7,a1,1000,   ,31\n");
    TrackRec t = Course("B");
    // Three blanks make one blank, a code that is not empty.
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"  7", "A1", "100", " ", " 31"}));
    EXPECT_FALSE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!   7"));
    EXPECT_FALSE(Logged("     Odefinierad kodsiffra (kontrollpunkt)! A1"));
    // The four-digit code is stored cut, but looked up whole.
    EXPECT_TRUE(Logged("     Odefinierad kodsiffra (kontrollpunkt)! 1000"));
    // The first of the two blanks at the end belongs to the message, the second is the code
    // itself.
    EXPECT_TRUE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!  "));
    EXPECT_TRUE(Logged("     Odefinierad kodsiffra (kontrollpunkt)!  31"));
}

TEST_F(ImportTest, AnEmptyFourthFieldMakesACourseWithoutControls) {
    // The empty field ends the list of codes before it begins, so 31 and 32 are not taken either.
    ImportText("*Banor\nC,2500,30,,31,32\n");
    TrackRec t = Course("C");
    EXPECT_EQ(t.Antal, 0);
    EXPECT_EQ(t.BanSize[0], 2500);
}

TEST_F(ImportTest, ASecondImportOfACourseKeepsItsRecordAndItsOtherLengths) {
    ImportText("*Banor\nD,1000,10,31,32,33\n");
    int32_t rc = 0;
    // Course leaves the record in the shared buffer and its number in rc. The lengths are
    // therefore changed in the buffer and written back under that number.
    Course("D", &rc);
    CourseData().Track.BanSize[1] = 1111;
    CourseData().Track.BanSize[25] = 2525;
    ASSERT_TRUE(PutRecSelect(Register::Track, rc));

    // The lower-case "d" has to find "D". The new codes replace the old list as a whole, and of
    // the lengths only BanSize[0] is overwritten.
    auto r = ImportText("*Banor\nd,2000,20,40\n");
    EXPECT_EQ(r.Counts.Added, 0);
    EXPECT_EQ(r.Counts.Modified, 1);
    int32_t again = 0;
    TrackRec t = Course("D", &again);
    EXPECT_EQ(again, rc);
    EXPECT_EQ(Codes(t), (std::vector<std::string>{" 40"}));
    EXPECT_EQ(t.BanSize[0], 2000);
    EXPECT_EQ(t.Rise, 20);
    EXPECT_EQ(t.BanSize[1], 1111);
    EXPECT_EQ(t.BanSize[25], 2525);
    EXPECT_EQ(UsedRecs(CourseData().TrackFile), 1);
}

TEST_F(ImportTest, ALongDesignationIsFoundAgainByItsStoredForm) {
    // The designation has 15 characters and the register keeps 12. Looking it up uncut would miss
    // the stored record and add a second one.
    ImportText("*Banor\nLANGBANA-NAMN-X,1000,10\n");
    auto r = ImportText("*Banor\nLANGBANA-NAMN-X,2000,10\n");
    EXPECT_EQ(r.Counts.Modified, 1);
    EXPECT_EQ(UsedRecs(CourseData().TrackFile), 1);
    EXPECT_EQ(Course("LANGBANA-NAM").BanSize[0], 2000);
}

TEST_F(ImportTest, ControlsTakeTheirBoxesAndPositionsAndAnEmptyFieldEmptiesItsBox) {
    // After the code come the eight boxes and then the two coordinates, which may be negative.
    ImportText("*Kontroller\n31,a,b,c,d,e,f,g,h,100,-200\n");
    KontrRec k = Control(" 31");
    EXPECT_EQ(k.R[0].Str(), "A");
    EXPECT_EQ(k.R[3].Str(), "D");
    EXPECT_EQ(k.R[7].Str(), "H");
    EXPECT_EQ(k.posX, 100);
    EXPECT_EQ(k.posY, -200);

    // The empty field keeps its place in the row, so "e" still goes to the fifth box and the old
    // "D" is erased, not left standing.
    auto r = ImportText("*Kontroller\n31,a,b,c,,e,f,g,h,100,-200\n");
    EXPECT_EQ(r.Counts.Modified, 1);
    k = Control(" 31");
    EXPECT_TRUE(k.R[3].Empty());
    EXPECT_EQ(k.R[4].Str(), "E");
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), 1);
}

TEST_F(ImportTest, OnlyBoxTextsThatAreNeitherDescriptionsNorNumbersAreWarned) {
    AddDesc24("ABC");
    // The code is stored as "100" and the fifth box text is cut to ten characters; the warnings
    // name both in their stored form. "abc" matches the description "ABC" because the text is put
    // in upper case before the lookup.
    ImportText("*Kontroller\n1000,abc,2.3,4/5,xyz,averylongboxtext\n");
    KontrRec k = Control("100");
    EXPECT_EQ(k.R[4].Str(), "AVERYLONGB");
    EXPECT_FALSE(Logged("     KodNr: \"100\",\"ABC\" Ruta:A ... ej funnen"));
    EXPECT_FALSE(Logged("     KodNr: \"100\",\"2.3\" Ruta:B ... ej funnen"));
    EXPECT_FALSE(Logged("     KodNr: \"100\",\"4/5\" Ruta:C ... ej funnen"));
    EXPECT_TRUE(Logged("     KodNr: \"100\",\"XYZ\" Ruta:D ... ej funnen"));
    EXPECT_TRUE(status.Saw("KodNr: \"100\",\"XYZ\" Ruta:D ... ej funnen"));
    EXPECT_TRUE(Logged("     KodNr: \"100\",\"AVERYLONGB\" Ruta:E ... ej funnen"));
    EXPECT_EQ(k.R[3].Str(), "XYZ");
}

TEST_F(ImportTest, TheControlLimitStopsTheFile) {
    for (int i = 0; i < ImportControlLimit; ++i) AddControl(Code3(i));
    // With the register full, 005 can still be modified because it needs no new record. NEW does
    // need one and stops the file, so 006 is not reached although it exists too.
    auto r = ImportText("*Kontroller\n005,x\nNEW,y\n006,z\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_EQ(r.Counts.Modified, 1);
    EXPECT_EQ(r.Counts.Added, 0);
    EXPECT_EQ(Control("005").R[0].Str(), "X");
    EXPECT_FALSE(Find(Register::Kontr, "NEW"));
    EXPECT_TRUE(Control("006").R[0].Empty());
    EXPECT_TRUE(status.Saw(Cp("Max antal kontroller uppnått kan ej addera!")));
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), ImportControlLimit);
}

TEST_F(ImportTest, TheLastControlBelowTheLimitIsStillAdded) {
    // One place is left, which pins the boundary: a control may be added while the count is below
    // the limit, and the count may then equal it.
    for (int i = 0; i < ImportControlLimit - 1; ++i) AddControl(Code3(i));
    auto r = ImportText("*Kontroller\nLAST\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Completed);
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), ImportControlLimit);
}

TEST_F(ImportTest, DescriptionsFillTheirPictureLineByLine) {
    auto r = ImportText("*RutB24\n" + Rutb24Record("abc,Ett stort träd,3"));
    EXPECT_EQ(r.Counts.Added, 1);
    int32_t rc = 0;
    ASSERT_TRUE(Find(Register::Desc, "ABC", &rc));
    const Rutb24Rec& d = CourseData().Rutb24;
    EXPECT_EQ(d.Text.Str(), Cp("Ett stort träd"));
    EXPECT_EQ(d.Ruta, 3);
    // The record carries its own record number, which has to agree with the one the lookup gives.
    EXPECT_EQ(d.RecNr, rc);
    // Line L = i + 1: band (i-1)/9, strip (i-1)%3, columns from 16 * ((i-1)/3 % 3).
    for (int i = 1; i <= 27; ++i) {
        const int band = (i - 1) / 9, strip = (i - 1) % 3, c0 = 16 * ((i - 1) / 3 % 3);
        EXPECT_EQ(d.Bild[band][strip][c0], i + 1) << i;
        EXPECT_EQ(d.Bild[band][strip][c0 + 15], i + 1) << i;
    }
}

TEST_F(ImportTest, ADescriptionImportedAgainKeepsItsRecordAndKey) {
    ImportText("*RutB24\n" + Rutb24Record("ABC,first,1"));
    int32_t rc = 0;
    ASSERT_TRUE(Find(Register::Desc, "ABC", &rc));
    auto r = ImportText("*RutB24\n" + Rutb24Record("ABC,second,2"));
    EXPECT_EQ(r.Counts.Modified, 1);
    int32_t again = 0;
    ASSERT_TRUE(Find(Register::Desc, "ABC", &again));
    // The record number has to stay the same: the second import rewrites the record in place
    // instead of deleting it and adding a new one.
    EXPECT_EQ(again, rc);
    EXPECT_EQ(CourseData().Rutb24.Text.Str(), "second");
    EXPECT_EQ(UsedRecs(CourseData().Rutb24File), 1);
    EXPECT_EQ(counters.windows.back().bars[1], "ABC->ABC");
}

TEST_F(ImportTest, ADescriptionCutShortAddsNothing) {
    // Here the end of the file comes after 20 of the 28 lines.
    ImportText("*RutB24\n" + Rutb24Record("CUT,at the end,1", 20));
    EXPECT_FALSE(Find(Register::Desc, "CUT"));
    // One line is missing when the keyword arrives. The keyword is not swallowed as the 28th line:
    // it drops the unfinished record and still opens its section, which is why X1 is found.
    ImportText("*RutB24\n" + Rutb24Record("CUT2,by a keyword,1", 27) + "*Banor\nX1,100,1\n");
    EXPECT_FALSE(Find(Register::Desc, "CUT2"));
    EXPECT_TRUE(Find(Register::Track, "X1"));
    EXPECT_EQ(UsedRecs(CourseData().Rutb24File), 0);
}

TEST_F(ImportTest, LowerCaseKeywordsAndTextAfterThemStartTheirSection) {
    ImportText("*kontroller från förra året\n31\n*BANOR, alla\nE,100,1,31\n");
    EXPECT_TRUE(Find(Register::Kontr, " 31"));
    EXPECT_EQ(Codes(Course("E")), (std::vector<std::string>{" 31"}));
    // The log shows the keyword in its standard spelling, not as the line wrote it and without the
    // text after it.
    EXPECT_TRUE(Logged("importerar \"*Kontroller\""));
    EXPECT_TRUE(Logged("importerar \"*Banor\""));
}

TEST_F(ImportTest, OlderDescriptionsAreCheckedByControlsOfTheSameFile) {
    AddDesc24("NEW");
    std::string older = "*Rutbeskr\nOLD,gammal,2\n";
    // Each line is its own number followed by 2 to 14, fourteen numbers in all, so the first
    // number tells which line filled a stretch of the picture.
    for (int l = 2; l <= 10; ++l) older += std::to_string(l) + Joined(2, 14) + "\n";
    ImportText(older + "*Kontroller\n1,old,new\n");
    // Once the file has brought older descriptions, its boxes are looked up among those. OLD is
    // therefore known, while NEW, which stands in the newer register, is reported.
    EXPECT_FALSE(Logged("     KodNr: \"  1\",\"OLD\" Ruta:A ... ej funnen"));
    EXPECT_TRUE(Logged("     KodNr: \"  1\",\"NEW\" Ruta:B ... ej funnen"));
    // The file is over: the newer register is in force again.
    EXPECT_EQ(CourseData().Place.DescSet, 1);
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Newer);
    // The import went back to the newer register, so the older one has to be selected and switched
    // to before Find can see OLD.
    CourseData().Place.DescSet = 0;
    ASSERT_TRUE(SwitchDescGeneration());
    ASSERT_TRUE(Find(Register::Desc, "OLD"));
    const RutbRec& d = CourseData().Rutb;
    // Line 2 gives row 1 from column 1; line 8 row 1 from column 29 up to 40.
    EXPECT_EQ(d.Bild[0][0], 2);
    EXPECT_EQ(d.Bild[0][13], 14);
    EXPECT_EQ(d.Bild[0][28], 8);
    EXPECT_EQ(d.Bild[0][39], 12);
    EXPECT_EQ(d.Ruta, 2);
}

TEST_F(ImportTest, AnUnknownKeywordEndsTheFileWithItsRowNumber) {
    // The blank line counts as a row, which puts the unknown keyword on row 4. G comes after it
    // and is not read.
    auto r = ImportText("*Banor\n\nF,100,1\n*Okand\nG,100,1\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_TRUE(Find(Register::Track, "F"));
    EXPECT_FALSE(Find(Register::Track, "G"));
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{Cp("Okänd identifierare! Rad:    4")}));
    EXPECT_TRUE(Logged("Okänd identifierare! Rad:    4"));
    // The file is still finished: its counts are printed.
    EXPECT_TRUE(Logged("Adderade:   1 Modifierade:   0 Rader:   4"));
}

TEST_F(ImportTest, TheLogShowsTheFileItsSectionsAndItsCounts) {
    // All five lines count as rows, also the text before the first keyword, the comment and the
    // blank line. Of these, only the comment is copied to the log.
    auto r = ImportText("data före första nyckelordet\n*Banor\n; en kommentar\nH,100,1\n\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Completed);
    const std::string path = dir + "/in.txt";
    EXPECT_EQ(Log(), (std::vector<std::string>{std::string(28, '='), "importerar \"" + path + "\"",
                                               "", "importerar \"*Banor\"", "; en kommentar",
                                               "Adderade:   1 Modifierade:   0 Rader:   5", ""}));
}

TEST_F(ImportTest, ProgressWindowStatusAndCounts) {
    ImportText("*Kontroller\n31\n;note\n32\n");
    ASSERT_EQ(counters.windows.size(), 1u);
    const auto& w = counters.windows[0];
    EXPECT_EQ(w.caption, dir + "/in.txt");
    EXPECT_TRUE(w.canc);
    EXPECT_EQ(w.bars[0], "Add: 0002 Mod: 0000");
    EXPECT_EQ(w.bars[1], "Kontr:  32 Record:   2");
    // Both depths are back at zero, so the import has closed the progress window and the stopwatch
    // that it opened.
    EXPECT_EQ(CounterDepth(), 0);
    EXPECT_EQ(StopwatchDepth(), 0);
    EXPECT_TRUE(status.Saw("IxportFile " + dir + Cp("/in.txt öppen..")));
    EXPECT_TRUE(status.Saw(";note"));
    // The elapsed time follows as minutes in three digits (and seconds).
    EXPECT_EQ(MyMsg().Str().substr(0, 31), "Import/export av    4 rader 000");
}

TEST_F(ImportTest, CancelEndsTheFileAfterItsCurrentRecord) {
    // The cancel comes with the text shown for control 32. That record is kept and 33 is not read,
    // which the count of 3 rows in the log confirms.
    counters.cancelAt = "Kontr:  32 Record:   2";
    auto r = ImportText("*Kontroller\n31\n32\n33\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Cancelled);
    EXPECT_TRUE(Find(Register::Kontr, " 32"));
    EXPECT_FALSE(Find(Register::Kontr, " 33"));
    auto log = Log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
              (std::vector<std::string>{"", "<< avbrutet >>", "",
                                        "Adderade:   2 Modifierade:   0 Rader:   3", ""}));
}

TEST_F(ImportTest, AFileThatCannotBeOpenedIsReportedByItsNameAndInTheLog) {
    auto r = Import("missing.txt");
    EXPECT_EQ(r.Outcome, ImportOutcome::NotOpened);
    EXPECT_EQ(MyMsg().Str(),
              Cp("Kan ej öppna IxportFile: \"" + dir + "/missing.txt\" Hittar ej filen"));
    EXPECT_EQ(Log(), (std::vector<std::string>{std::string(28, '='),
                                               "importerar \"" + dir + "/missing.txt\"",
                                               Cp("     kan ej öppnas: Hittar ej filen"), ""}));
    // The open fails before a progress window is made, and the stopwatch must not be left running
    // on this early way out.
    EXPECT_TRUE(counters.windows.empty());
    EXPECT_EQ(StopwatchDepth(), 0);
}

TEST_F(ImportTest, LinesInTheDosCodePageAreRepaired) {
    // "\x86" is å in code page 850.
    WriteBytes("dos.txt", "*RutB24\n" + Rutb24Record("SJO,sj\x94 och \x86", 28));
    Import("dos.txt");
    ASSERT_TRUE(Find(Register::Desc, "SJO"));
    // The byte 0x94 has to become ö in the same way. The expected text goes through Cp, so bytes
    // merely copied from the file would not match.
    EXPECT_EQ(CourseData().Rutb24.Text.Str(), Cp("sjö och å"));
}

TEST_F(ImportTest, BasClosesTheCourseRegistersAndLaterControlsStopTheFile) {
    // The six lines after the keyword are exactly one *Bas record, so *RutB24 is read as a keyword
    // again. Descriptions can still be stored after the course registers have closed, but controls
    // cannot.
    auto r = ImportText("*Bas\n1\n2\n3\n4\n5\n6\n*RutB24\n" + Rutb24Record("AFTER,x,1") +
                        "*Kontroller\n31\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_TRUE(Find(Register::Desc, "AFTER"));
    EXPECT_TRUE(status.Saw("Databas ej vald/ datafiler saknas!"));
}

TEST_F(ImportTest, CompetitionSectionsStopTheFile) {
    auto r = ImportText("*Resultat\nx\n*Banor\nI,1,1\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_FALSE(CourseRegistersOpen());
    EXPECT_TRUE(Logged("     Kan ej importera *Resultat: tävlingsregistren saknas"));

    // The stopped import left the course registers closed, so they have to be opened again before
    // the next file.
    ASSERT_TRUE(OpenDataSet());
    // The line under *Klasser is passed over without stopping the file. *Etapp and *Maxdag carry
    // their values in the keyword line itself, 3 for the current day and 5 for the last.
    r = ImportText("*Klasser\nx\n*Etapp=3\n*Maxdag=5\n*Banor\nJ,1,1\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Completed);
    EXPECT_EQ(CourseData().Base.CurrentDay, 3);
    EXPECT_EQ(CourseData().Base.LastDay, 5);
    EXPECT_TRUE(Find(Register::Track, "J"));
}

TEST_F(ImportTest, WithoutRegistersTheFirstKeywordStopsTheFile) {
    CloseDataSet();
    auto r = ImportText("*Banor\nK,1,1\n");
    EXPECT_EQ(r.Outcome, ImportOutcome::Stopped);
    EXPECT_TRUE(status.Saw("Databas ej vald/ datafiler saknas!"));
    // The section is logged before the missing registers are noticed, so the log shows where the
    // file stopped.
    EXPECT_TRUE(Logged("importerar \"*Banor\""));
}

TEST(ImportFaults, AWriteTheDiskRefusesStopsTheFileAndSaysSo) {
    MemFileSystem mem;
    // Declared after the file system it points to, so the scope is destroyed first and does not
    // outlive it.
    IsamFilesScope files(&mem);
    ResetCore();
    CourseDataInit({});
    ASSERT_TRUE(NewDataSet());
    mem.SetSticky(true);
    // The fault is armed after NewDataSet, so creating the registers succeeds and the first write
    // to fail belongs to the import.
    mem.FailNth(MemFileSystem::Op::Write, 1, SysDiskFull);
    ImportFileReader reader;
    reader.OpenBytes("*Banor\nA,1,1\nB,1,1\n");
    StatusLog status;
    ImportContext ctx;
    ctx.Watcher = &status;
    EXPECT_EQ(ImportLines(reader, ctx), ImportOutcome::Stopped);
    // A course counts as added only when its write succeeds, so the refused one leaves the count
    // at zero.
    EXPECT_EQ(ctx.Counts.Added, 0);
    // A single message shows that the file stopped at A; an attempt to store B would have met the
    // fault again.
    ASSERT_EQ(status.texts.size(), 1u);
    EXPECT_EQ(status.texts[0].substr(0, 6), "Btree:");
    // The faults are lifted before the data set is closed, so that closing does not run into them,
    // and ResetCore then clears the shared state for the next test.
    mem.SetSticky(false);
    mem.ClearFaults();
    CloseDataSet();
    CourseDataDone();
    ResetCore();
}
