#include "ui/foundation/uitext.h"

#include "ui/foundation/qttext.h"

QString ShownText(std::string_view cp1252) {
    const QString text = FromCp(cp1252);
    const QByteArray source = text.toUtf8();
    return Sv::tr(source.constData());
}

namespace {

constexpr const char* CoreTexts[] = {
    // box titles (foundation/msgbox.cpp)
    QT_TRANSLATE_NOOP("Sv", "??"),
    QT_TRANSLATE_NOOP("Sv", "info"),
    QT_TRANSLATE_NOOP("Sv", "error"),
    // the catalogue's standard texts (foundation/messages.cpp)
    QT_TRANSLATE_NOOP("Sv", "Datafiler saknas/ ej i aktuellt bibliotek"),
    QT_TRANSLATE_NOOP("Sv", "Filerna öppna...."),
    QT_TRANSLATE_NOOP("Sv", "Filerna stängda.."),
    QT_TRANSLATE_NOOP("Sv", "Printerutskriften klar..!"),
    QT_TRANSLATE_NOOP("Sv", "Databas ej vald/ datafiler saknas!"),
    QT_TRANSLATE_NOOP("Sv", "Befintliga datafiler kommer att förstöras. OK?"),
    QT_TRANSLATE_NOOP("Sv", "inte implementerat"),
    // the settings dialog's language choice (ui/printing/tekonfigdlg.cpp)
    QT_TRANSLATE_NOOP("Sv", "fönstrens språk byts vid nästa start"),
    // the main window's data status (app/program/menustates.cpp)
    QT_TRANSLATE_NOOP("Sv", "Aktiva datafiler"),
    QT_TRANSLATE_NOOP("Sv", "<Inaktiva datafiler>"),
    // the guide's missing-page box (app/program/userguide.cpp)
    QT_TRANSLATE_NOOP("Sv", "Användarhandboken saknar sidan:"),
    QT_TRANSLATE_NOOP("Sv", "Användarhandboken är inte installerad. Den söktes i:"),
    // pick lists (registers/epick.cpp, printing/reports/reportframe.h)
    QT_TRANSLATE_NOOP("Sv", "&Alla"),
    QT_TRANSLATE_NOOP("Sv", "&Ingen"),
    QT_TRANSLATE_NOOP("Sv", "Välj bana"),
    QT_TRANSLATE_NOOP("Sv", "Välj kontroll(er)"),
    QT_TRANSLATE_NOOP("Sv", "Välj ban(a)(or)"),
    QT_TRANSLATE_NOOP("Sv", "Välj rutbeskrivning(ar)"),
    // the folder choice (app/settings/datadirchoice.cpp) and the download's counter
    // window (app/download/download.cpp)
    QT_TRANSLATE_NOOP("Sv", "Välj bibliotek"),
    QT_TRANSLATE_NOOP("Sv", "kopierar"),
    // the course image window's caption hint (printing/courseimage.h)
    QT_TRANSLATE_NOOP("Sv", "   (möjlighet att spara bild på fil vid stängning)"),
    // the file choice (import/filechoice.h)
    QT_TRANSLATE_NOOP("Sv", "välj filer"),
    QT_TRANSLATE_NOOP("Sv", "endast en förekomst tillåten"),
    QT_TRANSLATE_NOOP("Sv", "Import"),
    QT_TRANSLATE_NOOP("Sv", "import/export"),
    QT_TRANSLATE_NOOP("Sv", "Alla filer (*.*)"),
    // the settings dialog's number fields (app/settings/konfigfields.h)
    QT_TRANSLATE_NOOP("Sv", "kolumner"),
    QT_TRANSLATE_NOOP("Sv", "storlek"),
    QT_TRANSLATE_NOOP("Sv", "topmarginal"),
    QT_TRANSLATE_NOOP("Sv", "vänstermarg"),
    QT_TRANSLATE_NOOP("Sv", "etiketthöjd"),
    QT_TRANSLATE_NOOP("Sv", "etikettbredd"),
    QT_TRANSLATE_NOOP("Sv", "raddelning"),
    QT_TRANSLATE_NOOP("Sv", "kolumndeln"),
    QT_TRANSLATE_NOOP("Sv", "antal rader"),
    QT_TRANSLATE_NOOP("Sv", "antal kolumn"),
    QT_TRANSLATE_NOOP("Sv", "antal kopior"),
};

}  // namespace

std::span<const char* const> CoreShownTexts() {
    return CoreTexts;
}
