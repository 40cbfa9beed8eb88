#pragma once
// Download addresses as they are shown: a password in the address
// ("https://user:password@host/") never reaches a message, a progress line or
// the terminal; it shows as "user:***@host". The address itself, password
// and all, goes only to the transfer.
#include <string>
#include <string_view>

#include "app/layer.h"

namespace bv::app {

// address with the password of its user part replaced by "***".
std::string ShownAddress(std::string_view address);
// text with every occurrence of address's password replaced by "***", for
// texts that may quote the address (the transfer library's errors).
std::string WithoutPassword(std::string text, std::string_view address);

}  // namespace bv::app
