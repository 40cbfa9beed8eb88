#pragma once
// The fields of the settings dialog: how many characters each text takes and
// which numbers each number field stores. A number is refused, and nothing of
// it stored, when it is no whole number or lies outside its field's range;
// the range keeps every value inside what the record's field can hold (the
// label lengths stored unsigned take no negative value).
#include <cstdint>
#include <string>
#include <string_view>

#include "app/layer.h"

namespace bv::app {

inline constexpr int FooterTextMax = 64;     // fottext
inline constexpr int SettingNameMax = 40;    // rapportnamn, etikettnamn
inline constexpr int PrinterShownMax = 63;   // RaSkrivarval, EtSkrivarval
inline constexpr int FontShownMax = 80;      // RaEditStorFont and its kin
inline constexpr int ComputerNameMax = 31;   // datornamn
inline constexpr int PictureNameMax = 1024;  // the file name of a picture slot
// Characters a number field takes: a sign and four digits.
inline constexpr int NumberFieldMax = 5;

struct NumberField {
    const char* Name;     // the control's name
    const char* Caption;  // as the dialog labels it (UTF-8)
    int32_t Min, Max;
};

// The number fields, by the control that holds them.
inline constexpr NumberField RaKolumnField{"RaKolumnEdit", "kolumner", 1, 9};
inline constexpr NumberField PrBildSizeField{"PrBildSize", "storlek", 1, 9};
inline constexpr NumberField EtYmargField{"EtYmarg", "topmarginal", -999, 9999};
inline constexpr NumberField EtXmargField{"EtXmarg", "vänstermarg", -999, 9999};
inline constexpr NumberField EtYhField{"EtYh", "etiketthöjd", 0, 9999};
inline constexpr NumberField EtXwField{"EtXw", "etikettbredd", 0, 9999};
inline constexpr NumberField EtYdelnField{"EtYdeln", "raddelning", 0, 9999};
inline constexpr NumberField EtXdelnField{"EtXdeln", "kolumndeln", 0, 9999};
inline constexpr NumberField EtYnField{"EtYn", "antal rader", 1, 99};
inline constexpr NumberField EtXnField{"EtXn", "antal kolumn", 1, 9};
inline constexpr NumberField EtcopiesField{"Etcopies", "antal kopior", 1, 99};

// The value of text (spaces around it ignored) when it is a whole number in
// the field's range. Otherwise false, with the refusal in MyMsg (code
// KonfigMsgRefused: the dialog's status line shows it).
bool ParseFieldNumber(const NumberField& field, std::string_view text, int32_t& value);

// The refusal of text for field, 1252.
std::string RefusalText(const NumberField& field, std::string_view text);

}  // namespace bv::app
