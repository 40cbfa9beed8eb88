#pragma once
// The status message: the text a command leaves for the main window's status
// bar. Any code may put a text into it; ShowMsg with a code below 100 stores
// its text there and ShowMyMsg shows what it holds. Empty at start.
#include "foundation/layer.h"
#include "foundation/shortstr.h"

namespace bv::foundation {

MyMsgStrng& MyMsg();
// Empties the status message (for tests and a fresh start).
void ResetMyMsg();

}  // namespace bv::foundation
