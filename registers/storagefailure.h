#pragma once
// What the engine's last refusal means to a person: what happened and to
// which file (1252), in both languages. The engine keeps error numbers; the register
// layer names the register whose call failed.
#include <string>
#include <string_view>

#include "foundation/wording.h"
#include "registers/layer.h"

namespace bv::registers {

// The failure of the last engine call on the register (or fileblock) name:
// the system's cause with the file it happened to when a system call failed
// ("disken är full: KONTR99.DAT kunde inte skrivas", "KONTR99.IX finns
// inte", ...), else the engine's catalogue text and number with the name.
Wording StorageFailureWording(const Wording& name);
// The same in the windows' language.
std::string StorageFailureText(std::string_view name);

// Whether the last engine call failed only because the fileblock's data file
// is not there (nothing else known to be wrong).
bool StorageFileMissing();

}  // namespace bv::registers
