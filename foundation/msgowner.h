#pragma once
// The stack of windows that own message boxes. Depth is counted without
// limit, but only depths 1..33 store a window; TopMsgOwner is null outside
// that range. The main window pushes itself at creation, a print job its
// progress dialog for the length of the job.
#include "foundation/layer.h"

namespace bv::foundation {

void PushMsgOwner(void* window);
void PopMsgOwner();
void* TopMsgOwner();
int MsgOwnerDepth();
// Empties the stack (for tests).
void ResetMsgOwners();

}  // namespace bv::foundation
