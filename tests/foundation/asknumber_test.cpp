/*
 * Puts a fake dialog behind AskNumber and checks which typed texts count as a number and which
 * give the default back, also when the dialog is cancelled or its scope has ended.
 */
#include "foundation/asknumber.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

namespace {
class TypedNumber : public AskNumberPort {
public:
    bool Confirm = true;
    std::string Typed, Prefilled;
    int MaxLength = 0;
    bool Ask(void*, const allStrng&, allStrng& text, int maxLength) override {
        // Taken before text is overwritten, since the same argument brings the default in and
        // carries the answer out.
        Prefilled = text.Str();
        MaxLength = maxLength;
        text = Typed;
        return Confirm;
    }
};
}  // namespace

TEST(AskNumber, TypedNumberOrTheDefault) {
    TypedNumber dialog;
    {
        AskNumberPortScope asking(&dialog);
        dialog.Typed = " 42 ";
        EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 42);
        EXPECT_EQ(dialog.Prefilled, "7");
        EXPECT_EQ(dialog.MaxLength, 5);
        for (const char* bad : {"", "4x", "--1", "+-1", "1 2"}) {
            dialog.Typed = bad;
            EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 7) << bad;
        }
        dialog.Typed = "-12";
        EXPECT_EQ(AskNumber(nullptr, "Antal", 7), -12);
        dialog.Confirm = false;
        EXPECT_EQ(AskNumber(nullptr, "Antal", 7), 7);
    }
    EXPECT_EQ(AskNumber(nullptr, "Antal", 9), 9);
}
