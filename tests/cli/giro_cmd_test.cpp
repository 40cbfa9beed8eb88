// banvima print giro, run as a user runs it, over a giro register made here,
// into PDF files read back with pdftotext.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/core.h"
#include "labels/giroregister.h"
#include "support/pdfoutput.h"
#include "support/run_banvima.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

using namespace bv::labels;

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class GiroCommandTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ResetCore();
        ASSERT_TRUE(tmp.Make("bvgirocmd"));
        dir = tmp.Str();
        // One postgiro form in the file the plusgiro forms share.
        ASSERT_TRUE(InitBtree({}));
        ASSERT_TRUE(OpenGiroRegister(dir, postgiro));
        TGiroRec& g = GiroRegister().Giro;
        g.Mottagare = "Kompassen";
        g.Lnr = "A";
        g.TillG = "1234-5674";
        g.AttBetala = "150";
        SetGiroText(g, "Medlemsavgift");
        int32_t rec = 0;
        ASSERT_TRUE(GiroAddRecSelect(true, rec));
        CloseGiroRegister();
        ExitIsam();
        ResetCore();
    }
    void TearDown() override { tmp.Remove(); }
    std::string Data() const { return " --data '" + dir + "'"; }
    // A settings folder of the test's own: the defaults of label setting 1.
    BanvimaOutcome Banvima(const std::string& args) {
        return RunBanvima(args, true, "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
};

TEST_F(GiroCommandTest, ExitStatusesAsTabled) {
    const std::string before = Bytes(dir + "/giroP.DAT");
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"print giro plusgiro Kompassen_A" + Data() + " --pdf '" + dir + "/a.pdf'", 0},
        {"print giro postgiro Kompassen_A" + Data() + " --copies 3 --pdf '" + dir + "/b.pdf'", 0},
        {"print giro plusgiro Kompassen" + Data() + " --pdf '" + dir + "/c.pdf'", 1},
        {"print giro plusgiro kompassen_A" + Data(), 1},
        {"print giro bankgiro Kompassen_A" + Data(), 2},
        {"print giro plusgiro" + Data(), 2},
        {"print giro lotto Kompassen_A" + Data(), 2},
        {"print giro" + Data(), 2},
        {"print giro plusgiro Kompassen_A" + Data() + " --copies 0", 2},
        {"print giro plusgiro Kompassen_A" + Data() + " --copies 100", 2},
        {"print giro plusgiro Kompassen_A" + Data() + " --setting 11", 2},
        {"print giro plusgiro Kompassen_A Annan" + Data(), 2},
        {"print giro plusgiro Kompassen_A --data '" + dir + "/none'", 2},
        {"print giro plusgiro Kompassen_A" + Data() + " --pdf '" + dir + "/no/such/d.pdf'", 1},
    };
    for (auto& c : cases) EXPECT_EQ(Banvima(c.args).status, c.status) << c.args;
    EXPECT_TRUE(std::filesystem::exists(dir + "/a.pdf"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/b.pdf"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/c.pdf"));
    // Nothing was written: no bankgiro register was made, the shared one is
    // as it was.
    EXPECT_FALSE(std::filesystem::exists(dir + "/giroB.DAT"));
    EXPECT_EQ(Bytes(dir + "/giroP.DAT"), before);
}

TEST_F(GiroCommandTest, AnUnknownKeySaysSo) {
    const BanvimaOutcome r = Banvima("print giro plusgiro Okänd" + Data());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("no plusgiro form Okänd"), std::string::npos) << r.out;
}

TEST_F(GiroCommandTest, TheFormIsPrintedInTheLayoutOfItsKindCopiesTimes) {
    const std::string pdf = dir + "/post.pdf";
    const BanvimaOutcome r = Banvima("print giro postgiro Kompassen_A" + Data() +
                                     " --setting 10 --copies 2 --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("post.pdf"), std::string::npos) << r.out;
    // "Giro/Startkort": one column of three forms.
    const std::string text = CommandOutput("pdftotext -raw '" + pdf + "' -");
    EXPECT_EQ(Count(text, "Kompassen"), 2) << text;
    EXPECT_EQ(Count(text, "Medlemsavgift"), 2) << text;
    // The postgiro layout writes the account one character to a box.
    EXPECT_EQ(Count(text, "1234-5674"), 0) << text;
    const std::string plus = dir + "/plus.pdf";
    ASSERT_EQ(Banvima("print giro plusgiro Kompassen_A" + Data() + " --pdf '" + plus + "'").status,
              0);
    EXPECT_EQ(Count(CommandOutput("pdftotext -raw '" + plus + "' -"), "1234-5674"), 1);
}

}  // namespace
