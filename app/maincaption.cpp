#include "app/maincaption.h"

#include "app/programinit.h"

namespace {
// The build tag joins the version numbers without a separator.
const char* const Version = " 250117 2024";
const char* const BuildTag = " linux";
}  // namespace

std::string MainCaption() {
    return Program().PgmName.Str() + Version + BuildTag;
}
