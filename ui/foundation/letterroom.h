#pragma once
// Room for the Swedish capitals in the item lists: with the fonts the
// desktop hints to whole pixels, the ring of Å and the dots of Ä and Ö rise
// above the font's ascent (one pixel at 9 points in DejaVu Sans), and a list
// whose rows are the font's height cuts them off ("GRÖN" reads "GRON"). This
// style gives every row of a list, a table, a tree and a file dialog that
// much room above and below its text, at whatever size its font has.
#include <QProxyStyle>

#include "ui/foundation/layer.h"

class QFont;
class QApplication;

namespace bv::ui {

class TLetterRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// The lines the ink of the tallest Swedish capital needs above the font's
// ascent for a row's top line to stay free (0 when it stays below).
int CapitalOvershoot(const QFont& font);

// Makes the style the application's, over the style it has (once, at start,
// before any window is made).
void InstallLetterRoom(QApplication& app);

}  // namespace bv::ui
