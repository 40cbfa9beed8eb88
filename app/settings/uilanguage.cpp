/*
 * Keeps the two language choices in a small text file and works out from them which language to
 * show and to print in. Reading starts from the defaults and overrides them line by line, so a
 * missing file is no error. A stored Swedish or English beats the locale, which is asked about
 * only for FollowLocale. Nothing is cached: the two Current functions read the file anew at each
 * call.
 */
#include "app/settings/uilanguage.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/program/programinit.h"
#include "foundation/regularfile.h"
#include "foundation/replacingfile.h"

namespace bv::app {

namespace {

constexpr std::string_view LanguageKey = "language=";
constexpr std::string_view PrintingKey = "printing=";

// Counterpart of WindowsChoiceOf, which has no case for "auto": it reads back as FollowLocale
// because every unknown word does.
std::string_view ChoiceWord(LanguageChoice c) {
    switch (c) {
        case LanguageChoice::Swedish:
            return "sv";
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::FollowLocale:
            break;
    }
    return "auto";
}

std::string FileText(const NativePath& path) {
    int err = 0;
    const int fd = OpenRegularFile(path, err);
    // A file that cannot be opened gives the same empty text as an empty file.
    if (fd < 0) return {};
    std::string text;
    // The size is tested before each read, so the text can pass 4096 by less than one buffer. A
    // read error ends the loop like the end of the file and keeps what came before.
    char buf[512];
    ssize_t n;
    // The file is a few bytes; a larger one is not ours and is read no further.
    while (text.size() < 4096 && (n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    ::close(fd);
    return text;
}

LanguageChoice WindowsChoiceOf(std::string_view word) {
    if (word == "sv") return LanguageChoice::Swedish;
    if (word == "en") return LanguageChoice::English;
    return LanguageChoice::FollowLocale;
}

}  // namespace

UiLanguage LanguageOfLocale(std::string_view localeName) {
    if (localeName.empty()) return UiLanguage::Swedish;
    // The separator is part of the test: "sv_SE.UTF-8" and "sv.UTF-8" match, while a longer word
    // that merely begins with sv does not.
    if (localeName == "sv" || localeName.starts_with("sv_") || localeName.starts_with("sv."))
        return UiLanguage::Swedish;
    return UiLanguage::English;
}

std::string MessageLocaleName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to nothing counts as unset, so an empty LC_ALL lets LANG decide.
        if (v && *v) return v;
    }
    return {};
}

UiLanguage LanguageOf(LanguageChoice choice, std::string_view localeName) {
    if (choice == LanguageChoice::Swedish) return UiLanguage::Swedish;
    if (choice == LanguageChoice::English) return UiLanguage::English;
    return LanguageOfLocale(localeName);
}

NativePath LanguageChoicePathOf(const std::string& name) {
    return SettingsFolderOf(name).Child(name + ".language");
}

LanguageChoices ReadLanguageChoices(const NativePath& path) {
    std::istringstream in(FileText(path));
    std::string line;
    LanguageChoices choices;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF line, and "en" followed by one would not
        // compare equal to "en".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view l = line;
        if (l.starts_with(LanguageKey))
            choices.Windows = WindowsChoiceOf(l.substr(LanguageKey.size()));
        if (l.starts_with(PrintingKey))
            choices.Printing = l.substr(PrintingKey.size()) == "en" ? TextLanguage::English
                                                                    : TextLanguage::Swedish;
    }
    return choices;
}

bool WriteLanguageChoices(const NativePath& path, const LanguageChoices& choices, int& error) {
    // The text is built from choices alone, so unknown lines of the old file are not carried over.
    std::string text = std::string(LanguageKey) + std::string(ChoiceWord(choices.Windows)) + "\n";
    if (choices.Printing == TextLanguage::English) text += std::string(PrintingKey) + "en\n";
    return ReplaceFileWith(path, text, error);
}

LanguageChoice ReadLanguageChoice(const NativePath& path) {
    return ReadLanguageChoices(path).Windows;
}

bool WriteLanguageChoice(const NativePath& path, LanguageChoice choice, int& error) {
    // Writing replaces the whole file, so the stored choices are read first; otherwise a new
    // window language would reset printing to Swedish.
    LanguageChoices choices = ReadLanguageChoices(path);
    choices.Windows = choice;
    return WriteLanguageChoices(path, choices, error);
}

UiLanguage CurrentLanguageOf(const std::string& name) {
    return LanguageOf(ReadLanguageChoice(LanguageChoicePathOf(name)), MessageLocaleName());
}

TextLanguage CurrentPrintLanguageOf(const std::string& name) {
    return ReadLanguageChoices(LanguageChoicePathOf(name)).Printing;
}

}  // namespace bv::app
