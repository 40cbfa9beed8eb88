#pragma once
// The program's English catalogue (the .qm the build makes of the windows'
// Swedish texts) read without a window or an application object, so that the
// companion's messages can speak the same English as the windows. The texts
// cross as UTF-8; no toolkit type shows here.
#include <string>
#include <string_view>

#include "qtprint/layer.h"

namespace bv::qtprint {

// The folder the build and the installation put the catalogue in, found as
// the guide is (app/program/installedfolder.h), and the file's name in it.
inline constexpr const char* CatalogueFolderName = "translations";
inline constexpr const char* EnglishCatalogueFile = "banvimaw32_en.qm";

// Loads the catalogue of folder for the rest of the process; false when it
// is missing or unreadable (the texts then stay Swedish).
bool LoadEnglishCatalogue(const std::string& folder);
// The English of a Swedish text (UTF-8), the text itself when the catalogue is
// not loaded or has no entry for it.
std::string EnglishOf(std::string_view swedishUtf8);
// A caption of the windows that is printed (a register list's heading), in
// the printing language: as it is for Swedish, else its English, from the
// catalogue of folder when none is loaded yet.
std::string PrintedCaption(std::string_view swedishUtf8, const std::string& folder);

}  // namespace bv::qtprint
