#pragma once
// A private home for the program: HOME, XDG folders and the runtime folder in
// a fresh temporary tree, a scripted printer port, recorded boxes and plenty
// of memory. The current directory is put back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/layer.h"
#include "app/program/instancelock.h"
#include "app/program/programinit.h"
#include "foundation/core.h"
#include "foundation/memory.h"
#include "foundation/mymsg.h"
#include "printing/engine/fake_message_box.h"
#include "printing/engine/fake_printer_port.h"
#include "tests/support/corereset.h"
#include "tests/support/tempfolder.h"

namespace bv::app {

class PlentyOfMemory : public MemoryProbe {
public:
    // Read reports this value at each call, so a test can change it midway.
    int64_t free = int64_t(1) << 40;
    MemoryFigures Read() override { return {free, free}; }
};

class AppHome : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    TempFolder tmp;
    std::filesystem::path root, home, config, docs, startDir;
    FakePrinterPort port;
    FakeMessageBox boxes;
    PlentyOfMemory memory;
    // The scopes are declared after the fakes they point to, so they are destroyed first and do
    // not outlive them.
    PrinterPortScope printerScope{&port};
    MemoryProbeScope memoryScope{&memory};

    // The variables the tests change, as they were before.
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;
    // TMPDIR is not set by SetUp, but it is saved so that a test that changes it gets it put back.
    const char* const envNames[5] = {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR",
                                     "XDG_RUNTIME_DIR", "TMPDIR"};

    void SetUp() override {
        for (const char* name : envNames) {
            const char* v = std::getenv(name);
            savedEnv.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        startDir = std::filesystem::current_path();
        ASSERT_TRUE(tmp.Make("bv_app_"));
        root = tmp.Str();
        home = root / "home";
        config = home / ".config";
        docs = home / "Dokument";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(root / "run");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
        ResetCore();
    }
    void TearDown() override {
        std::filesystem::current_path(startDir);
        ReleaseInstanceLock();
        ResetCore();
        tmp.Remove();
        for (auto& [name, value] : savedEnv) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    std::filesystem::path EnvPath() const { return config / "banvimaw32" / "banvimaw32.P32"; }
    std::filesystem::path DataFolder() const { return docs / "banvimaw32" / "data"; }

    // A file that cannot be opened gives an empty vector.
    std::vector<uint8_t> FileBytes() const {
        std::ifstream in(EnvPath(), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFileBytes(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(EnvPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A first run that creates the file and ends normally, as a user's first start does.
    void FirstRun() {
        ASSERT_TRUE(ProgramInit(olvimaApp));
        ProgramExit(100, 10, 20, 600, 400);
        std::filesystem::current_path(startDir);
        // After this the next ProgramInit starts from reset state but finds the file on disk, like
        // a second start of the program. Boxes shown during the first run are dropped so that a
        // test sees its own.
        ResetCore();
        boxes.texts.clear();
    }
};

}  // namespace bv::app
