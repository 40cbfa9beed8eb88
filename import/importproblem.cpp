/*
 * Sorts a failed open or read into an ImportProblem and gives the words for it, as a longer
 * message and as the short keyword field. The table Texts ties each problem to both, and TextsOf
 * finds the row for the functions that word it. ProblemFieldLength goes the other way, from a list
 * entry's text back to a known field.
 */
#include "import/importproblem.h"

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/regularfile.h"
#include "foundation/syserror.h"
#include "import/importtexts.h"

namespace bv::import {

namespace {

struct ProblemTexts {
    ImportProblem Problem;
    // Where the catalogue's text of the system error says it already
    // ("Hittar ej filen", "Filåtkomst förvägras"), that is used.
    ImportText Text;
    bool CatalogueSays;
    const char* Field;  // UTF-8; the entry's keyword field
};

// None has no row, so its message and its field come out empty.
constexpr ProblemTexts Texts[] = {
    {ImportProblem::Missing, ImportText::ProblemMissing, true, "finns inte, ta bort"},
    {ImportProblem::Folder, ImportText::ProblemFolder, false, "mapp, ta bort"},
    {ImportProblem::NoPermission, ImportText::ProblemNoPermission, true, "ej läsbar, ta bort"},
    {ImportProblem::LinkLoop, ImportText::ProblemLinkLoop, false, "länkslinga, ta bort"},
    {ImportProblem::NotAFile, ImportText::ProblemNotAFile, false, "ingen fil, ta bort"},
    {ImportProblem::Unreadable, ImportText::ProblemUnreadable, false, "oläsbar, ta bort"},
    {ImportProblem::Empty, ImportText::ProblemEmpty, false, "tom fil, ta bort"},
    {ImportProblem::NoKeyword, ImportText::ProblemNoKeyword, false, "ingen importfil, ta bort"},
};

const ProblemTexts* TextsOf(ImportProblem p) {
    for (const ProblemTexts& t : Texts)
        if (t.Problem == p) return &t;
    return nullptr;
}

}  // namespace

// Call it only after a failure: 0 falls to the default too and gives Unreadable.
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
        // NotRegularFile stands among the errno values, so it must differ from each of the other
        // labels.
        case NotRegularFile:
            return ImportProblem::NotAFile;
        default:
            return ImportProblem::Unreadable;
    }
}

Wording ImportProblemWording(ImportProblem p, int32_t sysError) {
    const ProblemTexts* t = TextsOf(p);
    if (!t) return {};
    if (t->CatalogueSays && sysError != 0 && HasMsgText(sysError)) return SysErrorWording(sysError);
    Wording text = Tx(t->Text);
    // A failure without a kind of its own names itself: with EIO, 5 on Linux, the text ends in the
    // system's words and "(5)".
    if (p == ImportProblem::Unreadable && sysError != 0)
        text += ": " + SysErrorWording(sysError) + " (" + std::to_string(sysError) + ")";
    return text;
}

std::string ImportProblemText(ImportProblem p, int32_t sysError) {
    return ImportProblemWording(p, sysError).ForWindow();
}

std::string ImportProblemField(ImportProblem p) {
    const ProblemTexts* t = TextsOf(p);
    return t ? Cp(t->Field) : std::string();
}

size_t ProblemFieldLength(std::string_view fromKeyword) {
    for (const ProblemTexts& t : Texts) {
        // The blank keeps a longer word from matching: "mapp, ta bort " is 14 bytes and gives 13.
        // A field that ends the text without a blank gives 0.
        const std::string field = Cp(t.Field) + " ";
        if (fromKeyword.substr(0, field.size()) == field) return field.size() - 1;
    }
    return 0;
}

}  // namespace bv::import
