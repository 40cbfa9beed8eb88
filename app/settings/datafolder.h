#pragma once
// The data folder has one place: the course data's (CourseData().Place,
// registers/coursedata.h), in which the registers are opened. The
// environment record's field DataDir is only its stored form: the record is
// written with the folder put into that field, and a record read gives the
// folder to the course data and keeps an empty field, so that no code can
// read a second, older folder from the record in memory.
#include <string>
#include <string_view>

#include "app/layer.h"
#include "app/settings/konfigrec.h"

namespace bv::app {

// The data folder (1252): no trailing "/" except "/" itself.
std::string DataDirText();
void SetDataDirText(std::string_view dir);

// Makes the folder of rec's field the data folder and empties the field.
void TakeDataDirOf(KonfigRec& rec);
// Reads the environment record into rec, the folder of its field becoming
// the data folder (TakeDataDirOf).
void ReadKonfigRecord(KonfigRec& rec);
// Reads the environment record into rec without its folder, which the data
// folder does not take and rec keeps empty: the companion works on the folder
// of its command line.
void ReadKonfigSettings(KonfigRec& rec);
// Writes rec as the environment record, the data folder in its field.
void WriteKonfigRecord(const KonfigRec& rec);

}  // namespace bv::app
