#pragma once
// Runs the built command-line companion as a user runs it, from the tests of
// every layer that check its output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

struct BanvimaOutcome {
    int status;       // exit status; -1 when it did not exit normally
    std::string out;  // standard output, and standard error when asked for
};

// args are passed through the shell as written. Standard error joins the
// output when withErrors is set, else it is dropped. The program runs on
// Qt's offscreen platform, so that printed output needs no display.
// prefix, when given, runs before the program (e.g. a command that drops
// privileges).
inline BanvimaOutcome RunBanvima(const std::string& args, bool withErrors = true,
                                 const std::string& prefix = {}) {
    const std::string exe = std::string(BV_BINARY_DIR) + "/banvima";
    EXPECT_TRUE(std::filesystem::exists(exe)) << exe << " is built by the target banvima";
    const std::string cmd = "QT_QPA_PLATFORM=offscreen " + prefix + " '" + exe + "' " + args +
                            (withErrors ? " 2>&1" : " 2>/dev/null");
    BanvimaOutcome r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
