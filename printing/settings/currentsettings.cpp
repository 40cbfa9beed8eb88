/*
 * Keeps one settings object in a slot of the current core, created zeroed on first use.
 */
#include "printing/settings/currentsettings.h"

#include <cstring>
#include <memory>

#include "foundation/core.h"

namespace bv::printing {

namespace {

std::unique_ptr<PrintSettingsState>& State() {
    return CurrentCore().Part<std::unique_ptr<PrintSettingsState>>(CoreSlot::PrintSettings);
}

}  // namespace

PrintSettingsState& PrintSettings() {
    if (!State()) ResetPrintSettings();
    return *State();
}

void ResetPrintSettings() {
    if (!State()) State() = std::make_unique<PrintSettingsState>();
    // Zeroed in place, not replaced, so references handed out earlier stay valid.
    std::memset(static_cast<void*>(State().get()), 0, sizeof *State());
}

}  // namespace bv::printing
