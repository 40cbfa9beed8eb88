#pragma once
// The language the windows speak, chosen once at start: Swedish with the
// toolkit's Swedish texts, or English with the program's English catalogue
// (the toolkit's own texts are English already).
#include <QString>

#include "app/settings/uilanguage.h"
#include "ui/foundation/layer.h"

class QCoreApplication;

namespace bv::ui {

// The catalogue file of the English windows in folder.
QString EnglishCatalogueIn(const QString& folder);
// Installs the language into app for the rest of its life and makes it the
// shown one, in the current core too; false when the English catalogue is
// missing (the windows then stay Swedish) or the system has no Swedish
// catalogue of the toolkit.
bool InstallWindowLanguage(QCoreApplication& app, UiLanguage language);
// The language the windows show (Swedish until one was installed).
UiLanguage ShownLanguage();

}  // namespace bv::ui
