#pragma once
// What the label dialog does with the working label record, without a
// window: its text, picture labels, the copies field and printing.
#include <cstdint>
#include <string>
#include <string_view>

#include "labels/layer.h"
#include "labels/numberfield.h"
#include "registers/eregmodel.h"

namespace bv::labels {

// The status text when another label already has the same key.
inline constexpr const char* EtikettKeyTakenText =
    "en annan etikett har redan samma första rad (30 tecken)";
inline constexpr const char* EtikettPrintTitle = "etiketter";
// The copies field holds at most this many digits.
inline constexpr int EtikettCopiesDigits = 3;
inline constexpr int32_t EtikettCopiesMax = 999;

// Etk := text (lines joined by CR LF) cut to 240 characters.
void SetEtikettText(std::string_view text);
// Etk := "BITMAP" + path, cut to 240 characters.
void SetEtikettPicture(std::string_view path);
// The picture file of the working label, empty for a text label.
std::string EtikettPicturePath();
// The copies field as the dialog reads what was typed into it.
NumberFieldRule EtikettCopiesField();
// Whether a label other than record ownRec (0 when adding) has the key of text.
bool EtikettKeyTaken(std::string_view text, int32_t ownRec);
// Prints the working label n times on the current label setting; nothing for
// n <= 0.
void PrintEtikett(int32_t n, void* owner);

// The register window's print of the selected labels: one label each,
// placed on the sheets of the current label setting.
class EtikettListPrinter : public RegListPrinter {
public:
    explicit EtikettListPrinter(void* owner) : owner_(owner) {}
    bool Start(std::string_view title) override;
    void Line(int i, int n, std::string_view text) override;
    void Stop() override;

private:
    void* owner_;
};

}  // namespace bv::labels
