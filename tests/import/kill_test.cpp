// banvima import killed with SIGKILL at many points of its run, into a new
// data set and as a re-import over a full one. After each kill the next open
// must find every register sound, every record that was there before still
// there, and every imported record whole (as before, or as the file has it)
// or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int Descriptions = 300, Controls = 120, Courses = 40;
constexpr int KillsPerRun = 15;

std::string Number(const char* prefix, int i) {
    char b[16];
    std::snprintf(b, sizeof b, "%s%03d", prefix, i);
    return b;
}

// An import file of every kind the import stores; text distinguishes an
// import from a re-import.
std::string ImportText(const std::string& text) {
    std::ostringstream o;
    o << "*RutB24\r\n";
    for (int i = 0; i < Descriptions; ++i) {
        o << Number("S", i) << "," << text << " " << i << "," << (i % 8 + 1) << "\r\n";
        for (int l = 0; l < 27; ++l)
            o << (i + l) % 256 << ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\r\n";
    }
    o << "*Kontroller\r\n";
    for (int i = 0; i < Controls; ++i)
        o << 100 + i << "," << text << ",S001,,,,,,," << i << ",7\r\n";
    o << "*Banor\r\n";
    for (int i = 0; i < Courses; ++i)
        o << Number("B", i) << "," << 1000 + i << ",10,100,101,102\r\n";
    return o.str();
}

// The bytes a process has written so far: its step counter.
long long Written(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long value = -1;
    while (in >> key >> value)
        if (key == "wchar:") return value;
    return -1;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> s;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) s.insert(l);
    return s;
}

class ImportKill : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string root, dir, file;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvkill"));
        root = tmp.Str();
        dir = root + "/data";
        fs::create_directory(dir);
        file = root + "/import.txt";
    }
    void TearDown() override { tmp.Remove(); }

    std::string Args() const {
        return "import --data '" + dir + "' --log '" + root + "/log.pdf' '" + file + "'";
    }
    void WriteImport(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void Save(const std::string& to) {
        fs::remove_all(to);
        fs::copy(dir, to);
    }
    void Restore(const std::string& from) {
        fs::remove_all(dir);
        fs::copy(from, dir);
    }
    std::map<std::string, std::set<std::string>> Listing() {
        std::map<std::string, std::set<std::string>> m;
        for (const char* r : {"descriptions", "controls", "courses"}) {
            const BanvimaOutcome o =
                RunBanvima(std::string("list ") + r + " --data '" + dir + "'", false);
            EXPECT_EQ(o.status, 0) << r;
            m[r] = Lines(o.out);
        }
        return m;
    }
    // The bytes a whole run writes.
    long long WholeRun() {
        const pid_t pid = Start();
        long long last = 0;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            last = std::max(last, Written(pid));
            std::this_thread::yield();
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return last;
    }
    pid_t Start() {
        const std::string exe = std::string(BV_BINARY_DIR) + "/banvima";
        std::fflush(stdout);  // the child must not write this process's output again
        pid_t pid = fork();
        if (pid == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            const std::string log = root + "/log.pdf";
            execl(exe.c_str(), "banvima", "import", "--data", dir.c_str(), "--log", log.c_str(),
                  file.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    // Kills runs from start at points spread over the bytes a whole run
    // writes, and checks what each leaves. Every record listed must be one of
    // allowed; every record of kept must still be listed, by its key.
    void KillAndCheck(const std::string& start,
                      const std::map<std::string, std::set<std::string>>& allowed,
                      const std::map<std::string, std::set<std::string>>& kept, const char* what) {
        Restore(start);
        const long long whole = WholeRun();
        ASSERT_GT(whole, 0);
        int kills = 0, journals = 0;
        std::string points;
        for (int k = 1; k <= KillsPerRun; ++k) {
            Restore(start);
            const long long at = whole * k / (KillsPerRun + 1);
            const pid_t pid = Start();
            long long seen = 0;
            int status = 0;
            bool exited = false;
            while ((seen = Written(pid)) < at) {
                if (waitpid(pid, &status, WNOHANG) != 0) {
                    exited = true;
                    break;
                }
                std::this_thread::yield();
            }
            if (!exited) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ++kills;
                points += " " + std::to_string(seen * 100 / whole) + "%";
                // Cut inside a change: the next open replays its journal.
                bool journal = false;
                for (const char* base : {"RUTB24", "TRACK99", "KONTR99"}) {
                    std::error_code ec;
                    journal = journal || fs::file_size(dir + "/" + base + ".DIA", ec) > 1;
                }
                journals += journal;
            }
            const auto after = Listing();
            for (const char* base : {"RUTB24", "TRACK99", "KONTR99"}) {
                const BanvimaOutcome v = RunBanvima("verify '" + dir + "/" + base + "'");
                EXPECT_EQ(v.status, 0) << what << ", kill at " << seen << ": " << v.out;
            }
            for (auto& [reg, lines] : after)
                for (const std::string& l : lines)
                    EXPECT_TRUE(allowed.at(reg).count(l)) << what << ", kill at " << seen << ": "
                                                          << reg << " holds a torn record: " << l;
            for (auto& [reg, lines] : kept) {
                std::set<std::string> keys;
                for (const std::string& l : after.at(reg)) keys.insert(l.substr(0, l.find('\t')));
                for (const std::string& l : lines)
                    EXPECT_TRUE(keys.count(l.substr(0, l.find('\t'))))
                        << what << ", kill at " << seen << ": " << reg << " lost " << l;
            }
            if (HasFailure()) return;
        }
        std::printf("%s: %d kills, at%s of the run's writes; %d inside a change\n", what, kills,
                    points.c_str(), journals);
        EXPECT_GE(kills, KillsPerRun - 2);
    }
};

TEST_F(ImportKill, AKilledImportLeavesEveryRecordWholeOrAbsent) {
    ASSERT_EQ(RunBanvima("new --data '" + dir + "'").status, 0);
    const std::string empty = root + "/empty", full = root + "/full";
    Save(empty);
    WriteImport(ImportText("gammal"));
    ASSERT_EQ(RunBanvima(Args()).status, 0);
    const auto old = Listing();
    ASSERT_EQ(old.at("descriptions").size(), size_t(Descriptions));
    Save(full);
    KillAndCheck(empty, old, {}, "import into a new data set");

    WriteImport(ImportText("ny"));
    Restore(full);
    ASSERT_EQ(RunBanvima(Args()).status, 0);
    auto allowed = Listing();
    for (auto& [reg, lines] : old) allowed[reg].insert(lines.begin(), lines.end());
    KillAndCheck(full, allowed, old, "re-import over a full data set");
}

}  // namespace
