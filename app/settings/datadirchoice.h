#pragma once
// The plain rules of the directory choice: which directory the dialog may
// show, which roots its drive list offers, and how a chosen directory becomes
// the data directory. Paths here are file-system names (UTF-8) unless said.
#include <string>
#include <string_view>
#include <vector>

#include "app/layer.h"
#include "foundation/nativepath.h"

namespace bv::app {

// The title of the datadir command's directory choice (1252).
std::string DataDirChoiceTitle();

// The check of the dialog: a directory that does not exist becomes empty.
std::string CheckedDirectory(const std::string& dir);
// Whether dir can be listed; 0, or the system error number that says why not.
int DirectoryListable(const std::string& dir);

// A chosen directory as DataDir (1252): one trailing "/" dropped except from
// the root itself, cut to the 1024 characters the environment record holds.
// Empty when the name holds characters the program's texts cannot hold.
std::string DataDirOfChoice(const NativePath& chosen);
// The chosen directory made the data folder (app/settings/datafolder.h), as
// DataDirOfChoice gives it; false, with the reason in the status message and
// the data folder as it was, when its name cannot be held. The registers are
// the caller's to close before and to open again after.
bool TakeChosenDataDir(const NativePath& chosen);

// One entry of the drive list.
struct DriveRoot {
    std::string Label;  // what the list shows (a file-system name too)
    std::string Path;
    friend bool operator==(const DriveRoot&, const DriveRoot&) = default;
};

// The mount points of user volumes in the text of /proc/self/mounts: those
// under /media, /run/media, /mnt, /srv and /home (the places removable and
// extra disks are mounted), octal escapes decoded.
std::vector<std::string> UserVolumes(std::string_view mounts);
// The roots a user expects: the home folder, the documents folder, the whole
// file system "/", then the user volumes; each once, existing folders only.
std::vector<DriveRoot> DriveRoots(const std::string& home, const std::string& documents,
                                  const std::vector<std::string>& volumes);
// DriveRoots of this machine and user.
std::vector<DriveRoot> MachineDriveRoots();
// The index of the root that holds dir most closely; -1 when none does.
int DriveOf(const std::vector<DriveRoot>& roots, const std::string& dir);

}  // namespace bv::app
