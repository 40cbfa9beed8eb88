#pragma once
// visningar -> definitioner -> banor: one course chosen in a pick list and
// shown in the course image window.
class QWidget;

// Nothing when the course register is empty or the pick is cancelled.
void ShowCourseImage(QWidget* owner);
