#include "ui/foundation/letterroom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace bv::ui {

namespace {

const char* const Capitals = "ÅÄÖÉÜ";

// The rows of ink above the baseline when the capitals are drawn in font:
// measured on a picture, as the rasteriser fills even a pixel the outline
// only touches, which the outline's bounds do not count.
int InkAboveBaseline(const QFont& font, const QFontMetrics& fm) {
    const QString text = QString::fromUtf8(Capitals);
    const int baseline = 2 * fm.height();
    QImage img(fm.horizontalAdvance(text) + 4, 3 * fm.height(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, baseline, text);
    p.end();
    for (int y = 0; y < baseline; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) return baseline - y;
    return 0;
}

}  // namespace

int CapitalOvershoot(const QFont& font) {
    static QHash<QString, int> known;
    const QString key = font.key();
    if (auto it = known.constFind(key); it != known.constEnd()) return *it;
    const QFontMetrics fm(font);
    // Ink on the ascent's own line already touches a row's edge.
    const int over = std::max(0, InkAboveBaseline(font, fm) - fm.ascent() + 1);
    known.insert(key, over);
    return over;
}

QSize TLetterRoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& size, const QWidget* widget) const {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // The text stands centred in its row: the room goes above and below.
    if (type == CT_ItemViewItem && option) {
        const QFont font = widget ? widget->font() : QApplication::font();
        s.rheight() += 2 * CapitalOvershoot(font);
    }
    return s;
}

void InstallLetterRoom(QApplication& app) {
    // A proxy without a base style takes the application's style.
    app.setStyle(new TLetterRoomStyle);
}

}  // namespace bv::ui
