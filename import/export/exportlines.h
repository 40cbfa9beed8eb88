#pragma once
// The records of the registers as lines of the import format, each the exact
// inverse of what the import reads: a line read back by the import gives the
// record's data bytes again. Texts are written as stored (1252); a text that
// the format cannot carry (a comma, a byte below 32 or 255, a trailing blank)
// is named by Faithful so that the export can say so instead of writing a
// record that reads back different.
#include <string>
#include <vector>

#include "import/layer.h"
#include "registers/records.h"

namespace bv::import {

// "code,A,...,H,x,y".
std::string ExportKontrLine(const KontrRec& k);
// "designation,length,climb,code,...": the first Antal codes.
std::string ExportTrackLine(const TrackRec& t);
// "word,text,box" then the picture: 27 lines of 16 numbers (newer) or 9
// lines of 14 numbers, the last three of 12 (older).
std::vector<std::string> ExportDescLines(const Rutb24Rec& d);
std::vector<std::string> ExportDescLines(const RutbRec& d);

// Whether every text of the record reads back as stored.
bool Faithful(const KontrRec& k);
bool Faithful(const TrackRec& t);
bool Faithful(const Rutb24Rec& d);
bool Faithful(const RutbRec& d);

}  // namespace bv::import
