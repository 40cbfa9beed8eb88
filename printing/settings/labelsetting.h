#pragma once
// A label setting: the sheet geometry and printer of label and payment-form
// printing, 9720 bytes in the environment file. Lengths are tenths of a
// millimetre. Fields named Unused* are kept and written back but nothing
// reads them.
//
//   offset size field
//        0    4 EtXmarg       left margin of the first label of each row (signed)
//        4    2 EtYh          label height
//        6    2 EtYdeln       row pitch
//        8    2 EtXdeln       column pitch
//       10    2 EtXw          label width
//       12    4 EtYmarg       top margin of the first row (signed)
//       16    2 Unused16      signed; 30 in new settings 1 to 3
//       18    2 EtXn          labels per row
//       20    2 EtYn          rows per sheet
//       22    2 Reserved1
//       24    4 Unused24      10 in new settings
//       28    4 Unused28      10 in new settings
//       32    1 Unused32
//       33    3 Reserved2
//       36 9548 PrinterSetup
//     9584    4 Etcopies      copies of each label in sequence
//     9588    1 Unused9588    1 in new settings 1 to 3
//     9589  131 Reserved3
#include <cstddef>
#include <cstdint>

#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

#pragma pack(push, 1)
struct LabelSetting {
    int32_t EtXmarg;
    uint16_t EtYh;
    uint16_t EtYdeln;
    uint16_t EtXdeln;
    uint16_t EtXw;
    int32_t EtYmarg;
    int16_t Unused16;
    uint16_t EtXn;
    uint16_t EtYn;
    uint8_t Reserved1[2];
    int32_t Unused24;
    int32_t Unused28;
    uint8_t Unused32;
    uint8_t Reserved2[3];
    PrinterSetupBlock PrinterSetup;
    int32_t Etcopies;
    uint8_t Unused9588;
    uint8_t Reserved3[131];
};
#pragma pack(pop)
static_assert(sizeof(LabelSetting) == 9720);
static_assert(offsetof(LabelSetting, EtYmarg) == 12 && offsetof(LabelSetting, EtXn) == 18);
static_assert(offsetof(LabelSetting, Unused24) == 24 && offsetof(LabelSetting, Unused32) == 32);
static_assert(offsetof(LabelSetting, PrinterSetup) == 36);
static_assert(offsetof(LabelSetting, Etcopies) == 9584);
static_assert(offsetof(LabelSetting, Unused9588) == 9588);

}  // namespace bv::printing
