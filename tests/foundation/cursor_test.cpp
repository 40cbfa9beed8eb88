/*
 * Checks that cursor shapes come back in reverse order, that pushes beyond the saved levels are
 * still counted, and that an extra pop leaves the depth at 0.
 */
#include "foundation/cursor.h"

#include <gtest/gtest.h>

using namespace bv::foundation;

TEST(CursorStack, RestoresSavedShapesAndCountsDeepPushes) {
    ResetCursorStack();
    SetCursor(CursorShape::Arrow);
    PushCursor();
    SetCursor(CursorShape::Wait);
    for (int i = 0; i < 33; ++i) PushCursor();  // depth 34: not saved
    SetCursor(CursorShape::Cross);
    PopCursor();  // level 34 restores nothing
    EXPECT_EQ(CurrentCursor(), CursorShape::Cross);
    // Levels 33 down to 2 each saved Wait; level 1 holds Arrow.
    for (int i = 0; i < 32; ++i) PopCursor();
    EXPECT_EQ(CurrentCursor(), CursorShape::Wait);
    PopCursor();
    EXPECT_EQ(CurrentCursor(), CursorShape::Arrow);
    EXPECT_EQ(CursorDepth(), 0);
    PopCursor();
    EXPECT_EQ(CursorDepth(), 0);
    ResetCursorStack();
}
