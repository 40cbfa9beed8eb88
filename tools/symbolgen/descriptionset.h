#pragma once
// The built-in description set: one entry per drawable IOF symbol of the
// start and columns C to H, the three frame templates, and the instruction
// lines cut into eight boxes each.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tools/symbolgen/layer.h"
#include "tools/symbolgen/picture.h"

namespace bv::symbolgen {

struct DescriptionEntry {
    std::string sokord;  // search word, upper case, at most 10 characters (1252)
    std::string text;    // Swedish name, at most 48 characters (1252)
    int ruta = 999;      // box 1..8 for A..H; 999 for none
    Picture picture;
};

inline constexpr int NoRuta = 999;
inline constexpr size_t SokordMax = 10;
inline constexpr size_t TextMax = 48;

// The entries are named by the mapping the import of event files uses
// (import/ppen/ppensymbols.h): symbols by their IOF numbers, instruction lines by
// number and box letter.
//
// Builds the set from the public data folder (purplepen/symbols.xml and
// svg-control-descriptions/symbols/). Notes name the choices made on the way
// (duplicates resolved, symbols left out). False with a message on failure.
bool BuildDescriptionSet(const QString& extDir, std::vector<DescriptionEntry>& entries,
                         QStringList& notes, QString& error);

// Problems of a set as the import and the sheet would meet them: search
// words missing, too long, not upper case or not unique; texts too long or
// holding a comma or a control character; box numbers out of range; a
// symbol picture without its left or top edge. Empty when all is well.
QStringList CheckDescriptionSet(const std::vector<DescriptionEntry>& entries);

}  // namespace bv::symbolgen
