#pragma once
// The record of the giro registers, 1708 bytes: one filled-in payment form
// (plusgiro, postgiro or bankgiro), its key and its list line.
//
//   offset size field       meaning
//        0    4 DataStatus  0 for a live record
//        4 1186 gtxt        message on the form, NUL-terminated (at most
//                           1185 characters), lines separated by CR LF
//     1190  317 gadrtxt     payer's name and address, NUL-terminated (316)
//     1507   31 TillG       short string of 30: the recipient's account
//     1538   31 EgetKonto   short string of 30: the payer's own account
//     1569   31 AttBetala   short string of 30: whole kronor as digits, or empty
//     1600   31 Mottagare   short string of 30: the recipient's name
//     1631   31 Referens    short string of 30: a reference, digit by digit
//     1662    3 Lnr         short string of 2: the littera that tells apart
//                           forms to the same recipient
//     1665   43 reserv      zero
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/shortstr.h"
#include "labels/layer.h"

namespace bv::labels {

// The form kinds; only plusgiro, postgiro and bankgiro have a dialog.
enum Tgirotyp : uint8_t { plusgiro = 0, postgiro = 1, postgiro1 = 2, bankgiro = 3, bankgiro1 = 4 };

using MottagareStrng = ShortStr<30>;
using Strng_2 = ShortStr<2>;

#pragma pack(push, 1)
struct TGiroRec {
    int32_t DataStatus;
    char gtxt[1186];
    char gadrtxt[317];
    MottagareStrng TillG;
    MottagareStrng EgetKonto;
    MottagareStrng AttBetala;
    MottagareStrng Mottagare;
    MottagareStrng Referens;
    Strng_2 Lnr;
    uint8_t reserv[43];
};
#pragma pack(pop)
static_assert(sizeof(TGiroRec) == 1708);
static_assert(offsetof(TGiroRec, gtxt) == 4 && offsetof(TGiroRec, gadrtxt) == 1190 &&
              offsetof(TGiroRec, TillG) == 1507 && offsetof(TGiroRec, EgetKonto) == 1538 &&
              offsetof(TGiroRec, AttBetala) == 1569 && offsetof(TGiroRec, Mottagare) == 1600 &&
              offsetof(TGiroRec, Referens) == 1631 && offsetof(TGiroRec, Lnr) == 1662 &&
              offsetof(TGiroRec, reserv) == 1665);

inline constexpr int32_t GiroRecLen = 1708;
inline constexpr uint8_t GiroKeyLen = 30;
// A giro register keeps at most this many live forms.
inline constexpr int32_t GiroMaxRecs = 199;
// The characters the message and the address hold.
inline constexpr size_t GiroTextMax = sizeof(TGiroRec::gtxt) - 1;
inline constexpr size_t GiroAddressMax = sizeof(TGiroRec::gadrtxt) - 1;
// The account number of the list line is padded with dots to this width.
inline constexpr size_t GiroListAccountWidth = 16;

void ClearRec(TGiroRec& r);
std::string GiroText(const TGiroRec& r);
std::string GiroAddress(const TGiroRec& r);
// Stores text cut to the field's capacity, zeros behind it.
void SetGiroText(TGiroRec& r, std::string_view text);
void SetGiroAddress(TGiroRec& r, std::string_view text);

// Mottagare, then "_" + Lnr when Lnr is not empty, cut to 30 characters.
std::string GiroKey(std::string_view mottagare, std::string_view lnr);
std::string GiroKey(const TGiroRec& r);
// TillG padded with "." to 16 (a longer number stays whole), " ", and the
// recipient with "_" + Lnr when Lnr is not empty.
std::string GiroRegStr(const TGiroRec& r);
// Whether both account numbers pass the check-digit test (an empty one does).
bool GiroAccountsOk(std::string_view tillG, std::string_view egetKonto);

}  // namespace bv::labels
