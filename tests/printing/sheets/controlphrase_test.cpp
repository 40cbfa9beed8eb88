/*
 * Checks the sentences that describe a control in Swedish and English, built from the symbols in
 * its boxes A to H. The tests make a control record, ask for its phrase and compare it, either
 * against rules that hold for a well-formed phrase or against exact wording. The table of symbol
 * words is walked in full and also matched against the symbol file, so a symbol without words or
 * in the wrong column is noticed. Tests that need registers or courses use the sheet fixture and
 * its shared course data.
 */
#include "printing/sheets/controlphrase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>

#include "foundation/codepage.h"
#include "foundation/textcase.h"
#include "printing/sheets/symbolwords.h"
#include "sheet_fixture.h"

using namespace bv::printing;

namespace {

constexpr PhraseLanguage Sv = PhraseLanguage::Swedish, En = PhraseLanguage::English;

// A control with the box texts of A to H (1252 as the register holds them).
KontrRec Control(std::string_view code, std::initializer_list<const char*> boxes) {
    // Boxes not given stay empty because the record is cleared first. Index 0 is box A and 7 is
    // box H, so the list must not be longer than the boxes of the record.
    KontrRec k;
    ClearRec(k);
    k.KodNr = code;
    int i = 0;
    for (const char* b : boxes) k.R[i++] = Cp(b);
    return k;
}

std::string Phrase(const KontrRec& k, PhraseLanguage lang) {
    // Phrases come back in code page 1252, while the expected literals here are UTF-8.
    return Cp1252ToUtf8(ControlPhrase(k, lang));
}

// A phrase with nothing left out: no empty part between commas, no blank
// doubled or at an end, no placeholder, and a capital first letter.
::testing::AssertionResult Whole(const std::string& p) {
    // The test for empty stands first because front and back need at least one character. The
    // capital is tested in 1252, where a letter such as Ö is one byte; in UTF-8 the first byte
    // would be just half of it. A phrase beginning with a digit passes as well, since upper-casing
    // leaves it unchanged.
    const bool bad = p.empty() || p.find(", ,") != std::string::npos ||
                     p.find("  ") != std::string::npos || p.find('{') != std::string::npos ||
                     p.find('%') != std::string::npos || p.front() == ' ' || p.back() == ' ' ||
                     p.back() == ',' || p.find(" ,") != std::string::npos ||
                     p.rfind(", ", 0) == 0 || UpperChar(Cp(p)[0]) != Cp(p)[0];
    return bad ? ::testing::AssertionFailure() << "\"" << p << "\"" : ::testing::AssertionSuccess();
}

class ControlPhrases : public SheetTest {};

}  // namespace

// Every symbol of the built-in set in the box of its column: its own words
// stand in a whole phrase, in both languages.
TEST_F(ControlPhrases, EverySymbolInItsColumnMakesAWholePhraseInBothLanguages) {
    for (const SymbolWords* w = SymbolWordsBegin(); w != SymbolWordsEnd(); ++w) {
        const std::string id = w->Id;
        KontrRec k = Control("31", {" 1", "31"});
        // A symbol rarely makes a phrase alone, so each column gets the companions its words refer
        // to. A position or an appearance needs a feature in box D, and a junction needs two
        // features, in D and E, to join.
        switch (w->Column) {
            case SymbolColumn::Position:
                k.R[2] = id, k.R[3] = "2.4";
                break;
            case SymbolColumn::Feature:
                k.R[3] = id;
                break;
            case SymbolColumn::Appearance:
                k.R[3] = "1.12", k.R[4] = id;
                break;
            case SymbolColumn::Junction:
                k.R[3] = "5.2", k.R[4] = "5.1", k.R[5] = id;
                break;
            case SymbolColumn::Location:
                k.R[3] = "5.2";
                // The bend 11.7 is a location by its words but is written in box F (index 5); the
                // other locations go in box G (index 6).
                k.R[id == "11.7" ? 5 : 6] = id;
                break;
            case SymbolColumn::Other:
                k.R[3] = "2.4", k.R[7] = id;
                break;
            case SymbolColumn::Line:
                if (id == "START") {
                    // The start is grouped with the lines, yet it is a single symbol in box A and
                    // not eight pieces.
                    k.KodNr = "S1", k.R[0] = id;
                } else {
                    k.KodNr = "M1";
                    // A line symbol is cut into one piece per box, so id 14.3 becomes 14.3-A in
                    // box A up to 14.3-H in box H.
                    for (int b = 0; b < 8; ++b) k.R[b] = id + "-" + char('A' + b);
                }
                break;
        }
        for (PhraseLanguage lang : {Sv, En}) {
            const std::string p = Phrase(k, lang);
            EXPECT_TRUE(Whole(p)) << id;
            // Words without a "%" are kept whole, since find then returns npos and substr takes
            // everything.
            std::string word = lang == En ? w->En : w->Sv;
            // A line's words up to the place of its distance.
            word = word.substr(0, word.find('%'));
            // The symbol's own word is in it (the start's stands first).
            std::string lowered = Cp1252ToUtf8(LowerText(Cp(p)));
            // Both sides are lowered because the phrase turns its first letter into a capital. The
            // lowering is done in 1252 so that å, ä and ö are handled as single letters.
            EXPECT_NE(lowered.find(Cp1252ToUtf8(LowerText(Cp(word)))), std::string::npos)
                << id << ": " << p;
        }
    }
}

// A feature in box E is a second feature: in the plural when the same, and
// every feature in both languages stands whole between two others.
TEST_F(ControlPhrases, EveryFeatureStandsWholeAsOneOfTwo) {
    for (const SymbolWords* w = SymbolWordsBegin(); w != SymbolWordsEnd(); ++w) {
        if (w->Column != SymbolColumn::Feature) continue;
        // Two features give a "between" phrase with or without 11.15 in box G, as long as no
        // junction stands in box F. The second feature is either the same symbol, which calls for
        // the plural, or the boulder 2.4.
        for (const char* g : {"11.15", ""})
            for (const char* other : {w->Id, "2.4"})
                for (PhraseLanguage lang : {Sv, En}) {
                    const std::string p =
                        Phrase(Control("31", {"", "31", "", w->Id, other, "", g}), lang);
                    EXPECT_TRUE(Whole(p)) << w->Id;
                    // With position 0, rfind can match at the very start alone, which makes it a
                    // prefix test.
                    EXPECT_EQ(p.rfind(lang == En ? "Between " : "Mellan ", 0), 0u) << p;
                }
    }
}

// The words cover the whole built-in set as shipped, each in its box.
TEST(SymbolWordsTable, CoversEverySymbolOfTheShippedSetInItsColumn) {
    // Binary mode leaves carriage returns in the lines on all platforms, which is why the pattern
    // allows one at the end.
    std::ifstream in(std::string(BV_SOURCE_DIR) + "/data/descriptions/iof-symbols.txt",
                     std::ios::binary);
    ASSERT_TRUE(in);
    // Takes the id and the box number from entries of three fields and skips the text between
    // them. Lines that do not fit, such as those with ";" or "*" in the first field, are passed
    // over.
    const std::regex entry(R"(^([^,;*]+),[^,]*,(\d+)\r?$)");
    std::string line;
    int symbols = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, entry)) continue;
        const std::string id = m[1];
        const int box = std::stoi(m[2]);
        if (box == 999) continue;  // the frames
        std::string_view line_id = LineOfPiece(id);
        // The words are kept once for a whole line, so a piece such as 14.3-A is looked up under
        // 14.3. An id that is not a piece gives an empty line id and is looked up as it stands.
        const SymbolWords* w = FindSymbolWords(line_id.empty() ? std::string_view(id) : line_id);
        // The assertion ends the test here, before the null pointer would be read below.
        ASSERT_NE(w, nullptr) << id;
        ++symbols;
        if (!line_id.empty() || id == "START") {
            EXPECT_EQ(w->Column, SymbolColumn::Line) << id;
            continue;
        }
        // Column F also holds the bend, a location before the feature.
        const char column =
            box == 6 && w->Column == SymbolColumn::Location ? 'F' : static_cast<char>(w->Column);
        // The column values are the box letters themselves, so box 3 must give 'C'.
        EXPECT_EQ(column, char('A' + box - 1)) << id;
    }
    // The 256 entries of the set but its three frames.
    EXPECT_EQ(symbols, 253);
}

TEST_F(ControlPhrases, SampleEventControlsReadAsANativeReaderWritesThem) {
    // The controls of Purple Pen's sample event as the import maps them.
    struct {
        // The same feature in D and E with 10.1 or 10.2 in F gives one crossing or junction, as in
        // control 32, while different features are named one by one, as in 58. A position such as
        // 0.2SW goes before the feature as an adjective, and a location such as 11.1NW follows
        // after a comma. Swedish falls back on "mellan" in control 42, where English has a short
        // form.
        KontrRec k;
        const char *sv, *en;
    } cases[] = {
        {Control("S1", {"START", "", "", "1.12"}), "Start vid gropen", "Start at the depression"},
        {Control("31", {"", "31", "", "2.6", "", "", "11.1NW"}), "Stensamlingen, nordvästra sidan",
         "The boulder cluster, north-west side"},
        {Control("32", {"", "32", "", "5.2", "5.2", "10.1"}), "Stigkorsningen",
         "The path crossing"},
        {Control("33", {"", "33", "", "2.4", "", " 1.5"}), "Stenen, 1,5 m hög",
         "The boulder, 1.5 m high"},
        {Control("34", {"", "34", "", "5.8", "8.11", "", "11.8S", "12.2"}),
         "Stenmuren, raserad, södra änden, vätska", "The ruined stone wall, south end, water"},
        {Control("35", {"", "35", "", "5.2", "5.2", "10.2"}), "Stigförgreningen",
         "The path junction"},
        {Control("36", {"", "36", "0.2SW", "5.2", "5.2", "10.1"}), "Sydvästra stigkorsningen",
         "The south-western path crossing"},
        {Control("37", {"", "37", "", "4.9", "", "", "11.1N"}),
         "Det särpräglade trädet, norra sidan", "The lone tree, north side"},
        {Control("43", {"", "43", "", "2.1", "", "", "11.13"}), "Branten, foten",
         "The cliff, foot"},
        {Control("49", {"", "49", "", "4.9", "4.9", "", "11.15"}), "Mellan de särpräglade träden",
         "Between the lone trees"},
        {Control("56", {"", "56", "0.2NE", "2.4", "", "2", "11.1S"}),
         "Nordöstra stenen, 2 m hög, södra sidan",
         "The north-eastern boulder, 2 m high, south side"},
        {Control("M1",
                 {"14.3-A", "14.3-B", "14.3-C", "14.3-D", "14.3-E", "14.3-F", "14.3-G", "14.3-H"}),
         "Ingen snitsel: orientera till mål", "No tapes: navigate to the finish"},
        // From the Marymoor event.
        {Control("S1", {"START", "", "", "4.4"}), "Start vid gläntan", "Start at the clearing"},
        {Control("42", {"", "42", "", "4.7", "4.7", "10.2"}),
         "Förgreningen mellan beståndsgränserna", "The vegetation boundary junction"},
        {Control("58", {"", "58", "", "5.2", "5.1", "10.2"}),
         "Förgreningen mellan stigen och vägen", "The junction of the path and the road"},
        {Control("54", {"", "54", "", "3.5", "4.5", "10.1", "11.2NW"}),
         "Korsningen mellan diket och den täta skogen, nordvästra kanten",
         "The crossing of the ditch and the thicket, north-west edge"},
        {Control("73", {"", "73", "0.1N", "4.9", "", "", "11.1W"}),
         "Det norra särpräglade trädet, västra sidan", "The northern lone tree, west side"},
        {Control("72", {"", "72", "", "5.9", "", "", "11.5NW"}),
         "Stängslet, nordvästra hörnet (utsidan)", "The fence, north-west outside corner"},
        {Control("M1", {"14.1-A", "14.1-B", "14.1-C", "14.1-D"}), "Följ snitseln till mål",
         "Follow the tapes to the finish"},
        // A distance written in a box of the line.
        {Control("M1", {"14.3-A", "14.3-B", "14.3-C", "150 m", "14.3-E"}),
         "Ingen snitsel: orientera 150 m till mål", "No tapes: navigate 150 m to the finish"},
        {Control("M1", {"14.2-A", "14.2-B", "14.2-C", "", "", "", "", "80m"}),
         "Orientera 80 m till snitseln och följ den till mål",
         "Navigate 80 m to the tapes, then follow them to the finish"},
        {Control("T1", {"13.3-A", "13.3-B", "1.5"}), "Obligatorisk passerpunkt, 1,5 m",
         "Mandatory crossing point, 1.5 m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Phrase(c.k, Sv), c.sv);
        EXPECT_EQ(Phrase(c.k, En), c.en);
    }
}

TEST_F(ControlPhrases, DimensionsAgreeAndAreWrittenAsEachLanguageWritesNumbers) {
    struct {
        // A decimal point or comma is accepted and written in the manner of the language: "0,5"
        // becomes 0.5 in English. "/" reads as a range and "_" as two values. The feature chooses
        // between height and depth, and the Swedish adjective follows its gender and number: hög,
        // högt or höga.
        std::initializer_list<const char*> boxes;
        const char *sv, *en;
    } cases[] = {
        {{"", "", "", "5.17", "", "1.5"}, "Röset, 1,5 m högt", "The cairn, 1.5 m high"},
        {{"", "", "", "1.12", "", "0,5"}, "Gropen, 0,5 m djup", "The depression, 0.5 m deep"},
        {{"", "", "", "2.4", "", "8x4"}, "Stenen, 8 x 4 m", "The boulder, 8 by 4 m"},
        {{"", "", "", "2.1", "", "0.5/3"},
         "Branten, 0,5 till 3 m hög",
         "The cliff, 0.5 to 3 m high"},
        {{"", "", "", "2.4", "2.4", "1_2", "11.15"},
         "Mellan stenarna, 1 och 2 m höga",
         "Between the boulders, 1 and 2 m high"},
        {{"", "", "", "3.3", "8.7"}, "Vattenhålet, sankt", "The marshy water hole"},
        {{"", "", "", "4.9", "8.9"},
         "Det särpräglade trädet, med barrträd",
         "The needle-leaved lone tree"},
        {{"", "", "0.3", "1.8", "", "2"},
         "Den övre lilla fåran, 2 m djup",
         "The upper small gully, 2 m deep"},
        {{"", "", "", "2.4_4.5"},
         "Mellan stenen och den täta skogen",
         "Between the boulder and the thicket"},
        {{"", "", "", "1.12", "8.4_8.5"},
         "Gropen, bevuxen och öppen",
         "The depression, overgrown and open"},
        {{"", "", "", "5.4", "", "", "11.12", "12.1"},
         "Under bron, sjukvård",
         "Beneath the bridge, first aid"},
        {{"", "", "", "3.4", "", "11.7"}, "Kröken på vattendraget", "The bend in the stream"},
        {{"", "", "", "1.9", "", "", "11.11", "12.4"},
         "Uppe på höjden, bemannad kontroll",
         "On top of the hill, manned control"},
        // A text of the box that is no symbol stands as written.
        {{"", "", "", "2.4", "", "ca 2"}, "Stenen, ca 2", "The boulder, ca 2"},
    };
    for (const auto& c : cases) {
        KontrRec k = Control("31", c.boxes);
        EXPECT_EQ(Phrase(k, Sv), c.sv);
        EXPECT_EQ(Phrase(k, En), c.en);
    }
}

TEST_F(ControlPhrases, AUsersOwnRegisterEntryKeepsItsRegisterText) {
    // This is the shared working record through which entries reach the register, so the test
    // fills it, adds it and clears it again.
    Rutb24Rec& d = CourseData().Rutb24;
    ClearRec(d);
    d.Sokord = "FLAGGA";
    d.Text = Cp("Flaggstång");
    int32_t n = 0;
    ASSERT_TRUE(AddRecSelect(Register::Desc, true, n)) << IsamError();
    // With the working record emptied, the text can be found only through the register, and a
    // lookup that leaves its result behind becomes visible at the end.
    ClearRec(CourseData().Rutb24);
    const KontrRec k = Control("31", {"", "31", "", "FLAGGA", "", "3", "11.1N"});
    // The register text has no translation, so the same word stands in both languages while the
    // dimension and the side are still translated around it.
    EXPECT_EQ(Phrase(k, Sv), "Flaggstång, 3 m hög, norra sidan");
    EXPECT_EQ(Phrase(k, En), "Flaggstång, 3 m high, north side");
    // The sheets' working record is left as it was.
    EXPECT_TRUE(CourseData().Rutb24.Sokord.Empty());
}

TEST_F(ControlPhrases, CourseRowsAreNumberedAsOnTheSheetAndNameMissingControls) {
    AddControl("S1", {"START", "", "", "1.12"});
    AddControl("31", {"", "31", "", "2.4", "", " 1.5"});
    AddControl("M1", {"14.3-A", "14.3-B"});
    // Code 99 is deliberately never added as a control.
    const TrackRec t = Course("VIT", {"S1", "31", "99", "M1"});
    const std::vector<PhraseRow> rows = CoursePhraseRows(t, Sv);
    ASSERT_EQ(rows.size(), 4u);
    // Start and finish carry no number. The unknown control still takes number 2, so the numbering
    // stays in step with the course.
    EXPECT_EQ(rows[0].Number, "");
    EXPECT_EQ(rows[0].Code, "S1");
    EXPECT_EQ(rows[1].Number, "1");
    // Rows hold their phrases in 1252, so here the expected text is converted instead of the
    // result.
    EXPECT_EQ(rows[1].Phrase, Cp("Stenen, 1,5 m hög"));
    EXPECT_EQ(rows[2].Number, "2");
    EXPECT_EQ(rows[2].Code, "99");
    EXPECT_EQ(rows[2].Phrase, Cp("Kontrollen finns inte i registret"));
    EXPECT_EQ(rows[3].Number, "");
    EXPECT_EQ(rows[3].Phrase, Cp("Ingen snitsel: orientera till mål"));
}
