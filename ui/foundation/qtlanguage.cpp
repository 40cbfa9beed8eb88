#include "ui/foundation/qtlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "app/program/installedfolder.h"
#include "foundation/textlanguage.h"
#include "qtprint/qtcatalogue.h"
#include "ui/foundation/qtswedish.h"

namespace bv::ui {

namespace {

UiLanguage Shown = UiLanguage::Swedish;

bool InstallEnglishCatalogue(QCoreApplication& app) {
    const std::string folder = InstalledFolderOf(ExecutableFolder(), CatalogueFolderName);
    if (folder.empty()) return false;
    // Owned by app: a translator must outlive every text it translates.
    auto* catalogue = new QTranslator(&app);
    if (!catalogue->load(EnglishCatalogueIn(QString::fromStdString(folder)))) {
        delete catalogue;
        return false;
    }
    app.installTranslator(catalogue);
    return true;
}

}  // namespace

QString EnglishCatalogueIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(EnglishCatalogueFile));
}

bool InstallWindowLanguage(QCoreApplication& app, UiLanguage language) {
    const bool english = language == UiLanguage::English && InstallEnglishCatalogue(app);
    Shown = english ? UiLanguage::English : UiLanguage::Swedish;
    // The core composes its texts for the windows in the language they show.
    Languages().Shown = Shown;
    if (english) return true;
    return InstallSwedishToolkitTexts(app) && language == UiLanguage::Swedish;
}

UiLanguage ShownLanguage() {
    return Shown;
}

}  // namespace bv::ui
