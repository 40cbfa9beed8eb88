#pragma once
// visningar -> definitioner -> banor: one course chosen in a pick list and
// shown in the course image window.
#include "ui/foundation/layer.h"

class QWidget;

namespace bv::ui {

// Nothing when the course register is empty or the pick is cancelled.
void ShowCourseImage(QWidget* owner);

}  // namespace bv::ui
