/*
 * Joins the name held in the program state with the version and build tag.
 */
#include "app/program/maincaption.h"

#include "app/program/programinit.h"
#include "foundation/programversion.h"

namespace bv::app {

namespace {
const char* const BuildTag = " linux";
}  // namespace

std::string MainCaption() {
    return Program().PgmName.Str() + " " + ProgramVersion + BuildTag;
}

}  // namespace bv::app
