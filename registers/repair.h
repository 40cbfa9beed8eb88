#pragma once
// The repair of a data set's registers whose index does not agree with the
// records: keys lost by a change cut short, an index damaged on disk, or the
// index file of another copy. The data files are only read: a register whose
// index is damaged gets a new index built from its records in use, written
// whole beside the old one and renamed over it, and checked before it is.
// Every record in use keeps its bytes and its place. Records whose keys
// collide (the index can hold a key once) are named and kept without a key,
// for the user to decide. A register whose data file is damaged, or whose
// journal could not be replayed, cannot be mended this way: then nothing at
// all is written and the report says why. A sound register is left byte for
// byte as it was.
#include <string>
#include <vector>

#include "registers/layer.h"

namespace bv::registers {

struct RepairReport {
    std::vector<std::string> Lines;  // what was found and done, in 1252
    int Keyed = 0;                   // records in use that had no sound key and have one now
    int Rebuilt = 0;                 // index files built again
    int Kept = 0;                    // records kept without a key, as another holds their key
    // Damage the repair cannot mend was found, and nothing was changed.
    bool Refused = false;
    // False when the repair did not finish (refused, a write failed, the
    // registers did not open again); Lines says where.
    bool Completed = true;

    bool Mended() const { return Keyed + Rebuilt > 0; }
};

// Repairs the registers of the data set in CourseData().Place (the
// description register in force, TRACK99 and KONTR99): closes the data set,
// checks and mends the files, and opens the data set again. Leaves a summary
// in the status message.
RepairReport RepairDataSet();

// "Reparation: K nycklar återinsatta, R nyckelfiler ombyggda", with what was
// kept or why nothing was changed.
std::string RepairSummaryText(const RepairReport& report);
// The summary followed by as many whole lines of the report as a box holds.
std::string RepairNoticeText(const RepairReport& report);

}  // namespace bv::registers
