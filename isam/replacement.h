#pragma once
// A fileblock's files replaced whole by a set staged beside them, under the
// same locks as every writer, so that after a kill at any moment the
// fileblock is its old set or its new set, never files of both.
//
// Renaming new files over the old ones cannot give that: the renames happen
// one by one, and a rename puts a new, unlocked inode under the name while a
// program that has the old file open goes on writing into a file no longer
// there. So the new bytes are copied into the locked files instead, in place,
// and an intent marker makes the copy one step that the next opening finishes:
//
// 1. The replacing run locks the folder of the fileblocks exclusively for its
//    whole length (FileBlockFolderLock). Every opening and creation of a
//    fileblock holds that lock shared while it opens (OpenFileBlock,
//    MakeFileBlock), so no fileblock of the folder opens or is made while a
//    replacement runs (refused as in use), and none is half open when one
//    starts.
// 2. It locks the existing files of each fileblock it replaces exclusively,
//    as a writer's opening does (Hold). A file another program holds refuses
//    the replacement, and the engine's error state names that file.
// 3. The new files are staged whole and flushed in the folder
//    ReplacementFolder beside the fileblocks, under the names of the files
//    they replace (the replacing run makes that folder and the files; this
//    engine only reads them).
// 4. Per fileblock the marker "<data file name>.switch" is written there: the
//    extensions staged (DAT, IX, DIA), then "end". From the moment the marker
//    is whole the replacement counts as made; before, it has not begun.
// 5. Each staged file is copied into the fileblock's locked file of the same
//    extension (its inode and lock stay), cut to size and flushed; a file of
//    the fileblock that was not staged goes (a dialog file whose journal
//    belongs to the old files must never be replayed on the new ones).
// 6. The marker goes, then the staged files.
//
// A kill during step 5 leaves mixed bytes, but the marker and the whole staged
// set stay beside them: the next opening of that fileblock, or the next
// replacement, finds the marker and does steps 5 and 6 before anything reads
// the files, so the fileblock becomes its new set. A marker cut short (a kill
// during step 4) is dropped and the old files stay. Staged files without a
// marker are cleared by the next replacing run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "isam/efiler.h"
#include "isam/fileio.h"
#include "isam/layer.h"

namespace bv::isam {

inline constexpr const char* ReplacementFolderName = ".banvima-replace";

// The folder (program text) that holds the fileblock file path; "." for a
// bare name.
std::string FolderOfFile(std::string_view path);
// The staging folder of the fileblocks in folder.
std::string ReplacementFolder(std::string_view folder);
// Where the replacement of the fileblock file path is staged.
std::string StagedFileOf(std::string_view path);

// The intent marker of a replacement of the fileblock of names.
std::string ReplacementMarkerOf(const FileBlockNames& names);

// The lock of a fileblock folder, held for the object's life.
class FileBlockFolderLock {
public:
    // False with the engine's error state when another holds it (system
    // error 32 on the folder).
    bool Take(const std::string& folder, bool exclusive);
    void Release() { lock_.reset(); }

private:
    std::unique_ptr<IsamFile> lock_;
};

// The replacement of one fileblock. Each call sets the engine's error state
// (IsamSuccess, IsamError, IsamDosError with IsamDosFile) as the engine's
// entry points do.
class FileBlockReplacement {
public:
    explicit FileBlockReplacement(std::string_view name);
    explicit FileBlockReplacement(const FileBlockNames& names);
    ~FileBlockReplacement() { Release(); }
    FileBlockReplacement(const FileBlockReplacement&) = delete;
    FileBlockReplacement& operator=(const FileBlockReplacement&) = delete;

    // Locks the files of the fileblock that are there as a writer does.
    bool Hold();
    // Completes a replacement a killed run left; succeeds at once when none
    // was left.
    bool FinishLeftover();
    // Puts the staged files of the extensions exts ("DAT", "IX", "DIA") in
    // place and removes the fileblock's other files.
    bool Replace(const std::vector<std::string>& exts);
    // Lets the files go.
    void Release();

    const FileBlockNames& Names() const { return names_; }

private:
    struct Part {
        const char* Ext;
        std::string Path;
        std::unique_ptr<IsamFile> Held;
    };
    bool PutInPlace(Part& p);
    bool RemoveAll(Part& p);

    FileBlockNames names_;
    Part parts_[3];
};

// The opening's part, with the folder lock held: finishes a replacement left
// for the fileblock of names. Internal to the engine's open and create.
bool FinishReplacementOf(const FileBlockNames& names);

}  // namespace bv::isam
