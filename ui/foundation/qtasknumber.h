#pragma once
// The number-entry dialog: a frameless modal dialog of 190 x 21 dialog units
// with the prompt and a short edit field. Enter confirms, Escape cancels.
#include "foundation/asknumber.h"
#include "ui/foundation/layer.h"

class QDialog;
class QWidget;

namespace bv::ui {

class QtAskNumber : public AskNumberPort {
public:
    bool Ask(void* parent, const allStrng& prompt, allStrng& text, int maxLength) override;
};

// The dialog Ask shows, built but not shown; its edit field is "edNumber".
QDialog* MakeAskNumberDialog(QWidget* parent, const allStrng& prompt, const allStrng& text,
                             int maxLength);

}  // namespace bv::ui
