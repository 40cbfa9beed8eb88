/*
 * Asks for a number through a port kept in the current core and falls back to the default at each
 * failure. AskNumber prefills the field with the default and gives the typed text to
 * ParseAskedNumber.
 */
#include "foundation/asknumber.h"

#include <charconv>

#include "foundation/core.h"
#include "foundation/numtext.h"

namespace bv::foundation {

namespace {
constexpr int kPromptLimit = 80;
constexpr int kFieldLength = 5;

AskNumberPort*& Port() {
    return CurrentCore().Part<AskNumberPort*>(CoreSlot::AskNumberPort);
}
}  // namespace

void SetAskNumberPort(AskNumberPort* port) {
    Port() = port;
}

AskNumberPort* GetAskNumberPort() {
    return Port();
}

bool ParseAskedNumber(std::string_view text, int32_t& n) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed by hand; without this test
        // "+-5" would read as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters ("12a") and values beyond 32 bits, leaving n untouched.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    n = value;
    return true;
}

int32_t AskNumber(void* parent, const allStrng& prompt, int32_t deflt) {
    if (!Port()) return deflt;
    allStrng shown(prompt.View().substr(0, kPromptLimit));
    allStrng text(NumText(deflt, 0));
    if (!Port()->Ask(parent, shown, text, kFieldLength)) return deflt;
    int32_t n = deflt;
    return ParseAskedNumber(text.View(), n) ? n : deflt;
}

}  // namespace bv::foundation
