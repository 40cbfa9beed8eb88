#pragma once
// A small file system of a test's own, to fill up: a tmpfs mounted for the
// test's life (root only; elsewhere the tests that need it skip).
#include <sys/mount.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SmallFileSystems {
public:
    ~SmallFileSystems() { UnmountAll(); }
    // Before the folders they are mounted on are removed.
    void UnmountAll() {
        for (const auto& m : mounts_) umount2(m.c_str(), MNT_DETACH);
        mounts_.clear();
    }
    // A file system of its own at dir; false when this machine allows none.
    bool Mount(const std::filesystem::path& dir, const std::string& options) {
        std::filesystem::create_directories(dir);
        if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
        mounts_.push_back(dir);
        return true;
    }
    // Fills the file system of dir but for about leave bytes; with 0, to the
    // last byte it takes.
    static void Fill(const std::filesystem::path& dir, uintmax_t leave) {
        const std::filesystem::space_info space = std::filesystem::space(dir);
        std::ofstream fill(dir / "fyllnad", std::ios::binary);
        const std::string block(4096, '\0');
        for (uintmax_t left = space.available; left > leave + block.size(); left -= block.size())
            fill << block;
        if (leave > 0) return;
        fill << std::unitbuf;
        while (fill << block) {
        }
        fill.clear();
        while (fill.put('\0')) {
        }
    }

private:
    std::vector<std::filesystem::path> mounts_;
};
