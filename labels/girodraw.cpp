/*
 * Places the fields of a giro record on a pre-printed form by fixed boxes, one set for each of
 * three layouts. GiroDraw picks the layout, whose function sends a field to DrawField, or to
 * DrawDigitRow when each character has a box of its own. Both reach the page through GiroBoxRect,
 * which gives the box its place in the form rectangle, and DrawFitted.
 */
#include "labels/girodraw.h"

#include "foundation/rounding.h"
#include "labels/giroregister.h"
#include "labels/labelfit.h"

namespace bv::labels {

namespace {

// A field fitted into its box.
void DrawField(std::string_view text, const GiroBox& box, const LabelRect& form,
               FitAlign align = FitAlign::Left) {
    if (text.empty()) return;
    DrawFitted(text, {GiroBoxRect(form, box), false, align});
}

constexpr GiroBox PlusText{150, 140, 900, 470}, PlusAddress{1100, 360, 700, 220},
    PlusTillG{1100, 100, 370, 50}, PlusMottagare{1100, 185, 550, 140},
    PlusEgetKonto{1100, 625, 820, 55};
const DigitRow PlusAmount{{1135, 780, 55, 50}, 36.3, 4, {5, 8}, 0};

const DigitRow PostReferens{{1040, 140, 50, 80}, 63.5};
constexpr GiroBox PostText{190, 260, 900, 320}, PostAddress{1170, 360, 880, 220},
    PostMottagare{1170, 255, 880, 80}, PostEgetKonto{150, 700, 650, 55};
const DigitRow PostTillG{{1785, 140, 50, 80}, 63.5};
// Traced for "1234.00": the zeros stand at x 1855 and 1791.5, the dot moves the box from 1728 to
// 1694, and 4, 3 and 2 follow at 1694, 1630.5 and 1567. The 2 is the fifth drawn digit, so 7 more
// is taken off and the 1 stands at 1496.5.
const DigitRow PostAmount{{1855, 670, 55, 80}, 63.5, 7, {5, 8}, 34};

constexpr GiroBox BankText{110, 90, 1930, 280}, BankAddress{110, 420, 1000, 180},
    BankTillG{1180, 670, 440, 55}, BankMottagare{1150, 420, 850, 180},
    BankEgetKonto{110, 670, 440, 55}, BankAmount{620, 670, 480, 55};

// Referens is not drawn here or on the bankgiro form; only the postgiro layout has a row for it.
void DrawPlusgiro(const TGiroRec& r, const LabelRect& form) {
    DrawField(GiroText(r), PlusText, form);
    DrawField(GiroAddress(r), PlusAddress, form);
    DrawField(r.TillG.View(), PlusTillG, form);
    DrawField(r.Mottagare.View(), PlusMottagare, form);
    DrawField(r.EgetKonto.View(), PlusEgetKonto, form);
    DrawDigitRow(GiroAmountText(r.AttBetala.View()), PlusAmount, form);
}

void DrawPostgiro(const TGiroRec& r, const LabelRect& form) {
    DrawDigitRow(r.Referens.View(), PostReferens, form);
    DrawField(GiroText(r), PostText, form);
    DrawField(GiroAddress(r), PostAddress, form);
    DrawDigitRow(r.TillG.View(), PostTillG, form);
    DrawField(r.Mottagare.View(), PostMottagare, form);
    DrawField(r.EgetKonto.View(), PostEgetKonto, form);
    DrawDigitRow(GiroAmountText(r.AttBetala.View()), PostAmount, form);
}

void DrawBankgiro(const TGiroRec& r, const LabelRect& form) {
    DrawField(GiroText(r), BankText, form);
    DrawField(GiroAddress(r), BankAddress, form);
    DrawField(r.TillG.View(), BankTillG, form);
    DrawField(r.Mottagare.View(), BankMottagare, form);
    DrawField(r.EgetKonto.View(), BankEgetKonto, form);
    // The amount is written as stored, without added decimals, and set against the right edge of
    // its box.
    DrawField(r.AttBetala.View(), BankAmount, form, FitAlign::Right);
}

}  // namespace

// "1250" becomes "1250.00" and an empty amount ".00"; a text that already holds a dot is left
// alone.
std::string GiroAmountText(std::string_view attBetala) {
    std::string amount(attBetala);
    if (amount.find('.') == std::string::npos) amount += ".00";
    return amount;
}

// Y is subtracted because the form's coordinates grow upwards while the layout counts down from
// the top. Each edge is rounded by itself, so widths may differ by one: x 1791.5 with width 55
// gives 1792 to 1846, which is 54. Boxes are moved with the form but not scaled to its size.
LabelRect GiroBoxRect(const LabelRect& form, const GiroBox& box) {
    LabelRect r;
    r.Left = form.Left + RoundEven(box.X);
    r.Right = form.Left + RoundEven(box.X + box.W);
    r.Top = form.Top - RoundEven(box.Y);
    r.Bottom = form.Top - RoundEven(box.Y + box.H);
    return r;
}

void DrawDigitRow(std::string_view text, const DigitRow& row, const LabelRect& form) {
    // The position stays unrounded from box to box, so rounding errors do not add up along the
    // row.
    GiroBox box = row.First;
    int counted = 0;
    for (size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == '.' && row.DotMove > 0) {
            box.X -= row.DotMove;
            // Skips the step and the count as well, so the dot costs DotMove alone.
            continue;
        }
        DrawField(std::string_view(&text[i], 1), box, form);
        box.X -= row.Step;
        ++counted;
        if (counted == row.ExtraAfter[0] || counted == row.ExtraAfter[1]) box.X -= row.Extra;
    }
}

void GiroDraw(Tgirotyp kind, const TGiroRec& r, const LabelRect& form) {
    if (kind == plusgiro) DrawPlusgiro(r, form);
    if (kind == postgiro) DrawPostgiro(r, form);
    if (kind == bankgiro) DrawBankgiro(r, form);
}

LabelDrawOp GiroDrawOp(Tgirotyp kind) {
    // Only the kind is captured. The working record is read each time the operation runs, so it
    // must still hold the form to be printed.
    return [kind](std::string_view, const LabelRect& form) {
        GiroDraw(kind, GiroRegister().Giro, form);
    };
}

}  // namespace bv::labels
