#pragma once
// The user guide installed with the program: HTML pages in the folder
// "guide", found as the reference data is (app/program/installedfolder.h). The help
// entries open its pages locally.
#include <string>
#include <vector>

#include "app/layer.h"
#include "app/program/opener.h"
#include "app/settings/uilanguage.h"

namespace bv::app {

inline constexpr const char* GuideFolderName = "guide";

enum class GuidePage {
    GettingStarted,  // hjälp -> börja såhär
    Contents,        // the link label "manual: olvima"
};

// The page's file name inside the guide folder.
const char* GuidePageFile(GuidePage page);
// The English guide stands in this folder of the Swedish one, page for page
// of the pages the windows open.
inline constexpr const char* EnglishGuideFolderName = "en";

// Where the guide was looked for and what was found.
struct GuideLookup {
    std::string Folder;                 // "" when the guide is not installed
    std::vector<std::string> LookedIn;  // the places looked at, in order
    bool Found() const { return !Folder.empty(); }
};
GuideLookup GuideLookupOf(const std::string& exeDir);
GuideLookup InstalledGuide();

// The page in language as a local file to open; false when the guide or the
// page is missing.
bool GuidePageTarget(const GuideLookup& guide, GuidePage page, OpenTarget& target,
                     UiLanguage language = UiLanguage::Swedish);

// The lead line (1252) of the box (a notice) when the guide or the page is
// missing, and the places to name below the lead: the folders looked at, or
// the missing page's path when the folder is there.
std::string GuideMissingLead(const GuideLookup& guide);
std::vector<std::string> GuideMissingPlaces(const GuideLookup& guide, GuidePage page,
                                            UiLanguage language = UiLanguage::Swedish);

}  // namespace bv::app
