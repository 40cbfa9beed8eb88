#pragma once
// Opening a web page, a new mail or a local document with the desktop's own
// handler. When nothing takes it (no browser, no mail program), the user is
// told what to open by hand: a file's path, else the address itself.
#include <string>

#include "app/layer.h"
#include "foundation/portscope.h"

namespace bv::app {

// The desktop's default handler; the toolkit implements it.
class OpenerPort {
public:
    virtual ~OpenerPort() = default;
    // Hands address (https:, mailto:, file:) to the default handler; false
    // when none took it.
    virtual bool Open(const std::string& address) = 0;
};

// Null removes the port; without one nothing can be opened.
void SetOpenerPort(OpenerPort* port);
OpenerPort* GetOpenerPort();
using OpenerPortScope = PortScope<OpenerPort, SetOpenerPort, GetOpenerPort>;

// What is opened: the address handed to the desktop, and what the user opens
// by hand when that fails (file-system names and addresses, not 1252 texts).
struct OpenTarget {
    std::string Address;
    std::string ByHand;
};
// A local file, by its absolute file-system name.
OpenTarget FileTarget(const std::string& path);
// A web or mail address.
OpenTarget AddressTarget(const std::string& address);

// False when no port is installed or the port could not open the address.
bool OpenOnDesktop(const OpenTarget& target);

// The first line (1252) of the box (a notice) that tells of a failed opening: what could not be
// started, and that the target below is to be opened by hand.
std::string UnopenedLead(const OpenTarget& target);

}  // namespace bv::app
