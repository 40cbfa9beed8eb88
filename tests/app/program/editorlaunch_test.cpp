#include "app/program/editorlaunch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "foundation/codepage.h"
#include "tests/support/tempfolder.h"

using namespace bv::app;

namespace {

// Programs that are installed start; the rest are missing.
class ScriptedStarter : public ProgramStarter {
public:
    std::map<std::string, int> results;  // name -> error number; absent: not found
    std::vector<std::string> tried;
    int Start(const std::string& name) override {
        tried.push_back(name);
        auto it = results.find(name);
        return it == results.end() ? 2 : it->second;
    }
};

}  // namespace

TEST(EditorLaunch, TheFamilysEditorStartsAloneWhenInstalled) {
    ScriptedStarter s;
    s.results["vizuvazi"] = 0;
    EditorLaunch r = LaunchEditor(s);
    EXPECT_FALSE(r.Failed);
    EXPECT_EQ(s.tried, std::vector<std::string>{"vizuvazi"});
}

TEST(EditorLaunch, AMissingEditorFallsBackToTheFirstPlainEditorFound) {
    ScriptedStarter s;
    s.results["mousepad"] = 0;
    s.results["kate"] = 0;
    EditorLaunch r = LaunchEditor(s);
    EXPECT_FALSE(r.Failed);
    EXPECT_TRUE(r.Message.empty());
    EXPECT_EQ(s.tried.back(), "mousepad");
    EXPECT_EQ(s.tried.front(), "vizuvazi");
}

TEST(EditorLaunch, FailureTexts) {
    struct {
        int vizuvazi, fallback;
        const char* want;
    } cases[] = {
        {2, 2, "winexecfel: The specified file was not found.\"notepad\""},
        {3, 3, "winexecfel: The specified path was not found.\"notepad\""},
        {2, 8, "winexecfel: The system is out of memory or resources.\"notepad\""},
        {11, 0,
         "winexecfel: The .EXE file is invalid (non-Win32 .EXE or error in .EXE "
         "image).\"notepad\""},
        {2, 5, "winexecfel: okänt fel nummer 005\"notepad\""},
    };
    for (auto& c : cases) {
        ScriptedStarter s;
        s.results["vizuvazi"] = c.vizuvazi;
        for (const std::string& e : FallbackEditors()) s.results[e] = c.fallback;
        EditorLaunch r = LaunchEditor(s);
        EXPECT_TRUE(r.Failed) << c.want;
        EXPECT_EQ(r.Message, Cp(c.want));
        // a failure other than "not found" stops the search
        if (c.fallback != 2 && c.fallback != 3 && c.vizuvazi != 11) {
            EXPECT_EQ(s.tried.size(), 2u) << c.want;
        }
    }
}

class RealStarter : public ::testing::Test {
protected:
    TempFolder tmp;
    std::filesystem::path dir;
    std::string savedPath;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_editor_"));
        dir = tmp.Str();
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        tmp.Remove();
    }
    void Program(const std::string& name, const std::string& text, bool executable = true) {
        std::ofstream(dir / name) << text;
        chmod((dir / name).c_str(), executable ? 0755 : 0644);
    }
};

TEST_F(RealStarter, StartsAProgramOnPathAndReportsWhyOthersCannot) {
    Program("vizuvazi", "#!/bin/sh\n: > \"$0.ran\"\n");
    Program("notrun", "#!/bin/sh\n", false);
    Program("garbage",
            "\x7f"
            "ELF not really");
    PosixProgramStarter s;
    EXPECT_EQ(s.Start("vizuvazi"), 0);
    EXPECT_EQ(s.Start("missing"), 2);
    EXPECT_EQ(s.Start("notrun"), 5);
    EXPECT_EQ(s.Start("garbage"), ErrBadProgramFormat);
    // the program runs on its own; wait for its trace (bounded, not a timing test)
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "vizuvazi.ran"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(dir / "vizuvazi.ran"));
}
