#pragma once
// The OK checks of the control and course edit dialogs, on what the user
// typed. They only look keys up and write the working record; the register
// window stores it. The record being changed keeps its key in the index
// while its dialog is open, so a key found on that record (ownRec) counts as
// free.
//
// The working record still holds the record as it was read (or cleared for
// a new one) when OK is pressed. A field whose input equals the text its
// dialog showed (KontrFormShow, BanFormShow) was not touched and keeps its
// stored bytes, so an OK without a change leaves the record byte for byte.
// A touched text is upper-cased and cut, never trimmed: leading blanks are
// part of a code (" 31", as the import stores it) and of a box text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "registers/controlcode.h"
#include "registers/layer.h"
#include "registers/records.h"

namespace bv::registers {

inline constexpr int KontrBoxLength = 10;
inline constexpr int BanaLength = 12;
inline constexpr int SokordLength = 10;
inline constexpr int DescTextLength = 48;
inline constexpr int32_t BanSizeMax = 99999;

// Texts of the dialogs' status bars (UTF-8; %s: the code, designation or text).
inline constexpr const char* KontrExistsText =
    "Kontrollen finns redan registrerad. \"%s\" Måste vara unik.";
inline constexpr const char* BanaExistsText =
    "Banan finns redan registrerad. \"%s\" Måste vara unik.";
inline constexpr const char* KontrMissingText =
    "Kontrollen finns inte registrerad. \"%s\" Registrera kontrollen först.";
inline constexpr const char* SokordExistsText =
    "Sökordet finns redan registrerat. \"%s\" Måste vara unikt.";
inline constexpr const char* SokordEmptyText = "Skriv ett sökord: det är rutbeskrivningens nyckel.";
inline constexpr const char* BanSizeRefusedText =
    "banlängd (m) ska vara ett heltal från 0 till 99999, inte \"%s\".";

// What the user typed into a control's dialog (1252).
struct KontrFormInput {
    std::string KodNr;
    std::array<std::string, KontrBoxes> R;
};

// What the user typed into a course's dialog (1252); Codes[r] is row r + 1.
struct BanFormInput {
    std::string Bana;
    std::string BanSize;  // the length field's text
    std::array<std::string, MaxCourseControls> Codes;
};

// What the user gave the description dialog (1252). Ruta 1..8 (A..H) or
// NoRuta; Picture the dot editor's picture (only Bild is taken from it).
struct DescFormInput {
    std::string Sokord;
    std::string Text;
    int16_t Ruta = NoRuta;
    Rutb24Rec Picture;
};

// The field a refusal is about, for the dialog to select and focus.
enum class FormField { Key, Size, Row };

struct FormVerdict {
    bool Ok = false;
    std::string Message;  // 1252, for the dialog's status bar when not Ok
    FormField Field = FormField::Key;
    int Row = -1;  // the course grid's row (1..35) of an unregistered code
};

// ownRec: the record being changed, 0 when adding.
FormVerdict KontrFormOk(const KontrFormInput& in, int32_t ownRec);
FormVerdict BanFormOk(const BanFormInput& in, int32_t ownRec);
// Into the working record of the newer descriptions; an untouched search
// word or text keeps its stored bytes, a touched search word is upper-cased.
FormVerdict DescFormOk(const DescFormInput& in, int32_t ownRec);

// The dialogs' fields from the working records.
KontrFormInput KontrFormShow(const KontrRec& r);
BanFormInput BanFormShow(const TrackRec& r);
DescFormInput DescFormShow(const Rutb24Rec& r);
// "01".."35": the fixed column of the course grid.
std::string BanRowLabel(int row);
// A length as typed: blanks around a whole number from 0 to BanSizeMax.
bool BanSizeValue(std::string_view text, int32_t& value);

}  // namespace bv::registers
