#include "app/download/shownaddress.h"

#include <gtest/gtest.h>

using namespace bv::app;

TEST(ShownAddress, APasswordNeverShowsAndEverythingElseDoes) {
    struct {
        const char* address;
        const char* shown;
    } cases[] = {
        {"https://user:password@host/dizizo", "https://user:***@host/dizizo"},
        {"http://kim:h%C3%A4mligt@127.0.0.1:8080/x", "http://kim:***@127.0.0.1:8080/x"},
        {"https://user:@host/", "https://user:***@host/"},
        {"https://user:pa:ss@host/", "https://user:***@host/"},
        {"https://user:p@ss@host/a", "https://user:***@host/a"},  // the last "@" ends it
        {"user:password@host/x", "user:***@host/x"},              // no scheme
        {"https://user@host/", "https://user@host/"},             // a name, no password
        {"https://host/a:b@c", "https://host/a:b@c"},             // "@" in the path
        {"https://host/?q=a:b@c", "https://host/?q=a:b@c"},
        {"https://host#a:b@c", "https://host#a:b@c"},
        {"file:///srv/ref", "file:///srv/ref"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(ShownAddress(c.address), c.shown) << c.address;
}

TEST(ShownAddress, TextsQuotingTheAddressLoseThePassword) {
    const char* address = "https://kim:hemligt@example.org/d";
    EXPECT_EQ(
        WithoutPassword("Failed to connect to https://kim:hemligt@example.org/d: hemligt", address),
        "Failed to connect to https://kim:***@example.org/d: ***");
    EXPECT_EQ(WithoutPassword("no password here", "https://example.org/"), "no password here");
}
