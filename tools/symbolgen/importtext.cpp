/*
 * Writes a description set as lines of text and reads such text back into entries. A record is one
 * line with search word, text and box number, followed by 27 picture lines; writer and reader must
 * agree on this. JoinLines makes bytes of the lines, and ReadDescriptionFile splits them again and
 * skips what stands before the section keyword, which leaves room for a notice above it. The bytes
 * of words and texts pass through unconverted.
 */
#include "tools/symbolgen/importtext.h"

#include <charconv>

namespace bv::symbolgen {

namespace {

// Counted in bytes, and applied to the licence only: the about lines are taken as they come.
constexpr size_t NoticeWidth = 78;

}  // namespace

std::vector<std::string> NoticeLines(const std::vector<std::string>& about,
                                     const std::string& licence) {
    std::vector<std::string> lines = about;
    lines.push_back("");
    size_t pos = 0;
    while (pos < licence.size()) {
        size_t end = licence.find('\n', pos);
        if (end == std::string::npos) end = licence.size();
        std::string line = licence.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Wrapped at blanks to short lines, well inside the line limit of
        // the import; the words stay as they are.
        while (line.size() > NoticeWidth) {
            // The search starts at index 78, so a piece can be a full 78 bytes with the blank
            // right after it. With no blank, or only one at the very start, the cut is a hard one:
            // a word of 100 letters becomes 78 and 22.
            size_t cut = line.rfind(' ', NoticeWidth);
            if (cut == std::string::npos || cut == 0) cut = NoticeWidth;
            lines.push_back(line.substr(0, cut));
            // The blank at the cut is dropped, as the line break replaces it; after a hard cut
            // nothing is lost.
            line.erase(0, line[cut] == ' ' ? cut + 1 : cut);
        }
        lines.push_back(line);
        pos = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // However many blank lines the licence ends with, exactly one closes the notice.
    lines.push_back("");
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

std::vector<std::string> DescriptionSection(const std::vector<DescriptionEntry>& entries) {
    std::vector<std::string> lines{"*RutB24"};
    for (const DescriptionEntry& e : entries) {
        // Nothing is quoted, so a comma inside the word or text would shift the fields;
        // CheckDescriptionSet refuses those. A template comes out as "_U,Ramens överkant,999".
        lines.push_back(e.sokord + "," + e.text + "," + std::to_string(e.ruta));
        for (std::string& l : BildToLines(EncodeBild(e.picture))) lines.push_back(std::move(l));
    }
    return lines;
}

namespace {

// A line break at the end of the bytes adds no empty line, so the output of JoinLines splits into
// the same lines again.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// Only a to z change; letters above 127 stay as they are, whatever the locale.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

// Entries are appended as each record is completed, so after a failure the records before the
// faulty one are still there.
bool ReadDescriptionFile(const std::string& bytes, std::vector<DescriptionEntry>& entries,
                         std::string& error) {
    const std::vector<std::string> lines = SplitLines(bytes);
    bool inSection = false;
    std::vector<std::string> record;
    int recordStart = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string where = "line " + std::to_string(n + 1);
        // Empty lines and lines starting with a semicolon are skipped inside a record too, and do
        // not count towards its 28 lines.
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '*') {
            // The keyword is accepted in any case, but it must be on the first line that starts
            // with an asterisk, and no second such line may follow.
            if (inSection || Upper(line).find("*RUTB24") == std::string::npos) {
                error = where + ": a second section or another keyword";
                return false;
            }
            inSection = true;
            continue;
        }
        if (!inSection) continue;
        // Later errors name the line where the record began, not the one where the fault was
        // noticed.
        if (record.empty()) recordStart = int(n + 1);
        record.push_back(line);
        if (record.size() < 28) continue;
        DescriptionEntry e;
        const std::string& head = record[0];
        // A missing first comma is passed on as npos, so one test of c2 covers none and one; the
        // search after c2 refuses a third.
        const size_t c1 = head.find(','),
                     c2 = c1 == std::string::npos ? c1 : head.find(',', c1 + 1);
        if (c2 == std::string::npos || head.find(',', c2 + 1) != std::string::npos) {
            error = "line " + std::to_string(recordStart) + ": expected search word,text,box";
            return false;
        }
        e.sokord = head.substr(0, c1);
        e.text = head.substr(c1 + 1, c2 - c1 - 1);
        const std::string ruta = head.substr(c2 + 1);
        // The number must fill the whole field: "3x" stops short of the end and is refused, as is
        // an empty field. Its range is not tested here, so 12 passes; CheckDescriptionSet looks at
        // that.
        auto [p, ec] = std::from_chars(ruta.data(), ruta.data() + ruta.size(), e.ruta);
        if (ec != std::errc() || p != ruta.data() + ruta.size()) {
            error = "line " + std::to_string(recordStart) + ": box number not understood";
            return false;
        }
        Bild bild{};
        if (!LinesToBild({record.begin() + 1, record.end()}, bild)) {
            error =
                "line " + std::to_string(recordStart) + ": a picture line is not 16 numbers 0..255";
            return false;
        }
        e.picture = DecodeBild(bild);
        entries.push_back(e);
        // An empty record is the sign that the next line is a first line.
        record.clear();
    }
    // Lines left over here are fewer than 28, as a full record is cleared at once.
    if (!record.empty()) {
        error = "line " + std::to_string(recordStart) + ": record cut short";
        return false;
    }
    // A section without records is accepted, but a text without the keyword is not.
    if (!inSection) {
        error = "no *RutB24 section";
        return false;
    }
    return true;
}

}  // namespace bv::symbolgen
