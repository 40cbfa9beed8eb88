#pragma once
// The import of an IOF XML 3.0 CourseData file into the control and course
// registers.
//
// Controls of the file's Control list that are starts (by their own type, or
// by the type of a course control naming them) become S1, S2, ..., finishes
// M1, M2, ... and crossing points T1, T2, ..., each numbered in the order of
// that list whatever their Ids; every other Id is a control code as the text
// import forms codes. A control already in the register is left as it is
// (its box texts stay: the file has none); a new one gets the plain row of
// its role (import/xml/plainrow.h), the line across a finish's or a crossing
// point's row as the special instruction of its first course control names
// it. A course keeps at most 35 codes, its designation upper-cased and cut as
// the text import does and kept apart from the file's other courses
// (import/xml/coursekeys.h), its length and climb. An Id that does not fit the
// code field, or that the Control list lacks, is reported with its course
// and that course is not imported. What the records cannot hold is counted
// in the log.
//
// The whole file is read and checked before the first change: a file that is
// refused (no XML, another document, a missing race, more controls than the
// register takes) leaves the registers as they were. A file larger than any
// event's (import/xml/xmlcensus.h) is refused by its counts before its tree is
// built.
#include <string>
#include <string_view>

#include "import/importcontext.h"
#include "import/importfile.h"
#include "import/importformat.h"
#include "import/layer.h"

namespace bv::import {

// The import of the file's bytes, named name (1252) in what it reports, with
// the log lines between the file's name and its counts; the outcome and the
// problem of a refused file go into result.
void ImportIofBytes(std::string_view bytes, int race, const std::string& name, ImportContext& ctx,
                    ImportFileResult& result);

// The question of the race to import, for a file of races races (1252).
std::string IofRaceQuestion(int races);

// An IOF XML file in the list of chosen files: the keyword IofXmlKeyword.
ImportFileLook LookAtIofFile(const std::string& path);

// Imports race request.Race (from 1) of the file at request.Path (1252) and
// prints its part of the log, as the import of a text file does. With race 0
// and a file of several races the user is asked which one where a number
// prompt is installed (the window); declining it imports nothing
// (Cancelled). Without a prompt the first race is imported.
ImportFileResult ImportIofFile(const ImportRequest& request);

}  // namespace bv::import
