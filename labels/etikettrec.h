#pragma once
// The record of the label register, 248 bytes, and what its text means: the
// key (the first line cut to 30 characters, case kept) and whether it is a
// picture label ("BITMAP" in any case in the first line, the file path
// following those six letters).
//
//   offset size field
//        0    4 DataStatus  0 for a live record
//        4  241 Etk         short string of at most 240: the label text,
//                           lines separated by CR LF
//      245    3 Padding     zero
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/shortstr.h"
#include "labels/layer.h"

namespace bv::labels {

using TEtikett = ShortStr<240>;

#pragma pack(push, 1)
struct TEtikettRec {
    int32_t DataStatus;
    TEtikett Etk;
    uint8_t Padding[3];
};
#pragma pack(pop)
static_assert(sizeof(TEtikettRec) == 248);
static_assert(offsetof(TEtikettRec, Etk) == 4 && offsetof(TEtikettRec, Padding) == 245);

inline constexpr int32_t EtikettRecLen = 248;
inline constexpr uint8_t EtikettKeyLen = 30;
// The register keeps at most this many live labels.
inline constexpr int32_t EtikettMaxRecs = 299;
// What a picture label's first line starts its path with.
inline constexpr std::string_view PictureMark = "BITMAP";

void ClearRec(TEtikettRec& r);
// The text up to the first CR LF, or the whole text.
std::string_view FirstLine(std::string_view text);
// The first line cut to 30 characters.
std::string LabelKey(std::string_view text);
// What an empty label text is stored as.
inline constexpr std::string_view EmptyEtikettText = "XXX";
// The key a label of text is stored under: the text as the record holds it
// (cut to 240 characters, an empty one filled) keyed by its first line.
std::string StoredLabelKey(std::string_view text);
// Whether the first line holds "BITMAP" in any mix of cases; the path is what
// follows those six letters in the first line.
bool IsPictureLabel(std::string_view text, std::string* path = nullptr);
// "kan ej ladda filen \"path\"": a picture label's file is missing or no
// picture that can be read.
std::string PictureLoadFailedText(std::string_view path);

}  // namespace bv::labels
