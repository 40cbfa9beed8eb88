// A port installed for a scope is removed with it, and the one installed
// before comes back, however the scope is left.
#include "foundation/portscope.h"

#include <gtest/gtest.h>

#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"

using namespace bv::foundation;

namespace {

struct CountingBox : MessageBoxPort {
    int asked = 0;
    int Ask(BoxKind, const allStrng&, const MyMsgStrng&, void*) override {
        ++asked;
        return MsgOk;
    }
};

void AskInScopeAndLeaveEarly(CountingBox& box, bool early) {
    MessageBoxPortScope scope(&box);
    ShowMsg(MsgNotice, "inner");
    if (early) return;
    ShowMsg(MsgNotice, "inner again");
}

}  // namespace

TEST(PortScope, NestedScopesPutBackThePortBeforeThem) {
    ASSERT_EQ(GetMessageBoxPort(), nullptr);
    CountingBox outer, inner;
    {
        MessageBoxPortScope a(&outer);
        for (bool early : {true, false}) {
            AskInScopeAndLeaveEarly(inner, early);
            EXPECT_EQ(GetMessageBoxPort(), &outer) << early;
        }
        ShowMsg(MsgNotice, "outer");
    }
    EXPECT_EQ(GetMessageBoxPort(), nullptr);
    EXPECT_EQ(inner.asked, 3);
    EXPECT_EQ(outer.asked, 1);
}
