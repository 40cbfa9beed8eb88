/*
 * Recognises the section a keyword line starts by looking for each table word in it, in kind
 * order, and gives the keyword and record length of a kind by indexing the same table, so a kind
 * is simply a position there.
 */
#include "import/text/keywords.h"

#include <string>

#include "foundation/textcase.h"

namespace bv::import {

namespace {

struct Keyword {
    const char* Word;
    int Lines;
};

// In the order of the kinds: the search takes the first that occurs.
constexpr Keyword Table[ImportKindCount] = {
    {"*Bas", 6},         {"*Klubbar", 5},     {"*Rutbeskr", 10},     {"*Banor", 1},
    {"*Kontroller", 1},  {"*Resultat", 1},    {"*Etapp=", 1},        {"*Klasser", 1},
    {"*Namn", 1},        {"*KlubbLottad", 1}, {"*MotionsLottad", 1}, {"*JaktLottad", 1},
    {"*RutB24", 28},     {"*Maxdag", 1},      {"*ModifieraNamn", 1}, {"*Distrikt", 1},
    {"*GruppLottad", 1}, {"*SkidLottad", 1},  {"*Emitresultat", 1},
};

bool Known(int kind) {
    return kind >= 0 && kind < ImportKindCount;
}

}  // namespace

std::string_view KeywordOf(int kind) {
    return Known(kind) ? Table[kind].Word : "";
}

int RecordLinesOf(int kind) {
    return Known(kind) ? Table[kind].Lines : 1;
}

bool KindImported(int kind) {
    return kind == KindRutbeskr || kind == KindBanor || kind == KindKontroller ||
           kind == KindRutB24;
}

int KeywordKind(std::string_view line) {
    // Both sides are upper-cased because the table spells its words in mixed case: "*etapp=2"
    // gives 6, but "*Etapp 2" gives KindNone, since the "=" belongs to the word.
    const std::string upper = UpperText(line);
    for (int kind = 0; kind < ImportKindCount; ++kind)
        if (upper.find(UpperText(Table[kind].Word)) != std::string::npos) return kind;
    return KindNone;
}

}  // namespace bv::import
