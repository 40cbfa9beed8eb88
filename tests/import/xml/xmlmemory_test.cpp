// The memory the command-line companion takes for XML files far larger than
// any event's: a CourseData file of 2.24 million controls and an event file
// of 784,000 controls of one code are refused, by their counts, in a small
// fraction of the memory their trees would take, with a log of a few lines.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/pdfoutput.h"
#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// Far below the gigabytes the trees of these files took, and well above
// what the program holds besides the file's bytes.
constexpr long PeakLimitKb = 200 * 1024;

struct ChildRun {
    int Status = -1;
    long PeakKb = 0;  // the child's own peak resident set
    std::string Out;
};

// Runs banvima with args (no shell) and measures its peak memory.
ChildRun RunMeasured(const std::vector<std::string>& args, const fs::path& out) {
    const std::string exe = std::string(BV_BINARY_DIR) + "/banvima";
    ChildRun r;
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int st = 0;
    struct rusage use {};
    if (pid > 0 && wait4(pid, &st, 0, &use) == pid) {
        r.Status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.PeakKb = use.ru_maxrss;
    }
    std::ifstream in(out, std::ios::binary);
    r.Out.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

class XmlMemory : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path root, data;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvxmlmem"));
        root = tmp.Str();
        data = root / "data";
        fs::create_directories(data);
        ASSERT_EQ(RunBanvima("new --data '" + data.string() + "'").status, 0);
    }
    void TearDown() override { tmp.Remove(); }

    // Writes head, piece(i) for i < n, tail into the file name of root.
    template <class Piece>
    fs::path Write(const std::string& name, const std::string& head, long n, Piece piece,
                   const std::string& tail) {
        const fs::path p = root / name;
        std::ofstream f(p, std::ios::binary);
        f << head;
        std::string chunk;
        for (long i = 0; i < n; ++i) {
            chunk += piece(i);
            if (chunk.size() > (1u << 20)) f << chunk, chunk.clear();
        }
        f << chunk << tail;
        return p;
    }
    ChildRun Import(const fs::path& file) {
        return RunMeasured({"import", "--data", data.string(), "--log",
                            (root / "logg.pdf").string(), file.string()},
                           root / "out.txt");
    }
};

TEST_F(XmlMemory, HugeFilesAreRefusedByTheirCountsInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory and quarantine make the peak no "
                    "measure of the program's own memory";
#endif
    struct Case {
        const char* Name;
        fs::path File;
        const char* Refusal;
    } cases[] = {
        {"CourseData of 2.24 million controls",
         Write(
             "kontroller.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CourseData "
             "xmlns=\"http://www.orienteering.org/datastandard/3.0\" iofVersion=\"3.0\">\n"
             "<Event><Name>E</Name></Event>\n<RaceCourseData>\n",
             2240000,
             [](long i) { return "<Control><Id>" + std::to_string(i % 10) + "</Id></Control>"; },
             "</RaceCourseData>\n</CourseData>\n"),
         "rad 4: <RaceCourseData> har 2240000 kontroller (<Control>), högst 511 ryms i "
         "kontrollregistret"},
        {"event file of 784,000 controls of one code",
         Write(
             "dubbletter.ppen",
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<course-scribe-event>\n<event "
             "id=\"1\"><map kind=\"OCAD\" scale=\"10000\">m.ocd</map></event>\n",
             784000,
             [](long i) {
                 return "<control id=\"" + std::to_string(i + 1) +
                        "\" kind=\"normal\"><code>31</code><location x=\"0\" y=\"0\" "
                        "/></control>\n";
             },
             "</course-scribe-event>\n"),
         "rad 2: <course-scribe-event> har 784000 kontroller (<control>), högst 511 ryms i "
         "kontrollregistret"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(fs::file_size(c.File), uint64_t(64) << 20) << c.Name;
        const ChildRun r = Import(c.File);
        EXPECT_EQ(r.Status, 1) << c.Name << "\n" << r.Out;
        EXPECT_NE(r.Out.find(c.Refusal), std::string::npos) << c.Name << "\n" << r.Out;
        EXPECT_GT(r.PeakKb, 0) << c.Name;
        EXPECT_LT(r.PeakKb, PeakLimitKb) << c.Name;
        EXPECT_EQ(PdfPageCount((root / "logg.pdf").string()), 1) << c.Name;
        const std::string log = PdfText((root / "logg.pdf").string());
        EXPECT_NE(log.find("Ingen import:"), std::string::npos) << c.Name << "\n" << log;
        EXPECT_LT(std::count(log.begin(), log.end(), '\n'), 20) << c.Name << "\n" << log;
    }
    const BanvimaOutcome list = RunBanvima("list controls --data '" + data.string() + "'");
    EXPECT_EQ(list.out.find("31"), std::string::npos) << list.out;
}

}  // namespace
