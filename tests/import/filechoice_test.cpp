/*
 * Checks the list of chosen import files, where an entry is one string: a two-digit sort number, a
 * field with the keyword or a remark, and the file name. FormEntry builds the string,
 * FormFileEntry first looks into the file for the keyword, and EntryFileName takes the name out
 * again. InsertEntry keeps the list in text order, so the numbers decide the order of import.
 * EntryRefused and OnceOnlyRefusalText compare a new entry with those already in the list.
 */
#include "import/filechoice.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "tests/import/import_fixture.h"

using namespace bv::import;

// The keyword is filled with dots to twelve characters, so *Banor gets six dots; *MotionsLottad,
// with fourteen, is neither filled nor cut. An unknown keyword keeps its own text but sorts as 99,
// like a file without any.
TEST(FileChoice, EntriesTakeTheSortNumberOfTheFirstKeyword) {
    struct {
        const char* keyword;
        const char* want;
    } cases[] = {
        {"*Kontroller", "07 *Kontroller. k.txt"},      {"*Banor", "08 *Banor...... k.txt"},
        {"*rutb24", "04 *rutb24..... k.txt"},          {"*Etapp", "16 *Etapp...... k.txt"},
        {"*MotionsLottad", "12 *MotionsLottad k.txt"}, {"*Okand", "99 *Okand...... k.txt"},
        {"", "99 ingen importfil, ta bort k.txt"},
    };
    for (auto& c : cases) EXPECT_EQ(FormEntry(ImportSortTable, c.keyword, "k.txt"), c.want);
}

TEST(FileChoice, TheFileNameIsEverythingAfterTheKeywordField) {
    struct {
        const char* entry;
        const char* name;
    } cases[] = {
        {"07 *Kontroller. min fil med blanka.txt", "min fil med blanka.txt"},
        // the fields of files without a keyword hold blanks of their own
        {"99 ingen importfil, ta bort k.txt", "k.txt"},
        {"99 ingen importfil, ta bort en fil.txt", "en fil.txt"},
        {"99 finns inte, ta bort /a b/c.txt", "/a b/c.txt"},
        {"99 tom fil, ta bort t.txt", "t.txt"},
        {"99 *Okänd.... ta bort.txt", "ta bort.txt"},
    };
    // Both sides pass through Cp, since entries are held in code page 1252 while this source is
    // UTF-8.
    for (auto& c : cases) EXPECT_EQ(EntryFileName(Cp(c.entry)), Cp(c.name)) << c.entry;
}

TEST(FileChoice, OnceOnlyKindsAndFilesWithoutKindAreRefusedASecondTime) {
    const std::string onceOnly = OnceOnlyKinds(ImportOnceOnly);
    // Two-digit sort numbers, each closed by a star. 07 is missing, so *Kontroller may be chosen
    // again.
    EXPECT_EQ(onceOnly, "05*17*16*15*99*");
    std::vector<std::string> list;
    InsertEntry(list, FormEntry(ImportSortTable, "*Bas", "a.txt"));
    InsertEntry(list, FormEntry(ImportSortTable, "*Kontroller", "b.txt"));
    InsertEntry(list, FormEntry(ImportSortTable, "", "c.txt"));
    EXPECT_TRUE(EntryRefused(list, FormEntry(ImportSortTable, "*Bas", "d.txt"), onceOnly));
    EXPECT_FALSE(EntryRefused(list, FormEntry(ImportSortTable, "*Kontroller", "e.txt"), onceOnly));
    // *Nytt is unknown and gets 99, the number c.txt already holds, so two files without a known
    // kind collide although their fields differ.
    EXPECT_TRUE(EntryRefused(list, FormEntry(ImportSortTable, "*Nytt", "f.txt"), onceOnly));
    // *Resultat is once-only too (17), but the list holds no entry of that number yet.
    EXPECT_FALSE(EntryRefused(list, FormEntry(ImportSortTable, "*Resultat", "g.txt"), onceOnly));
}

TEST(FileChoice, ARefusalNamesTheEntryOfTheSameKindAlreadyChosen) {
    // No entry here has number 17, so the last case gets the bare sentence without file names.
    const std::vector<std::string> entries = {"05 *Bas........ a.txt",
                                              "99 ingen importfil, ta bort noter.txt"};
    struct {
        const char* entry;
        const char* want;  // UTF-8
    } cases[] = {
        {"05 *Bas........ b c.txt",
         "endast en förekomst tillåten: \"b c.txt\" är av samma slag (*Bas) som \"a.txt\" i "
         "listan; ta bort den först"},
        {"99 ingen importfil, ta bort läs mig.txt",
         "endast en förekomst tillåten: \"läs mig.txt\" är av samma slag (ingen importfil, ta "
         "bort) som \"noter.txt\" i listan; ta bort den först"},
        {"17 *Resultat... r.txt", "endast en förekomst tillåten"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1252ToUtf8(OnceOnlyRefusalText(entries, Cp(c.entry))), c.want) << c.entry;
}

// The number decides first; between the two 08 entries with equal fields the file name does, which
// puts A.txt before z.txt.
TEST(FileChoice, EntriesStandInTheOrderOfTheirTexts) {
    std::vector<std::string> list;
    for (const char* e : {"08 *Banor...... z.txt", "07 *Kontroller. b.txt", "08 *Banor...... A.txt",
                          "04 *RutB24..... d.txt"})
        InsertEntry(list, e);
    EXPECT_EQ(list, (std::vector<std::string>{"04 *RutB24..... d.txt", "07 *Kontroller. b.txt",
                                              "08 *Banor...... A.txt", "08 *Banor...... z.txt"}));
}

TEST_F(ImportTest, TheFirstKeywordLineOfAFileNamesItsKind) {
    // The heading and the blank line are passed over, the keyword ends at the equals sign, and the
    // later *Banor has no effect.
    Write("etapp.txt", "rubrik\n\n*Etapp=2\n*Banor\n");
    Write("banor.txt", "*Banor extra\nA,1,1\n");
    Write("tom.txt", "ingenting här\n");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "etapp.txt"), "16 *Etapp...... etapp.txt");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "banor.txt"), "08 *Banor...... banor.txt");
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "tom.txt"),
              "99 ingen importfil, ta bort tom.txt");
    // saknas.txt is never written, so its remark differs from that of tom.txt, which exists but
    // has no keyword.
    EXPECT_EQ(FormFileEntry(ImportSortTable, dir, "saknas.txt"),
              "99 finns inte, ta bort saknas.txt");
}
