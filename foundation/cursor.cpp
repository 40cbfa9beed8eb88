/*
 * Holds the cursor shape and a stack of saved shapes in the current core. An installed port takes
 * over both reading and setting the shape; without one, Shape stands in. Each push needs its own
 * pop, which restores what was saved at that depth.
 */
#include "foundation/cursor.h"

#include "foundation/core.h"

namespace bv::foundation {

namespace {
constexpr int kMaxSaved = 33;

struct CursorState {
    CursorPort* Port = nullptr;
    CursorShape Shape = CursorShape::Default;  // the shape when no port is installed
    int Depth = 0;
    CursorShape Saved[kMaxSaved + 1] = {};  // index 1..33
};

CursorState& State() {
    return CurrentCore().Part<CursorState>(CoreSlot::Cursor);
}
}  // namespace

void SetCursorPort(CursorPort* port) {
    State().Port = port;
}

CursorPort* GetCursorPort() {
    return State().Port;
}

CursorShape CurrentCursor() {
    CursorState& s = State();
    return s.Port ? s.Port->CurrentCursor() : s.Shape;
}

void SetCursor(CursorShape shape) {
    CursorState& s = State();
    if (s.Port)
        s.Port->SetCursor(shape);
    else
        s.Shape = shape;
}

void PushCursor() {
    CursorState& s = State();
    ++s.Depth;
    if (s.Depth >= 1 && s.Depth <= kMaxSaved) s.Saved[s.Depth] = CurrentCursor();
}

void PopCursor() {
    CursorState& s = State();
    // Restores before counting down, because Depth still indexes the matching push. A pop from
    // depth 34 or more only counts down.
    if (s.Depth >= 1 && s.Depth <= kMaxSaved) SetCursor(s.Saved[s.Depth]);
    if (s.Depth > 0) --s.Depth;
}

int CursorDepth() {
    return State().Depth;
}

void ResetCursorStack() {
    CursorState& s = State();
    s.Depth = 0;
    s.Shape = CursorShape::Default;
}

}  // namespace bv::foundation
