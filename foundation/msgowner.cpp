/*
 * Keeps the windows that own message boxes as a counted stack in the current core; its top goes to
 * the box port as owner.
 */
#include "foundation/msgowner.h"

#include "foundation/core.h"

namespace bv::foundation {

namespace {
constexpr int kMaxOwners = 33;

struct OwnerStack {
    int Depth = 0;
    void* Window[kMaxOwners + 1] = {};  // index 1..33
};

OwnerStack& Owners() {
    return CurrentCore().Part<OwnerStack>(CoreSlot::MsgOwners);
}
}  // namespace

void PushMsgOwner(void* window) {
    OwnerStack& s = Owners();
    ++s.Depth;
    // Past 33 only the depth moves, so after 34 pushes one pop makes window 33 the top again.
    if (s.Depth >= 1 && s.Depth <= kMaxOwners) s.Window[s.Depth] = window;
}

void PopMsgOwner() {
    --Owners().Depth;
}

void* TopMsgOwner() {
    const OwnerStack& s = Owners();
    return (s.Depth >= 1 && s.Depth <= kMaxOwners) ? s.Window[s.Depth] : nullptr;
}

int MsgOwnerDepth() {
    return Owners().Depth;
}

void ResetMsgOwners() {
    Owners() = OwnerStack{};
}

}  // namespace bv::foundation
