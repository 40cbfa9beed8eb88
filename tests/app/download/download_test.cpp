// The download of the reference data against a web server of the test's own
// on 127.0.0.1, into a first start's default data folder.
#include "app/download/download.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "app/app_fixture.h"
#include "app/download/refdata.h"
#include "app/program/coursedata_glue.h"
#include "app/settings/datafolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "isam/verify.h"
#include "registers/coursedata.h"
#include "registers/fileblockopen.h"
#include "registers/registerops.h"
#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

using namespace bv::app;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A plain HTTP/1.1 server on a free port of 127.0.0.1, one connection at a
// time on a thread of its own. Paths it does not know get 404.
class LocalHttpServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body;
        std::string Location;         // sent with a 3xx status
        bool CloseDelimited = false;  // no Content-Length: the body ends with the connection
    };

    LocalHttpServer() {
        listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (listen_ < 0 || bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(listen_, 8) != 0 ||
            getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        shutdown(listen_, SHUT_RDWR);  // wakes the accept
        if (thread_.joinable()) thread_.join();
        close(listen_);
    }

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, Reply r) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(r);
    }
    void Remove(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_.erase(path);
    }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        for (;;) {
            int c = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) {
                if (errno == EINTR) continue;
                return;
            }
            Answer(c);
            close(c);
        }
    }
    void Answer(int c) {
        std::string head;
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            head.append(buf, size_t(n));
        }
        // "GET /path HTTP/1.1"
        size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return;
        std::string path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        Reply r;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(path);
            auto it = routes_.find(path);
            if (it == routes_.end())
                r = {404, "not here", "", false};
            else
                r = it->second;
        }
        std::string out = "HTTP/1.1 " + std::to_string(r.Status) + " X\r\nConnection: close\r\n";
        if (!r.Location.empty()) out += "Location: " + r.Location + "\r\n";
        if (!r.CloseDelimited) out += "Content-Length: " + std::to_string(r.Body.size()) + "\r\n";
        out += "\r\n" + r.Body;
        size_t done = 0;
        while (done < out.size()) {
            ssize_t n = send(c, out.data() + done, out.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += size_t(n);
        }
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
};

// The progress windows the run opens, with every text they were given.
class RecordingCounters : public CounterWindowPort {
public:
    struct Shown {
        std::string Caption;
        std::vector<std::pair<int, std::string>> Texts;  // status bar, text (1252)
    };
    class Window : public CounterWindow {
    public:
        explicit Window(Shown& s) : s_(s) {}
        void SetBarText(int bar, std::string_view text) override {
            s_.Texts.emplace_back(bar, std::string(text));
        }
        bool AbortedCounter() const override { return false; }

    private:
        Shown& s_;
    };
    std::unique_ptr<CounterWindow> MakeCounter(void*, bool, int, int,
                                               const allStrng& name) override {
        shown.push_back(std::make_unique<Shown>());
        shown.back()->Caption = name.Str();
        return std::make_unique<Window>(*shown.back());
    }
    std::vector<std::unique_ptr<Shown>> shown;
};

// The main window's side of the command: what it was asked to do, in order,
// with whether the course registers were open at that moment.
class RecordingWindow : public DownloadWindow {
public:
    void Refresh() override { events.push_back(Event("refresh")); }
    void ShowStatus(const MyMsgStrng& txt) override { events.push_back(Event(txt.Str())); }
    void SetMenuStates() override { events.push_back(Event("states")); }
    std::vector<std::string> events;

private:
    static std::string Event(const std::string& what) {
        return what + (CourseRegistersOpen() ? " (open)" : " (closed)");
    }
};

// The sources of the table, as the product's web site lays them out.
const char* const Sources[DownloadFileCount] = {
    "/dizizo/text/rutb24.txt",  "/dizizo/text/ZIKbanor_2016.txt", "/dizizo/data/KONTR99.DAT",
    "/dizizo/data/KONTR99.DIA", "/dizizo/data/KONTR99.IX",        "/dizizo/data/RUTB24.DAT",
    "/dizizo/data/RUTB24.DIA",  "/dizizo/data/RUTB24.IX",         "/dizizo/data/TRACK99.DAT",
    "/dizizo/data/TRACK99.DIA", "/dizizo/data/TRACK99.IX",        "/dizizo/data/RUTBESKR.DAT",
    "/dizizo/data/RUTBESKR.IX",
};

// Where each file lands, below the documents folder's banvimaw32.
std::string LocalOf(const std::string& source) {
    return (source.rfind("/dizizo/text/", 0) == 0 ? "text/" : "data/") +
           source.substr(source.rfind('/') + 1);
}

class DownloadTest : public AppHome {
protected:
    LocalHttpServer server;
    RecordingCounters counters;
    CounterWindowPortScope countersScope{&counters};
    RecordingWindow window;
    std::map<std::string, std::string> served;  // source path -> bytes
    fs::path origin;                            // where the served fileblocks were made

    void SetUp() override {
        AppHome::SetUp();
        ASSERT_GT(server.Port(), 0);
        MakeServedFiles();
        // A first start: the default data folder with its text folder, no registers.
        ASSERT_TRUE(ProgramInit(olvimaApp));
        CourseDataStart({});
        ASSERT_TRUE(CourseData().EngineStarted);
        boxes.texts.clear();
    }
    void TearDown() override {
        CloseCourseData();
        CourseDataEnd();
        ResetCourseData();
        AppHome::TearDown();
    }

    fs::path Base() const { return docs / "banvimaw32"; }

    // A data set with one control, made by the registers, and the two small
    // texts of tests/data/download, all on the server.
    void MakeServedFiles() {
        origin = root / "origin";
        fs::create_directories(origin);
        ResetProgram();
        SetDataDirText(Utf8ToCp1252(origin.string()));
        Program().Konfig.DescSet = 1;
        CourseDataInit({});
        ASSERT_TRUE(NewCourseData());
        CourseData().Kontr.KodNr = "31";
        CourseData().Kontr.R[0] = "ROT";
        int32_t rec = 0;
        ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
        CloseCourseData();
        CourseDataDone();
        ResetCourseData();
        ResetProgram();
        for (const char* src : Sources) {
            std::string name = std::string(src).substr(std::string(src).rfind('/') + 1);
            fs::path from = std::string(src).rfind("/dizizo/text/", 0) == 0
                                ? fs::path(BV_TEST_DATA) / "download" / name
                                : origin / name;
            ASSERT_TRUE(fs::exists(from)) << from;
            served[src] = ReadAll(from);
            server.Set(src, {200, served[src], "", false});
        }
    }

    // Files ending in ".part" anywhere below the documents folder.
    std::vector<std::string> LeftOverParts() const {
        std::vector<std::string> found;
        for (const auto& e : fs::recursive_directory_iterator(docs))
            if (e.path().extension() == ".part") found.push_back(e.path().string());
        return found;
    }

    DownloadResult Run() { return DownloadAndInstall(this, server.Base(), window); }
};

const std::string Success = "lyckad nedladdning av filer"_cp;
const std::string Failure = "någonting gick fel, var vänlig prova den manuella metoden"_cp;

TEST_F(DownloadTest, AllThirteenFilesArriveInTableOrderAndTheRegistersOpen) {
    // Registers open before the command: it closes them first.
    ASSERT_TRUE(NewCourseData());
    ASSERT_TRUE(CourseRegistersOpen());

    DownloadResult r = Run();

    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Installed, 13);
    EXPECT_EQ(server.Requests(), std::vector<std::string>(Sources, Sources + DownloadFileCount));
    for (const char* src : Sources) EXPECT_EQ(ReadAll(Base() / LocalOf(src)), served[src]) << src;
    EXPECT_EQ(window.events, (std::vector<std::string>{"refresh (closed)", Success + " (closed)",
                                                       "states (open)"}));
    EXPECT_EQ(MyMsg().Str(), "Filerna öppna...."_cp);
    EXPECT_TRUE(CourseRegistersOpen());
    EXPECT_EQ(UsedRecs(CourseData().KontrFile), 1);
    EXPECT_TRUE(LeftOverParts().empty());
    EXPECT_TRUE(boxes.texts.empty());

    ASSERT_EQ(counters.shown.size(), 1u);
    EXPECT_EQ(counters.shown[0]->Caption, "kopierar");
    std::vector<std::pair<int, std::string>> lines;
    const std::string dataDir = Utf8ToCp1252((Base() / "data").string());
    for (const char* src : Sources) {
        std::string target = std::string(src).rfind("/dizizo/text/", 0) == 0
                                 ? dataDir + "/../text/" + LocalOf(src).substr(5)
                                 : dataDir + "/" + LocalOf(src).substr(5);
        lines.emplace_back(0, server.Base() + src + " --> " + target);
    }
    EXPECT_EQ(counters.shown[0]->Texts, lines);
}

TEST_F(DownloadTest, AMissingFileFailsTheRunWhileEveryOtherFileIsFetched) {
    struct {
        const char* missing;
        std::vector<std::string> keptOld;  // files of a fileblock that must stay as they were
    } cases[] = {
        {"/dizizo/text/ZIKbanor_2016.txt", {}},
        {"/dizizo/data/TRACK99.IX", {"data/TRACK99.DAT", "data/TRACK99.DIA", "data/TRACK99.IX"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // The user's own set, with one course the served set lacks.
        ASSERT_TRUE(NewCourseData());
        CourseData().Track.Bana = "EGEN";
        int32_t rec = 0;
        ASSERT_TRUE(AddRecSelect(Register::Track, true, rec));
        CloseCourseData();
        std::map<std::string, std::string> old;
        for (const std::string& f : c.keptOld) old[f] = ReadAll(Base() / f);
        server.Remove(c.missing);
        const size_t asked = server.Requests().size();

        DownloadResult r = Run();

        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Fetched, 12);
        EXPECT_EQ(server.Requests().size() - asked, 13u) << "every file is attempted";
        EXPECT_EQ(window.events.at(window.events.size() - 2), Failure + " (closed)");
        for (const char* src : Sources) {
            const std::string local = LocalOf(src);
            if (old.count(local)) {
                EXPECT_EQ(ReadAll(Base() / local), old[local]) << local << " kept whole";
            } else if (src != std::string(c.missing)) {
                EXPECT_EQ(ReadAll(Base() / local), served[src]) << local;
            }
        }
        EXPECT_TRUE(CourseRegistersOpen());
        EXPECT_TRUE(LeftOverParts().empty());
        server.Set(c.missing, {200, served[c.missing], "", false});
        CloseCourseData();
    }
}

TEST_F(DownloadTest, WithoutATextFolderBesideTheDataTheRunMakesIt) {
    fs::remove_all(Base() / "text");

    DownloadResult r = Run();

    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Installed, 13);
    EXPECT_EQ(window.events.at(1), Success + " (closed)");
    EXPECT_EQ(ReadAll(Base() / "text" / "rutb24.txt"), served["/dizizo/text/rutb24.txt"]);
    EXPECT_TRUE(CourseRegistersOpen());
}

TEST_F(DownloadTest, ATextFolderThatCannotBeMadeFailsTheTextsOnly) {
    fs::remove_all(Base() / "text");
    // A file where the folder would be: the folder cannot be made.
    { std::ofstream(Base() / "text") << "x"; }

    DownloadResult r = Run();

    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Installed, 11);
    EXPECT_EQ(window.events.at(1), Failure + " (closed)");
    EXPECT_TRUE(CourseRegistersOpen()) << "the register files arrived";
}

TEST_F(DownloadTest, TheOldDialogFileOfTheOlderDescriptionsGoesWithTheirOldFiles) {
    // A journal the old RUTBESKR files left, in two spellings.
    WriteAll(Base() / "data/RUTBESKR.DIA", std::string(40, 'j'));
    WriteAll(Base() / "data/rutbeskr.dia", std::string(40, 'j'));

    EXPECT_TRUE(Run().Ok());

    EXPECT_FALSE(fs::exists(Base() / "data/RUTBESKR.DIA"));
    EXPECT_FALSE(fs::exists(Base() / "data/rutbeskr.dia"));
    CloseCourseData();
    Program().Konfig.DescSet = 0;  // the older generation opens on the new files
    EXPECT_TRUE(OpenCourseData());
    EXPECT_EQ(CourseData().OpenDesc, DescGeneration::Older);
}

TEST_F(DownloadTest, RegistersHoldingRecordsAreReplacedOnlyAfterAYes) {
    const std::string question = Cp(ReplaceRegistersQuestion);
    for (int answer : {int(MsgNo), int(MsgYes)}) {
        SCOPED_TRACE(answer == MsgYes ? "yes" : "no");
        // The user's own control in a set of their own, open as in the window.
        ASSERT_TRUE(NewCourseData());
        CourseData().Kontr.KodNr = "77";
        int32_t rec = 0;
        ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
        CloseCourseData();
        std::map<std::string, std::string> before;
        for (const auto& e : fs::directory_iterator(Base() / "data"))
            before[e.path().filename().string()] = ReadAll(e.path());
        ASSERT_TRUE(OpenCourseData());
        const size_t asked = server.Requests().size();
        boxes.texts.clear();
        boxes.questionAnswer = answer;
        window.events.clear();

        DownloadResult r = Run();

        EXPECT_EQ(boxes.texts, std::vector<std::string>{question});
        EXPECT_TRUE(CourseRegistersOpen());
        if (answer == MsgNo) {
            EXPECT_TRUE(r.Declined);
            EXPECT_FALSE(r.Ok());
            EXPECT_EQ(server.Requests().size(), asked) << "nothing is fetched";
            EXPECT_EQ(window.events, (std::vector<std::string>{
                                         "refresh (closed)", Cp(DownloadDeclinedText) + " (closed)",
                                         "states (open)"}));
            CloseCourseData();
            std::map<std::string, std::string> after;
            for (const auto& e : fs::directory_iterator(Base() / "data"))
                after[e.path().filename().string()] = ReadAll(e.path());
            EXPECT_TRUE(after == before) << "every register file byte for byte";
        } else {
            EXPECT_TRUE(r.Ok());
            for (const char* src : Sources)
                EXPECT_EQ(ReadAll(Base() / LocalOf(src)), served[src]) << src;
            CloseCourseData();
        }
    }
}

TEST_F(DownloadTest, TheRegistersThatHoldRecordsAreFoundWithoutOpeningThem) {
    const std::string data = Utf8ToCp1252((Base() / "data").string());
    EXPECT_TRUE(RegistersWithRecords(data).empty()) << "no registers";
    ASSERT_TRUE(NewCourseData());
    CloseCourseData();
    EXPECT_TRUE(RegistersWithRecords(data).empty()) << "empty registers";
    struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> want;
    } cases[] = {
        {"a course",
         [] {
             ASSERT_TRUE(OpenCourseData());
             CourseData().Track.Bana = "EGEN";
             int32_t rec = 0;
             ASSERT_TRUE(AddRecSelect(Register::Track, true, rec));
             CloseCourseData();
         },
         {"TRACK99"}},
        {"a change not finished in the journal",
         [&] { WriteAll(Base() / "data/KONTR99.DIA", std::string(40, 'j')); },
         {"KONTR99", "TRACK99"}},
        {"a data file too short for its header",
         [&] { WriteAll(Base() / "data/RUTB24.DAT", "kort"); },
         {"KONTR99", "RUTB24", "TRACK99"}},
        {"older descriptions under another case",
         [&] {
             fs::rename(Base() / "data/RUTBESKR.DAT", Base() / "data/rutbeskr.dat");
             WriteAll(Base() / "data/rutbeskr.dia", std::string(9, 'j'));
         },
         {"KONTR99", "RUTB24", "TRACK99", "RUTBESKR"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(RegistersWithRecords(data), c.want);
    }
}

TEST_F(DownloadTest, TheCommandLineRefusesRegistersWithRecordsUnlessToldToReplace) {
    ASSERT_TRUE(NewCourseData());
    CourseData().Kontr.KodNr = "77";
    int32_t rec = 0;
    ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
    CloseCourseData();
    const std::string kept = ReadAll(Base() / "data/KONTR99.DAT");
    const std::string args =
        "download --data '" + (Base() / "data").string() + "' --base " + server.Base();

    BanvimaOutcome refused = RunBanvima(args);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("the registers KONTR99 hold records; give --replace"),
              std::string::npos)
        << refused.out;
    EXPECT_TRUE(server.Requests().empty()) << "nothing is fetched";
    EXPECT_EQ(ReadAll(Base() / "data/KONTR99.DAT"), kept);

    BanvimaOutcome replaced = RunBanvima(args + " --replace");
    EXPECT_EQ(replaced.status, 0) << replaced.out;
    EXPECT_EQ(ReadAll(Base() / "data/KONTR99.DAT"), served["/dizizo/data/KONTR99.DAT"]);
}

// A lock another process holds on path (a register file, or the data folder
// as an opening holds it) until the object goes.
class HeldElsewhere {
public:
    HeldElsewhere(const fs::path& path, int kind) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            const char held = fd >= 0 && flock(fd, kind | LOCK_NB) == 0 ? 'y' : 'n';
            if (write(ready[1], &held, 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        char held = 0;
        held_ = pid_ > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
        close(ready[0]);
        close(ready[1]);
    }
    ~HeldElsewhere() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool Held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

// Every file below folder, by its path relative to it.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadAll(e.path());
    return files;
}

TEST_F(DownloadTest, ARegisterAnotherProgramHoldsRefusesTheWholeDownloadNamingIt) {
    ASSERT_TRUE(NewCourseData());
    CourseData().Kontr.KodNr = "77";
    int32_t rec = 0;
    ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
    CloseCourseData();
    const fs::path data = Base() / "data";
    const auto before = FilesBelow(Base());
    struct {
        const char* what;
        fs::path held;
        int kind;
    } cases[] = {
        // As the window or a running import holds a register.
        {"a register file", data / "KONTR99.DAT", LOCK_EX},
        {"a reader's register file", data / "TRACK99.IX", LOCK_SH},
        // As an opening of a register holds the data folder while it opens.
        {"the data folder", data, LOCK_SH},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldElsewhere holder(c.held, c.kind);
        ASSERT_TRUE(holder.Held());
        BanvimaOutcome r =
            RunBanvima("download --replace --data '" + data.string() + "' --base " + server.Base());
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_NE(r.out.find(c.held.string() +
                             " används av ett annat program (fönstret eller en annan banvima)"),
                  std::string::npos)
            << r.out;
        EXPECT_TRUE(server.Requests().empty()) << "nothing is fetched";
        EXPECT_EQ(FilesBelow(Base()), before) << "nothing is changed or left behind";
    }
    // The window tells the same in its status line.
    HeldElsewhere holder(data / "RUTB24.DIA", LOCK_EX);
    ASSERT_TRUE(holder.Held());
    DownloadResult r = DownloadAndInstall(this, server.Base(), window, ReplaceRule::Replace);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(window.events.at(1),
              Utf8ToCp1252((data / "RUTB24.DIA").string()) +
                  Cp(" används av ett annat program (fönstret eller en annan banvima)") +
                  " (closed)");
    EXPECT_TRUE(server.Requests().empty());
    CloseCourseData();
    EXPECT_EQ(FilesBelow(Base()), before);
}

TEST_F(DownloadTest, PasswordsOfAddressesNeverShowAndOnlyFilesThatArrivedAreListed) {
    server.Remove("/dizizo/data/TRACK99.IX");
    server.Remove("/dizizo/text/ZIKbanor_2016.txt");
    const std::string secret = "h3mligt";
    const std::string base = "http://kim:" + secret + "@127.0.0.1:" + std::to_string(server.Port());
    const std::string shown = "http://kim:***@127.0.0.1:" + std::to_string(server.Port());
    const std::string data = (Base() / "data").string();
    // From the command line and from the variable, on the terminal.
    for (const std::string& how : {"--base " + base, std::string()}) {
        SCOPED_TRACE(how.empty() ? "variable" : "option");
        const std::string prefix = how.empty() ? "BANVIMA_DOWNLOAD_BASE='" + base + "'" : "";
        BanvimaOutcome r =
            RunBanvima("download --replace --data '" + data + "' " + how, true, prefix);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out.find(secret), std::string::npos) << r.out;
        std::vector<std::string> listed;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            if (line.find(" --> ") != std::string::npos) listed.push_back(line);
        std::vector<std::string> want;
        for (const char* src : Sources) {
            const std::string local = LocalOf(src);
            if (local == "text/ZIKbanor_2016.txt" || local.rfind("data/TRACK99.", 0) == 0) continue;
            want.push_back(shown + src + " --> " +
                           (local[0] == 't' ? data + "/../" + local : data + local.substr(4)));
        }
        EXPECT_EQ(listed, want) << r.out;
        EXPECT_NE(r.out.find(shown + "/dizizo/data/TRACK99.IX: "), std::string::npos) << r.out;
    }
    // In the progress window.
    DownloadResult r = DownloadAndInstall(this, base, window);
    EXPECT_FALSE(r.Ok());
    ASSERT_FALSE(counters.shown.empty());
    for (const auto& [bar, text] : counters.shown.back()->Texts)
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_NE(counters.shown.back()->Texts.at(0).second.find(shown), std::string::npos);
    for (const std::string& f : r.Failures) EXPECT_EQ(f.find(secret), std::string::npos) << f;
    CloseCourseData();
}

// The command line's download of the reference data as a process of its own,
// which the test may kill.
pid_t StartDownload(const std::string& data, const std::string& base) {
    const std::string exe = std::string(BV_BINARY_DIR) + "/banvima";
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(exe.c_str(), exe.c_str(), "download", "--replace", "--data", data.c_str(), "--base",
              base.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST_F(DownloadTest, KilledAnywhereEveryRegisterIsItsOldOrItsNewSet) {
    // The served set as files below a folder, fetched by file addresses.
    const fs::path served = root / "served";
    for (const char* src : Sources) {
        fs::create_directories((served / (src + 1)).parent_path());
        WriteAll(served / (src + 1), this->served[src]);
    }
    const std::string base = FileUrl(served.string());
    // The user's own set: a control and a course of their own, and old texts.
    ASSERT_TRUE(NewCourseData());
    CourseData().Kontr.KodNr = "77";
    int32_t rec = 0;
    ASSERT_TRUE(AddRecSelect(Register::Kontr, true, rec));
    CourseData().Track.Bana = "EGEN";
    ASSERT_TRUE(AddRecSelect(Register::Track, true, rec));
    CloseCourseData();
    WriteAll(Base() / "text/rutb24.txt", "gammal");
    WriteAll(Base() / "text/ZIKbanor_2016.txt", "gammal");
    const fs::path data = Base() / "data";
    const char* const blocks[] = {"KONTR99", "RUTB24", "TRACK99", "RUTBESKR"};
    // A file set by the files of the table: old, or new as served.
    std::map<std::string, std::string> oldSet, newSet;
    for (const char* src : Sources) {
        const std::string local = LocalOf(src);
        newSet[local] = this->served[src];
        if (fs::exists(Base() / local)) oldSet[local] = ReadAll(Base() / local);
    }
    for (const char* b : blocks)
        for (const char* ext : {".DAT", ".IX", ".DIA"})
            if (fs::exists(data / (std::string(b) + ext)))
                oldSet["data/" + std::string(b) + ext] = ReadAll(data / (std::string(b) + ext));
    ASSERT_NE(oldSet["data/KONTR99.DAT"], newSet["data/KONTR99.DAT"]);
    ASSERT_NE(oldSet["data/TRACK99.DAT"], newSet["data/TRACK99.DAT"]);
    // The files of one register (or one text) as they are now, and as in a set.
    auto filesOf = [&](const std::string& stem, const std::map<std::string, std::string>* set) {
        std::map<std::string, std::string> files;
        for (const char* ext : {".DAT", ".IX", ".DIA", ""}) {
            const std::string local = stem + ext;
            if (set && set->count(local)) files[local] = set->at(local);
            if (!set && fs::is_regular_file(Base() / local)) files[local] = ReadAll(Base() / local);
        }
        return files;
    };
    auto restoreOld = [&] {
        for (const auto& [local, bytes] : newSet) fs::remove(Base() / local);
        for (const auto& [local, bytes] : oldSet) WriteAll(Base() / local, bytes);
    };

    // How long a whole run takes, to spread the kills over it.
    auto started = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(StartDownload(data.string(), base), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - started)
                           .count();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(0, whole + whole / 10);
    int killed = 0, leftHalfDone = 0, endedOld = 0, endedNew = 0;
    for (int i = 0; i < 120; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        restoreOld();
        const pid_t pid = StartDownload(data.string(), base);
        usleep(useconds_t(delay(random)));
        killed += kill(pid, SIGKILL) == 0;
        waitpid(pid, &status, 0);
        const fs::path staging = data / ".banvima-replace";
        if (fs::exists(staging))
            leftHalfDone +=
                int(std::count_if(fs::directory_iterator(staging), fs::directory_iterator(),
                                  [](const auto& f) { return f.path().extension() == ".switch"; }));
        // The next opening of each register finishes what the kill left.
        for (const char* b : blocks) {
            const std::string name = Utf8ToCp1252((data / b).string());
            IsamFileBlockPtr fb = nullptr;
            std::string failure;
            if (OpenFileBlockForReading(fb, name, failure)) CloseFileBlock(fb);
        }
        for (const char* stem : {"data/KONTR99", "data/RUTB24", "data/TRACK99", "data/RUTBESKR",
                                 "text/rutb24.txt", "text/ZIKbanor_2016.txt"}) {
            const auto now = filesOf(stem, nullptr);
            const bool isOld = now == filesOf(stem, &oldSet), isNew = now == filesOf(stem, &newSet);
            EXPECT_TRUE(isOld || isNew) << stem;
            endedOld += isOld && !isNew;
            endedNew += isNew && !isOld;
            if (std::string(stem).rfind("data/", 0) == 0 && !now.empty()) {
                const VerifyResult v = VerifyFileBlock(Utf8ToCp1252((Base() / stem).string()));
                EXPECT_TRUE(v.Sound()) << stem << ": " << (v.Problems.empty() ? "" : v.Problems[0]);
            }
        }
    }
    std::printf("kills %d, left half done %d, registers or texts found old %d, new %d\n", killed,
                leftHalfDone, endedOld, endedNew);
    EXPECT_GT(killed, 60) << "most runs are killed before they end";
    EXPECT_GT(endedOld, 0);
    EXPECT_GT(endedNew, 0);

    // The next download finishes, and leaves nothing of its own.
    restoreOld();
    BanvimaOutcome r =
        RunBanvima("download --replace --data '" + data.string() + "' --base " + base);
    EXPECT_EQ(r.status, 0) << r.out;
    for (const auto& [local, bytes] : newSet) EXPECT_EQ(ReadAll(Base() / local), bytes) << local;
    for (const auto& e : fs::recursive_directory_iterator(Base())) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n.rfind(".banvima", 0) != 0 && e.path().extension() != ".part" &&
                    e.path().extension() != ".switch")
            << e.path();
    }
}

class TransferTest : public ::testing::Test {
protected:
    LocalHttpServer server;
    TempFolder tmp;
    fs::path dir;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_transfer_"));
        dir = tmp.Str();
        ASSERT_GT(server.Port(), 0);
    }
    void TearDown() override { tmp.Remove(); }
};

TEST_F(TransferTest, OnlyACompleteTransferWithinItsBoundsReplacesTheFile) {
    TransferLimits limits;
    limits.MaxBytes = 1000;
    limits.MaxRedirects = 2;
    const std::string http = server.Base();
    WriteAll(dir / "served.txt", "from a file");
    server.Set("/ok", {200, "new", "", false});
    server.Set("/big", {200, std::string(1001, 'x'), "", false});
    server.Set("/big-stream", {200, std::string(5000, 'x'), "", true});
    server.Set("/edge", {200, std::string(1000, 'e'), "", false});
    server.Set("/moved", {301, "", http + "/ok", false});
    server.Set("/loop", {302, "", http + "/loop", false});
    server.Set("/to-file", {302, "", FileUrl((dir / "served.txt").string()), false});
    server.Set("/broken", {500, "oops", "", false});
    struct {
        std::string address;
        bool ok;
        std::string want;  // the file afterwards
    } cases[] = {
        {http + "/ok", true, "new"},
        {http + "/edge", true, std::string(1000, 'e')},
        {http + "/moved", true, "new"},
        {FileUrl((dir / "served.txt").string()), true, "from a file"},
        {http + "/absent", false, "old"},
        {http + "/big", false, "old"},
        {http + "/big-stream", false, "old"},
        {http + "/loop", false, "old"},
        {http + "/to-file", false, "old"},
        {http + "/broken", false, "old"},
        {FileUrl((dir / "absent.txt").string()), false, "old"},
        {"ftp://127.0.0.1/x", false, "old"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        WriteAll(dir / "target", "old");
        std::string why;
        EXPECT_EQ(Download(c.address, (dir / "target").string(), why, limits), c.ok);
        EXPECT_EQ(c.ok, why.empty()) << why;
        EXPECT_EQ(ReadAll(dir / "target"), c.want);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
            << "nothing but the target and the served file";
    }
}

TEST_F(TransferTest, AMissingTargetFolderFailsAndCreatesNothing) {
    server.Set("/ok", {200, "new", "", false});
    std::string why;
    EXPECT_FALSE(Download(server.Base() + "/ok", (dir / "no" / "target").string(), why));
    // The system's own words, in the language of the locale.
    EXPECT_NE(why.find(std::strerror(ENOENT)), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(dir / "no"));
}

// A port no one listens on yet.
int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

bool Listening(int port) {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

TEST_F(TransferTest, AnHttpsServerWhoseCertificateIsNotTrustedIsRefused) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl";
    const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + key +
                             "' -out '" + cert +
                             "' -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                             " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const std::string portText = std::to_string(port);
    // A TLS server that answers every request with a page of its own.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execlp("openssl", "openssl", "s_server", "-accept", portText.c_str(), "-key", key.c_str(),
               "-cert", cert.c_str(), "-www", "-quiet", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 200 && !Listening(port); ++i) usleep(50000);

    WriteAll(dir / "target", "old");
    std::string why;
    bool ok = Download("https://127.0.0.1:" + portText + "/x", (dir / "target").string(), why);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    EXPECT_FALSE(ok);
    EXPECT_NE(why.find("certificate"), std::string::npos) << why;
    EXPECT_EQ(ReadAll(dir / "target"), "old");
}

TEST(DownloadBase, TheVariableComesFirstThenTheSettingsFileThenTheInstalledFolder) {
    TempFolder tmp("bv_base_");
    ASSERT_TRUE(tmp.Made());
    const fs::path root = tmp.Path();
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldBase = std::getenv(DownloadBaseVariable);
    const std::string savedConfig = oldConfig ? oldConfig : "", savedBase = oldBase ? oldBase : "";
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    unsetenv(DownloadBaseVariable);

    // No setting: the reference folder beside the test program, or none.
    const std::string installed = InstalledRefDataFolder();
    EXPECT_EQ(DownloadBase(), installed.empty() ? "" : FileUrl(installed));

    fs::create_directories(root / "config/banvimaw32");
    WriteAll(root / "config/banvimaw32/download-base.txt",
             "# where the data comes from\n\n  https://example.org/data/  \r\nhttp://second\n");
    EXPECT_EQ(DownloadBaseSettingFile(), (root / "config/banvimaw32/download-base.txt").string());
    EXPECT_EQ(DownloadBase(), "https://example.org/data");

    setenv(DownloadBaseVariable, "file:///srv/ref/", 1);
    EXPECT_EQ(DownloadBase(), "file:///srv/ref");

    if (oldConfig)
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    if (oldBase)
        setenv(DownloadBaseVariable, savedBase.c_str(), 1);
    else
        unsetenv(DownloadBaseVariable);
}

TEST(DownloadBase, TheInstalledFolderIsFoundInTheBuildTreeAndBelowShare) {
    TempFolder tmp("bv_inst_");
    ASSERT_TRUE(tmp.Made());
    const fs::path root = tmp.Path();
    fs::create_directories(root / "bin");
    EXPECT_EQ(RefDataFolderOf((root / "bin").string()), "");
    fs::create_directories(root / "share/banvimaw32/refdata");
    EXPECT_EQ(RefDataFolderOf((root / "bin").string()),
              (root / "share/banvimaw32/refdata").string());
    fs::create_directories(root / "bin/refdata");
    EXPECT_EQ(RefDataFolderOf((root / "bin").string()), (root / "bin/refdata").string());
}

TEST(DownloadBase, AFileAddressEncodesWhatIsNotPlain) {
    EXPECT_EQ(FileUrl("/usr/share/banvimaw32/refdata"), "file:///usr/share/banvimaw32/refdata");
    EXPECT_EQ(FileUrl("/home/ö a/x%y#"), "file:///home/%C3%B6%20a/x%25y%23");
}

}  // namespace
