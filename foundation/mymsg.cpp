#include "foundation/mymsg.h"

#include "foundation/core.h"

MyMsgStrng& MyMsg() {
    return CurrentCore().Part<MyMsgStrng>(CoreSlot::MyMsg);
}

void ResetMyMsg() {
    MyMsg().Clear();
}
