#pragma once
// Opening a register's fileblock the way every register does: a data file
// whose record length is not the register's is refused before the engine
// reads it into a working record of another size, and a reader opens with
// shared locks without reading half of an unfinished change.
#include <cstdint>
#include <string>

#include "isam/efiler.h"
#include "registers/layer.h"

namespace bv::registers {

// Whether the data file of fileblock name, when it can be read, holds records
// of recLen bytes. When it does not, fault says so. A file that cannot be
// read is left to the engine's open, which reports it.
bool FileBlockRecLenFits(const std::string& name, int32_t recLen, std::string& fault);

// Opens fileblock name for reading only, with shared locks. A change some run
// did not finish is undone first by one open for writing; where nothing can
// be written (a read-only medium) the half change is not read: then the
// answer is false and failure says why. failure is empty when the engine's
// own error state tells why the open failed.
bool OpenFileBlockForReading(IsamFileBlockPtr& fb, const std::string& name, std::string& failure);

// Opens fileblock name for writing, creating it (records of recLen bytes,
// keys) only when its data file is not there. Files that are there but do
// not open (held by another program, damaged, of another record length) are
// never replaced by an empty register: the answer is false and failure
// tells why, naming the file.
bool OpenOrCreateFileBlock(IsamFileBlockPtr& fb, const std::string& name, int32_t recLen,
                           int32_t nrOfKeys, const IsamKeyTable& keys, std::string& failure);

}  // namespace bv::registers
