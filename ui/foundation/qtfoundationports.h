#pragma once
// Installs the Qt forms of the foundation's ports: message box, event pump,
// cursor, beep and number entry. Called once at start, after QApplication.
#include "ui/foundation/layer.h"

namespace bv::ui {

void InstallQtFoundationPorts();
// Removes them again (before QApplication goes away).
void RemoveQtFoundationPorts();

}  // namespace bv::ui
