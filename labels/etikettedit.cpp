/*
 * Works on the register's one working label record: the setters change its text, and both ways of
 * printing draw from it. Each print run goes from LabelPrintStart through the labels to
 * LabelPrintEnd, which is called even when the start fails.
 */
#include "labels/etikettedit.h"

#include <cctype>

#include "foundation/codepage.h"
#include "labels/etikettregister.h"
#include "labels/labelprint.h"
#include "printing/printengine.h"

namespace {

TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

}  // namespace

void SetEtikettText(std::string_view text) {
    Working().Etk = text.substr(0, TEtikett::Capacity);
}

// The mark takes six of the 240 characters, so a path longer than 234 loses its end.
void SetEtikettPicture(std::string_view path) {
    SetEtikettText(std::string(PictureMark) + std::string(path));
}

std::string EtikettPicturePath() {
    std::string path;
    if (!IsPictureLabel(Working().Etk.View(), &path)) return {};
    return path;
}

std::string PictureLoadFailedText(std::string_view path) {
    return Cp("kan ej ladda filen \"") + std::string(path) + "\"";
}

int32_t CopiesOfField(std::string_view field) {
    int32_t n = 0;
    for (char c : field) {
        // The limit is tested before a digit is added, so n stays at or below 999999 and cannot
        // overflow: "1234567" gives 123456, and "12a3" gives 12.
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 99999) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool EtikettKeyTaken(std::string_view text, int32_t ownRec) {
    int32_t found = 0;
    FindKey(EtikettRegister().File, 1, found, IsamKeyStr(LabelKey(text)));
    return IsamSuccess() && found != ownRec;
}

void PrintEtikett(int32_t n, void* owner) {
    if (n <= 0) return;
    const std::string text = Working().Etk.Str();
    if (LabelPrintStart(EtikettPrintTitle, owner)) {
        for (int32_t i = 1; i <= n && !PrAborted(); ++i) {
            PrShowCounts(i, n);
            LabelPrintNext(LabelDraw, text);
        }
    }
    LabelPrintEnd();
}

bool EtikettListPrinter::Start(std::string_view) {
    if (LabelPrintStart(EtikettPrintTitle, owner_)) return true;
    // The setting is restored even when no job began.
    LabelPrintEnd();
    return false;
}

// The list text passed in is ignored, so the caller must have the line's record in the working
// record before this call.
void EtikettListPrinter::Line(int i, int n, std::string_view) {
    PrShowCounts(i, n);
    LabelPrintNext(LabelDraw, Working().Etk.View());
}

void EtikettListPrinter::Stop() {
    LabelPrintEnd();
}
