#include "app/program/maincaption.h"

#include "app/program/programinit.h"
#include "foundation/programversion.h"

namespace {
const char* const BuildTag = " linux";
}  // namespace

std::string MainCaption() {
    return Program().PgmName.Str() + " " + ProgramVersion + BuildTag;
}
