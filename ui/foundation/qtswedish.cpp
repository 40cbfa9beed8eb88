/*
 * Translates the toolkit's texts through two translators: the qt_sv catalogue, if it loads, and a
 * table built into the program. A lookup reaches the table first; a text without a row there goes
 * on to the catalogue, and one that no translator knows stays in its source language. The table is
 * installed whether or not the catalogue was found, and the returned value tells only about the
 * catalogue.
 */
#include "ui/foundation/qtswedish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace bv::ui {

namespace {

// Context and English together form the key and must equal the toolkit's own source text exactly,
// ampersands and dots included. In context QPlatformTheme, "Abort" gives "&Avbryt", while "&Abort"
// would find no row. A row that no longer matches has no effect and raises no error.
struct ToolkitText {
    const char* Context;
    const char* English;
    const char* Swedish;
};

// What the toolkit's Swedish catalogue leaves untranslated in the dialogs the
// program shows: the standard buttons (with the texts the program's own
// boxes give them), the print, file and font dialogs.
constexpr ToolkitText Texts[] = {
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Save", "Spara"},
    {"QPlatformTheme", "Save All", "Spara alla"},
    {"QPlatformTheme", "Open", "Öppna"},
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "Yes to &All", "Ja till &alla"},
    {"QPlatformTheme", "&No", "&Nej"},
    {"QPlatformTheme", "N&o to All", "N&ej till alla"},
    {"QPlatformTheme", "Abort", "&Avbryt"},
    {"QPlatformTheme", "Retry", "&Försök igen"},
    {"QPlatformTheme", "Ignore", "&Ignorera"},
    {"QPlatformTheme", "Close", "Stäng"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Discard", "Förkasta"},
    {"QPlatformTheme", "Don't Save", "Spara inte"},
    {"QPlatformTheme", "Help", "Hjälp"},
    {"QPlatformTheme", "Apply", "Verkställ"},
    {"QPlatformTheme", "Reset", "Återställ"},
    {"QPlatformTheme", "Restore Defaults", "Återställ standardvärden"},
    {"QPrintDialog", "&Options >>", "&Alternativ >>"},
    {"QPrintDialog", "&Options <<", "&Alternativ <<"},
    {"QPrintDialog", "&Print", "Skriv &ut"},
    {"QPrintDialog", "All Pages", "Alla sidor"},
    {"QPrintDialog", "Even Pages", "Jämna sidor"},
    {"QPrintDialog", "Odd Pages", "Udda sidor"},
    {"QPrintDialog", "Local file", "Lokal fil"},
    {"QPrintDialog", "Print to File (PDF)", "Skriv till fil (PDF)"},
    {"QPrintDialog", "Write PDF file", "Skriver en PDF-fil"},
    {"QPrintDialog", "Print To File ...", "Skriv till fil ..."},
    {"QPrintWidget", "&Name:", "&Namn:"},
    {"QPrintWidget", "Location:", "Plats:"},
    {"QPrintWidget", "Output &file:", "Utskrifts&fil:"},
    {"QPrintWidget", "P&roperties", "&Egenskaper"},
    {"QPrintWidget", "Preview", "Förhandsvisning"},
    {"QPrintWidget", "Type:", "Typ:"},
    {"QPrintSettingsOutput", "Color", "Färg"},
    {"QPrintSettingsOutput", "Color Mode", "Färgläge"},
    {"QPrintSettingsOutput", "Copies:", "Kopior:"},
    {"QPrintSettingsOutput", "Current Page", "Aktuell sida"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Dubbelsidig utskrift"},
    {"QPrintSettingsOutput", "Grayscale", "Gråskala"},
    {"QPrintSettingsOutput", "Long side binding", "Bindning längs långsidan"},
    {"QPrintSettingsOutput", "Short side binding", "Bindning längs kortsidan"},
    {"QPrintSettingsOutput", "Off", "Av"},
    {"QPrintSettingsOutput", "Options", "Alternativ"},
    {"QPrintSettingsOutput", "Output Settings", "Utskriftsinställningar"},
    {"QPrintSettingsOutput", "Page Set:", "Sidurval:"},
    {"QPrintSettingsOutput", "Pages", "Sidor"},
    {"QPrintSettingsOutput", "Reverse", "Omvänd ordning"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Ange sidor eller intervall åtskilda med komma. Ett intervall är två tal med bindestreck "
     "emellan. T.ex. 3,5-7,9 skriver ut sidorna 3, 5, 6, 7 och 9."},
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileDialog", "&New Folder", "&Ny mapp"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
    {"QFileDialog", "Go back", "Gå tillbaka"},
    {"QFileDialog", "Go forward", "Gå framåt"},
    {"QFileDialog", "Go to the parent directory", "Gå till mappen ovanför"},
    {"QFileDialog", "Change to detail view mode", "Visa detaljer"},
    {"QFileDialog", "Change to list view mode", "Visa som lista"},
    {"QFileDialog", "Sidebar", "Sidopanel"},
    {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
    {"QFileDialog", "Directory:", "Mapp:"},
    {"QFileDialog", "&Choose", "&Välj"},
    {"QAbstractFileIconProvider", "Folder", "Mapp"},
    {"QAbstractFileIconProvider", "Drive", "Enhet"},
    {"QFileSystemModel", "Computer", "Dator"},
    {"QFontDatabase", "Normal", "Normal"},
    {"QFontDatabase", "Italic", "Kursiv"},
    {"QFontDatabase", "Oblique", "Lutande"},
    {"QFontDatabase", "Bold", "Fet"},
    {"QFontDatabase", "Bold Italic", "Fet kursiv"},
    {"QFontDatabase", "Any", "Alla"},
    {"QFontDatabase", "Latin", "Latinsk"},
};

// Answers from Texts alone, with no catalogue file loaded into it.
class MissingToolkitTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The base class would report itself empty, as nothing was loaded, and Qt does not count an
    // empty translator as successfully installed.
    bool isEmpty() const override { return false; }
    // Walks the table from the top, so the first of two rows with the same key would win. The
    // disambiguation and the plural number are ignored: texts that differ only in these get the
    // same Swedish.
    QString translate(const char* context, const char* source, const char*, int) const override {
        // strcmp must not be given null pointers.
        if (!context || !source) return {};
        for (const ToolkitText& t : Texts)
            if (std::strcmp(context, t.Context) == 0 && std::strcmp(source, t.English) == 0)
                return QString::fromUtf8(t.Swedish);
        // A null string means "no translation here" and makes Qt ask the next translator; an empty
        // but non-null one would be taken as the translation.
        return {};
    }
};

}  // namespace

// Call it once for an application: each call adds another table translator, and nothing here
// removes the earlier one.
bool InstallSwedishToolkitTexts(QCoreApplication& app) {
    // Both are owned by app: a translator must outlive every text it
    // translates. The one installed last is asked first.
    auto* catalogue = new QTranslator(&app);
    // Looks in the toolkit's own translations folder; load supplies the .qm suffix.
    const bool loaded = catalogue->load(QStringLiteral("qt_sv"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // A catalogue that did not load is deleted at once, as app would otherwise keep the useless
    // object until its own end.
    if (loaded)
        app.installTranslator(catalogue);
    else
        delete catalogue;
    // Must come after the catalogue, so that the table wins where both have a text: "Retry" in
    // QPlatformTheme then reads "&Försök igen", as in the program's own boxes, whatever the
    // catalogue says.
    app.installTranslator(new MissingToolkitTexts(&app));
    // Even when this is false the texts in the table are shown in Swedish; toolkit texts outside
    // it get nothing from the catalogue.
    return loaded;
}

}  // namespace bv::ui
