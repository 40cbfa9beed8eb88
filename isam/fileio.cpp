#include "isam/fileio.h"

#include "foundation/core.h"
#include "isam/posixfile.h"

namespace bv::isam {

namespace {

// The system's files, unless a test installed files of its own.
struct IsamFileSystems {
    PosixFileSystem Posix;
    IsamFileSystem* Installed = nullptr;
};

IsamFileSystems& Systems() {
    return CurrentCore().Part<IsamFileSystems>(CoreSlot::IsamFiles);
}

}  // namespace

IsamFileSystem& IsamFiles() {
    IsamFileSystems& s = Systems();
    return s.Installed ? *s.Installed : s.Posix;
}

void SetIsamFiles(IsamFileSystem* fs) {
    Systems().Installed = fs;
}

IsamFileSystem* InstalledIsamFiles() {
    return Systems().Installed;
}

}  // namespace bv::isam
