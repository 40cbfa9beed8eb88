/*
 * Gathers symbols from the XML file and the SVG folder, turns them into named pictures in a fixed
 * order and tests the result. The XML symbols come first, cut to one per id; SVG symbols are added
 * only for ids the XML does not have. From that one list come the box symbols, then the
 * instruction lines in eight pieces each, then three frame templates. CheckDescriptionSet runs
 * last, over the whole vector, so whatever the caller left in it is tested too.
 */
#include "tools/symbolgen/descriptionset.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <set>

#include "foundation/codepage.h"
#include "foundation/oem.h"
#include "import/ppen/ppensymbols.h"
#include "tools/symbolgen/names.h"
#include "tools/symbolgen/raster.h"
#include "tools/symbolgen/shapes.h"

namespace bv::symbolgen {

namespace {

// The order of the letters is also the order of the columns in the finished set, through indexOf
// in the sort. B is not among them, so a symbol of that column gets no entry.
const QString BoxKinds = "ACDEFGH";
const QString LineKinds = "VWXYZ";

// The letter's place counted from 1: "C" gives 3. An empty kind, a longer one or a letter after H
// gives NoRuta.
int RutaOf(const QString& kind) {
    return kind.size() == 1 && kind[0] >= 'A' && kind[0] <= 'H' ? kind[0].unicode() - 'A' + 1
                                                                : NoRuta;
}

// UTF-8 text of the sources to the 1252 of the files; false when a letter has
// no 1252 form.
bool To1252(const QString& s, std::string& out) {
    // The way back shows a loss: a letter that did not survive the conversion makes the two UTF-8
    // texts differ.
    const std::string utf8 = s.toStdString();
    out = Utf8ToCp1252(utf8);
    return Cp1252ToUtf8(out) == utf8;
}

// The kinds lang.json gives, for the symbols only the SVG set has.
bool ReadLangJsonKinds(const QString& path, QHash<QString, QString>& kinds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    // A value without a kind is kept with an empty string, which RutaOf later turns into NoRuta,
    // so the symbol is left out with a note instead of failing the build.
    for (auto it = all.begin(); it != all.end(); ++it)
        kinds.insert(it.key(), it.value().toObject().value("kind").toString());
    return !all.isEmpty();
}

// One symbol per id. Purple Pen lists a few ids twice, once per standard
// (1.10, 11.7); the 2018 form wins and keeps the place of the first.
std::vector<SymbolDef> OnePerId(const std::vector<SymbolDef>& all, QStringList& notes) {
    std::vector<SymbolDef> out;
    for (const SymbolDef& s : all) {
        auto same =
            std::find_if(out.begin(), out.end(), [&](const SymbolDef& o) { return o.id == s.id; });
        if (same == out.end()) {
            out.push_back(s);
            continue;
        }
        // With a 2018 form in s, s replaces the one kept so far; otherwise the first one met
        // stays. Both names are references, one of them into out, so the note has to be written
        // before the assignment overwrites the dropped form.
        const SymbolDef& kept = s.standard == "2018" ? s : *same;
        const SymbolDef& dropped = s.standard == "2018" ? *same : s;
        notes << QString("%1: the %2 form (column %3) is used, the %4 form (column %5) is left out")
                     .arg(s.id, kept.standard, kept.kind, dropped.standard, dropped.kind);
        *same = kept;
    }
    return out;
}

// IOF numbers in order: 5.9 before 5.10, 11.1N before 11.2.
bool NumberLess(const QString& a, const QString& b) {
    auto parts = [](const QString& id) {
        // Reads up to two numbers and stops at the first other character: "5.10" gives {5, 10} and
        // "11.1N" gives {11, 1}. So 11.1 and 11.1N count as equal, and neither is less than the
        // other.
        std::pair<int, int> n{0, 0};
        int* at = &n.first;
        for (QChar ch : id) {
            if (ch == '.' && at == &n.first)
                at = &n.second;
            else if (ch.isDigit())
                *at = *at * 10 + ch.digitValue();
            else
                break;
        }
        return n;
    };
    return parts(a) < parts(b);
}

}  // namespace

// Entries and notes are only appended to, and after a failure they still hold what was added
// before it.
bool BuildDescriptionSet(const QString& extDir, std::vector<DescriptionEntry>& entries,
                         QStringList& notes, QString& error) {
    const QDir ext(extDir);
    std::vector<SymbolDef> read;
    if (!ReadSymbolsXml(ext.filePath("purplepen/symbols.xml"), read, error)) return false;
    QHash<QString, QString> jsonNames, jsonKinds;
    const QString langJson = ext.filePath("svg-control-descriptions/symbols/lang.json");
    if (!ReadLangJsonNames(langJson, jsonNames, error)) return false;
    if (!ReadLangJsonKinds(langJson, jsonKinds)) {
        error = langJson + ": no symbol kinds";
        return false;
    }
    std::vector<SymbolDef> symbols = OnePerId(read, notes);

    // Symbols of the boxes that only the newer SVG set has: their geometry
    // comes from there (with its butt line ends).
    std::set<QString> known;
    // Ids of every kind go in, also those whose XML symbol has no shapes: such a symbol is not
    // drawn from the SVG set but left out further down.
    for (const SymbolDef& s : symbols) known.insert(s.id);
    QStringList svgIds = QDir(ext.filePath("svg-control-descriptions/symbols"))
                             .entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (QString& f : svgIds) f.chop(4);
    // Plain text order, where 5.10 stands before 5.9. It settles the order of the notes; the
    // insertion below puts the symbols themselves in number order.
    std::sort(svgIds.begin(), svgIds.end());
    for (const QString& id : svgIds) {
        if (known.count(id)) continue;
        const QString kind = jsonKinds.value(id);
        // Both tests are needed: contains alone would accept an empty kind, and RutaOf alone would
        // accept B.
        if (RutaOf(kind) == NoRuta || !BoxKinds.contains(kind)) {
            notes << QString(
                         "%1 (kind %2) is only in the SVG set and is not a box symbol: left out")
                         .arg(id, kind);
            continue;
        }
        SymbolDef s;
        s.kind = kind;
        s.id = id;
        if (!ReadSvgShapes(ext.filePath("svg-control-descriptions/symbols/" + id + ".svg"),
                           s.shapes, error))
            return false;
        notes << QString("%1 (column %2) is only in the SVG set: drawn from %1.svg").arg(id, kind);
        // In number order among its column's symbols.
        auto before = std::find_if(symbols.begin(), symbols.end(), [&](const SymbolDef& o) {
            // The place is before the first symbol of the same column with a higher number. When
            // there is none the new symbol goes to the very end, and the stable sort below brings
            // it back as the last of its column.
            return o.kind == kind && NumberLess(id, o.id);
        });
        symbols.insert(before, s);
    }

    auto addEntry = [&](const std::string& sokord, const QString& text, int ruta,
                        const Picture& pic) -> bool {
        DescriptionEntry e;
        e.sokord = sokord;
        e.ruta = ruta;
        e.picture = pic;
        // A name that cannot be written whole stops the build, and no entry is added for it.
        if (!To1252(text, e.text)) {
            error = QString("%1: the name \"%2\" has a letter outside code page 1252")
                        .arg(QString::fromStdString(sokord), text);
            return false;
        }
        entries.push_back(e);
        return true;
    };

    // Start first, then the columns in order, each in the order of the source.
    std::stable_sort(symbols.begin(), symbols.end(), [](const SymbolDef& a, const SymbolDef& b) {
        // Kinds that are not found give -1 and sort to the front, but the first loop skips them.
        // The sort must be stable: it keeps the number order made above and the source order of
        // the instruction lines.
        return BoxKinds.indexOf(a.kind) < BoxKinds.indexOf(b.kind);
    });
    for (const SymbolDef& s : symbols) {
        // contains looks for a substring, so an empty kind or one like "CD" would pass without the
        // test of the length.
        if (!BoxKinds.contains(s.kind) || s.kind.size() != 1) continue;
        // A missing picture only costs the symbol its entry, while a missing name below ends the
        // build.
        if (s.shapes.empty()) {
            notes
                << QString("%1 (column %2) has no picture of its own: left out").arg(s.id, s.kind);
            continue;
        }
        const QString name = SwedishName(s.id, s.nameSv, jsonNames);
        if (name.isEmpty()) {
            error = s.id + ": no Swedish name";
            return false;
        }
        Picture pic = RasterBox(s.shapes, -100);
        // The edges are column 0 and row 0 of the picture. CheckDescriptionSet refuses a box
        // symbol that lacks a dot in either.
        pic.SetLeftEdge();
        pic.SetTopEdge();
        if (!addEntry(SymbolSearchWord(s.id.toStdString()), name, RutaOf(s.kind), pic))
            return false;
    }

    for (const SymbolDef& s : symbols) {
        if (!LineKinds.contains(s.kind) || s.kind.size() != 1) continue;
        const QString name = SwedishName(s.id, s.nameSv, jsonNames);
        if (name.isEmpty()) {
            error = s.id + ": no Swedish name";
            return false;
        }
        // The second argument of RasterBox moves on by 200 per box: -800 for A, 0 for E, 600 for
        // H. The eight entries must stay together and in order, since ContactSheet takes them as
        // one row and cuts the name at its last " (".
        for (int box = 0; box < 8; ++box) {
            // One line across the row: only its first box has a left edge.
            Picture pic = RasterBox(s.shapes, -800 + 200 * box);
            pic.SetTopEdge();
            if (box == 0) pic.SetLeftEdge();
            const QString text = QString("%1 (ruta %2)").arg(name, QChar('A' + box));
            if (!addEntry(LinePieceSearchWord(s.id.toStdString(), box), text, box + 1, pic))
                return false;
        }
    }

    // Blank pictures with nothing but edges: both, top only and left only. They carry NoRuta,
    // which exempts the last two from the check that wants both edges.
    Picture vu, u, v;
    vu.SetLeftEdge();
    vu.SetTopEdge();
    u.SetTopEdge();
    v.SetLeftEdge();
    if (!addEntry("_VU", QString::fromUtf8("Ramens vänster- och överkant"), NoRuta, vu) ||
        !addEntry("_U", QString::fromUtf8("Ramens överkant"), NoRuta, u) ||
        !addEntry("_V", QString::fromUtf8("Ramens vänsterkant"), NoRuta, v))
        return false;

    // All problems are reported together, one per line, so that one run shows everything to be
    // mended.
    const QStringList problems = CheckDescriptionSet(entries);
    if (!problems.isEmpty()) {
        error = problems.join("\n");
        return false;
    }
    return true;
}

// Goes on after a problem, so one entry can give several messages, and one loop can give the same
// message once per character.
QStringList CheckDescriptionSet(const std::vector<DescriptionEntry>& entries) {
    QStringList problems;
    std::set<std::string> seen;
    for (const DescriptionEntry& e : entries) {
        const QString who = QString::fromStdString(Cp1252ToUtf8(e.sokord));
        // Sizes are counted in bytes, which equals letters because code page 1252 uses one byte
        // for each.
        if (e.sokord.empty() || e.sokord.size() > SokordMax)
            problems << who + ": search word empty or longer than 10";
        for (char c : e.sokord)
            if (c >= 'a' && c <= 'z') problems << who + ": search word not in upper case";
        if (!seen.insert(e.sokord).second) problems << who + ": search word used twice";
        if (e.text.empty() || e.text.size() > TextMax)
            problems << who + ": text empty or longer than 48";
        // The comma parts the three fields of a record's first line, and ReadDescriptionFile
        // refuses a line with a third one. Without the cast, letters above 127 would be negative
        // where char is signed and would count as control characters.
        for (char c : e.sokord + e.text)
            if (c == ',' || uint8_t(c) < 32) problems << who + ": comma or control character";
        // The import converts a line holding an 850 letter byte as a DOS text.
        if (HasOemLetter(e.sokord) || HasOemLetter(e.text))
            problems << who + ": holds a byte the import takes for a DOS letter";
        if (e.ruta != NoRuta && (e.ruta < 1 || e.ruta > 8)) problems << who + ": box out of range";
        // Pieces B to H of an instruction line have no left edge by design, so line pieces are
        // exempt along with the entries without a box.
        if (e.ruta != NoRuta && !IsLinePieceSearchWord(e.sokord)) {
            bool edges = true;
            for (int r = 0; r < PicRows; ++r) edges = edges && e.picture.At(0, r);
            for (int c = 0; c < PicCols; ++c) edges = edges && e.picture.At(c, 0);
            if (!edges) problems << who + ": picture lacks its left or top edge";
        }
    }
    return problems;
}

}  // namespace bv::symbolgen
