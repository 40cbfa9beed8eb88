#include "app/settings/datafolder.h"

#include <memory>

#include "app/settings/envfile.h"
#include "printing/settings/setupblock.h"
#include "registers/coursedata.h"

namespace bv::app {

std::string DataDirText() {
    return CourseData().Place.DataDir;
}

void SetDataDirText(std::string_view dir) {
    // No more than the record's field stores: the folder reads back the same.
    CourseData().Place.DataDir = std::string(dir.substr(0, PathTextSize - 1));
}

void TakeDataDirOf(KonfigRec& rec) {
    SetDataDirText(FieldText(rec.DataDir));
    SetFieldText(rec.DataDir, "");
}

void ReadKonfigRecord(KonfigRec& rec) {
    EnvFile().ReadKonfig(rec);
    TakeDataDirOf(rec);
}

void ReadKonfigSettings(KonfigRec& rec) {
    EnvFile().ReadKonfig(rec);
    SetFieldText(rec.DataDir, "");
}

void WriteKonfigRecord(const KonfigRec& rec) {
    // The record is larger than a stack frame should hold.
    auto stored = std::make_unique<KonfigRec>(rec);
    SetFieldText(stored->DataDir, DataDirText());
    EnvFile().WriteKonfig(*stored);
}

}  // namespace bv::app
