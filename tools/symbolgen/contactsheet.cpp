#include "tools/symbolgen/contactsheet.h"

#include <QFont>
#include <QPainter>

#include "foundation/codepage.h"
#include "import/ppen/ppensymbols.h"

namespace bv::symbolgen {

namespace {

const QColor Ink = Qt::black;
const QColor Neighbour(150, 150, 150);

// A strip of dot columns as the sheet lays them out: columns of pictures side
// by side, in black, or a neighbour's edge, in grey.
struct DotCanvas {
    QPainter& p;
    int k;
    QPoint origin;
    void Dot(int col, int row, const QColor& c) const {
        p.fillRect(origin.x() + col * 3 * k, origin.y() + row * 2 * k, 3 * k, 2 * k, c);
    }
    // Picture column src drawn at canvas column dst.
    void Column(const Picture& pic, int src, int dst) const {
        for (int r = 0; r < PicRows; ++r)
            if (pic.At(src, r)) Dot(dst, r, Ink);
    }
    // The edges a box gets from the box to its right and the row below.
    void Closing(int width) const {
        for (int r = 0; r <= PicRows; ++r) Dot(width, r, Neighbour);
        for (int c = 0; c <= width; ++c) Dot(c, PicRows, Neighbour);
    }
};

QString Label(const std::string& s1252) {
    return QString::fromStdString(Cp1252ToUtf8(s1252));
}

}  // namespace

QImage ContactSheet(const std::vector<DescriptionEntry>& entries, int k, int perRow) {
    const int boxW = 49 * 3 * k, boxH = 73 * 2 * k, labelH = 20 * k + 8, gap = 8 * k;
    const int cellW = boxW + gap, cellH = boxH + labelH + gap;
    // Lay out first: boxes fill rows; a line takes a row of its own.
    struct Item {
        size_t first;
        bool line;
        QPoint at;
    };
    std::vector<Item> items;
    int col = 0, row = 0;
    for (size_t i = 0; i < entries.size();) {
        const bool line = IsLinePieceSearchWord(entries[i].sokord) &&
                          entries[i].sokord.back() == 'A' && i + 8 <= entries.size();
        if (line || col == perRow) {
            if (col) ++row;
            col = 0;
        }
        items.push_back({i, line, QPoint(gap + col * cellW, gap + row * cellH)});
        if (line) {
            ++row;
            i += 8;
        } else {
            ++col;
            ++i;
        }
    }
    if (col) ++row;
    QImage img(gap + perRow * cellW, gap + row * cellH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont big("Liberation Sans");
    big.setPixelSize(9 * k);
    big.setBold(true);
    QFont small("Liberation Sans");
    small.setPixelSize(7 * k);
    for (const Item& it : items) {
        const DotCanvas canvas{p, k, it.at};
        const DescriptionEntry& e = entries[it.first];
        QString title;
        QString name = Label(e.text);
        int width = PicCols;
        if (!it.line) {
            for (int c = 0; c < PicCols; ++c) canvas.Column(e.picture, c, c);
            title = Label(e.sokord);
            if (e.ruta != NoRuta) title += QString("  [%1]").arg(QChar('A' + e.ruta - 1));
        } else {
            // Box B is 56 dots wide on the sheet: its last column drawn 8 more times.
            int x = 0;
            for (int b = 0; b < 8; ++b) {
                const Picture& pic = entries[it.first + b].picture;
                for (int c = 0; c < PicCols; ++c) canvas.Column(pic, c, x++);
                if (b == 1)
                    for (int extra = 0; extra < 8; ++extra) canvas.Column(pic, PicCols - 1, x++);
            }
            width = x;
            title = Label(e.sokord.substr(0, e.sokord.size() - 2)) + "  [A-H, " + Label(e.sokord) +
                    " ... " + Label(entries[it.first + 7].sokord) + "]";
            name = name.left(name.lastIndexOf(" ("));
        }
        canvas.Closing(width);
        const int textY = it.at.y() + boxH + 2;
        const int textW = it.line ? width * 3 * k : boxW;
        p.setPen(Qt::black);
        p.setFont(big);
        p.drawText(QRect(it.at.x(), textY, textW, 10 * k), Qt::AlignLeft | Qt::AlignVCenter, title);
        p.setFont(small);
        p.drawText(QRect(it.at.x(), textY + 10 * k, textW, 9 * k), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(name, Qt::ElideRight, textW));
    }
    return img;
}

}  // namespace bv::symbolgen
