// The core object: each core has parts of its own, made fresh on first use; a
// scope installs a core and puts the one before back; a core lets its parts
// go in slot order with itself current.
#include "foundation/core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/mymsg.h"

using namespace bv::foundation;

namespace {

TEST(CoreTest, EachCoreHasItsOwnPartsMadeFreshOnFirstUse) {
    Core outer;
    CoreScope outerScope(outer);
    MyMsg() = "yttre";
    {
        ScopedCore inner;
        EXPECT_EQ(&CurrentCore(), &inner.Get());
        EXPECT_EQ(MyMsg().Str(), "") << "a new core starts as a fresh process";
        MyMsg() = "inre";
    }
    EXPECT_EQ(&CurrentCore(), &outer);
    EXPECT_EQ(MyMsg().Str(), "yttre") << "the core before is back, as it was";
}

// Notes, on its way out, which core was current and which text its core's
// status message held then.
struct Witness {
    std::vector<std::string>* seen = nullptr;
    ~Witness() {
        if (seen) seen->push_back(MyMsg().Str());
    }
};

TEST(CoreTest, ACoreLetsItsPartsGoWithItselfCurrent) {
    std::vector<std::string> seen;
    Core outer;
    CoreScope outerScope(outer);
    MyMsg() = "yttre";
    {
        Core inner;
        {
            CoreScope scope(inner);
            MyMsg() = "inre";
            // The witness sits in a slot let go before the status message.
            inner.Part<Witness>(CoreSlot::LogList).seen = &seen;
        }
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "inre") << "a part on its way out reaches its own core";
    EXPECT_EQ(MyMsg().Str(), "yttre");
}

TEST(CoreTest, ClearingACoreMakesEveryPartFreshAgain) {
    ScopedCore core;
    MyMsg() = "före";
    core.Get().Clear();
    EXPECT_EQ(MyMsg().Str(), "");
}

}  // namespace
