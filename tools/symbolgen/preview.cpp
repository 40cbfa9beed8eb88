/*
 * Draws one course as a description sheet, to show how the pictures of the set meet. SheetPreview
 * indexes the entries by search word, reads the controls and the wanted course from the event
 * text, and then paints row by row through Canvas, which turns dot positions into pixels. A box
 * text that is a search word is drawn as its picture, other text inside an empty frame. All texts
 * stay in 1252 until they are painted or put in a message.
 */
#include "tools/symbolgen/preview.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <map>

#include "foundation/codepage.h"

namespace bv::symbolgen {

namespace {

// Keeps empty fields, so a,,b gives three, and an empty string gives one empty field. The result
// therefore has at least one element.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        const size_t end = s.find(sep, pos);
        out.push_back(s.substr(pos, end == std::string::npos ? end : end - pos));
        if (end == std::string::npos) return out;
        pos = end + 1;
    }
}

struct Row {
    std::string code;
    std::vector<std::string> boxes;  // A..H
};

// Left dot column of box k (1..9) on the sheet.
int BoxLeft(int k) {
    // Box 2 is 8 dots wider than the others, which moves the boxes after it: box 2 starts at 48,
    // box 3 at 104 and box 9 at 392.
    return (k - 1) * 48 + (k >= 3 ? 8 : 0);
}

// A dot is 3k by 2k pixels, which makes a box of 48 by 72 dots a square of 144k pixels.
class Canvas {
public:
    Canvas(QImage& img, int k) : p_(&img), k_(k) {}
    // Draws the top `rows` dot rows of pic as box k at dot row y.
    void Box(const Picture& pic, int box, int y, int rows = PicRows) {
        const int width = box == 2 ? 56 : PicCols;
        for (int r = 0; r < rows; ++r) {
            const bool doubled = (box == 1 || box == 4 || box == 7) && StripFull(pic, r);
            for (int c = 0; c < width; ++c) {
                const bool on = pic.At(std::min(c, PicCols - 1), r) || (c == 1 && doubled);
                if (on)
                    p_.fillRect((BoxLeft(box) + c) * 3 * k_, (y + r) * 2 * k_, 3 * k_, 2 * k_,
                                Qt::black);
            }
        }
    }
    void Text(int box, int y, const std::string& text1252) {
        QFont f("Liberation Sans");
        f.setBold(true);
        // One byte is one character in 1252, so size counts characters; texts of more than three
        // get the small type.
        f.setPixelSize(text1252.size() <= 3 ? 24 * k_ : 14 * k_);
        p_.setFont(f);
        p_.setPen(Qt::black);
        const int w = (box == 2 ? 56 : 48) * 3 * k_;
        p_.drawText(QRect(BoxLeft(box) * 3 * k_ + 3 * k_, y * 2 * k_ + 2 * k_, w - 3 * k_,
                          PicRows * 2 * k_ - 2 * k_),
                    Qt::AlignCenter, QString::fromStdString(Cp1252ToUtf8(text1252)));
    }

private:
    // The sheet doubles the left line where a strip's first byte is full.
    static bool StripFull(const Picture& pic, int row) {
        const int top = row / 8 * 8;
        for (int r = top; r < top + 8; ++r)
            if (!pic.At(0, r)) return false;
        return true;
    }
    QPainter p_;
    int k_;
};

}  // namespace

bool SheetPreview(const std::vector<DescriptionEntry>& entries, const std::string& event,
                  const std::string& course, int k, QImage& out, QString& error) {
    std::map<std::string, const DescriptionEntry*> bySokord;
    // The map points into entries, which must stay unchanged while it is used. Of two entries with
    // one search word the later wins.
    for (const DescriptionEntry& e : entries) bySokord[e.sokord] = &e;
    auto picture = [&](const std::string& s) -> const Picture* {
        auto it = bySokord.find(s);
        return it == bySokord.end() ? nullptr : &it->second->picture;
    };
    static const Picture none;
    const Picture* vu = picture("_VU") ? picture("_VU") : &none;
    const Picture* u = picture("_U") ? picture("_U") : &none;
    const Picture* v = picture("_V") ? picture("_V") : &none;

    std::map<std::string, Row> controls;
    std::vector<std::string> courseLine;
    std::string section;
    for (std::string line : Split(event, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '*') {
            section = line;
            continue;
        }
        const auto f = Split(line, ',');
        // Needs the code and eight box texts; fields after these, such as the position, are
        // ignored.
        if (section == "*Kontroller" && f.size() >= 9)
            controls[f[0]] = Row{f[0], {f.begin() + 1, f.begin() + 9}};
        if (section == "*Banor" && f[0] == course) courseLine = f;
    }
    // Name, length and rise come first, so four fields mean at least one control.
    if (courseLine.size() < 4) {
        error = "no course " + QString::fromStdString(Cp1252ToUtf8(course));
        return false;
    }
    const std::vector<std::string> codes(courseLine.begin() + 3, courseLine.end());
    const int n = int(codes.size());
    // One header row, n control rows and a closing row of 24 dots: 10 controls at k = 1 give 816
    // dot rows, or 1632 pixels. The width of 393 leaves only the first column of box 9, the
    // closing line.
    out = QImage(393 * 3 * k, ((n + 1) * PicRows + 24) * 2 * k, QImage::Format_RGB32);
    out.fill(Qt::white);
    Canvas canvas(out, k);

    // Header row: the course and its length.
    for (int box = 1; box <= 8; ++box) canvas.Box(box == 1 || box == 5 ? *vu : *u, box, 0);
    canvas.Box(*v, 9, 0);
    canvas.Text(1, 0, course);
    canvas.Text(5, 0, courseLine[1]);

    int y = PicRows, number = 0;
    for (int r = 1; r <= n; ++r, y += PicRows) {
        auto it = controls.find(codes[r - 1]);
        if (it == controls.end()) {
            error = "no control " + QString::fromStdString(codes[r - 1]);
            return false;
        }
        // A copy, so that a control visited twice gets a new number each time.
        Row row = it->second;
        const bool plainFrame = row.code[0] == 'M' || row.code[0] == 'T';
        // The first and last rows get no number. With 10 codes and empty A boxes, rows 2 to 9 are
        // numbered 1 to 8.
        if (r > 1 && r < n && row.boxes[0].empty()) row.boxes[0] = std::to_string(++number);
        for (int box = 1; box <= 8; ++box) {
            const std::string& t = row.boxes[box - 1];
            if (const Picture* pic = picture(t)) {
                canvas.Box(*pic, box, y);
            } else {
                canvas.Box(plainFrame ? *u : *vu, box, y);
                canvas.Text(box, y, t);
            }
        }
        canvas.Box(*v, 9, y);
    }
    // The closing row: the frame's first band only.
    for (int box = 1; box <= 8; ++box) canvas.Box(*u, box, y, 24);
    return true;
}

}  // namespace bv::symbolgen
