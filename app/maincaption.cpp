/*
 * Joins the program's name, version and build tag, whose leading space separates it.
 */
#include "app/maincaption.h"

#include "app/programinit.h"
#include "foundation/programversion.h"

namespace {
const char* const BuildTag = " linux";
}  // namespace

std::string MainCaption() {
    return Program().PgmName.Str() + " " + ProgramVersion + BuildTag;
}
