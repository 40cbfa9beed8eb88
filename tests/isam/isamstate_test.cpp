// The engine's outcome: a failure inside it carries its number, its source
// line and its page; the outcome callers read is set when the public call
// returns; a damaged page has a number of its own; each core has an engine of
// its own.
#include "isam/isamstate.h"

#include <string>

#include "foundation/core.h"
#include "isam/invariants.h"
#include "isamtest.h"

using namespace bv::isam;

namespace {

using IsamOutcome = IsamTest;

TEST_F(IsamOutcome, AFailureInsideACallIsReportedWhenTheCallReturns) {
    {
        IsamCall outer;
        {
            IsamCall inner;
            IsamFail(IsamErrKeyNotFound, 7);
        }
        EXPECT_TRUE(IsamSuccess()) << "a call inside a call reports nothing of its own";
        EXPECT_EQ(IsamFaultError(), IsamErrKeyNotFound);
        EXPECT_EQ(IsamLastFault().Page, 7);
        EXPECT_NE(IsamLastFault().Line, 0u);
        EXPECT_NE(std::string(IsamLastFault().File).find("isamstate_test"), std::string::npos);
    }
    EXPECT_FALSE(IsamSuccess());
    EXPECT_EQ(IsamError(), IsamErrKeyNotFound);
    // The next call starts clean.
    { IsamCall next; }
    EXPECT_TRUE(IsamSuccess());
    EXPECT_EQ(IsamError(), 0);
    EXPECT_EQ(IsamLastFault().Page, IsamFault::NoPage);
}

TEST_F(IsamOutcome, AFailureOutsideACallIsReportedAtOnce) {
    IsamFail(IsamErrGeneral);
    EXPECT_EQ(IsamError(), IsamErrGeneral);
    IsamFail(0);
    EXPECT_TRUE(IsamSuccess());
}

TEST_F(IsamOutcome, APageWithACountBeyondItsSizeIsDamagedByNumberAndPage) {
    IsamFileBlockPtr fb = Make("D", 32, {{8, false}});
    int32_t ref = 0;
    AddRec(fb, ref, Record(32, 1).data());
    AddKey(fb, 1, ref, IsamKeyStr("A"));
    CloseFileBlock(fb);
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    std::vector<uint8_t> ix = fs.Contents("D.IX");
    const size_t rowLen = 6 + 62 * (8 + 9);
    ASSERT_EQ(ix.size(), 2 * rowLen);
    const int16_t count = 99;
    std::memcpy(&ix[rowLen], &count, 2);
    fs.SetContents("D.IX", ix);
    OpenFileBlock(fb, "D");
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"FindKey", [&] { FindKey(fb, 1, ref, "A"); }},
        {"AddKey", [&] { AddKey(fb, 1, 2, IsamKeyStr("B")); }},
        {"DeleteKey", [&] { DeleteKey(fb, 1, 1, IsamKeyStr("A")); }},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(IsamError(), IsamErrPageDamaged) << c.what;
        EXPECT_EQ(IsamErrorClass(), IsamClassOther) << c.what << ": treated as any other fault";
        EXPECT_EQ(IsamLastFault().Page, 1) << c.what;
        EXPECT_NE(std::string(IsamLastFault().File).find("btree"), std::string::npos) << c.what;
    }
    EXPECT_EQ(fs.Contents("D.IX"), ix) << "a damaged page is not written over";
}

TEST(IsamChecks, AreOnInTheBuildsThatLookForFaults) {
    EXPECT_EQ(IsamChecksOn(), bool(BV_EXPECT_ENGINE_CHECKS));
}

// The engine belongs to its core: a core installed over a started engine
// finds its own stopped, and the first one's open fileblock stays usable.
TEST_F(IsamOutcome, EachCoreHasAnEngineOfItsOwn) {
    IsamFileBlockPtr fb = Make("E", 32, {});
    ASSERT_TRUE(IsamStarted());
    {
        ScopedCore other;
        EXPECT_FALSE(IsamStarted());
        EXPECT_EQ(FileLen(fb), 0);
        EXPECT_EQ(IsamError(), IsamErrNotStarted);
    }
    EXPECT_EQ(FileLen(fb), 1);
    EXPECT_TRUE(IsamSuccess());
}

}  // namespace
