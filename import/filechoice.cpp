/*
 * Builds the one-line texts that stand for chosen import files, takes them apart again and keeps
 * them sorted. FormFileEntry has the file looked at by its format and passes the keyword to
 * FormEntry, or writes the reason there is none. The remaining functions work from the finished
 * text alone, so a change to its layout has to be made in the building and the reading functions
 * together. InsertEntry does not test the once-only rule; a caller that wants it kept asks
 * EntryRefused first.
 */
#include "import/filechoice.h"

#include <algorithm>

#include "foundation/codepage.h"
#include "foundation/filltext.h"
#include "foundation/textcase.h"
#include "import/importfile.h"
#include "import/importformat.h"

namespace bv::import {

std::string ChoiceFilters(std::string_view filter) {
    return std::string(filter) + "|" + AllFilesFilter;
}

// The caller's list must end with "*": EntryRefused searches for number and star, and "15"
// followed by "99*" would no longer hold "15*".
std::string OnceOnlyKinds(std::string_view notallowed) {
    return std::string(notallowed) + "99*";
}

ImportFileLook LookAtImportFile(const std::string& path) {
    return FormatOfFile(path).Look(path);
}

std::string FirstKeyword(const std::string& path) {
    return LookAtImportFile(path).Keyword;
}

std::string FormEntry(std::string_view sorter, std::string_view keyword, std::string_view name) {
    std::string number = "99";
    std::string word = keyword.empty() ? std::string(NoImportFileKeyword) : std::string(keyword);
    if (!keyword.empty()) {
        // The first occurrence counts, and the start of a longer keyword matches too. In
        // "05*Bas01*Klubbar", "*Bas" is found at 2 and gives "05"; "*Klubbar" is found at 8 and
        // gives "01".
        const size_t p = UpperText(sorter).find(UpperText(keyword));
        // p counts from 0 here: the two characters before it exist from 2 on.
        if (p != std::string::npos && p >= 2) number = std::string(sorter.substr(p - 2, 2));
    }
    return number + " " + PadText(word, '.', 12) + " " + std::string(name);
}

std::string FormFileEntry(std::string_view sorter, std::string_view dir, std::string_view name) {
    const ImportFileLook look = LookAtImportFile(ImportPath(dir, name));
    if (look.Problem == ImportProblem::None) return FormEntry(sorter, look.Keyword, name);
    return "99 " + ImportProblemField(look.Problem) + " " + std::string(name);
}

std::string EntrySortNumber(std::string_view entry) {
    return std::string(entry.substr(0, 2));
}

std::string EntryFileName(std::string_view entry) {
    size_t first = entry.find(' ');
    if (first == std::string_view::npos) return {};
    const std::string_view field = entry.substr(first + 1);
    // Must come before the search for a second blank, since these fields hold blanks themselves:
    // "99 ingen importfil, ta bort a.txt" would otherwise give "importfil, ta bort a.txt".
    if (size_t known = ProblemFieldLength(field)) return std::string(field.substr(known + 1));
    size_t second = entry.find(' ', first + 1);
    if (second == std::string_view::npos) return {};
    return std::string(entry.substr(second + 1));
}

bool EntryRefused(const std::vector<std::string>& entries, std::string_view entry,
                  std::string_view onceOnly) {
    const std::string number = EntrySortNumber(entry);
    if (onceOnly.find(number + "*") == std::string_view::npos) return false;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& e) { return EntrySortNumber(e) == number; });
}

std::string OnceOnlyRefusalText(const std::vector<std::string>& entries, std::string_view entry) {
    const std::string number = EntrySortNumber(entry);
    auto held = std::find_if(entries.begin(), entries.end(),
                             [&](const std::string& e) { return EntrySortNumber(e) == number; });
    std::string text = Cp(OnceOnlyRefusal);
    if (held == entries.end()) return text;
    // The keyword field without the dots that pad it.
    const std::string name = EntryFileName(entry);
    // Drops the three characters of number and blank in front, and the blank and name behind. "05
    // *Bas........ b.txt" has 21 characters, so 21 - 3 - 5 - 1 = 12 remain, the padded keyword.
    std::string kind(entry.substr(3, entry.size() - 3 - name.size() - 1));
    while (!kind.empty() && kind.back() == '.') kind.pop_back();
    return text + ": \"" + name + Cp("\" är av samma slag (") + kind + ") som \"" +
           EntryFileName(*held) + Cp("\" i listan; ta bort den först");
}

namespace {

// Texts compare as unsigned bytes, so 1252 letters come after ASCII.
bool BytesBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uint8_t(x) < uint8_t(y); });
}

}  // namespace

bool EntryBefore(std::string_view a, std::string_view b) {
    const std::string ua = UpperText(a), ub = UpperText(b);
    // Entries that differ only in case still get a fixed order: "A.txt" stands before "a.txt".
    if (ua != ub) return BytesBefore(ua, ub);
    return BytesBefore(a, b);
}

size_t InsertEntry(std::vector<std::string>& entries, std::string entry) {
    // Needs entries already sorted by EntryBefore. An equal entry goes after those present.
    auto at = std::upper_bound(
        entries.begin(), entries.end(), entry,
        [](const std::string& x, const std::string& y) { return EntryBefore(x, y); });
    // Taken before the insertion, which may invalidate the iterator.
    size_t index = size_t(at - entries.begin());
    entries.insert(at, std::move(entry));
    return index;
}

}  // namespace bv::import
