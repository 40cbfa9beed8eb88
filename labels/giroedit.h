#pragma once
// What the three form dialogs do with the working giro record, without a
// window: the fields they show and store, the checks of OK and printing.
#include <cstdint>
#include <string>
#include <string_view>

#include "labels/girorec.h"
#include "labels/layer.h"
#include "labels/numberfield.h"

namespace bv::labels {

// The fields of a form dialog, texts in 1252 with lines joined by CR LF.
struct GiroFields {
    std::string Text, Address;
    std::string TillG, Mottagare, Lnr, EgetKonto, Referens;
    int32_t Amount = 0;
};

inline constexpr const char* GiroPrintTitle = "giroblanketter";
inline constexpr const char* GiroPrintingText = "utskrift av giroblanketter";
inline constexpr const char* GiroAccountFailedText = "fel på gironummer";
inline constexpr const char* GiroFilesFailedText = "fel med girofilerna";
// What the message and the address fields take; the record keeps fewer.
inline constexpr int GiroTextFieldMax = 1201;
inline constexpr int GiroAddressFieldMax = 321;
// The one-line fields and the littera.
inline constexpr int GiroLineFieldMax = MottagareStrng::Capacity;
inline constexpr int GiroLnrFieldMax = Strng_2::Capacity;
// The highest amount of each kind's amount field, and the copies field.
int32_t GiroAmountMax(Tgirotyp kind);
inline constexpr int GiroCopiesMax = 99;
// The amount field (whole kronor as AttBetala holds them; empty is 0) and
// the copies field, as the dialogs read what was typed into them.
NumberFieldRule GiroAmountField(Tgirotyp kind);
NumberFieldRule GiroCopiesField();

// "Mottagare och littera finns redan registrerad. \"key\" Måste vara unik."
std::string GiroKeyTakenText(std::string_view key);
// The key the fields would be stored under (an empty recipient is "XXX").
std::string GiroFieldsKey(const GiroFields& f);

// The fields of record r; the amount is 0 when AttBetala is empty or not a
// number.
GiroFields GiroFieldsOf(const TGiroRec& r);
// Stores the fields into record r, each cut to its capacity; an amount of 0
// is empty, except on a bankgiro form where it is "0".
void StoreGiroFields(const GiroFields& f, Tgirotyp kind, TGiroRec& r);
// The check of OK over the open register: empty when the fields may be
// stored, else the status text (the key taken by another form than ownRec,
// 0 when adding; an account number failing the check-digit test).
std::string GiroCheckText(const GiroFields& f, int32_t ownRec);
// Prints the working giro record in the layout of kind n times (each time
// the label setting's copies); nothing for n <= 0. True when the job ran to
// its end: it began and was not cancelled.
bool PrintGiro(Tgirotyp kind, int32_t n, void* owner);

}  // namespace bv::labels
