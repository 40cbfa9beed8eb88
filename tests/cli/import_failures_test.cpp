// What a user meets with the command-line companion: folders and files named
// with Swedish letters, import files that cannot be imported, and data sets
// whose files cannot be read or written. Each failure says what happened and
// to which file, ends with its exit status, and leaves the registers as they
// were where nothing could be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/run_banvima.h"
#include "support/smallfs.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// The single quotes carry spaces and Swedish letters through the shell as one argument. The path
// itself must hold no single quote.
std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Every register file of a folder, byte for byte.
std::map<std::string, std::string> RegisterBytes(const fs::path& dir) {
    // Keyed by file name, two snapshots compare equal whatever order the folder is listed in, and
    // a file added or removed shows as a difference too.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string ext = e.path().extension().string();
        // The filter also keeps the reader away from the test's named pipe, whose name ends in
        // .txt: opening it would wait for a writer.
        if (ext != ".DAT" && ext != ".IX" && ext != ".DIA") continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// As root every file may be read; a user's permissions are tested without the
// capabilities that override them.
std::string AsPlainUser() {
    // Root regains its capabilities when a program is started, but only those in the bounding set.
    // With these three taken out, the permission bits of the files count for the program even
    // though it still runs as root. For another user the prefix is empty.
    return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner" : "";
}

// Each test gets a data set holding the single control 31, in a folder whose path has a space and
// Swedish letters, so every command here is also tried on such a path. Things that must stay
// outside the data set, such as logs and mounted file systems, go directly under root.
class CliFailures : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path root, data;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bvfail"));
        root = tmp.Str();
        data = root / "Användare Öst" / "tävling";
        fs::create_directories(data);
        ASSERT_EQ(RunBanvima("new --data " + Quoted(data)).status, 0);
        Write(data / "kåntroller.txt", "*Kontroller\r\n31,,31,,2.6\r\n");
        ASSERT_EQ(Import(data / "kåntroller.txt").status, 0);
    }
    void TearDown() override {
        // Mounted file systems go first, since a folder cannot be removed while something is
        // mounted on it. Then permissions are given back, because tests take them away and a
        // locked folder could not be emptied.
        fileSystems.UnmountAll();
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        std::error_code ec;
        // A folder is visited before it is entered, so it is opened up in time for its contents to
        // be listed. The error code swallows what cannot be changed, such as the links that point
        // at each other.
        for (auto& e : fs::recursive_directory_iterator(root, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        tmp.Remove();
    }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // The prefix stands before the command and carries a wrapper such as timeout or setpriv. The
    // log lies outside the data folder.
    BanvimaOutcome Import(const fs::path& file, const std::string& prefix = {}) {
        return RunBanvima("import --data " + Quoted(data) + " --log " +
                              Quoted(root / "logg åäö.pdf") + " " + Quoted(file),
                          true, prefix);
    }
    BanvimaOutcome List(const fs::path& dir, const std::string& prefix = {}) {
        return RunBanvima("list controls --data " + Quoted(dir), true, prefix);
    }
    bool Mount(const fs::path& dir, const std::string& options) {
        return fileSystems.Mount(dir, options);
    }
    SmallFileSystems fileSystems;
};

}  // namespace

TEST_F(CliFailures, SwedishLettersInFoldersAndFilesWorkAndReadAsWritten) {
    // SetUp has already imported this file. The list below still holds one row for 31, so a second
    // import replaces the control and does not double it.
    BanvimaOutcome r = Import(data / "kåntroller.txt");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("IxportFile " + (data / "kåntroller.txt").string() + " öppen.."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("PDF-fil sparad: " + (root / "logg åäö.pdf").string()), std::string::npos)
        << r.out;
    EXPECT_TRUE(fs::exists(root / "logg åäö.pdf"));
    EXPECT_EQ(List(data).out, " 31\t\t31\t\t2.6\t\t\t\t\t0\t0\n");
    for (const char* reg : {"KONTR99", "TRACK99", "RUTB24"}) {
        // A register is named without extension, as it consists of several files.
        r = RunBanvima("verify " + Quoted(data / reg));
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, (data / reg).string() + ": sound\n");
    }
}

TEST_F(CliFailures, AFolderWhoseName1252CannotHoldIsRefused) {
    // The three bytes are one character in UTF-8, a snowman, which code page 1252 lacks; the
    // message shows it as a single question mark. The folder is made beforehand so that the
    // refusal cannot be due to its absence.
    const fs::path snow = root / "sn\xE2\x98\x83";
    fs::create_directories(snow);
    for (const char* command : {"new", "list controls", "import x.txt", "download"}) {
        BanvimaOutcome r = RunBanvima(std::string(command) + " --data " + Quoted(snow));
        EXPECT_EQ(r.status, 2) << command << ": " << r.out;
        EXPECT_NE(
            r.out.find("mappens namn har tecken som inte kan sparas: " + root.string() + "/sn?"),
            std::string::npos)
            << command << ": " << r.out;
    }
    EXPECT_TRUE(fs::is_empty(snow)) << "nothing was made there";
}

TEST_F(CliFailures, ImportFilesThatCannotBeImportedAreToldByNameWithTheTrueReason) {
    fs::create_directory(data / "en mapp.txt");
    Write(data / "tom.txt", "");
    Write(data / "utan nyckelord.txt", "31,,31\r\n");
    Write(data / "låst.txt", "*Kontroller\r\n32\r\n");
    fs::permissions(data / "låst.txt", fs::perms::none);
    // The two links point at each other, so following either never reaches a file.
    fs::create_symlink("slinga2", data / "slinga1");
    fs::create_symlink("slinga1", data / "slinga2");
    // Opening a pipe that has no writer blocks, so the program has to look at the kind of file
    // before opening it.
    ASSERT_EQ(mkfifo((data / "en pipe.txt").c_str(), 0600), 0);
    struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"saknas.txt", "Hittar ej filen"},
        {"låst.txt", "Filåtkomst förvägras"},
        {"en mapp.txt", "är en mapp, ingen fil"},
        {"slinga1", "symboliska länkar i en slinga"},
        {"tom.txt", "filen är tom"},
        {"utan nyckelord.txt", "ingen importfil: ingen rad börjar med *"},
        {"en pipe.txt", "är ingen vanlig fil (en namngiven rörledning eller en enhet)"},
    };
    const auto before = RegisterBytes(data);
    for (auto& c : cases) {
        // The first name, saknas.txt, is deliberately never created.
        const fs::path file = data / c.name;
        // A file that is waited on instead of refused ends as killed.
        BanvimaOutcome r = Import(file, "timeout -s KILL 60 " + AsPlainUser());
        EXPECT_EQ(r.status, 1) << c.name << ": " << r.out;
        const std::string told = "banvima import: \"" + file.string() + "\" " + c.reason;
        EXPECT_NE(r.out.find(told), std::string::npos) << c.name << ": " << r.out;
        // Compared in every round, so that a change is blamed on the file that caused it.
        EXPECT_EQ(RegisterBytes(data), before) << c.name;
    }
}

TEST_F(CliFailures, CommentsOfAnImportFileLeaveNoControlByteOnTheTerminal) {
    // Sent raw, the first sequence would retitle the terminal window and the second would clear
    // the screen. The expected text below has each such byte spelled out as four visible
    // characters, a backslash followed by x1B or x07.
    Write(data / "elak.txt", "; rubrik\x1B]0;kapad\x07 och \x1B[2J\r\n*Kontroller\r\n33\r\n");
    BanvimaOutcome r = Import(data / "elak.txt");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("; rubrik\\x1B]0;kapad\\x07 och \\x1B[2J"), std::string::npos) << r.out;
}

TEST_F(CliFailures, RegistersInUseByAnotherProgramAreReportedInUseAndLeftAlone) {
    // Another process holds the control register the way the window or a
    // running import holds it: an exclusive lock for as long as it runs.
    const fs::path kontr = data / "KONTR99.DAT";
    // Through the pipe the child tells when it has the lock. Without that wait the commands could
    // run before the register is held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The lock belongs to the open file and ends with the process, so the child never closes
        // the descriptor.
        const int fd = open(kontr.c_str(), O_RDWR);
        const char held = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // The child sleeps until the signal below ends it. It leaves by _exit elsewhere, so that
        // it never goes on into the parent's test code.
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    close(ready[0]);
    close(ready[1]);
    // The lock is advisory: plain reading, as done here, is not hindered by it. Only programs that
    // ask for the lock notice.
    const auto before = RegisterBytes(data);
    const std::string inUse = kontr.string() + " används av ett annat program";
    BanvimaOutcome r = List(data);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(inUse), std::string::npos) << r.out;
    r = Import(data / "kåntroller.txt");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find(inUse), std::string::npos) << r.out;
    r = RunBanvima("verify " + Quoted(data / "KONTR99"));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("in use by another program"), std::string::npos) << r.out;
    // A register that cannot be opened for the moment must not be reported as a broken one.
    EXPECT_EQ(r.out.find("damage"), std::string::npos) << r.out;
    kill(holder, SIGTERM);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(RegisterBytes(data), before);
}

TEST_F(CliFailures, AForbiddenFolderSaysSo) {
    const auto before = RegisterBytes(data);
    // The folder can still be listed and entered but takes no new files, and the files themselves
    // can be neither read nor written. This way list fails on reading and new on access to the
    // folder's contents.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    for (auto& e : fs::directory_iterator(data)) fs::permissions(e.path(), fs::perms::none);
    BanvimaOutcome r = List(data, AsPlainUser());
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("behörighet saknas till " + data.string() + "/RUTB24."), std::string::npos)
        << r.out;
    r = RunBanvima("new --data " + Quoted(data), true, AsPlainUser());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("behörighet saknas"), std::string::npos) << r.out;
    // Permissions come back before the comparison, since a file that cannot be opened would count
    // as empty in the snapshot.
    fs::permissions(data, fs::perms::owner_all);
    for (auto& e : fs::directory_iterator(data))
        fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RegisterBytes(data), before);
}

TEST_F(CliFailures, AReadOnlyMediumIsReadButNotWritten) {
    const fs::path ro = root / "skrivskyddad";
    if (!Mount(ro, "size=4m")) GTEST_SKIP() << "no file system of its own can be mounted here";
    // The registers are copied while the file system is still writable; the remount below then
    // closes it to writing with the files in place.
    for (auto& e : fs::directory_iterator(data))
        if (e.path().extension() != ".txt") fs::copy(e.path(), ro);
    ASSERT_EQ(mount("tmpfs", ro.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=4m"), 0);
    const auto before = RegisterBytes(ro);
    BanvimaOutcome r = List(ro);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, " 31\t\t31\t\t2.6\t\t\t\t\t0\t0\n");
    // Listing and verifying must manage without write access. Importing and making a data set need
    // it, and are refused with statuses 2 and 1.
    r = RunBanvima("verify " + Quoted(ro / "KONTR99"));
    EXPECT_EQ(r.status, 0) << r.out;
    r = RunBanvima("import --data " + Quoted(ro) + " " + Quoted(data / "kåntroller.txt"));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("ligger på ett skrivskyddat medium"), std::string::npos) << r.out;
    r = RunBanvima("new --data " + Quoted(ro));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("ligger på ett skrivskyddat medium"), std::string::npos) << r.out;
    EXPECT_EQ(RegisterBytes(ro), before);
}

TEST_F(CliFailures, AFullDiskNamesTheSpaceAndTheFileAndKeepsTheRegistersSound) {
    const fs::path small = root / "liten";
    if (!Mount(small, "size=2m")) GTEST_SKIP() << "no file system of its own can be mounted here";
    // The copy has to come before the filling, or the registers themselves would not fit.
    for (auto& e : fs::directory_iterator(data))
        if (e.path().extension() != ".txt") fs::copy(e.path(), small);
    std::string many = "*Kontroller\r\n";
    // Codes 40 to 499 give 460 new controls, meant to outgrow the 24 KiB left free below.
    for (int code = 40; code < 500; ++code) many += std::to_string(code) + ",,,,2.6\r\n";
    Write(root / "många.txt", many);
    // Fill the file system but for a few blocks.
    SmallFileSystems::Fill(small, 24 * 1024);
    BanvimaOutcome r =
        RunBanvima("import --data " + Quoted(small) + " " + Quoted(root / "många.txt"));
    EXPECT_EQ(r.status, 1) << r.out;
    // The name stops at the dot, so the message may name any of the register's files as the one
    // that ran out of room.
    EXPECT_NE(r.out.find("disken är full: " + (small / "KONTR99.").string()), std::string::npos)
        << r.out;
    // The registers are verified on the disk that is still full, so they must be sound without any
    // space being freed first.
    for (const char* reg : {"KONTR99", "TRACK99", "RUTB24"}) {
        r = RunBanvima("verify " + Quoted(small / reg));
        EXPECT_EQ(r.status, 0) << reg << ": " << r.out;
    }
    // The file is one change of the register: none of its controls stays,
    // not even those written before the disk filled.
    EXPECT_EQ(List(small).out.find("40\t"), std::string::npos) << List(small).out;
}
