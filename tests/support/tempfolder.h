#pragma once
// A folder of one test's own below the system's temporary folder, removed
// with all it holds when the test is done with it. A fixture holds one, makes
// it in SetUp and removes it in TearDown (after what would stop the
// removal is undone); a test body may make one for its scope.
#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder() = default;
    // Makes the folder at once; Made() tells whether it could be.
    explicit TempFolder(std::string_view prefix) { Make(prefix); }
    ~TempFolder() { Remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Makes <temporary folder>/<prefix>XXXXXX, the X's made unique, in place
    // of the folder held before. False when it could not be made.
    bool Make(std::string_view prefix);
    // Removes the folder with all it holds; nothing when none is held.
    void Remove();

    bool Made() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
