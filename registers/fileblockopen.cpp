/*
 * Opens the registers' fileblocks for reading or for writing and turns a failure into a text or
 * leaves it to the engine's error state. OpenOrCreateFileBlock checks the record length itself
 * before it opens an existing file. OpenFileBlockForReading does not, so its caller runs
 * FileBlockRecLenFits first.
 */
#include "registers/fileblockopen.h"

#include <memory>

#include "foundation/codepage.h"
#include "isam/fileio.h"
#include "registers/storagefailure.h"

namespace bv::registers {

bool FileBlockRecLenFits(const std::string& name, int32_t recLen, std::string& fault) {
    std::unique_ptr<IsamFile> file;
    if (IsamFiles().Open(FileBlockFileNames(name).Dat, false, false, file) != 0) return true;
    DataFileHeader h{};
    int32_t got = 0;
    int32_t err = file->ReadAt(0, &h, sizeof h, got);
    // Closed before the result is looked at, so that no return below leaves the file open.
    file->Close();
    if (err != 0 || got != int32_t(sizeof h)) return true;
    if (h.RecLen == recLen) return true;
    fault = name + ": record length " + std::to_string(h.RecLen) + ", expected " +
            std::to_string(recLen);
    return false;
}

bool OpenFileBlockForReading(IsamFileBlockPtr& fb, const std::string& name, std::string& failure) {
    failure.clear();
    OpenFileBlock(fb, allStrng(name), true, false, true, false);
    // Leaves with false and an empty failure when the open failed, with true when no unfinished
    // change is left.
    if (!IsamSuccess() || !IsamRecoveryLeft(fb)) return IsamSuccess();
    CloseFileBlock(fb);
    OpenFileBlock(fb, allStrng(name));
    // Each step runs only after the one before succeeded, so the engine's error state still tells
    // of the step that failed.
    if (IsamSuccess()) CloseFileBlock(fb);
    if (IsamSuccess()) OpenFileBlock(fb, allStrng(name), true, false, true, false);
    if (!IsamSuccess()) return false;
    if (!IsamRecoveryLeft(fb)) return true;
    CloseFileBlock(fb);
    failure = name + Cp(": en avbruten ändring kan inte göras ogjord här (skrivskydd)");
    return false;
}

bool OpenOrCreateFileBlock(IsamFileBlockPtr& fb, const std::string& name, int32_t recLen,
                           int32_t nrOfKeys, const IsamKeyTable& keys, std::string& failure) {
    failure.clear();
    fb = nullptr;
    const bool there = IsamFiles().Exists(FileBlockFileNames(name).Dat);
    if (there) {
        // fb is still null here, and failure already holds the text of the length check.
        if (!FileBlockRecLenFits(name, recLen, failure)) return false;
        OpenFileBlock(fb, allStrng(name));
    } else {
        CreateFileBlock(allStrng(name), recLen, nrOfKeys, keys);
        if (IsamSuccess()) OpenFileBlock(fb, allStrng(name));
    }
    if (IsamSuccess()) return true;
    failure = StorageFailureText(name);
    fb = nullptr;
    return false;
}

}  // namespace bv::registers
