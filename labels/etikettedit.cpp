/*
 * Sets, checks and prints the label in the register's single working record; nothing here saves
 * that record. Both print paths open with LabelPrintStart, send labels through LabelPrintNext and
 * finish with LabelPrintEnd, which must run even when the start fails.
 */
#include "labels/etikettedit.h"

#include "foundation/codepage.h"
#include "labels/etikettregister.h"
#include "labels/labelprint.h"
#include "printing/engine/printengine.h"
#include "registers/keyedregister.h"

namespace bv::labels {

namespace {

TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

}  // namespace

void SetEtikettText(std::string_view text) {
    Working().Etk = text.substr(0, TEtikett::Capacity);
}

void SetEtikettPicture(std::string_view path) {
    // The mark uses up part of the capacity, so a long path loses its end.
    SetEtikettText(std::string(PictureMark) + std::string(path));
}

std::string EtikettPicturePath() {
    std::string path;
    if (!IsPictureLabel(Working().Etk.View(), &path)) return {};
    return path;
}

NumberFieldRule EtikettCopiesField() {
    return {"kopior", 1, EtikettCopiesMax, false, std::nullopt};
}

bool EtikettKeyTaken(std::string_view text, int32_t ownRec) {
    // Compares the key the text would be stored under, so an empty text is checked as its
    // placeholder.
    return KeyTakenByOther(EtikettRegister().File, IsamKeyStr(StoredLabelKey(text)), ownRec);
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

void EtikettListPrinter::Line(int i, int n, std::string_view) {
    PrShowCounts(i, n);
    // The text argument is ignored: the caller must already have made label i the working record.
    LabelPrintNext(LabelDraw, Working().Etk.View());
}

void EtikettListPrinter::Stop() {
    LabelPrintEnd();
}

}  // namespace bv::labels
