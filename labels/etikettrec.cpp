/*
 * Derives a label's key and picture path from its text. Both depend on the first line alone, which
 * ends at CR LF; a lone LF does not end it.
 */
#include "labels/etikettrec.h"

#include "foundation/codepage.h"
#include "foundation/textcase.h"
#include "labels/labeltexts.h"

namespace bv::labels {

void ClearRec(TEtikettRec& r) {
    r = TEtikettRec{};
}

std::string_view FirstLine(std::string_view text) {
    const size_t end = text.find("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

std::string LabelKey(std::string_view text) {
    return std::string(FirstLine(text).substr(0, EtikettKeyLen));
}

std::string StoredLabelKey(std::string_view text) {
    return LabelKey(text.empty() ? EmptyEtikettText : text.substr(0, TEtikett::Capacity));
}

bool IsPictureLabel(std::string_view text, std::string* path) {
    const std::string_view line = FirstLine(text);
    // The mark may stand anywhere in the line, in either case. Its position is applied to the
    // original line, so the path keeps its case: "xBitmapa.bmp" gives at 1 and path "a.bmp".
    const size_t at = UpperText(line).find(PictureMark);
    if (at == std::string::npos) return false;
    if (path) *path = std::string(line.substr(at + PictureMark.size()));
    return true;
}

std::string PictureLoadFailedText(std::string_view path) {
    return ForWindow(Tx(LabelText::CannotLoad)) + std::string(path) + "\"";
}

}  // namespace bv::labels
