#pragma once
// The OK checks of the control and course edit dialogs, on what the user
// typed. They only look keys up and write the working record; the register
// window stores it. The record being changed keeps its key in the index
// while its dialog is open, so a key found on that record (ownRec) counts as
// free.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "registers/records.h"

inline constexpr int KontrCodeLength = 3;
inline constexpr int KontrBoxLength = 10;
inline constexpr int BanaLength = 12;

// Texts of the dialogs' status bars (UTF-8; ‹›: the code or designation).
inline constexpr const char* KontrExistsText =
    "Kontrollen finns redan registrerad. \"%s\" Måste vara unik.";
inline constexpr const char* BanaExistsText =
    "Banan finns redan registrerad. \"%s\" Måste vara unik.";
inline constexpr const char* KontrMissingText =
    "Kontrollen finns inte registrerad. \"%s\" Registrera kontrollen först.";

// What the user typed into a control's dialog (1252).
struct KontrFormInput {
    std::string KodNr;
    std::array<std::string, KontrBoxes> R;
};

// What the user typed into a course's dialog (1252); Codes[r] is row r + 1.
struct BanFormInput {
    std::string Bana;
    int32_t BanSize = 0;
    std::array<std::string, MaxCourseControls> Codes;
};

struct FormVerdict {
    bool Ok = false;
    std::string Message;  // 1252, for the dialog's status bar when not Ok
    int Row = -1;         // the course grid's row (1..35) of an unregistered code
};

// ownRec: the record being changed, 0 when adding.
FormVerdict KontrFormOk(const KontrFormInput& in, int32_t ownRec);
FormVerdict BanFormOk(const BanFormInput& in, int32_t ownRec);

// The dialogs' fields from the working records.
KontrFormInput KontrFormShow(const KontrRec& r);
BanFormInput BanFormShow(const TrackRec& r);
// "01".."35": the fixed column of the course grid.
std::string BanRowLabel(int row);
