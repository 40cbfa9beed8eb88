#pragma once
// The small number-entry dialog: a prompt and a five-character edit field.
#include <cstdint>

#include "foundation/layer.h"
#include "foundation/portscope.h"
#include "foundation/shortstr.h"

namespace bv::foundation {

class AskNumberPort {
public:
    virtual ~AskNumberPort() = default;
    // Shows prompt (at most 80 characters) and an edit field of at most
    // maxLength characters prefilled with text, modal, without title bar.
    // Enter stores what was typed into text and returns true; Escape returns false.
    virtual bool Ask(void* parent, const allStrng& prompt, allStrng& text, int maxLength) = 0;
};

// Null removes the port; without one AskNumber returns the default.
void SetAskNumberPort(AskNumberPort* port);
AskNumberPort* GetAskNumberPort();
using AskNumberPortScope = PortScope<AskNumberPort, SetAskNumberPort, GetAskNumberPort>;

// The number typed, or deflt when cancelled. A typed text counts when it is,
// after leading and trailing spaces, an optional sign followed by digits; any
// other text (empty included) gives deflt.
int32_t AskNumber(void* parent, const allStrng& prompt, int32_t deflt);
// The parsing rule above: true and the value in n for a number.
bool ParseAskedNumber(std::string_view text, int32_t& n);

}  // namespace bv::foundation
