/*
 * Carries Swedish texts that reach the windows as 1252 bytes over to the translation catalogue.
 * ShownText does the work at run time: it turns the bytes into UTF-8 and looks them up under the
 * context "Sv". The table of texts takes no part in that lookup; it gives the catalogue tools
 * literals to collect, since a text passed in as a variable cannot be collected at the call.
 * CoreShownTexts lets other code walk the same table.
 */
#include "ui/foundation/uitext.h"

#include "ui/foundation/qttext.h"

namespace bv::ui {

// The lookup runs again at each call, so the result follows whatever translators are installed at
// that moment. The text has to match a catalogue source as a whole: a sentence with a number or
// file name already put into it is not found and comes back in Swedish.
QString ShownText(std::string_view cp1252) {
    const QString text = FromCp(cp1252);
    // tr() reads its key as UTF-8, so the 1252 bytes cannot be handed over directly: the "ä" in
    // "Filerna stängda.." is the one byte E4 in 1252 but C3 A4 in the key. The named array also
    // keeps the buffer alive while tr() reads it through a bare pointer.
    const QByteArray source = text.toUtf8();
    return Sv::tr(source.constData());
}

namespace {

// QT_TRANSLATE_NOOP leaves just the literal, so the entries stay Swedish here. Each must equal the
// text the core hands over, character for character, with its dots, capitals and leading spaces:
// "Filerna öppna...." with three dots would be another key. When a core text is reworded, its
// entry here and its catalogue source have to change with it, or the window falls back to Swedish.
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
    // the settings dialog's language choices (ui/printing/tekonfigdlg.cpp)
    QT_TRANSLATE_NOOP("Sv", "fönstrens språk byts vid nästa start"),
    QT_TRANSLATE_NOOP("Sv", "utskrifter på engelska"),
    QT_TRANSLATE_NOOP("Sv", "utskrifter på svenska"),
    // the main window's data status (app/program/menustates.cpp)
    QT_TRANSLATE_NOOP("Sv", "Aktiva datafiler"),
    QT_TRANSLATE_NOOP("Sv", "<Inaktiva datafiler>"),
    // the reasons a file could not be written (foundation/writefailure.cpp)
    QT_TRANSLATE_NOOP("Sv", "disken är full"),
    QT_TRANSLATE_NOOP("Sv", "diskkvoten är slut"),
    QT_TRANSLATE_NOOP("Sv", "behörighet saknas"),
    QT_TRANSLATE_NOOP("Sv", "skrivskyddat medium"),
    QT_TRANSLATE_NOOP("Sv", "mappen finns inte"),
    QT_TRANSLATE_NOOP("Sv", "filen blir för stor"),
    QT_TRANSLATE_NOOP("Sv", "namnet är en mapp"),
    // the print engine's and the sheets' messages (printing/engine/prmessages.h,
    // printing/sheets/sheetmessages.h,
    // printing/engine/loglist.cpp, printing/engine/printercapture.cpp)
    QT_TRANSLATE_NOOP("Sv", "Kan ej skapa vald skrivare enligt inställningar"),
    QT_TRANSLATE_NOOP("Sv", "Kan ej finna textinformation om denna font!"),
    QT_TRANSLATE_NOOP("Sv", "Marginalerna i inställningen är större än sidan"),
    QT_TRANSLATE_NOOP("Sv", "Initierar"),
    QT_TRANSLATE_NOOP("Sv", "Utskriften får inte plats på bredden. För stor skala!"),
    QT_TRANSLATE_NOOP("Sv", "Banorna får inte plats på sidans höjd. De skrivs i mindre skala!"),
    QT_TRANSLATE_NOOP("Sv", "Minnet för litet för banutskrift!"),
    QT_TRANSLATE_NOOP("Sv", "För lite minne för rutbeskrivningarna!"),
    QT_TRANSLATE_NOOP("Sv", "Logglistan kunde inte skrivas ut"),
    QT_TRANSLATE_NOOP("Sv", "Error! Kan ej finna default skrivare."),
    // the labels' and giro forms' messages (labels/etikettedit.h,
    // labels/giroedit.h, labels/labelprint.h)
    QT_TRANSLATE_NOOP("Sv", "en annan etikett har redan samma första rad (30 tecken)"),
    QT_TRANSLATE_NOOP("Sv", "fel på gironummer"),
    QT_TRANSLATE_NOOP("Sv", "fel med girofilerna"),
    QT_TRANSLATE_NOOP("Sv", "Etiketterna ryms inte på sidan enligt etikettinställningen"),
    QT_TRANSLATE_NOOP("Sv", "Antal kopior:"),
    // the by-hand box's leads (app/program/opener.cpp)
    QT_TRANSLATE_NOOP("Sv", "Inget e-postprogram kunde startas. Skriv för hand till:"),
    QT_TRANSLATE_NOOP("Sv", "Ingen webbläsare kunde startas. Öppna filen för hand:"),
    QT_TRANSLATE_NOOP("Sv", "Ingen webbläsare kunde startas. Öppna adressen för hand:"),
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

// The span points into a constant array with static lifetime, so a caller may keep it. It holds
// untranslated UTF-8 sources, not 1252 bytes, so an entry goes to Sv::tr and not to ShownText.
std::span<const char* const> CoreShownTexts() {
    return CoreTexts;
}

}  // namespace bv::ui
