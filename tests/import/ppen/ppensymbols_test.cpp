// The mapping of event-file descriptions to the search words of the
// built-in description set, and the rows of boxes it gives a control.
#include "import/ppen/ppensymbols.h"

#include <gtest/gtest.h>

using namespace bv::import;

namespace {

TEST(PpenSymbols, SymbolsAndLinePiecesAreNamedAsTheSetNamesThem) {
    EXPECT_EQ(SymbolSearchWord("11.1nw"), "11.1NW");
    EXPECT_EQ(SymbolSearchWord("start"), StartSearchWord);
    EXPECT_EQ(LinePieceSearchWord("14.3", 0), "14.3-A");
    EXPECT_EQ(LinePieceSearchWord("13.5control", 7), "13.5C-H");
    EXPECT_TRUE(IsLinePieceSearchWord("13.5C-H"));
    EXPECT_FALSE(IsLinePieceSearchWord("11.1E"));
    EXPECT_FALSE(IsLinePieceSearchWord("-A"));
}

// A height of 1.5 m must not print as the symbol 1.5 (a quarry).
TEST(PpenSymbols, TextsThatReadAsSymbolNumbersStayTexts) {
    struct {
        const char* Text;
        const char* Boxed;
    } cases[] = {{"1.5", " 1.5"},  {"2.10", " 2.10"}, {"2", "2"},  {"8x4", "8x4"},
                 {"1.5m", "1.5m"}, {".5", ".5"},      {"3.", "3."}};
    for (const auto& c : cases) EXPECT_EQ(DescriptionText(c.Text), c.Boxed) << c.Text;
}

TEST(PpenSymbols, ARowTakesEachDescriptionIntoItsBox) {
    using D = std::vector<PpenDescription>;
    struct Case {
        const char* Kind;
        D Descriptions;
        std::vector<std::string> Boxes;
        size_t LeftOut;
    } cases[] = {
        {"normal",
         D{{"C", "0.2sw", "", 1}, {"D", "5.2", "", 2}, {"F", "", "2.5", 3}, {"H", "12.2", "", 4}},
         {"", "31", "0.2SW", "5.2", "", " 2.5", "", "12.2"},
         0},
        {"start", D{{"D", "1.12", "", 1}}, {"START", "", "", "1.12", "", "", "", ""}, 0},
        {"finish",
         D{{"all", "14.1", "", 1}},
         {"14.1-A", "14.1-B", "14.1-C", "14.1-D", "14.1-E", "14.1-F", "14.1-G", "14.1-H"},
         0},
        // A symbol beside an instruction line, outside the columns, or
        // without number or text has no box.
        {"crossing-point",
         D{{"all", "13.3", "", 1}, {"D", "1.1", "", 2}},
         {"13.3-A", "13.3-B", "13.3-C", "13.3-D", "13.3-E", "13.3-F", "13.3-G", "13.3-H"},
         1},
        {"normal",
         D{{"A", "1.1", "", 1}, {"E", "", "", 2}, {"Z", "1.2", "", 3}},
         {"", "31", "", "", "", "", "", ""},
         3},
        // Without a line a finish and a crossing point get the line of
        // their own, as an IOF file's do; a map issue gets nothing.
        {"finish",
         D{{"D", "1.1", "", 1}},
         {"14.3-A", "14.3-B", "14.3-C", "14.3-D", "14.3-E", "14.3-F", "14.3-G", "14.3-H"},
         1},
        {"crossing-point",
         D{},
         {"13.3-A", "13.3-B", "13.3-C", "13.3-D", "13.3-E", "13.3-F", "13.3-G", "13.3-H"},
         0},
        {"map-issue", D{}, {"", "", "", "", "", "", "", ""}, 0},
    };
    for (const Case& c : cases) {
        PpenControl control;
        control.Kind = c.Kind;
        control.Code = "31";
        control.Descriptions = c.Descriptions;
        const PpenRow row = ControlRow(control);
        EXPECT_EQ(std::vector<std::string>(row.Box, row.Box + 8), c.Boxes) << c.Kind;
        EXPECT_EQ(row.LeftOut.size(), c.LeftOut) << c.Kind;
    }
}

}  // namespace
