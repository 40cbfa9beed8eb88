#pragma once
// The owners kept by the core (message-box owners, dialog parents) are opaque
// pointers; the user interface pushes QWidget pointers. A pointer is used as
// a widget only after it is found among the application's live widgets.
#include "ui/foundation/layer.h"

class QWidget;

namespace bv::ui {

// owner as a live widget, else the active window, else null.
QWidget* OwnerWidget(void* owner);

}  // namespace bv::ui
