// Course sheets with their controls in words, on the recording printer: the
// text kind and the kind with words under the boxes.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/codepage.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/coursesheets.h"
#include "printing/sheets/phraseband.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheettext.h"
#include "sheet_fixture.h"

using namespace bv::printing;

namespace {

constexpr int HeaderY = 564;
constexpr int Box = 173;

// Box k of sheet a on the fixture's page (two sheets across at scale 12).
int Left(int a, int k) {
    return 300 + BoxXOf(4440, 2, 12, a, k);
}

class PhraseSheets : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        AddFrames();
        for (const char* w : {"START", "2.4", "5.2", "10.1", "11.1N", "14.3-A"}) AddDescription(w);
        AddControl("S1", {"START", "", "", "2.4"});
        AddControl("31", {"", "31", "", "2.4", "", " 1.5", "11.1N"});
        AddControl("32", {"", "32", "0.2SW", "5.2", "5.2", "10.1"});
        // A long phrase: Swedish, three parts and a wide word.
        AddControl("33", {"", "33", "0.2NW", "1.13", "8.4", "0.5/3", "11.4NW", "12.4"});
        AddControl("M1", {"14.3-A"});
    }
    void TearDown() override {
        SetSheetText(PrintSettings().Report, {});
        SheetTest::TearDown();
    }
    void Print(SheetKind kind, std::initializer_list<TrackRec> courses) {
        SetSheetText(PrintSettings().Report, {kind, PhraseLanguage::Swedish});
        PrintSheets(courses);
    }
    PrintRecord& Rec() { return port.record; }
    static TrackRec Vit() { return Course("VIT", {"S1", "31", "32", "33", "M1"}, 2420); }
    // The texts drawn in the phrase font, top to bottom.
    std::vector<RecordedText> Phrases() {
        std::vector<RecordedText> out;
        const int size = std::abs(PhraseFont(12).Size);
        for (const RecordedText& t : Rec().texts)
            if (t.size == size && t.face == "Arial" && !t.text.empty()) out.push_back(t);
        return out;
    }
    // The recording device's width of a text: five pixels per character and point.
    static int WidthOf(const RecordedText& t) { return int(t.text.size()) * 5 * t.size; }
};

}  // namespace

TEST_F(PhraseSheets, ATextSheetHasTheHeaderRowAndARowOfWordsPerControlWithinItsWidth) {
    Print(SheetKind::Text, {Vit()});
    // The header row of boxes only: its nine pictures, none in the rows.
    for (const RecordedPicture& p : Rec().pictures) EXPECT_EQ(p.y1, HeaderY);
    const std::vector<RecordedText> words = Phrases();
    ASSERT_FALSE(words.empty());
    // Each row's phrase, its lines joined, under the code that opens the row.
    std::vector<std::string> codes, phrases;
    int lastY = HeaderY + Box - 1;
    size_t lines = 0;
    for (const RecordedText& t : words) {
        // Below the header, in the order written, and inside the sheet.
        EXPECT_GE(t.y, lastY) << t.text;
        lastY = t.y;
        EXPECT_GE(t.x, Left(1, 1)) << t.text;
        EXPECT_LE(t.x + WidthOf(t), Left(1, SheetClosingLine)) << t.text;
        if (t.x == Left(1, -2)) {
            codes.push_back(t.text);
            phrases.emplace_back();
        }
        if (t.x != Left(1, -3) || phrases.empty()) continue;
        ++lines;
        phrases.back() += (phrases.back().empty() ? "" : " ") + Cp1252ToUtf8(t.text);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"S1", "31", "32", "33", "M1"}));
    EXPECT_EQ(phrases,
              (std::vector<std::string>{
                  "Start vid stenen", "Stenen, 1,5 m hög, norra sidan", "Sydvästra stigkorsningen",
                  "Den nordvästra lilla naturliga gropen, bevuxen, 0,5 till 3 m djup, "
                  "nordvästra hörnet (insidan), bemannad kontroll",
                  "Ingen snitsel: orientera till mål"}));
    // The long phrases wrap into several lines of the width.
    EXPECT_GT(lines, 8u);
    // Running numbers stand in box A's place, for the controls only.
    int numbers = 0;
    for (const RecordedText& t : words)
        if (t.x == Left(1, -1)) ++numbers;
    EXPECT_EQ(numbers, 3);
    EXPECT_EQ(Rec().pages, 1);
}

TEST_F(PhraseSheets, UnderTheBoxesEachRowsWordsStandBetweenItAndTheNextRow) {
    Print(SheetKind::SymbolsAndText, {Vit(), Course("GUL", {"S1", "32", "M1"}, 1800)});
    // Box A of each sheet's rows, top to bottom: header, five (three) rows, closing.
    std::vector<int> rowTops[3];
    for (const RecordedPicture& p : Rec().pictures)
        for (int a = 1; a <= 2; ++a)
            if (p.x1 == Left(a, 1)) rowTops[a].push_back(p.y1);
    ASSERT_EQ(rowTops[1].size(), 7u);
    ASSERT_EQ(rowTops[2].size(), 5u);
    const std::vector<RecordedText> words = Phrases();
    ASSERT_FALSE(words.empty());
    for (const RecordedText& t : words) {
        const int a = t.x >= Left(2, 1) ? 2 : 1;
        EXPECT_EQ(t.x, Left(a, -1)) << t.text;
        EXPECT_LE(t.x + WidthOf(t), Left(a, SheetClosingLine)) << t.text;
        // Each line lies below a row of boxes and above the next row.
        bool between = false;
        for (size_t r = 1; r + 1 < rowTops[1].size(); ++r)
            between =
                between || (t.y >= rowTops[1][r] + Box && t.y + 10 * t.size <= rowTops[1][r + 1]);
        EXPECT_TRUE(between) << t.text << " at " << t.y;
    }
    // Both sheets' rows keep one height: the bands of a row are as high as its highest.
    EXPECT_EQ(rowTops[2][1], rowTops[1][1]);
    EXPECT_EQ(rowTops[2][2], rowTops[1][2]);
    EXPECT_EQ(Cp1252ToUtf8(words.front().text), "Start vid stenen");
}

TEST(SheetTextSetting, TheChoiceIsReadOnlyUnderItsMarkAndKeepsTheOtherBytes) {
    ReportSetting s{};
    EXPECT_EQ(SheetTextOf(s).Kind, SheetKind::Symbols);
    // Symbols in Swedish on a setting that never chose: not a byte changes.
    s.Reserved4[0] = 9;
    ReportSetting before = s;
    SetSheetText(s, {});
    EXPECT_EQ(
        std::memcmp(static_cast<const void*>(&s), static_cast<const void*>(&before), sizeof s), 0);
    // Anything but the mark before the flags: the symbols, as before.
    s.TextFlags = 1;
    s.TextMark = 'L';
    EXPECT_EQ(SheetTextOf(s).Kind, SheetKind::Symbols);
    struct {
        SheetText t;
        uint8_t flags;
    } cases[] = {{{SheetKind::Text, PhraseLanguage::Swedish}, 1},
                 {{SheetKind::SymbolsAndText, PhraseLanguage::English}, 6},
                 {{SheetKind::Text, PhraseLanguage::English}, 5},
                 {{SheetKind::Symbols, PhraseLanguage::Swedish}, 0}};
    for (auto& c : cases) {
        SetSheetText(s, c.t);
        EXPECT_EQ(s.TextMark, 'T');
        EXPECT_EQ(s.TextFlags, c.flags);
        EXPECT_EQ(SheetTextOf(s).Kind, c.t.Kind);
        EXPECT_EQ(SheetTextOf(s).Language, c.t.Language);
        EXPECT_EQ(s.Reserved4[0], 9);
        EXPECT_EQ(s.LayoutMark, 0);
    }
    // A kind this program does not know prints the symbols.
    s.TextFlags = 3;
    EXPECT_EQ(SheetTextOf(s).Kind, SheetKind::Symbols);
}

TEST(WrapText, LinesBreakBetweenWordsAndCutAWordWiderThanALine) {
    const auto width = [](std::string_view t) { return int(t.size()); };
    struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"The boulder, 1.5 m high", 40, {"The boulder, 1.5 m high"}},
        {"The boulder, 1.5 m high, north side", 12, {"The boulder,", "1.5 m high,", "north side"}},
        {"Kraftledningsstolpen", 8, {"Kraftled", "ningssto", "lpen"}},
        {"", 10, {}},
    };
    for (auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, width), c.lines) << c.text;
}
