// banvima import, run as a user runs it, on a data set made by banvima new.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/pdfoutput.h"
#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

using Outcome = BanvimaOutcome;

Outcome Banvima(const std::string& args) {
    return RunBanvima(args);
}

// Each test starts from an empty data set made by the program itself, and both changes and checks
// go through separate runs of the command. What List returns has therefore been saved by one run
// and read back by the next. If SetUp fails, googletest skips the test body but still calls
// TearDown.
class ImportCli : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string dir;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvcli"));
        dir = tmp.Str();
        ASSERT_EQ(Banvima("new --data '" + dir + "'").status, 0);
    }
    void TearDown() override { tmp.Remove(); }
    void Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the program is started to read it. Binary mode keeps the line ends as the test spells
        // them.
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }
    std::string Pdf() const { return dir + "/log.pdf"; }
    // The files go into the command line as they are, so that one call can name several. The
    // caller quotes each path, since some hold spaces.
    Outcome Import(const std::string& files) {
        return Banvima("import --data '" + dir + "' --log '" + Pdf() + "' " + files);
    }
    std::string List(const char* what) {
        return Banvima(std::string("list ") + what + " --data '" + dir + "'").out;
    }
    std::string PdfStart() const {
        std::ifstream in(Pdf(), std::ios::binary);
        // A missing or short PDF leaves NUL characters in the string, so the comparison with
        // "%PDF-" fails instead of reading too little unnoticed.
        std::string s(5, '\0');
        in.read(s.data(), 5);
        return s;
    }
};

}  // namespace

TEST_F(ImportCli, ImportsTheFilesInTheOrderOfTheirKindsAndPrintsTheLogToPdf) {
    Write("banor.txt", "*Banor\nA,4500,85,31,32\n");
    Write("kontroller med blank.txt", "*Kontroller\n31\n32\n");
    // The course file is named first on purpose: it refers to 31 and 32, which exist only once the
    // second file has been read.
    Outcome r = Import("'" + dir + "/banor.txt' '" + dir + "/kontroller med blank.txt'");
    EXPECT_EQ(r.status, 0) << r.out;
    // The controls came first, so the course found both.
    EXPECT_EQ(r.out.find("Odefinierad"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("IxportFile " + dir + "/kontroller med blank.txt"), std::string::npos);
    EXPECT_LT(r.out.find("kontroller med blank.txt"), r.out.find("banor.txt")) << r.out;
    EXPECT_EQ(List("courses"), "A\t4500\t85\t2\t 31\t 32\n");
    EXPECT_EQ(PdfStart(), "%PDF-");
}

TEST_F(ImportCli, AFileThatStopsOrASecondOnceOnlyFileFailsTheRun) {
    Write("fel.txt", "*Banor\nB,1,1\n*Fel\n");
    Outcome r = Import("'" + dir + "/fel.txt'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Rad:    3"), std::string::npos) << r.out;
    EXPECT_EQ(List("courses"), "B\t1\t1\t0\n");

    Write("r1.txt", "*Etapp=1\n");
    Write("r2.txt", "*Etapp=2\n");
    r = Import("'" + dir + "/r1.txt' '" + dir + "/r2.txt'");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("r2.txt: endast en förekomst tillåten"), std::string::npos) << r.out;
}

// The log follows the printing language and the messages the windows': the
// same report reads Swedish on the terminal and English in the log, or the
// other way round.
TEST_F(ImportCli, TheLogPrintsInThePrintingLanguageAndTheMessagesInTheirOwn) {
    // No control is ever defined here, so 31 draws the same remark in both rounds. It is only a
    // remark: the status stays 0.
    Write("banor.txt", "*Banor\nA,4500,85,31\n");
    struct {
        const char* locale;
        const char* option;
        const char* inLog;
        const char* notInLog;
        const char* onTerminal;
    } cases[] = {
        {"sv_SE.UTF-8", " --print-language en", "Undefined code (control)!", "Odefinierad",
         "Odefinierad kodsiffra (kontrollpunkt)!"},
        {"en_GB.UTF-8", "", "Odefinierad kodsiffra (kontrollpunkt)!", "Undefined",
         "Undefined code (control)!"},
    };
    for (auto& c : cases) {
        // LC_ALL overrides the other locale variables, so the round does not depend on the
        // tester's language. The settings folder inside the temporary one keeps the tester's own
        // settings out as well.
        const std::string env = std::string("LANG=") + c.locale + " LC_ALL=" + c.locale +
                                " XDG_CONFIG_HOME='" + dir + "/cfg'";
        // Without this the second round could read the log left by the first.
        fs::remove(Pdf());
        // English printing here, English messages in the other case.
        const bool english = std::string(c.option).find("en") != std::string::npos;
        const Outcome r = RunBanvima("import --data '" + dir + "' --log '" + Pdf() + "'" +
                                         c.option + " '" + dir + "/banor.txt'",
                                     true, env);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.onTerminal), std::string::npos) << r.out;
        // The terminal speaks the other language than the log: with English printing the line
        // about the saved file is Swedish, and the reverse.
        EXPECT_NE(r.out.find(english ? "PDF-fil sparad: " : "PDF file saved: "), std::string::npos)
            << r.out;
        const std::string log = PdfText(Pdf());
        EXPECT_NE(log.find(c.inLog), std::string::npos) << log;
        EXPECT_EQ(log.find(c.notInLog), std::string::npos) << log;
        // Comparing with the flag checks presence and absence at once: the log has the title of
        // its own language and lacks the other.
        EXPECT_EQ(log.find("IMPORT LOG") != std::string::npos, english) << log;
        EXPECT_EQ(log.find("LOGGLISTA IMPORT") != std::string::npos, !english) << log;
    }
}

TEST_F(ImportCli, BadUsageIsRefused) {
    // In turn: no file to import, no data set, a folder that does not exist, an unknown option.
    // All give 2, while a run that began and then failed gives 1 in the tests above.
    EXPECT_EQ(Banvima("import --data '" + dir + "'").status, 2);
    EXPECT_EQ(Banvima("import x.txt").status, 2);
    EXPECT_EQ(Banvima("import --data /nonexistent-bv x.txt").status, 2);
    EXPECT_EQ(Banvima("import --data '" + dir + "' --bogus x.txt").status, 2);
}
