#include "import/importproblem.h"

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/regularfile.h"
#include "foundation/syserror.h"

namespace {

struct ProblemTexts {
    ImportProblem Problem;
    // UTF-8, through Cp(); where the catalogue's text of the system error says
    // it already ("Hittar ej filen", "Filåtkomst förvägras"), that is used.
    const char* Text;
    bool CatalogueSays;
    const char* Field;  // UTF-8; the entry's keyword field
};

constexpr ProblemTexts Texts[] = {
    {ImportProblem::Missing, "filen finns inte", true, "finns inte, ta bort"},
    {ImportProblem::Folder, "är en mapp, ingen fil", false, "mapp, ta bort"},
    {ImportProblem::NoPermission, "behörighet saknas", true, "ej läsbar, ta bort"},
    {ImportProblem::LinkLoop, "symboliska länkar i en slinga", false, "länkslinga, ta bort"},
    {ImportProblem::NotAFile, "är ingen vanlig fil (en namngiven rörledning eller en enhet)", false,
     "ingen fil, ta bort"},
    {ImportProblem::Unreadable, "filen kan inte läsas", false, "oläsbar, ta bort"},
    {ImportProblem::Empty, "filen är tom", false, "tom fil, ta bort"},
    {ImportProblem::NoKeyword, "ingen importfil: ingen rad börjar med *", false,
     "ingen importfil, ta bort"},
};

const ProblemTexts* TextsOf(ImportProblem p) {
    for (const ProblemTexts& t : Texts)
        if (t.Problem == p) return &t;
    return nullptr;
}

}  // namespace

ImportProblem ProblemOfErrno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return ImportProblem::Missing;
        case EISDIR:
            return ImportProblem::Folder;
        case EACCES:
        case EPERM:
            return ImportProblem::NoPermission;
        case ELOOP:
            return ImportProblem::LinkLoop;
        case NotRegularFile:
            return ImportProblem::NotAFile;
        default:
            return ImportProblem::Unreadable;
    }
}

std::string ImportProblemText(ImportProblem p, int32_t sysError) {
    const ProblemTexts* t = TextsOf(p);
    if (!t) return {};
    if (t->CatalogueSays && sysError != 0 && HasMsgText(sysError)) return SysErrorText(sysError);
    std::string text = Cp(t->Text);
    if (p == ImportProblem::Unreadable && sysError != 0)
        text += ": " + SysErrorText(sysError) + " (" + std::to_string(sysError) + ")";
    return text;
}

std::string ImportProblemField(ImportProblem p) {
    const ProblemTexts* t = TextsOf(p);
    return t ? Cp(t->Field) : std::string();
}

size_t ProblemFieldLength(std::string_view fromKeyword) {
    for (const ProblemTexts& t : Texts) {
        const std::string field = Cp(t.Field) + " ";
        if (fromKeyword.substr(0, field.size()) == field) return field.size() - 1;
    }
    return 0;
}
