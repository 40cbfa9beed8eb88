/*
 * Keeps one settings record, created on first use and later zeroed in place, so references handed
 * out earlier stay valid.
 */
#include "printing/currentsettings.h"

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<PrintSettingsState> state;

}  // namespace

PrintSettingsState& PrintSettings() {
    if (!state) ResetPrintSettings();
    return *state;
}

void ResetPrintSettings() {
    if (!state) state = std::make_unique<PrintSettingsState>();
    std::memset(static_cast<void*>(state.get()), 0, sizeof *state);
}
