// The registers' composed problems read English in an English window and
// as before in a Swedish one: the event file's refusals and the question
// before a frame's description is deleted.
#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "registers/eventfile.h"
#include "registers/framewords.h"

using namespace bv::foundation;
using namespace bv::registers;

namespace {

// Answers no for whatever name it is asked about, so the question takes the form where no other
// frame can draw in place of the deleted one.
bool Nothing(std::string_view) {
    return false;
}

TEST(EnglishProblems, TheEventFilesRefusalsInBothLanguages) {
    struct {
        const char* text;
        const char* sv;  // UTF-8
        const char* en;
    } cases[] = {
        {"name=x\ndate=2026-13-01\n", "rad 2: datumet \"2026-13-01\" är inget datum åååå-mm-dd",
         "line 2: the date \"2026-13-01\" is no date yyyy-mm-dd"},
        {"title=x\n", "rad 1: varken name= eller date=", "line 1: neither name= nor date="},
    };
    ScopedCore core;
    for (auto& c : cases) {
        EventInfo e;
        // A Wording carries the problem in both languages from a single parse.
        Wording words;
        EXPECT_FALSE(ParseEventFileText(c.text, e, words)) << c.text;
        EXPECT_EQ(words.In(TextLanguage::Swedish), Cp(c.sv));
        EXPECT_EQ(words.In(TextLanguage::English), Cp(c.en));
        std::string shown;
        // A plain string holds one language, so Shown has to be set before the parse. The second
        // parse reuses shown, which proves that the old text is replaced and not added to.
        Languages().Shown = TextLanguage::English;
        EXPECT_FALSE(ParseEventFileText(c.text, e, shown));
        EXPECT_EQ(shown, Cp(c.en));
        Languages().Shown = TextLanguage::Swedish;
        EXPECT_FALSE(ParseEventFileText(c.text, e, shown));
        EXPECT_EQ(shown, Cp(c.sv));
    }
}

TEST(EnglishProblems, TheQuestionBeforeAFramesDescriptionIsDeleted) {
    ScopedCore core;
    // This test has not set Shown yet; Swedish is what the question uses until it does.
    const std::string sv = FrameDeleteQuestion("_V", &Nothing);
    EXPECT_EQ(sv, Cp("Blanketten ritar slutlinjen efter ruta H på varje rad med \"_V\". Utan den "
                     "ritas den delen av blanketten inte alls. Radera ändå?"));
    Languages().Shown = TextLanguage::English;
    EXPECT_EQ(FrameDeleteQuestion("_V", &Nothing),
              "The sheet draws the closing line after box H on each row with \"_V\". Without it "
              "that part of the sheet is not drawn at all. Delete anyway?");
    // The predicate says yes to "_V" alone. As "_V" is taken before "XV", the question tells that
    // nothing is lost by the deletion.
    EXPECT_EQ(FrameDeleteQuestion("XV", [](std::string_view w) { return w == "_V"; }),
              "The sheet draws the closing line after box H on each row with \"XV\". It takes "
              "\"_V\" first, so the sheet loses nothing. Delete anyway?");
}

}  // namespace
