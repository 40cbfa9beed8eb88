#pragma once
// The control description sheets of a printed PDF as a runner reads them:
// per course its designation, its length, and its rows in order (running
// number and code), and whether its start and finish rows carry a picture.
// Read with the poppler tools the set-up installs: pdftotext -bbox for the
// words and their places, pdftoppm for the ink of the picture rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/layer.h"
#include "support/pdfoutput.h"

namespace bv::foundation {

struct PrintedRow {
    int Number = 0;
    std::string Code;
};

struct PrintedSheet {
    std::string Bana;
    std::string Length;
    std::vector<PrintedRow> Rows;
    bool StartInked = false;   // the row above row 1 holds more than its frame
    bool FinishInked = false;  // the row below the last row likewise
};

namespace printedsheets {

struct Word {
    double X0, Y0, X1, Y1;
    std::string Text;
    double Mid() const { return (Y0 + Y1) / 2; }
};

struct Page {
    std::vector<Word> Words;
};

// pdftotext writes "." whatever the locale; so does this reading.
inline double Point(const std::string& text) {
    double v = 0;
    DecimalNumber(text, v);
    return v;
}

inline std::vector<Page> Pages(const std::string& pdf) {
    const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<Page> pages;
    const std::regex tag(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (std::sregex_iterator it(html.begin(), html.end(), tag), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) continue;
        std::string text = m.str(5);
        for (auto [from, to] : {std::pair<std::string, std::string>{"&amp;", "&"},
                                {"&lt;", "<"},
                                {"&gt;", ">"},
                                {"&quot;", "\""}})
            for (size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        pages.back().Words.push_back(
            {Point(m.str(1)), Point(m.str(2)), Point(m.str(3)), Point(m.str(4)), text});
    }
    return pages;
}

inline bool SameLine(const Word& a, const Word& b) {
    return std::abs(a.Mid() - b.Mid()) < 2;
}

inline bool Digits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The page in grey at 72 dpi: one pixel a point.
struct Grey {
    int W = 0, H = 0;
    std::vector<unsigned char> Px;
    bool Dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < W && y < H && Px[size_t(y) * size_t(W) + size_t(x)] < 128;
    }
};

inline Grey Render(const std::string& pdf, int page) {
    const std::string base = pdf + ".sheetrows";
    CommandOutput("pdftoppm -r 72 -gray -singlefile -f " + std::to_string(page) + " -l " +
                  std::to_string(page) + " '" + pdf + "' '" + base + "'");
    Grey g;
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int max = 0;
    in >> magic >> g.W >> g.H >> max;
    in.get();
    g.Px.assign(std::istreambuf_iterator<char>(in), {});
    std::remove((base + ".pgm").c_str());
    if (magic != "P5" || g.Px.size() < size_t(g.W) * size_t(g.H)) g = Grey{};
    return g;
}

// Ink in the band [x0, x1) x [y0, y1) beyond the frame: pixel columns dark
// all the way down are frame lines and do not count.
inline bool Inked(const Grey& g, double x0, double x1, double y0, double y1) {
    int ink = 0;
    for (int x = int(x0); x < int(x1); ++x) {
        int dark = 0;
        for (int y = int(y0); y < int(y1); ++y) dark += g.Dark(x, y);
        if (dark < int(y1) - int(y0) - 1) ink += dark;
    }
    return ink > 15;
}

}  // namespace printedsheets

// Every sheet of every page, in the order printed. A sheet begins at its
// heading "‹designation› Antal[ n]"; the line under it repeats the
// designation and ends with the length; the rows follow, each a running
// number in the sheet's first column and a code in its second.
inline std::vector<PrintedSheet> ReadPrintedSheets(const std::string& pdf) {
    using namespace printedsheets;
    std::vector<PrintedSheet> sheets;
    const std::vector<Page> pages = Pages(pdf);
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<Word>& words = pages[p].Words;
        struct Head {
            double X0, Y;
            std::string Bana;
        };
        std::vector<Head> heads;
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].Text != "Antal[") continue;
            // The designation: the words of the same line just before "Antal[".
            std::vector<const Word*> name;
            for (const Word& w : words)
                if (SameLine(w, words[i]) && w.X1 <= words[i].X0 + 0.5 && w.X0 > words[i].X0 - 200)
                    name.push_back(&w);
            std::sort(name.begin(), name.end(), [](auto a, auto b) { return a->X0 < b->X0; });
            // Back to the "]" that closes the sheet to the left, if any.
            size_t from = 0;
            for (size_t k = 0; k < name.size(); ++k)
                if (!name[k]->Text.empty() && name[k]->Text.back() == ']') from = k + 1;
            if (from == name.size()) continue;
            Head h{name[from]->X0, words[i].Mid(), {}};
            for (size_t k = from; k < name.size(); ++k)
                h.Bana += (h.Bana.empty() ? "" : " ") + name[k]->Text;
            heads.push_back(h);
        }
        const Grey grey = Render(pdf, int(p) + 1);
        for (const Head& h : heads) {
            double right = 1e9, below = 1e9;
            for (const Head& o : heads) {
                if (o.X0 > h.X0 + 5 && std::abs(o.Y - h.Y) < 2) right = std::min(right, o.X0);
                if (std::abs(o.X0 - h.X0) < 5 && o.Y > h.Y + 2) below = std::min(below, o.Y);
            }
            for (const Word& w : words)
                if (w.Text.rfind("Antal", 0) == 0 && w.Mid() > h.Y + 2 && w.X0 < h.X0 + 5 &&
                    w.Text != "Antal[")
                    below = std::min(below, w.Mid());
            right = std::min(right, h.X0 + 200);
            PrintedSheet s;
            s.Bana = h.Bana;
            // The designation line: the first line under the heading in the column.
            double second = 1e9;
            for (const Word& w : words)
                if (w.X0 >= h.X0 - 1 && w.X0 < right && w.Mid() > h.Y + 2 && w.Mid() < below)
                    second = std::min(second, w.Mid());
            const Word* last = nullptr;
            for (const Word& w : words)
                if (std::abs(w.Mid() - second) < 2 && w.X0 >= h.X0 - 1 && w.X0 < right &&
                    (!last || w.X0 > last->X0))
                    last = &w;
            if (last && Digits(last->Text)) s.Length = last->Text;
            std::vector<std::pair<double, PrintedRow>> rows;
            for (const Word& w : words) {
                if (w.X0 < h.X0 - 1 || w.X0 > h.X0 + 15 || w.Mid() <= second + 2 ||
                    w.Mid() >= below || !Digits(w.Text))
                    continue;
                PrintedRow r{std::stoi(w.Text), {}};
                for (const Word& c : words)
                    if (SameLine(c, w) && c.X0 > h.X0 + 15 && c.X0 < h.X0 + 45) r.Code = c.Text;
                rows.emplace_back(w.Mid(), r);
            }
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [y, r] : rows) s.Rows.push_back(r);
            if (!rows.empty()) {
                const double pitch =
                    rows.size() > 1 ? rows[1].first - rows[0].first : (rows[0].first - second) / 2;
                const double band = pitch * 0.3;
                const double x0 = h.X0 + 2, x1 = std::min(right - 4, h.X0 + 170);
                const double start = rows.front().first - pitch, finish = rows.back().first + pitch;
                s.StartInked = Inked(grey, x0, x1, start - band, start + band);
                s.FinishInked = Inked(grey, x0, x1, finish - band, finish + band);
            }
            sheets.push_back(s);
        }
    }
    return sheets;
}

}  // namespace bv::foundation
