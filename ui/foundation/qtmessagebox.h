#pragma once
// The message box of the core as a QMessageBox: the title, buttons and icon of
// each box kind, modal to the whole application and on top of every window.
#include "foundation/msgbox.h"
#include "ui/foundation/layer.h"

class QMessageBox;

namespace bv::ui {

class QtMessageBox : public MessageBoxPort {
public:
    int Ask(BoxKind kind, const allStrng& title, const MyMsgStrng& text, void* owner) override;
};

// The box Ask shows, built but not shown (for tests and for Ask itself).
QMessageBox* MakeMessageBox(BoxKind kind, const allStrng& title, const MyMsgStrng& text,
                            void* owner);
// The answer 1..7 of a standard button of the box.
int AnswerOfButton(int standardButton);

}  // namespace bv::ui
