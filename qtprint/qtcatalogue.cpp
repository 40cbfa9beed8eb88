/*
 * Looks up the English of Swedish texts in one translator shared by the whole process, and falls
 * back to the Swedish text.
 */
#include "qtprint/qtcatalogue.h"

#include <QDir>
#include <QTranslator>
#include <memory>

#include "foundation/textlanguage.h"

namespace bv::qtprint {

namespace {

// The context the windows' texts are written in (ui/foundation/uitext.h).
constexpr const char* TextContext = "Sv";

std::unique_ptr<QTranslator>& Catalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

}  // namespace

bool LoadEnglishCatalogue(const std::string& folder) {
    if (folder.empty()) return false;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QDir(QString::fromStdString(folder)).filePath(EnglishCatalogueFile))) return false;
    // Replaced only after a successful load, so a failed one leaves an earlier catalogue in use.
    Catalogue() = std::move(t);
    return true;
}

std::string EnglishOf(std::string_view swedishUtf8) {
    const std::string source(swedishUtf8);
    if (!Catalogue()) return source;
    const QString english = Catalogue()->translate(TextContext, source.c_str());
    return english.isEmpty() ? source : english.toStdString();
}

std::string PrintedCaption(std::string_view swedishUtf8, const std::string& folder) {
    if (PrintLanguage() != TextLanguage::English) return std::string(swedishUtf8);
    // The result is not needed: after a failed load EnglishOf returns the Swedish text, and the
    // next caption tries the folder again.
    if (!Catalogue()) LoadEnglishCatalogue(folder);
    return EnglishOf(swedishUtf8);
}

}  // namespace bv::qtprint
