#pragma once
// The mouse cursor shape of the whole application, and a stack of saved
// shapes. The counter is unbounded; only levels 1..33 hold a saved shape.
#include "foundation/layer.h"
#include "foundation/portscope.h"

namespace bv::foundation {

enum class CursorShape { Default, Arrow, Wait, Cross, IBeam, Hand };

class CursorPort {
public:
    virtual ~CursorPort() = default;
    virtual CursorShape CurrentCursor() = 0;
    virtual void SetCursor(CursorShape shape) = 0;
};

// Null removes the port; without one the shape is kept in memory only.
void SetCursorPort(CursorPort* port);
CursorPort* GetCursorPort();
using CursorPortScope = PortScope<CursorPort, SetCursorPort, GetCursorPort>;

CursorShape CurrentCursor();
void SetCursor(CursorShape shape);
// The usual pair around a slow step: PushCursor(); SetCursor(CursorShape::Wait); ... PopCursor();
void PushCursor();
void PopCursor();
int CursorDepth();
void ResetCursorStack();

}  // namespace bv::foundation
