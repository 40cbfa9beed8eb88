/*
 * Opens one entry of each sort and checks that only regular files, directly or through a link,
 * yield a stream, while the rest give an error code at once.
 */
#include "foundation/regularfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/tempfolder.h"

using namespace bv::foundation;

namespace fs = std::filesystem;

TEST(OpenRegularFile, TakesPlainFilesAndRefusesTheRestAtOnce) {
    TempFolder tmp("bvreg");
    ASSERT_TRUE(tmp.Made());
    const fs::path dir = tmp.Path();
    std::ofstream(dir / "plain") << "x";
    fs::create_directory(dir / "folder");
    // Nobody writes to this FIFO, so an ordinary blocking open for reading would never return.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "plain", dir / "link");
    struct {
        const char* name;
        int err;
    } cases[] = {
        {"plain", 0},       {"link", 0},
        {"folder", EISDIR}, {"fifo", NotRegularFile},
        {"none", ENOENT},   {"/dev/null", NotRegularFile},
    };
    // A FIFO waited on would stop the test here.
    alarm(30);
    for (auto& c : cases) {
        const std::string path = c.name[0] == '/' ? c.name : (dir / c.name).string();
        // Starts at -1 so that a success has to set it to 0 itself.
        int err = -1;
        std::FILE* f = OpenRegularStream(NativePath::FromSystem(path), err);
        EXPECT_EQ(err, c.err) << c.name;
        EXPECT_EQ(f != nullptr, c.err == 0) << c.name;
        if (f) {
            EXPECT_EQ(std::fgetc(f), 'x') << "reads as a plain stream: " << c.name;
            std::fclose(f);
        }
    }
    // Cancels the pending alarm, which would otherwise end the test process later on.
    alarm(0);
}
