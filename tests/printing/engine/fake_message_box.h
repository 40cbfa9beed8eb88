#pragma once
// Records the boxes shown instead of showing them; answers OK, and a
// question with questionAnswer (Yes unless a test says otherwise).
#include <string>
#include <vector>

#include "foundation/layer.h"
#include "foundation/msgbox.h"

namespace bv::foundation {

class FakeMessageBox : public MessageBoxPort {
public:
    std::vector<std::string> texts;
    int questionAnswer = MsgYes;
    MessageBoxPortScope installed{this};
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng& text, void*) override {
        texts.push_back(text.Str());
        return kind == BoxKind::Question ? questionAnswer : MsgOk;
    }
};

}  // namespace bv::foundation
