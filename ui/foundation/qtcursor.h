#pragma once
// The application's mouse cursor as Qt's override cursor: Default means no
// override, so every widget shows its own cursor again.
#include "foundation/cursor.h"
#include "ui/foundation/layer.h"

namespace bv::ui {

class QtCursor : public CursorPort {
public:
    CursorShape CurrentCursor() override;
    void SetCursor(CursorShape shape) override;
};

}  // namespace bv::ui
