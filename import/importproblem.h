#pragma once
// Why a file cannot be imported, told by the file's own name: in the list of
// chosen files (the entry's keyword field), on the status line, on the
// terminal and in the printed log.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/wording.h"
#include "import/layer.h"

namespace bv::import {

enum class ImportProblem {
    None,
    Missing,       // no such file, or a folder on the way is missing
    Folder,        // a folder, not a file
    NoPermission,  // the user may not read it
    LinkLoop,      // symbolic links that lead round in a circle
    NotAFile,      // a pipe, a device or a socket
    Unreadable,    // another failure of the system while opening or reading
    Empty,         // opened, but holds no line at all
    NoKeyword,     // holds lines, but none begins with "*"
};

// The problem of a failed open or read from the errno the system gave.
ImportProblem ProblemOfErrno(int err);

// What the problem means (1252), e.g. "är en mapp, ingen fil". With the
// system error number of the failure, a missing or forbidden file gets the
// catalogue's text of it ("Hittar ej filen", "Filvägen ej funnen",
// "Filåtkomst förvägras") and another failure that text after its own.
Wording ImportProblemWording(ImportProblem p, int32_t sysError = 0);
// The same in the windows' language.
std::string ImportProblemText(ImportProblem p, int32_t sysError = 0);
// The keyword field of the entry of such a file, e.g. "finns inte, ta bort";
// a file without keyword lines gets "ingen importfil, ta bort".
std::string ImportProblemField(ImportProblem p);
// When an entry's text from its keyword field on is one of those fields
// followed by a blank: the length of that field; otherwise 0.
size_t ProblemFieldLength(std::string_view fromKeyword);

}  // namespace bv::import
