/*
 * Checks how a line's keyword selects the section kind, and what the tables say of each kind: the
 * lines in a record, whether it is imported and how its keyword is written.
 */
#include "import/text/keywords.h"

#include <gtest/gtest.h>

using namespace bv::import;

TEST(ImportKeywords, TheFirstKeywordAnywhereInTheLineInAnyCase) {
    // "*Etapp" gives no kind without its equals sign. With two keywords in a line the leftmost
    // decides, so "x *Bas *Banor" is KindBas.
    struct {
        const char* line;
        int kind;
    } cases[] = {
        {"*Banor", KindBanor},
        {"*banor och mer text", KindBanor},
        {"*KONTROLLER", KindKontroller},
        {"*Etapp=3", KindEtapp},
        {"*Etapp", KindNone},
        {"*ModifieraNamn", KindModifieraNamn},
        {"*RutB24", KindRutB24},
        {"*rutbeskr", KindRutbeskr},
        {"*Emitresultat", KindEmitresultat},
        {"x *Bas *Banor", KindBas},
        {"*XYZ", KindNone},
        {"*", KindNone},
    };
    for (auto& c : cases) EXPECT_EQ(KeywordKind(c.line), c.kind) << c.line;
}

TEST(ImportKeywords, RecordLengthsAndTheImportedKinds) {
    EXPECT_EQ(RecordLinesOf(KindBas), 6);
    EXPECT_EQ(RecordLinesOf(KindKlubbar), 5);
    EXPECT_EQ(RecordLinesOf(KindRutbeskr), 10);
    EXPECT_EQ(RecordLinesOf(KindRutB24), 28);
    EXPECT_EQ(RecordLinesOf(KindBanor), 1);
    int imported = 0;
    // Each imported kind adds 1, so making another kind importable has to change the count
    // expected below.
    for (int k = 0; k < ImportKindCount; ++k) imported += KindImported(k);
    EXPECT_EQ(imported, 4);
    EXPECT_EQ(KeywordOf(KindGruppLottad), "*GruppLottad");
}
