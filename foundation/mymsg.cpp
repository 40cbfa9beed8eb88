/*
 * Keeps the one status text in the current core, shared by reference.
 */
#include "foundation/mymsg.h"

#include "foundation/core.h"

namespace bv::foundation {

MyMsgStrng& MyMsg() {
    return CurrentCore().Part<MyMsgStrng>(CoreSlot::MyMsg);
}

void ResetMyMsg() {
    MyMsg().Clear();
}

}  // namespace bv::foundation
