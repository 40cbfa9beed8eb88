/*
 * Holds one process-wide status text, created on first use.
 */
#include "foundation/mymsg.h"

MyMsgStrng& MyMsg() {
    static MyMsgStrng msg;
    return msg;
}

void ResetMyMsg() {
    MyMsg().Clear();
}
