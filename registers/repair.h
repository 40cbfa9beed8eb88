#pragma once
// The repair of registers that an earlier version, or a crash inside a change
// before changes were whole, left with records in use but without their key.
// Each such record is keyed again when its key is free; when another record
// holds that key, the orphan is a lost copy and is freed. Nothing else is
// written, so a sound register is left byte for byte as it was.
#include <string>
#include <vector>

struct RepairReport {
    std::vector<std::string> Lines;  // one per record mended, in 1252
    int Keyed = 0;
    int Freed = 0;
    // False when a register could not be read or written to the end; Lines
    // says where.
    bool Completed = true;

    bool Mended() const { return Keyed + Freed > 0; }
};

// Repairs the open registers of the data set (the description register in
// force, TRACK99 and KONTR99). Leaves a summary in the status message.
RepairReport RepairDataSet();

// "Reparation: K nycklar återinsatta, F poster frigjorda", with ", avbruten"
// when the repair stopped early.
std::string RepairSummaryText(const RepairReport& report);
// The summary followed by as many whole lines of the report as a box holds.
std::string RepairNoticeText(const RepairReport& report);
