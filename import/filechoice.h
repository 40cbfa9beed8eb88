#pragma once
// The plain logic of the file choice window: the entries of the list of chosen
// files, their order, and the kinds that may occur only once. The window is a
// general one of the product family; the import command gives it the values
// below.
//
// An entry is one text: the sort number (two characters), a blank, the file's
// first keyword padded on the right with "." to 12 characters, a blank, the
// file name. Entries stand in the order of their texts, so by sort number
// first, and the sort numbers put the sections in the order in which they can
// be imported: descriptions before controls before courses.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "import/importformat.h"
#include "import/importproblem.h"
#include "import/layer.h"

namespace bv::import {

// The values of the import command.
inline constexpr const char* ImportChoiceCaption = "Import";
inline constexpr const char* ImportChoiceFilter =
    "import/export|*.txt;*.exp;*.ixp;*.imp;*.vpx;*.txx;*.exx;*.ol;*.xml;*.ppen";
// Each keyword preceded by its two-digit sort number.
inline constexpr const char* ImportSortTable =
    "05*Bas01*Klubbar03*Rutbeskr08*Banor07*Kontroller17*Resultat16*Etapp=06*Klasser09*Namn"
    "11*KlubbLottad12*MotionsLottad*JaktLottad04*RutB2415*Maxdag10*ModifieraNamn02*Distrikt"
    "13*GruppLottad14*SkidLottad18*Emitresultat19*IOF-XML20*PPEN";
inline constexpr const char* ImportOnceOnly = "05*17*16*15*";

// The window's own values.
inline constexpr const char* DefaultChoiceCaption = "välj filer";  // UTF-8, through Cp()
inline constexpr const char* AllFilesFilter = "Alla filer (*.*)|*.*";
inline constexpr const char* OnceOnlyRefusal = "endast en förekomst tillåten";  // UTF-8
// What an entry says of a file without any keyword line (no import file:
// remove it).
inline constexpr const char* NoImportFileKeyword = "ingen importfil, ta bort";

// The filter list the window shows: the caller's filter, then all files.
std::string ChoiceFilters(std::string_view filter);
// The kinds allowed once: the caller's list and "99*", the number of files
// that are no import file or have an unknown keyword.
std::string OnceOnlyKinds(std::string_view notallowed);

// The keyword field of an XML file, which the import reads as IOF XML; its
// controls and courses come after those of text files. An event file
// (import/ppen/ppenimport.h) has a field of its own, sorted after it.
inline constexpr const char* IofXmlKeyword = "*IOF-XML";
inline constexpr const char* PpenKeyword = "*PPEN";

// A file as the list sees it, as the format its content names looks at it
// (import/importformat.h): PpenKeyword when it is an event file,
// IofXmlKeyword when it is other XML, else its first keyword line (the line
// up to its first blank, else up to its first "=", else whole; the file read
// from its start until a line that begins with "*"), or why it has none.
ImportFileLook LookAtImportFile(const std::string& path);
// The keyword of LookAtImportFile; empty when there is none.
std::string FirstKeyword(const std::string& path);
// The entry of a file of keyword (empty: none found): the sort number is the
// two characters before the keyword's place in the sort table, both upper-cased,
// or "99" when it does not occur there.
std::string FormEntry(std::string_view sorter, std::string_view keyword, std::string_view name);
// The entry of the file dir/name: FormEntry of its first keyword, or, for a
// file that has none, sort number 99 and the field that says why (a file
// without keyword lines "ingen importfil, ta bort", a missing one "finns
// inte, ta bort", ...).
std::string FormFileEntry(std::string_view sorter, std::string_view dir, std::string_view name);

std::string EntrySortNumber(std::string_view entry);
// The file name of an entry: what follows its keyword field and one blank. A
// keyword holds no blank; the fields of files without one may, and are known.
std::string EntryFileName(std::string_view entry);

// Whether entry may not join entries: its sort number followed by "*" is in
// onceOnly and entries already holds one with that sort number.
bool EntryRefused(const std::vector<std::string>& entries, std::string_view entry,
                  std::string_view onceOnly);
// Why a refused entry was not added, saying what to do (1252):
// "endast en förekomst tillåten: "b.txt" är av samma slag (*Bas) som "a.txt"
// i listan; ta bort den först". The file names are the entries' own.
std::string OnceOnlyRefusalText(const std::vector<std::string>& entries, std::string_view entry);
// Puts entry at its place in the order of the texts; returns that index.
size_t InsertEntry(std::vector<std::string>& entries, std::string entry);
// The order of two entries: their texts ignoring case, then as bytes.
bool EntryBefore(std::string_view a, std::string_view b);

}  // namespace bv::import
