// The files the commands write for the user are whole or absent: killed at
// any moment, a command leaves its target as the old file or the whole new
// one; on a full disk the old file stays and the message says so. Run as a
// user runs the commands, on a data set of the sample event.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/pdfoutput.h"
#include "support/run_banvima.h"
#include "support/smallfs.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// A PDF is whole when it ends with its trailer and poppler reads it.
bool WholePdf(const fs::path& p) {
    const std::string b = Read(p);
    const size_t end = b.rfind("%%EOF");
    return end != std::string::npos && b.size() - end <= 7 &&
           CommandOutput("pdfinfo " + Quoted(p) + " >/dev/null 2>&1 && echo ok") == "ok\n";
}

// An IOF file is whole when it is well-formed XML to its end.
bool WholeXml(const fs::path& p) {
    const std::string b = Read(p);
    return b.rfind("</CourseData>") != std::string::npos &&
           CommandOutput("xmllint --noout " + Quoted(p) + " >/dev/null 2>&1 && echo ok") == "ok\n";
}

// How a target is known as the whole new file: byte for byte as an unkilled
// run writes it, or, for the files that hold the time they were made, by
// their own ending.
enum class Judged { Bytes, Pdf, Xml };

struct Output {
    const char* Name;
    std::string Args;  // the command, writing into the target
    Judged How;
};

class CliOutputs : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path root, data;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvout"));
        root = tmp.Str();
        data = root / "data";
        const fs::path ref = std::string(BV_BINARY_DIR) + "/refdata/dizizo/data";
        ASSERT_TRUE(fs::exists(ref / "TRACK99.DAT")) << "built by the target refdata";
        fs::copy(ref, data);
    }
    void TearDown() override {
        fileSystems.UnmountAll();
        tmp.Remove();
    }
    std::vector<Output> Outputs(const fs::path& in) {
        const std::string d = " --data " + Quoted(data);
        return {
            {"print --pdf", "print courses --all" + d + " --pdf " + Quoted(in / "banor.pdf"),
             Judged::Pdf},
            {"export", "export controls" + d + " --out " + Quoted(in / "kontroller.txt"),
             Judged::Bytes},
            {"export iof", "export iof" + d + " --out " + Quoted(in / "banor.xml"), Judged::Xml},
            {"image --out", "image VIT" + d + " --out " + Quoted(in / "vit.png"), Judged::Bytes},
            {"import --log",
             "import" + d + " --log " + Quoted(in / "logg.pdf") + " " +
                 Quoted(fs::path(BV_SOURCE_DIR) / "data/sample/sample-event.txt"),
             Judged::Pdf},
        };
    }
    // The target of an output: the file named after the last option that
    // names one in the command.
    static fs::path Target(const Output& o) {
        for (const char* opt : {"--pdf '", "--out '", "--log '"}) {
            const size_t at = o.Args.find(opt);
            if (at == std::string::npos) continue;
            const size_t from = at + std::string(opt).size();
            return o.Args.substr(from, o.Args.find('\'', from) - from);
        }
        return {};
    }
    static size_t Leftovers(const fs::path& dir) {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            n += e.path().filename().string().rfind(".banvima-", 0) == 0;
        return n;
    }
    SmallFileSystems fileSystems;
};

// Starts the command and kills it after delay; the command runs in the
// process started, so the kill reaches the program itself.
void RunKilledAfter(const std::string& args, std::chrono::microseconds delay) {
    const std::string exe = std::string(BV_BINARY_DIR) + "/banvima";
    const std::string cmd =
        "exec env QT_QPA_PLATFORM=offscreen '" + exe + "' " + args + " >/dev/null 2>&1";
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

TEST_F(CliOutputs, AKilledCommandLeavesItsTargetOldOrWholeNew) {
    std::mt19937 random(20270104);
    for (const Output& o : Outputs(root)) {
        SCOPED_TRACE(o.Name);
        const fs::path target = Target(o);
        // The old file, and the new one of a run that is not killed.
        std::ofstream(target, std::ios::binary) << "the old file";
        const std::string old = Read(target);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(RunBanvima(o.Args).status, 0) << o.Args;
        const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        const std::string made = Read(target);
        int olds = 0, news = 0;
        for (int kill = 0; kill < 100; ++kill) {
            std::ofstream(target, std::ios::binary) << old;
            std::uniform_int_distribution<int64_t> at(0, whole.count() * 6 / 5);
            RunKilledAfter(o.Args, std::chrono::microseconds(at(random)));
            const std::string now = Read(target);
            const bool isNew = o.How == Judged::Bytes ? now == made
                               : o.How == Judged::Pdf ? now != old && WholePdf(target)
                                                      : now != old && WholeXml(target);
            ASSERT_TRUE(now == old || isNew)
                << "kill " << kill << ": a torn file of " << now.size() << " bytes";
            (now == old ? olds : news)++;
        }
        EXPECT_GT(olds, 0) << "no kill came before the end";
        // The next run clears what the killed ones left.
        const BanvimaOutcome again = RunBanvima(o.Args);
        ASSERT_EQ(again.status, 0) << again.out;
        EXPECT_EQ(Leftovers(target.parent_path()), 0u);
    }
    for (const char* reg : {"KONTR99", "TRACK99", "RUTB24"})
        EXPECT_EQ(RunBanvima("verify " + Quoted(data / reg)).status, 0) << reg;
}

TEST_F(CliOutputs, AFullDiskKeepsTheOldFileAndSaysSo) {
    const fs::path small = root / "liten";
    if (!fileSystems.Mount(small, "size=1m"))
        GTEST_SKIP() << "no file system of its own can be mounted here";
    for (const Output& o : Outputs(small)) {
        SCOPED_TRACE(o.Name);
        const fs::path target = Target(o);
        std::ofstream(target, std::ios::binary) << "the old file";
        SmallFileSystems::Fill(small, 0);
        const BanvimaOutcome r = RunBanvima(o.Args);
        EXPECT_NE(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("full"), std::string::npos) << r.out;
        EXPECT_EQ(Read(target), "the old file");
        EXPECT_EQ(Leftovers(small), 0u);
        fs::remove(small / "fyllnad");
    }
}

// The commands that replace registers: on a full disk each stops, says so,
// and leaves every register as it was, sound. (An import that finds no room
// is in the import's own failure tests.)
TEST_F(CliOutputs, AFullDiskLeavesTheRegistersAsTheyWere) {
    const fs::path small = root / "liten";
    if (!fileSystems.Mount(small, "size=1m"))
        GTEST_SKIP() << "no file system of its own can be mounted here";
    const fs::path set = small / "data";
    fs::create_directory(set);
    ASSERT_EQ(RunBanvima("new --data " + Quoted(set)).status, 0);
    const std::string base = "file://" + std::string(BV_BINARY_DIR) + "/refdata";
    const struct {
        const char* name;
        std::string args;
    } writers[] = {
        {"download --replace", "download --replace --data " + Quoted(set) + " --base " + base},
        {"new", "new --data " + Quoted(set)},
    };
    auto bytes = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(set))
            files[e.path().filename()] = Read(e.path());
        return files;
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        const auto before = bytes();
        SmallFileSystems::Fill(small, 0);
        const BanvimaOutcome r = RunBanvima(w.args);
        EXPECT_NE(r.status, 0) << r.out;
        EXPECT_TRUE(r.out.find("full") != std::string::npos ||
                    r.out.find("No space") != std::string::npos)
            << r.out;
        fs::remove(small / "fyllnad");
        EXPECT_EQ(bytes(), before);
        for (const char* reg : {"KONTR99", "TRACK99", "RUTB24"})
            EXPECT_EQ(RunBanvima("verify " + Quoted(set / reg)).status, 0) << reg;
    }
}
