/*
 * Turns a message number into text, in Swedish alone or as a Wording in both languages. The table
 * of entries feeds two paths: MsgText and HasMsgText search a sorted copy of the Swedish texts
 * held by the current core, while MsgWording takes both languages straight from the table once
 * HasMsgText has confirmed the number. Both paths split the numbers alike: inside the engine's
 * range a text gets the engine prefix, outside it an unlisted number gets the unknown-number text.
 * A change to the fallbacks of one path has to be made in the other too, or their Swedish texts
 * drift apart.
 */
#include "foundation/messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/numtext.h"

namespace bv::foundation {

namespace {
// Counted in bytes, which equals characters because the text is in 1252 by the time it is cut.
constexpr int kTextLimit = 100;
// Both ends belong to the range, and Lookup and MsgWording test it alike: 9500 and 10499 read as
// engine errors, 9499 and 10500 as unknown numbers.
constexpr int32_t kEngineFirst = 9500;
constexpr int32_t kEngineLast = 10499;

// The engine's entries are written without their "Btree: ", which is the
// same in both languages.
constexpr const char* kEnginePrefix = "Btree: ";
// The space after "=" is part of the text: the number reads in 7 places.
constexpr TextPair kUnknownNumber{"Okänt nummer i msgtextanrop= ",
                                  "Unknown number in message call= "};

// Numbers 7, 9, 10, 11, 13 and 14 are empty in the table and read as unknown.
constexpr MsgEntry kEntries[] = {
    {0, {"Inget fel!", "No error!"}},
    {1, {"Ogiltig DOS-funktionskod", "Invalid DOS function code"}},
    {2, {"Hittar ej filen", "File not found"}},
    {3, {"Filvägen ej funnen", "Path not found"}},
    {4, {"För många öppna filer", "Too many open files"}},
    {5, {"Filåtkomst förvägras", "File access denied"}},
    {6, {"Ogiltigt filnummer", "Invalid file handle"}},
    {8, {"Otillräckligt minne", "Not enough memory"}},
    {12, {"Ogiltig filåtkomstkod", "Invalid file access code"}},
    {15, {"Ogiltig skivenhet", "Invalid drive"}},
    {16, {"Kan ej avlägsna aktuell katalog", "Cannot remove the current directory"}},
    {17, {"Kan ej göra namnbyte mellan skivenheter", "Cannot rename across drives"}},
    {99, {".", "."}},
    {100, {"Läsfel på skivan", "Disk read error"}},
    {101, {"Skrivfel på skivan", "Disk write error"}, true},
    {102, {"Filen har ej kopplats med Assign", "File not assigned"}},
    {103, {"Filen ej öppen", "File not open"}},
    {104, {"Filen ej öppen för läsning", "File not open for input"}},
    {105, {"Filen ej öppen för skrivning", "File not open for output"}},
    {106, {"Ogiltigt numeriskt format", "Invalid numeric format"}},
    {150, {"Skivan är skrivskyddad", "Disk is write-protected"}},
    {151, {"Okänd enhet", "Unknown unit"}},
    {152, {"Skivenheten ej redo", "Drive not ready"}},
    {153, {"Okänt kommando", "Unknown command"}},
    {154, {"CRC-fel i data", "CRC error in data"}},
    {155, {"Fel på anropsstrukturens längd", "Bad drive request structure length"}},
    {156, {"Skrivsökfel", "Disk seek error"}},
    {157, {"Okänd mediatyp", "Unknown media type"}},
    {158, {"Sektor ej funnen", "Sector not found"}},
    {159, {"Inget papper i skrivaren", "Printer out of paper"}},
    {160, {"Skrivfel", "Device write fault"}},
    {161, {"Läsfel", "Device read fault"}},
    {162, {"Hårdvarufel", "Hardware failure"}},
    {324,
     {"Datafiler saknas/ ej i aktuellt bibliotek",
      "Data files missing/ not in the current folder"}},
    {325, {"Filerna öppna....", "Files open...."}},
    {326, {"Filerna stängda..", "Files closed.."}},
    {329, {"Printerutskriften klar..!", "Printing done..!"}},
    {330, {"Databas ej vald/ datafiler saknas!", "No database chosen/ data files missing!"}},
    {504,
     {"Befintliga datafiler kommer att förstöras. OK?",
      "Existing data files will be destroyed. OK?"}},
    {9900, {"Filvägen finns inte!", "The path does not exist!"}},
    {9901, {"För många filer öppna!", "Too many files open!"}},
    {9902, {"Biblioteket fullt", "The directory is full"}},
    {9903, {"Filen ej funnen", "File not found"}},
    {9904, {"Ogiltig filbeskrivning", "Invalid file description"}},
    {9905, {"Försök att läsa mer än 65535 bytes", "Attempt to read more than 65535 bytes"}},
    {9906, {"Försök att skriva mer än 65535 bytes", "Attempt to write more than 65535 bytes"}},
    {10000,
     {"GetPageStack: Storleken av @ är mindre än MaxHeight",
      "GetPageStack: The size of @ is less than MaxHeight"}},
    {10001, {"AddRec: IOerror, reparationen lyckad", "AddRec: IOerror, repair succeeded"}},
    {10002, {"DeleteRec: IOerror, reparatonen lyckad", "DeleteRec: IOerror, repair succeeded"}},
    {10003, {"AddKey: IOerror, lyckad reparation", "AddKey: IOerror, repair succeeded"}},
    {10004, {"DeleteKey: IOerror, lyckad reparation", "DeleteKey: IOerror, repair succeeded"}},
    {10010,
     {"OpenFileBlock: Indexfilen redan öppen", "OpenFileBlock: The index file is already open"}},
    {10020, {"MakeFileBlock: 21<DataStorleken>2147MB", "MakeFileBlock: 21<DataSize>2147MB"}},
    {10030, {"OpenFileBlock: Minnet slut", "OpenFileBlock: Out of memory"}},
    {10040, {"MakeFileBlock: Minnet slut", "MakeFileBlock: Out of memory"}},
    {10050, {"MakeFileBlock: 0<@>MaxNrOfKeys", "MakeFileBlock: 0<@>MaxNrOfKeys"}},
    {10055, {"MakeFileBlock: @>MaxNrOfKeys", "MakeFileBlock: @>MaxNrOfKeys"}},
    {10060,
     {"OpenFileBlock: Fler än 750 index/fel dosfil",
      "OpenFileBlock: More than 750 indexes/wrong DOS file"}},
    {10070, {"Läsning av fel antal bytes", "Read of a wrong number of bytes"}},
    {10075, {"Skrivning av fel antal bytes", "Write of a wrong number of bytes"}},
    {10080, {"CloseFileBlock: Filen ej öppen", "CloseFileBlock: File not open"}},
    {10090, {"MakeFileBlock: Minnet slut", "MakeFileBlock: Out of memory"}},
    {10100, {"OpenFileBlock: Minnet slut", "OpenFileBlock: Out of memory"}},
    {10120, {"OpenFileBlock: Fel KeyLen/PageSize", "OpenFileBlock: Wrong KeyLen/PageSize"}},
    {10140, {"Generellt fel", "General error"}},
    {10150, {"Ogiltigt \"opening mode\"", "Invalid \"opening mode\""}},
    {10160, {"CloseFileBlock: Ej korrekt stängd", "CloseFileBlock: Not closed correctly"}},
    {10168, {"UsedKeys: Ogiltig parameter", "UsedKeys: Invalid parameter"}},
    {10169, {"SearchKeyAndRef: Ogiltig parameter", "SearchKeyAndRef: Invalid parameter"}},
    {10170, {"FindKeyAndRef: Ogiltig parameter", "FindKeyAndRef: Invalid parameter"}},
    {10171, {"ClearKey: Ogiltig parameter", "ClearKey: Invalid parameter"}},
    {10172, {"NextKey: Ogiltig parameter", "NextKey: Invalid parameter"}},
    {10173, {"PrevKey: Ogiltig parameter", "PrevKey: Invalid parameter"}},
    {10174, {"FindKey: Ogiltig parameter", "FindKey: Invalid parameter"}},
    {10175, {"SearchKey: Ogiltig parameter", "SearchKey: Invalid parameter"}},
    {10176, {"KeyExists: Ogiltig parameter", "KeyExists: Invalid parameter"}},
    {10177, {"NextDiffKey: Ogiltig parameter", "NextDiffKey: Invalid parameter"}},
    {10178, {"AddKey: Ogiltig parameter", "AddKey: Invalid parameter"}},
    {10179, {"DeleteKey: Ogiltig parameter", "DeleteKey: Invalid parameter"}},
    {10180, {"Reparationsförsöket misslyckades", "The attempt to repair failed"}},
    {10190,
     {"IsamExtendHandles: Endast DOS-3.3 och senare", "IsamExtendHandles: Only DOS 3.3 and later"}},
    {10191, {"IsamExtendHandles: Minnet slut", "IsamExtendHandles: Out of memory"}},
    {10192, {"IsamExtendHandles: DOSerror", "IsamExtendHandles: DOSerror"}},
    {10193,
     {"PutRec: Försök att skriva record noll", "PutRec: Attempt to write record zero"},
     true},
    {10194, {"UndeleteRec: Posten ej tidigare raderad", "UndeleteRec: The record was not deleted"}},
    {10200, {"FindKey: Ej funnen", "FindKey: Not found"}},
    {10205, {"GetNetRecReadOnly: Posten låst", "GetNetRecReadOnly: The record is locked"}},
    {10210, {"SearchKey: Ej funnen", "SearchKey: Not found"}},
    {10220, {"DeleteKey: Ej funnen", "DeleteKey: Not found"}},
    {10230, {"AddKey: Existerar redan som unik", "AddKey: Already exists as unique"}},
    {10240, {"NextDiffKey: Ej funnen", "NextDiffKey: Not found"}},
    {10245, {"PrevDiffKey: Ej funnen", "PrevDiffKey: Not found"}},
    {10250, {"NextKey: Finns ej", "NextKey: Does not exist"}},
    {10255, {"NextKey: Sekvensiellt anrop ej tillåten", "NextKey: Sequential call not allowed"}},
    {10260, {"PrevKey: Finns ej", "PrevKey: Does not exist"}},
    {10265, {"PrevKey: Sekevensiellt anrop ej tillåten", "PrevKey: Sequential call not allowed"}},
    {10270, {"FindKeyAndRef: Ej funnen", "FindKeyAndRef: Not found"}},
    {10310, {"InitIsam:", "InitIsam:"}},
    {10315, {"ExitIsam:", "ExitIsam:"}},
    {10322,
     {"CloseFileBlock: Misslyckat försök att avlägsna läslåset",
      "CloseFileBlock: Failed to remove the read lock"}},
    {10330,
     {"LockFileBlock: Misslyckat försök att låsa filblock",
      "LockFileBlock: Failed to lock the file block"}},
    {10400, {"Rebuild: Kan ej finna filen", "Rebuild: Cannot find the file"}},
    {10401,
     {"Rebuild: Minnesbrist för interna buffertar",
      "Rebuild: Not enough memory for internal buffers"}},
    {10402, {"Rebuild: Dataposten större än 65535", "Rebuild: Data record larger than 65535"}},
    {10410, {"Reorg: Kan ej finna filen", "Reorg: Cannot find the file"}},
    {10411,
     {"Reorg: Minnesbrist för interna buffertar", "Reorg: Not enough memory for internal buffers"}},
    {10412, {"Reorg: Dataposten större än 65535", "Reorg: Data record larger than 65535"}},
};

// The two Swedish letters of the OEM-stored entries, in code page 850.
std::string ToOemLetters(std::string s) {
    // Works on single bytes, so the text must already be in 1252: in UTF-8 å is the two bytes C3
    // A5 and would not match. The parameter is a copy, so the caller's string keeps its letters.
    for (char& ch : s) {
        // The cast matters where char is signed: the byte E5 would then compare as -27 and never
        // equal 0xE5.
        if (uint8_t(ch) == 0xE5) ch = char(0x86);  // å
        if (uint8_t(ch) == 0xF6) ch = char(0x94);  // ö
    }
    return s;
}

// The Swedish texts without the engine prefix and uncut. They are filled in by the constructor and
// then only searched, through the const reference of TheCatalogue, so a pointer from Find stays
// good as long as the catalogue lives.
struct Catalogue {
    std::vector<std::pair<int32_t, std::string>> Texts;  // 1252, sorted by number
    Catalogue() {
        for (const MsgEntry& e : kEntries) {
            // Cp comes before ToOemLetters, which needs 1252 bytes. Only the flagged entries go
            // through the second step: "på" in entry 101 is stored as the bytes 70 86 in place of
            // 70 E5.
            std::string text = Cp(e.Text.Sv);
            Texts.emplace_back(e.Number, e.Oem ? ToOemLetters(text) : text);
        }
        // Find's binary search needs ascending numbers; sorting here lets an entry be added
        // anywhere in the table. Numbers must still be unique: std::sort does not keep the order
        // of equal ones, while EntryOf takes the first, so the two could give different texts.
        std::sort(Texts.begin(), Texts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Null when number has no entry. An entry with an empty text would still be returned, so a
    // caller to whom that matters tests for it.
    const std::string* Find(int32_t number) const {
        auto it = std::lower_bound(Texts.begin(), Texts.end(), number,
                                   [](const auto& e, int32_t n) { return e.first < n; });
        // lower_bound stops at the first number not below the one asked for, which may be another
        // one: 7 stops at 8, and 10500 at the end. The end test has to come first, as there is no
        // element to read there.
        return (it != Texts.end() && it->first == number) ? &it->second : nullptr;
    }
};

// Fetched from the current core on each call rather than kept in a static, so the catalogue goes
// with the core.
const Catalogue& TheCatalogue() {
    return CurrentCore().Part<Catalogue>(CoreSlot::MessageCatalogue);
}

// Gives the whole Swedish text, with a fallback for each unlisted number. The engine's range is
// settled first because its fallback differs from the general one: 9907 gives "Btree: errornr=
// 9907", while 7 gives the unknown-number text.
std::string Lookup(int32_t number) {
    const std::string* text = TheCatalogue().Find(number);
    if (number >= kEngineFirst && number <= kEngineLast) {
        if (number == kEngineFirst)
            return kEnginePrefix + ("IOresult=" + NumText(number - kEngineFirst, 3));
        if (!text) return kEnginePrefix + ("errornr=" + NumText(number, 6));
        // The prefix is added at lookup, so 9903 reads "Btree: Filen ej funnen" although the
        // catalogue holds only the last part.
        return kEnginePrefix + *text;
    }
    // An empty text counts as no entry, the same test HasMsgText makes, so such a number still
    // gives a readable message.
    if (!text || text->empty())
        return TextIn(kUnknownNumber, TextLanguage::Swedish) + NumText(number, 6);
    return *text;
}

// The entry of number in the written table; the table is small and a
// wording is composed for a message, not in a loop.
const MsgEntry* EntryOf(int32_t number) {
    for (const MsgEntry& e : kEntries)
        if (e.Number == number) return &e;
    return nullptr;
}
}  // namespace

// Hands out the static table itself, so the span stays valid for the whole run. It shows the texts
// as written, before Cp and the OEM letters, and in the order of the table.
std::span<const MsgEntry> MsgEntries() {
    return kEntries;
}

Wording MsgWording(int32_t number) {
    // An entry with an empty Swedish text leaves e null just as a missing one does; the branches
    // below then agree with what Lookup gives for the number.
    const MsgEntry* e = HasMsgText(number) ? EntryOf(number) : nullptr;
    if (number >= kEngineFirst && number <= kEngineLast) {
        // The engine's numbers without an entry of their own read the same
        // in both languages.
        if (number == kEngineFirst || !e) return Lookup(number);
        // Built from the table's text and not the catalogue's, so entry 10193 keeps its ordinary ö
        // here, while MsgText gives it as the OEM byte 94.
        return Wording(kEnginePrefix) + e->Text;
    }
    // The digits are the same in both languages, so they are appended once to the pair: 7 comes
    // out as five spaces and the digit, after the space the text itself ends with.
    if (!e) return Wording(kUnknownNumber) + NumText(number, 6);
    return e->Text;
}

bool HasMsgText(int32_t number) {
    // False for 9500 and for unlisted engine numbers such as 9907, though MsgText has words for
    // them: those are composed, not looked up.
    const std::string* text = TheCatalogue().Find(number);
    return text && !text->empty();
}

MyMsgStrng MsgText(int32_t number) {
    // Kept in a named string because the view below only points into it. substr limits the count
    // to what is there, so a shorter text passes whole.
    std::string text = Lookup(number);
    return MyMsgStrng(std::string_view(text).substr(0, kTextLimit));
}

}  // namespace bv::foundation
