#pragma once
// Records the boxes shown instead of showing them; answers OK / Yes.
#include <string>
#include <vector>

#include "foundation/msgbox.h"

class FakeMessageBox : public MessageBoxPort {
public:
    std::vector<std::string> texts;
    FakeMessageBox() { SetMessageBoxPort(this); }
    ~FakeMessageBox() override { SetMessageBoxPort(nullptr); }
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng& text, void*) override {
        texts.push_back(text.Str());
        return kind == BoxKind::Question ? MsgYes : MsgOk;
    }
};
