#include "foundation/messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/numtext.h"

namespace bv::foundation {

namespace {
constexpr int kTextLimit = 100;
constexpr int32_t kEngineFirst = 9500;
constexpr int32_t kEngineLast = 10499;

struct Entry {
    int32_t Number;
    const char* Text;  // UTF-8; the engine's entries without their "Btree: "
    bool Oem = false;  // stored with å and ö of code page 850, as the old table had them
};

// Numbers 7, 9, 10, 11, 13 and 14 are empty in the table and read as unknown.
const Entry kEntries[] = {
    {0, "Inget fel!"},
    {1, "Ogiltig DOS-funktionskod"},
    {2, "Hittar ej filen"},
    {3, "Filvägen ej funnen"},
    {4, "För många öppna filer"},
    {5, "Filåtkomst förvägras"},
    {6, "Ogiltigt filnummer"},
    {8, "Otillräckligt minne"},
    {12, "Ogiltig filåtkomstkod"},
    {15, "Ogiltig skivenhet"},
    {16, "Kan ej avlägsna aktuell katalog"},
    {17, "Kan ej göra namnbyte mellan skivenheter"},
    {99, "."},
    {100, "Läsfel på skivan"},
    {101, "Skrivfel på skivan", true},
    {102, "Filen har ej kopplats med Assign"},
    {103, "Filen ej öppen"},
    {104, "Filen ej öppen för läsning"},
    {105, "Filen ej öppen för skrivning"},
    {106, "Ogiltigt numeriskt format"},
    {150, "Skivan är skrivskyddad"},
    {151, "Okänd enhet"},
    {152, "Skivenheten ej redo"},
    {153, "Okänt kommando"},
    {154, "CRC-fel i data"},
    {155, "Fel på anropsstrukturens längd"},
    {156, "Skrivsökfel"},
    {157, "Okänd mediatyp"},
    {158, "Sektor ej funnen"},
    {159, "Inget papper i skrivaren"},
    {160, "Skrivfel"},
    {161, "Läsfel"},
    {162, "Hårdvarufel"},
    {324, "Datafiler saknas/ ej i aktuellt bibliotek"},
    {325, "Filerna öppna...."},
    {326, "Filerna stängda.."},
    {329, "Printerutskriften klar..!"},
    {330, "Databas ej vald/ datafiler saknas!"},
    {504, "Befintliga datafiler kommer att förstöras. OK?"},
    {9900, "Filvägen finns inte!"},
    {9901, "För många filer öppna!"},
    {9902, "Biblioteket fullt"},
    {9903, "Filen ej funnen"},
    {9904, "Ogiltig filbeskrivning"},
    {9905, "Försök att läsa mer än 65535 bytes"},
    {9906, "Försök att skriva mer än 65535 bytes"},
    {10000, "GetPageStack: Storleken av @ är mindre än MaxHeight"},
    {10001, "AddRec: IOerror, reparationen lyckad"},
    {10002, "DeleteRec: IOerror, reparatonen lyckad"},
    {10003, "AddKey: IOerror, lyckad reparation"},
    {10004, "DeleteKey: IOerror, lyckad reparation"},
    {10010, "OpenFileBlock: Indexfilen redan öppen"},
    {10020, "MakeFileBlock: 21<DataStorleken>2147MB"},
    {10030, "OpenFileBlock: Minnet slut"},
    {10040, "MakeFileBlock: Minnet slut"},
    {10050, "MakeFileBlock: 0<@>MaxNrOfKeys"},
    {10055, "MakeFileBlock: @>MaxNrOfKeys"},
    {10060, "OpenFileBlock: Fler än 750 index/fel dosfil"},
    {10070, "Läsning av fel antal bytes"},
    {10075, "Skrivning av fel antal bytes"},
    {10080, "CloseFileBlock: Filen ej öppen"},
    {10090, "MakeFileBlock: Minnet slut"},
    {10100, "OpenFileBlock: Minnet slut"},
    {10120, "OpenFileBlock: Fel KeyLen/PageSize"},
    {10140, "Generellt fel"},
    {10150, "Ogiltigt \"opening mode\""},
    {10160, "CloseFileBlock: Ej korrekt stängd"},
    {10168, "UsedKeys: Ogiltig parameter"},
    {10169, "SearchKeyAndRef: Ogiltig parameter"},
    {10170, "FindKeyAndRef: Ogiltig parameter"},
    {10171, "ClearKey: Ogiltig parameter"},
    {10172, "NextKey: Ogiltig parameter"},
    {10173, "PrevKey: Ogiltig parameter"},
    {10174, "FindKey: Ogiltig parameter"},
    {10175, "SearchKey: Ogiltig parameter"},
    {10176, "KeyExists: Ogiltig parameter"},
    {10177, "NextDiffKey: Ogiltig parameter"},
    {10178, "AddKey: Ogiltig parameter"},
    {10179, "DeleteKey: Ogiltig parameter"},
    {10180, "Reparationsförsöket misslyckades"},
    {10190, "IsamExtendHandles: Endast DOS-3.3 och senare"},
    {10191, "IsamExtendHandles: Minnet slut"},
    {10192, "IsamExtendHandles: DOSerror"},
    {10193, "PutRec: Försök att skriva record noll", true},
    {10194, "UndeleteRec: Posten ej tidigare raderad"},
    {10200, "FindKey: Ej funnen"},
    {10205, "GetNetRecReadOnly: Posten låst"},
    {10210, "SearchKey: Ej funnen"},
    {10220, "DeleteKey: Ej funnen"},
    {10230, "AddKey: Existerar redan som unik"},
    {10240, "NextDiffKey: Ej funnen"},
    {10245, "PrevDiffKey: Ej funnen"},
    {10250, "NextKey: Finns ej"},
    {10255, "NextKey: Sekvensiellt anrop ej tillåten"},
    {10260, "PrevKey: Finns ej"},
    {10265, "PrevKey: Sekevensiellt anrop ej tillåten"},
    {10270, "FindKeyAndRef: Ej funnen"},
    {10310, "InitIsam:"},
    {10315, "ExitIsam:"},
    {10322, "CloseFileBlock: Misslyckat försök att avlägsna läslåset"},
    {10330, "LockFileBlock: Misslyckat försök att låsa filblock"},
    {10400, "Rebuild: Kan ej finna filen"},
    {10401, "Rebuild: Minnesbrist för interna buffertar"},
    {10402, "Rebuild: Dataposten större än 65535"},
    {10410, "Reorg: Kan ej finna filen"},
    {10411, "Reorg: Minnesbrist för interna buffertar"},
    {10412, "Reorg: Dataposten större än 65535"},
};

// The two Swedish letters of the OEM-stored entries, in code page 850.
std::string ToOemLetters(std::string s) {
    for (char& ch : s) {
        if (uint8_t(ch) == 0xE5) ch = char(0x86);  // å
        if (uint8_t(ch) == 0xF6) ch = char(0x94);  // ö
    }
    return s;
}

struct Catalogue {
    std::vector<std::pair<int32_t, std::string>> Texts;  // 1252, sorted by number
    Catalogue() {
        for (const Entry& e : kEntries) {
            std::string text = Cp(e.Text);
            Texts.emplace_back(e.Number, e.Oem ? ToOemLetters(text) : text);
        }
        std::sort(Texts.begin(), Texts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    const std::string* Find(int32_t number) const {
        auto it = std::lower_bound(Texts.begin(), Texts.end(), number,
                                   [](const auto& e, int32_t n) { return e.first < n; });
        return (it != Texts.end() && it->first == number) ? &it->second : nullptr;
    }
};

const Catalogue& TheCatalogue() {
    return CurrentCore().Part<Catalogue>(CoreSlot::MessageCatalogue);
}

std::string Lookup(int32_t number) {
    const std::string* text = TheCatalogue().Find(number);
    if (number >= kEngineFirst && number <= kEngineLast) {
        if (number == kEngineFirst) return "Btree: IOresult=" + NumText(number - kEngineFirst, 3);
        if (!text) return "Btree: errornr=" + NumText(number, 6);
        return "Btree: " + *text;
    }
    // The space after "=" is part of the text: the number reads in 7 places.
    if (!text || text->empty()) return "Okänt nummer i msgtextanrop= "_cp + NumText(number, 6);
    return *text;
}
}  // namespace

bool HasMsgText(int32_t number) {
    const std::string* text = TheCatalogue().Find(number);
    return text && !text->empty();
}

MyMsgStrng MsgText(int32_t number) {
    std::string text = Lookup(number);
    return MyMsgStrng(std::string_view(text).substr(0, kTextLimit));
}

}  // namespace bv::foundation
