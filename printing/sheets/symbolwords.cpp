// The words of the built-in symbols. Derived from the <text> entries of
// Purple Pen's symbols.xml: Copyright 2006-2026 Peter Golde, under the BSD
// 3-clause licence in data/descriptions/LICENSE (the conditions and the
// disclaimer are there). Departures from those entries, besides the forms
// the phrases need: "näsorna", "sadlarna", "mellersta" (misspelt there),
// "änden" for "slutet" (the end of a linear feature), 2.10, 5.25 and 5.26
// (no Swedish entry), 5.12 after the register's own name.
#include "printing/sheets/symbolwords.h"

#include <cstdint>
#include <iterator>

namespace bv::printing {

namespace {

using C = SymbolColumn;

// The helpers from Position to Phrase fill the members of a row by position, so a change to the
// order of SymbolWords must be carried through every one of them. Being constexpr and fed with
// literals, they let the table be built before any code runs. A row of column C has one form in
// each language; its plural, gender and stem are empty strings.
constexpr SymbolWords Position(const char* id, const char* en, const char* sv) {
    return {id, C::Position, en, "", sv, "", "", "", false, false, LocationPlace::After};
}

// The Swedish forms are definite, as in stenen and stenarna; the gender is n for den words and t
// for det words. A word without an English plural repeats the singular, as broken ground does, so
// the plural is not left empty in a feature row.
struct Noun {
    const char *En, *EnPlural, *Sv, *SvPlural, *Gender;
};
// Separate bits, so that a row can pass both: Depth | Adjective is 3 and sets both members.
// Adjective marks a Swedish form that begins with an adjective, such as lilla fåran; Swedish puts
// den or det before such a definite form, while stenen alone needs neither.
constexpr uint8_t Depth = 1, Adjective = 2;

// The stem is the form a Swedish compound begins with, linking s included: rågångs and korsningen
// make rågångskorsningen. Roads, paths, rides and railways carry one; for other features it is
// empty, and code that builds compounds must allow for that. The stem comes before the flags, so a
// row with flags alone passes an empty string first.
constexpr SymbolWords Feature(const char* id, Noun n, const char* stem = "", uint8_t flags = 0) {
    return {id,
            C::Feature,
            n.En,
            n.EnPlural,
            n.Sv,
            n.SvPlural,
            n.Gender,
            stem,
            (flags & Depth) != 0,
            (flags & Adjective) != 0,
            LocationPlace::After};
}

// An adjective has no gender of its own, so its neuter form takes the place where a feature holds
// its gender. Look at the column before reading that member: for 8.3 it is djupt, for a feature n
// or t. The arguments run common, neuter, plural, but the row stores the plural before the neuter.
// Words that do not inflect, such as med barrträd, are given three times.
constexpr SymbolWords Appearance(const char* id, const char* en, const char* common,
                                 const char* neuter, const char* plural) {
    return {id,    C::Appearance,       en, "", common, plural, neuter, "", false,
            false, LocationPlace::After};
}

// The Swedish words can end a compound begun by a feature's stem, as in stigkorsningen. The place
// is Before, unlike the default of Location.
constexpr SymbolWords Junction(const char* id, const char* en, const char* sv) {
    return {id, C::Junction, en, "", sv, "", "", "", false, false, LocationPlace::Before};
}

// Before is for wordings that need the feature after them, such as on top of; After is for those
// complete in themselves, such as upper part. A new row with a preposition must name Before, since
// leaving it out still compiles and gives After. 11.7 gets the column Location too, though it is
// listed among the rows of column F.
constexpr SymbolWords Location(const char* id, const char* en, const char* sv,
                               LocationPlace place = LocationPlace::After) {
    return {id, C::Location, en, "", sv, "", "", "", false, false, place};
}

// For texts used whole, so the column is an argument: Line for START and the instruction lines,
// Other for column H. A % is stored as it stands and not replaced here; in each row either both
// languages have it or neither does.
constexpr SymbolWords Phrase(const char* id, SymbolColumn c, const char* en, const char* sv) {
    return {id, c, en, "", sv, "", "", "", false, false, LocationPlace::After};
}

// Shortens the table rows. BV_COMPASS joins its arguments to neighbouring string literals, so they
// must be literals too: 11.1 and side give 11.1N with north side. It takes no place, so its rows
// are all After.
constexpr LocationPlace Before = LocationPlace::Before;

// Eight compass points of the locations of column G: the search word's
// suffix, the English and the Swedish word.
#define BV_COMPASS(num, en, sv)                                \
    Location(num "N", "north " en, "norra " sv),               \
        Location(num "NE", "north-east " en, "nordöstra " sv), \
        Location(num "E", "east " en, "östra " sv),            \
        Location(num "SE", "south-east " en, "sydöstra " sv),  \
        Location(num "S", "south " en, "södra " sv),           \
        Location(num "SW", "south-west " en, "sydvästra " sv), \
        Location(num "W", "west " en, "västra " sv),           \
        Location(num "NW", "north-west " en, "nordvästra " sv)

// The order is by number, not by character: 1.10 follows 1.9 here, though as text it sorts before
// 1.2, so a binary search would miss rows. Keep each id unique, because FindSymbolWords returns
// the first match and would never reach a second one. The same words may stand under two ids, as
// for 6.1 and 6.2.
const SymbolWords Table[] = {
    Phrase("START", C::Line, "Start", "Start"),
    // Column C.
    Position("0.1N", "northern", "norra"),
    Position("0.2NE", "north-eastern", "nordöstra"),
    Position("0.1E", "eastern", "östra"),
    Position("0.2SE", "south-eastern", "sydöstra"),
    Position("0.1S", "southern", "södra"),
    Position("0.2SW", "south-western", "sydvästra"),
    Position("0.1W", "western", "västra"),
    Position("0.2NW", "north-western", "nordvästra"),
    Position("0.3", "upper", "övre"),
    Position("0.4", "lower", "nedre"),
    Position("0.5", "middle", "mellersta"),
    // Column D: landforms.
    Feature("1.1", {"terrace", "terraces", "terrassen", "terrasserna", "n"}),
    Feature("1.2", {"spur", "spurs", "näsan", "näsorna", "n"}),
    Feature("1.3", {"re-entrant", "re-entrants", "sänkan", "sänkorna", "n"}, "", Depth),
    Feature("1.4", {"earth bank", "earth banks", "skärningen", "skärningarna", "n"}),
    Feature("1.5", {"quarry", "quarries", "stenbrottet", "stenbrotten", "t"}, "", Depth),
    Feature("1.6", {"earth wall", "earth walls", "jordvallen", "jordvallarna", "n"}),
    Feature("1.7", {"gully", "gullies", "fåran", "fårorna", "n"}, "", Depth),
    Feature("1.8", {"small gully", "small gullies", "lilla fåran", "små fårorna", "n"}, "",
            Depth | Adjective),
    Feature("1.9", {"hill", "hills", "höjden", "höjderna", "n"}),
    Feature("1.10", {"knoll", "knolls", "punkthöjden", "punkthöjderna", "n"}),
    Feature("1.11", {"saddle", "saddles", "sadeln", "sadlarna", "n"}),
    Feature("1.12", {"depression", "depressions", "gropen", "groparna", "n"}, "", Depth),
    Feature("1.13",
            {"small depression", "small depressions", "lilla naturliga gropen",
             "små naturliga groparna", "n"},
            "", Depth | Adjective),
    Feature("1.14", {"pit", "pits", "lilla grävda gropen", "små grävda groparna", "n"}, "",
            Depth | Adjective),
    Feature(
        "1.15",
        {"broken ground", "broken ground", "småkuperade terrängen", "småkuperade terrängerna", "n"},
        "", Adjective),
    Feature("1.16", {"ant hill", "ant hills", "myrstacken", "myrstackarna", "n"}),
    // Rocks and boulders.
    Feature("2.1", {"cliff", "cliffs", "branten", "branterna", "n"}),
    Feature("2.2", {"rock pillar", "rock pillars", "klippan", "klipporna", "n"}),
    Feature("2.3", {"cave", "caves", "grottan", "grottorna", "n"}),
    Feature("2.4", {"boulder", "boulders", "stenen", "stenarna", "n"}),
    Feature("2.5", {"boulder field", "boulder fields", "blockterrängen", "blockterrängerna", "n"}),
    Feature("2.6",
            {"boulder cluster", "boulder clusters", "stensamlingen", "stensamlingarna", "n"}),
    Feature("2.7", {"stony ground", "stony ground", "steniga marken", "steniga markerna", "n"}, "",
            Adjective),
    Feature("2.8", {"bare rock", "bare rock", "berget i dagen", "bergen i dagen", "t"}),
    Feature("2.9",
            {"narrow passage", "narrow passages", "trånga passagen", "trånga passagerna", "n"}, "",
            Depth | Adjective),
    Feature("2.10", {"trench", "trenches", "skyttegraven", "skyttegravarna", "n"}, "", Depth),
    // Water and marsh.
    Feature("3.1", {"lake", "lakes", "sjön", "sjöarna", "n"}),
    Feature("3.2", {"pond", "ponds", "gölen", "gölarna", "n"}),
    Feature("3.3", {"water hole", "water holes", "vattenhålet", "vattenhålen", "t"}, "", Depth),
    Feature("3.4", {"stream", "streams", "vattendraget", "vattendragen", "t"}, "", Depth),
    Feature("3.5", {"ditch", "ditches", "diket", "dikena", "t"}, "", Depth),
    Feature("3.6", {"narrow marsh", "narrow marshes", "surdraget", "surdragen", "t"}),
    Feature("3.7", {"marsh", "marshes", "sankmarken", "sankmarkerna", "n"}),
    Feature("3.8", {"firm ground in marsh", "firm ground in marsh", "fastmarken i sankmarken",
                    "fastmarkerna i sankmarken", "n"}),
    Feature("3.9", {"well", "wells", "brunnen", "brunnarna", "n"}),
    Feature("3.10", {"spring", "springs", "källan", "källorna", "n"}, "", Depth),
    Feature("3.11", {"water tank", "water tanks", "vattentanken", "vattentankarna", "n"}),
    // Vegetation.
    Feature("4.1", {"open land", "open land", "öppna marken", "öppna markerna", "n"}, "",
            Adjective),
    Feature("4.2",
            {"semi-open land", "semi-open land", "halvöppna marken", "halvöppna markerna", "n"}, "",
            Adjective),
    Feature("4.3", {"forest corner", "forest corners", "skogshörnet", "skogshörnen", "t"}),
    Feature("4.4", {"clearing", "clearings", "gläntan", "gläntorna", "n"}),
    Feature("4.5", {"thicket", "thickets", "täta skogen", "täta skogarna", "n"}, "", Adjective),
    Feature("4.6", {"hedge", "hedges", "häcken", "häckarna", "n"}),
    Feature("4.7", {"vegetation boundary", "vegetation boundaries", "beståndsgränsen",
                    "beståndsgränserna", "n"}),
    Feature("4.8", {"copse", "copses", "dungen", "dungarna", "n"}),
    Feature("4.9", {"lone tree", "lone trees", "särpräglade trädet", "särpräglade träden", "t"}, "",
            Adjective),
    Feature("4.10", {"root stock", "root stocks", "rotvältan", "rotvältorna", "n"}),
    // Man-made features.
    Feature("5.1", {"road", "roads", "vägen", "vägarna", "n"}, "väg"),
    Feature("5.2", {"path", "paths", "stigen", "stigarna", "n"}, "stig"),
    Feature("5.3", {"ride", "rides", "rågången", "rågångarna", "n"}, "rågångs"),
    Feature("5.4", {"bridge", "bridges", "bron", "broarna", "n"}),
    Feature("5.5", {"power line", "power lines", "kraftledningen", "kraftledningarna", "n"}),
    Feature("5.6", {"power line pylon", "power line pylons", "kraftledningsstolpen",
                    "kraftledningsstolparna", "n"}),
    Feature("5.7", {"tunnel", "tunnels", "tunneln", "tunnlarna", "n"}),
    Feature("5.8", {"stone wall", "stone walls", "stenmuren", "stenmurarna", "n"}),
    Feature("5.9", {"fence", "fences", "stängslet", "stängslen", "t"}),
    Feature("5.10", {"crossing point", "crossing points", "genomgången", "genomgångarna", "n"}),
    Feature("5.11", {"building", "buildings", "byggnaden", "byggnaderna", "n"}),
    Feature("5.12", {"paved area", "paved areas", "asfalt- eller grusytan",
                     "asfalt- eller grusytorna", "n"}),
    Feature("5.13", {"ruin", "ruins", "ruinen", "ruinerna", "n"}),
    Feature("5.14", {"pipeline", "pipelines", "rörledningen", "rörledningarna", "n"}),
    Feature("5.15", {"tower", "towers", "tornet", "tornen", "t"}),
    Feature("5.16", {"shooting platform", "shooting platforms", "jakttornet", "jakttornen", "t"}),
    Feature("5.17", {"cairn", "cairns", "röset", "rösena", "t"}),
    Feature("5.18", {"fodder rack", "fodder racks", "foderhäcken", "foderhäckarna", "n"}),
    Feature("5.19", {"charcoal burning ground", "charcoal burning grounds", "kolbottnen",
                     "kolbottnarna", "n"}),
    Feature("5.20", {"statue", "statues", "statyn", "statyerna", "n"}),
    Feature("5.23", {"building pass-through", "building pass-throughs", "passagen under byggnaden",
                     "passagerna under byggnaden", "n"}),
    Feature("5.24", {"stairway", "stairways", "trappan", "trapporna", "n"}),
    Feature("5.25", {"flower bed", "flower beds", "rabatten", "rabatterna", "n"}),
    Feature("5.26", {"railway", "railways", "järnvägen", "järnvägarna", "n"}, "järnvägs"),
    // Special items.
    Feature("6.1",
            {"special item", "special items", "speciella föremålet", "speciella föremålen", "t"},
            "", Adjective),
    Feature("6.2",
            {"special item", "special items", "speciella föremålet", "speciella föremålen", "t"},
            "", Adjective),
    // Column E.
    Appearance("8.1", "low", "låg", "lågt", "låga"),
    Appearance("8.2", "shallow", "flack", "flackt", "flacka"),
    Appearance("8.3", "deep", "djup", "djupt", "djupa"),
    Appearance("8.4", "overgrown", "bevuxen", "bevuxet", "bevuxna"),
    Appearance("8.5", "open", "öppen", "öppet", "öppna"),
    Appearance("8.6", "rocky", "stenig", "stenigt", "steniga"),
    Appearance("8.7", "marshy", "sank", "sankt", "sanka"),
    Appearance("8.8", "sandy", "sandig", "sandigt", "sandiga"),
    Appearance("8.9", "needle-leaved", "med barrträd", "med barrträd", "med barrträd"),
    Appearance("8.10", "broad-leaved", "med lövträd", "med lövträd", "med lövträd"),
    Appearance("8.11", "ruined", "raserad", "raserat", "raserade"),
    // Column F.
    Junction("10.1", "crossing", "korsningen"),
    Junction("10.2", "junction", "förgreningen"),
    Location("11.7", "the bend in", "kröken på", Before),
    // Column G.
    BV_COMPASS("11.1", "side", "sidan"),
    BV_COMPASS("11.2", "edge", "kanten"),
    BV_COMPASS("11.3", "part", "delen"),
    BV_COMPASS("11.4", "inside corner", "hörnet (insidan)"),
    BV_COMPASS("11.5", "outside corner", "hörnet (utsidan)"),
    BV_COMPASS("11.6", "tip", "spetsen"),
    BV_COMPASS("11.8", "end", "änden"),
    BV_COMPASS("11.14", "foot", "foten"),
    Location("11.9", "upper part", "övre delen"),
    Location("11.10", "lower part", "nedre delen"),
    Location("11.11", "on top of", "uppe på", Before),
    Location("11.12", "beneath", "under", Before),
    Location("11.13", "foot", "foten"),
    Location("11.15", "between", "mellan", Before),
    // Column H.
    Phrase("12.1", C::Other, "first aid", "sjukvård"),
    Phrase("12.2", C::Other, "water", "vätska"),
    Phrase("12.3", C::Other, "radio control", "radiokontroll"),
    Phrase("12.4", C::Other, "manned control", "bemannad kontroll"),
    // Instruction lines.
    Phrase("13.1", C::Line, "Follow the tapes% away from the control",
           "Följ snitseln% bort från kontrollen"),
    Phrase("13.2", C::Line, "Follow the tapes% between the controls",
           "Följ snitseln% mellan kontrollerna"),
    Phrase("13.3", C::Line, "Mandatory crossing point", "Obligatorisk passerpunkt"),
    Phrase("13.4", C::Line, "Mandatory passage", "Obligatorisk passage"),
    Phrase("13.5", C::Line, "Follow the tapes% to the map exchange",
           "Följ snitseln% till kartbytet"),
    Phrase("13.5C", C::Line, "Map exchange at the control", "Kartbyte vid kontrollen"),
    Phrase("13.6", C::Line, "From the map issue point% to the start",
           "Från kartutdelningen% till start"),
    Phrase("14.1", C::Line, "Follow the tapes% to the finish", "Följ snitseln% till mål"),
    Phrase("14.2", C::Line, "Navigate% to the tapes, then follow them to the finish",
           "Orientera% till snitseln och följ den till mål"),
    Phrase("14.3", C::Line, "No tapes: navigate% to the finish",
           "Ingen snitsel: orientera% till mål"),
};

#undef BV_COMPASS

}  // namespace

// Compares the whole id: 5.1 does not find 5.10, and 11.1 finds nothing, since its rows all carry
// a compass suffix. An unknown or empty id gives null, so test the result before use. The pointer
// leads into the static table, stays valid for the whole run and must not be freed.
const SymbolWords* FindSymbolWords(std::string_view id) {
    for (const SymbolWords& w : Table)
        if (id == w.Id) return &w;
    return nullptr;
}

// Begin and End form a half-open range over the table in its written order, START first. The table
// is local to this source file, so a loop elsewhere over the symbols has to use this pair.
const SymbolWords* SymbolWordsBegin() {
    return std::begin(Table);
}

// One past the last row: compare against it, but do not read through it. The length comes from the
// array, so added rows are included without a change here.
const SymbolWords* SymbolWordsEnd() {
    return std::end(Table);
}

// Takes the box suffix off a name: 13.1-C gives 13.1 and 13.5C-A gives 13.5C. Without a hyphen and
// a capital from A to H at the end the result is empty. The line is not looked up in the table, so
// it may have no row there. The result is a view into word and must not outlive the text behind
// it.
std::string_view LineOfPiece(std::string_view word) {
    // The length test has to come first: for a single character size() - 2 would wrap round to a
    // huge index. Asking for three also turns away a bare -A, which has no line name in front.
    if (word.size() < 3 || word[word.size() - 2] != '-') return {};
    const char box = word.back();
    if (box < 'A' || box > 'H') return {};
    return word.substr(0, word.size() - 2);
}

}  // namespace bv::printing
