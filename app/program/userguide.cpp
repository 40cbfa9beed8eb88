/*
 * Finds the installed guide, builds the path of a page in the wanted language and, when that
 * fails, supplies the texts that say what is missing. GuidePageTarget and GuideMissingPlaces share
 * PagePath, so the path reported is the one that was tried.
 */
#include "app/program/userguide.h"

#include "app/program/installedfolder.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"

namespace bv::app {

const char* GuidePageFile(GuidePage page) {
    return page == GuidePage::GettingStarted ? "borja-sahar.html" : "index.html";
}

GuideLookup GuideLookupOf(const std::string& exeDir) {
    return {InstalledFolderOf(exeDir, GuideFolderName),
            InstalledFolderPlaces(exeDir, GuideFolderName)};
}

GuideLookup InstalledGuide() {
    return GuideLookupOf(ExecutableFolder());
}

namespace {
std::string PagePath(const GuideLookup& guide, GuidePage page, UiLanguage language) {
    // With Folder "/x/guide", the English start page becomes "/x/guide/en/borja-sahar.html".
    const std::string folder = language == UiLanguage::English
                                   ? guide.Folder + "/" + EnglishGuideFolderName
                                   : guide.Folder;
    return folder + "/" + GuidePageFile(page);
}
}  // namespace

bool GuidePageTarget(const GuideLookup& guide, GuidePage page, OpenTarget& target,
                     UiLanguage language) {
    if (!guide.Found()) return false;
    const std::string path = PagePath(guide, page, language);
    // A missing English page gives false, with no fall back to the Swedish one; target is left
    // unchanged.
    if (!FileExists(NativePath::FromSystem(path))) return false;
    target = FileTarget(path);
    return true;
}

std::string GuideMissingLead(const GuideLookup& guide) {
    return guide.Found() ? "Användarhandboken saknar sidan:"_cp
                         : "Användarhandboken är inte installerad. Den söktes i:"_cp;
}

std::vector<std::string> GuideMissingPlaces(const GuideLookup& guide, GuidePage page,
                                            UiLanguage language) {
    // Meant for after GuidePageTarget has failed: with the guide found, the page's path is
    // returned without testing whether it exists.
    if (guide.Found()) return {PagePath(guide, page, language)};
    return guide.LookedIn;
}

}  // namespace bv::app
