/*
 * Passes addresses to the desktop through an installed port and chooses the Swedish lead line for
 * a failed opening. The port pointer is kept in the current core, so SetOpenerPort has to come
 * before OpenOnDesktop can succeed.
 */
#include "app/program/opener.h"

#include "app/download/refdata.h"
#include "foundation/codepage.h"
#include "foundation/core.h"

namespace bv::app {

namespace {
OpenerPort*& Port() {
    return CurrentCore().Part<OpenerPort*>(CoreSlot::OpenerPort);
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

void SetOpenerPort(OpenerPort* port) {
    Port() = port;
}

OpenerPort* GetOpenerPort() {
    return Port();
}

OpenTarget FileTarget(const std::string& path) {
    return {FileUrl(path), path};
}

OpenTarget AddressTarget(const std::string& address) {
    return {address, address};
}

bool OpenOnDesktop(const OpenTarget& target) {
    // The tests run left to right: a missing port or an empty address gives false before Open is
    // called.
    return Port() && !target.Address.empty() && Port()->Open(target.Address);
}

std::string UnopenedLead(const OpenTarget& target) {
    if (StartsWith(target.Address, "mailto:"))
        return "Inget e-postprogram kunde startas. Skriv för hand till:"_cp;
    if (StartsWith(target.Address, "file:"))
        return "Ingen webbläsare kunde startas. Öppna filen för hand:"_cp;
    return "Ingen webbläsare kunde startas. Öppna adressen för hand:"_cp;
}

}  // namespace bv::app
