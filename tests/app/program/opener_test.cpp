#include "app/program/opener.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/codepage.h"

using namespace bv::app;

namespace {

struct RecordingOpener : OpenerPort {
    bool answer = true;
    std::vector<std::string> opened;
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return answer;
    }
};

TEST(Opener, HandsTheAddressToTheDesktopAndReportsItsAnswer) {
    RecordingOpener port;
    OpenerPortScope scope(&port);
    EXPECT_TRUE(OpenOnDesktop(AddressTarget("https://example.org/")));
    port.answer = false;
    EXPECT_FALSE(OpenOnDesktop(FileTarget("/usr/share/banvimaw32/guide/index.html")));
    EXPECT_EQ(port.opened,
              (std::vector<std::string>{"https://example.org/",
                                        "file:///usr/share/banvimaw32/guide/index.html"}));
}

TEST(Opener, WithoutADesktopNothingOpens) {
    OpenerPortScope none(nullptr);
    EXPECT_FALSE(OpenOnDesktop(AddressTarget("mailto:a@b")));
}

TEST(Opener, AFileIsOpenedByHandByItsPathAnAddressAsItIs) {
    struct {
        OpenTarget target;
        const char *byHand, *leadHas;
    } cases[] = {
        {FileTarget("/home/ö/guide/index.html"), "/home/ö/guide/index.html", "filen"},
        {AddressTarget("https://x.org/index.html"), "https://x.org/index.html", "adressen"},
        {AddressTarget("mailto:a@b?subject=x"), "mailto:a@b?subject=x", "e-post"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.target.ByHand, c.byHand);
        EXPECT_NE(Cp1252ToUtf8(UnopenedLead(c.target)).find(c.leadHas), std::string::npos)
            << c.byHand;
    }
    EXPECT_EQ(FileTarget("/home/ö/guide/index.html").Address,
              "file:///home/%C3%B6/guide/index.html");
}

}  // namespace
