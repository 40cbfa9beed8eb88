// A wording holds its fixed words in both languages and its data once: the
// same composition reads Swedish or English, the data the same in both.
#include "foundation/wording.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "tests/support/texttable.h"

using namespace bv::foundation;

namespace {

// The quotation marks belong to the fixed words: one pair ends with the opening mark and the other
// begins with the closing one, so the name between them is quoted in both languages.
constexpr TextPair Course{"Bana \"", "Course \""};
constexpr TextPair NotImported{"\" importeras ej", "\" is not imported"};

TEST(WordingTest, TheWordsFollowTheLanguageAndTheDataStays) {
    const std::string name = Cp("Höga åsen");
    // Pairs and plain strings are chained in reading order; the plain string is data and appears
    // unchanged in both languages.
    const Wording w = Wording(Course) + name + NotImported;
    EXPECT_EQ(w.In(TextLanguage::Swedish), Cp("Bana \"Höga åsen\" importeras ej"));
    EXPECT_EQ(w.In(TextLanguage::English), Cp("Course \"Höga åsen\" is not imported"));
}

TEST(WordingTest, WindowAndPrintTakeTheirOwnLanguagesFromTheCore) {
    ScopedCore core;
    const Wording w = Wording(Course) + "31" + NotImported;
    EXPECT_EQ(w.ForWindow(), w.ForPrint()) << "both Swedish in a fresh core";
    EXPECT_EQ(w.ForPrint(), "Bana \"31\" importeras ej");
    // Window and print have separate settings, so changing one must not move the other. The two
    // are then swapped, to show that print does not simply stay Swedish.
    Languages().Shown = TextLanguage::English;
    EXPECT_EQ(w.ForWindow(), "Course \"31\" is not imported");
    EXPECT_EQ(w.ForPrint(), "Bana \"31\" importeras ej");
    Languages().Printed = TextLanguage::English;
    Languages().Shown = TextLanguage::Swedish;
    EXPECT_EQ(w.ForPrint(), "Course \"31\" is not imported");
    EXPECT_EQ(ForWindow(Course), "Bana \"");
    ResetLanguages();
    // Printed was English until the reset, so Swedish here shows that the reset reaches both
    // settings.
    EXPECT_EQ(ForPrint(Course), "Bana \"");
}

TEST(WordingTest, DataAloneIsTheSameInBothAndEmptyDataIsNothing) {
    const Wording data = std::string("12");
    EXPECT_EQ(data.In(TextLanguage::English), "12");
    EXPECT_EQ(data.In(TextLanguage::Swedish), "12");
    // Emptiness goes by content: a wording made from an empty string counts as nothing.
    EXPECT_TRUE(Wording(std::string()).Empty());
    EXPECT_FALSE(Wording(Course).Empty());
}

// Count is not a key but the number of keys before it.
enum class Sample { First, Second, Count };
constexpr KeyedText<Sample> Ordered[] = {{Sample::First, {"a", "a"}}, {Sample::Second, {"b", "b"}}};
// Holds the same entries as Ordered, so only their order can make the check fail.
constexpr KeyedText<Sample> Swapped[] = {{Sample::Second, {"b", "b"}}, {Sample::First, {"a", "a"}}};

TEST(WordingTest, ATableIsInKeyOrderOnlyWhenEachEntryStandsAtItsKey) {
    static_assert(KeysInOrder(Ordered));
    EXPECT_FALSE(KeysInOrder(Swapped));
}

// The check each layer's table passes finds what it looks for.
TEST(WordingTest, TheTableCheckFindsAnEntryWithoutEnglishOrOutOfPlace) {
    // Each entry has one fault: the first lacks English, and the second has key First in the place
    // of Second.
    constexpr KeyedText<Sample> planted[] = {{Sample::First, {"a", ""}},
                                             {Sample::First, {"b", "b"}}};
    const std::vector<std::string> faults = TextTableFaults<Sample>(planted);
    // Must stop the test on a wrong count, as the lines below index the list.
    ASSERT_EQ(faults.size(), 2u) << Joined(faults);
    EXPECT_NE(faults[0].find("has no English"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("stands away from its key"), std::string::npos) << faults[1];
    EXPECT_TRUE(TextTableFaults<Sample>(Ordered).empty());
}

}  // namespace
