#pragma once
// The keyword table of the import format, shared with the competition programs
// of the product family. A section begins with a keyword line; its records are
// Lines data lines each. Only kinds 2, 3, 4 and 12 are imported here; the
// others are recognised, and their records read and passed over.
//
//   kind keyword          lines    kind keyword          lines
//      0 *Bas                 6      10 *MotionsLottad       1
//      1 *Klubbar             5      11 *JaktLottad          1
//      2 *Rutbeskr           10      12 *RutB24             28
//      3 *Banor               1      13 *Maxdag              1
//      4 *Kontroller          1      14 *ModifieraNamn       1
//      5 *Resultat            1      15 *Distrikt            1
//      6 *Etapp=              1      16 *GruppLottad         1
//      7 *Klasser             1      17 *SkidLottad          1
//      8 *Namn                1      18 *Emitresultat        1
//      9 *KlubbLottad         1
#include <string_view>

#include "import/layer.h"

namespace bv::import {

enum ImportKind : int {
    KindNone = -1,
    KindBas = 0,
    KindKlubbar = 1,
    KindRutbeskr = 2,
    KindBanor = 3,
    KindKontroller = 4,
    KindResultat = 5,
    KindEtapp = 6,
    KindKlasser = 7,
    KindNamn = 8,
    KindKlubbLottad = 9,
    KindMotionsLottad = 10,
    KindJaktLottad = 11,
    KindRutB24 = 12,
    KindMaxdag = 13,
    KindModifieraNamn = 14,
    KindDistrikt = 15,
    KindGruppLottad = 16,
    KindSkidLottad = 17,
    KindEmitresultat = 18,
};

inline constexpr int ImportKindCount = 19;
// The longest record of any kind, in lines.
inline constexpr int MaxRecordLines = 28;

// The keyword of a kind as the table spells it; empty outside 0..18.
std::string_view KeywordOf(int kind);
// The data lines of one record of a kind; 1 outside 0..18.
int RecordLinesOf(int kind);
// Whether records of the kind are stored by this program.
bool KindImported(int kind);

// The kind a keyword line starts: the line and the keywords compared in upper
// case, the first keyword of the table that occurs anywhere in the line.
// KindNone when none does.
int KeywordKind(std::string_view line);

}  // namespace bv::import
