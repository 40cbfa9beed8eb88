#include "app/download/shownaddress.h"

namespace bv::app {

namespace {

constexpr std::string_view Mask = "***";

// Where the password of address lies; npos for the start when it has none.
// The user part is what precedes the last "@" of the authority, which runs
// from after "://" (or the start) to the first "/", "?" or "#".
void PasswordSpan(std::string_view address, size_t& start, size_t& length) {
    start = std::string_view::npos;
    length = 0;
    const size_t scheme = address.find("://");
    const size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t end = address.find_first_of("/?#", from);
    if (end == std::string_view::npos) end = address.size();
    const std::string_view authority = address.substr(from, end - from);
    const size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return;
    const size_t colon = authority.substr(0, at).find(':');
    if (colon == std::string_view::npos) return;
    start = from + colon + 1;
    length = at - colon - 1;
}

}  // namespace

std::string ShownAddress(std::string_view address) {
    size_t start, length;
    PasswordSpan(address, start, length);
    std::string shown(address);
    if (start != std::string_view::npos) shown.replace(start, length, Mask);
    return shown;
}

std::string WithoutPassword(std::string text, std::string_view address) {
    size_t start, length;
    PasswordSpan(address, start, length);
    if (start == std::string_view::npos || length == 0) return text;
    const std::string secret(address.substr(start, length));
    for (size_t at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + Mask.size()))
        text.replace(at, secret.size(), Mask);
    return text;
}

}  // namespace bv::app
