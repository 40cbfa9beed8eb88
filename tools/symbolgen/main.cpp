// symbolgen: builds the program's reference description set and sample event
// from the public symbol data, and checks and shows what it built.
//
//   symbolgen generate EXTDIR OUTDIR   writes OUTDIR/descriptions/{iof-symbols.txt,
//                                      contact-sheet.png, LICENSE} and
//                                      OUTDIR/sample/{sample-event.txt, sheet-vit.png,
//                                      LICENSE}
//   symbolgen check FILE               reads a description file back, checks it,
//                                      prints the counts
//   symbolgen sheet FILE OUT.png [k]   contact sheet of a description file
//   symbolgen preview FILE EVENT COURSE OUT.png [k]
//                                      a course's sheet from a description file
//                                      and an event file
//   symbolgen samepng A.png B.png      exit 0 when the two pictures are equal
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "foundation/codepage.h"
#include "import/ppen/ppensymbols.h"
#include "tools/symbolgen/contactsheet.h"
#include "tools/symbolgen/descriptionset.h"
#include "tools/symbolgen/importtext.h"
#include "tools/symbolgen/preview.h"
#include "tools/symbolgen/sampleevent.h"

namespace bv::symbolgen {

namespace {

// Returns 1, the exit code of a failed command, so a caller can report and leave in one return
// statement.
int Fail(const QString& message) {
    std::fprintf(stderr, "symbolgen: %s\n", qPrintable(message));
    return 1;
}

// The file is opened without text translation, so the CR LF line ends reach the caller unchanged.
// When it cannot be opened, bytes keeps its old content; an empty file gives true and an empty
// string.
bool ReadAll(const QString& path, std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll().toStdString();
    return true;
}

// Replaces whatever the file held. A write that takes fewer bytes than given counts as a failure,
// just as a failed open does.
bool WriteAll(const QString& path, const std::string& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Where the geometry came from, for the head of each generated file.
const std::vector<std::string> SymbolsAbout = {
    "IOF control description symbols for the description register RUTB24.",
    "Made by tools/symbolgen from symbols.xml of github.com/petergolde/PurplePen",
    "(commit 9596f6e775448a13cf8d0bda24be0ebd0334acc1), 5.26 from the SVG set",
    "github.com/perliedman/svg-control-descriptions derived from it; Swedish",
    "names from that set's lang.json. Both are under the licence below.",
};
const std::vector<std::string> SampleAbout = {
    "Sample event: controls and courses for the description sheets.",
    "Made by tools/symbolgen from doc/userdocs/Sample/Sample Event.ppen of",
    "github.com/petergolde/PurplePen (commit 27108351303c8bc9b30b6bafe08c7bdddde93475),",
    "which is under the licence below.",
};

// Works in a fixed order: the description set is built first, since its search words decide
// whether the sample event is accepted, and both text files are written before the two pictures,
// which are drawn from the files on disk. A failure ends the run at that step, and files written
// before it stay in OUTDIR.
int Generate(const QString& extDir, const QString& outDir) {
    std::vector<DescriptionEntry> entries;
    QStringList notes;
    QString error;
    if (!BuildDescriptionSet(extDir, entries, notes, error)) return Fail(error);
    for (const QString& n : notes) std::fprintf(stderr, "symbolgen: %s\n", qPrintable(n));

    std::string licence;
    const QString licencePath = QDir(extDir).filePath("purplepen/LICENSE");
    if (!ReadAll(licencePath, licence)) return Fail(licencePath + ": cannot be read");

    const QDir out(outDir);
    // mkpath makes missing parents too, so OUTDIR itself need not exist, and it succeeds for a
    // directory that is already there.
    if (!out.mkpath("descriptions") || !out.mkpath("sample"))
        return Fail(outDir + ": cannot be made");

    std::vector<std::string> lines = NoticeLines(SymbolsAbout, licence);
    lines.push_back(
        Cp("; IOF-symboler: Copyright 2006-2026 Peter Golde, BSD-3-licensen i filens början"));
    // The returned vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (std::string& l : DescriptionSection(entries)) lines.push_back(std::move(l));
    if (!WriteAll(out.filePath("descriptions/iof-symbols.txt"), JoinLines(lines)) ||
        !WriteAll(out.filePath("descriptions/LICENSE"), licence))
        return Fail(out.filePath("descriptions") + ": cannot be written");

    // The event may name only symbols that this run's set holds; SampleEventSections refuses any
    // other box text that is not a number.
    std::set<std::string> sokords;
    for (const DescriptionEntry& e : entries) sokords.insert(e.sokord);
    std::vector<std::string> event = NoticeLines(SampleAbout, licence);
    event.push_back(
        Cp("; Exempeltävling: Copyright 2006-2026 Peter Golde, BSD-3-licensen i filens början"));
    // The sections are appended to event, so the notice and the comment line have to be in it
    // already.
    if (!SampleEventSections(QDir(extDir).filePath("samples/sample-event.ppen"), sokords, event,
                             error))
        return Fail(error);
    if (!WriteAll(out.filePath("sample/sample-event.txt"), JoinLines(event)) ||
        !WriteAll(out.filePath("sample/LICENSE"), licence))
        return Fail(out.filePath("sample") + ": cannot be written");

    // The contact sheet shows the file as written, read back.
    std::vector<DescriptionEntry> back;
    std::string bytes, readError;
    // A file that the reader refuses stops the run here, before any picture is made. The entries
    // in back are used twice below, for the contact sheet and for the course sheet.
    if (!ReadAll(out.filePath("descriptions/iof-symbols.txt"), bytes) ||
        !ReadDescriptionFile(bytes, back, readError))
        return Fail(QString::fromStdString("reading back: " + readError));
    if (!ContactSheet(back).save(out.filePath("descriptions/contact-sheet.png")))
        return Fail("the contact sheet cannot be written");
    // One course of the sample drawn as a sheet, from the two files as written.
    QImage sheet;
    // Here bytes is reused and now holds the event text. VIT is the name that the course White
    // gets in the sample, so an event without that course fails at this point. At scale 1 the
    // sheet is 393 * 3 = 1179 pixels wide.
    if (!ReadAll(out.filePath("sample/sample-event.txt"), bytes) ||
        !SheetPreview(back, bytes, "VIT", 1, sheet, error) ||
        !sheet.save(out.filePath("sample/sheet-vit.png")))
        return Fail("the sheet of VIT cannot be drawn: " + error);
    return 0;
}

// Prints the reason for a failure itself, so the commands that call it only have to return 1.
bool ReadDescriptions(const QString& path, std::vector<DescriptionEntry>& entries) {
    std::string bytes, error;
    if (!ReadAll(path, bytes)) {
        Fail(path + ": cannot be read");
        return false;
    }
    if (!ReadDescriptionFile(bytes, entries, error)) {
        Fail(path + ": " + QString::fromStdString(error));
        return false;
    }
    return true;
}

// Problems go to stderr and the counts to stdout. The counts are printed even when problems were
// found; the exit code is 0 only when there were none.
int Check(const QString& path) {
    std::vector<DescriptionEntry> entries;
    if (!ReadDescriptions(path, entries)) return 1;
    const QStringList problems = CheckDescriptionSet(entries);
    for (const QString& p : problems) std::fprintf(stderr, "symbolgen: %s\n", qPrintable(p));
    // Keyed by box number, so the counts come out in box order.
    std::map<int, int> symbols;
    std::set<std::string> lines;
    int frames = 0;
    for (const DescriptionEntry& e : entries) {
        // Tested before the box number, so a line piece counts as one whatever its ruta. Dropping
        // the last two characters leaves the part that the pieces of one instruction line share,
        // and the set then counts each line once.
        if (IsLinePieceSearchWord(e.sokord))
            lines.insert(e.sokord.substr(0, e.sokord.size() - 2));
        else if (e.ruta == NoRuta)
            ++frames;
        else
            ++symbols[e.ruta];
    }
    std::printf("%zu entries:", entries.size());
    // Box numbers start at 1, so 1 prints as A and 4 as D.
    for (const auto& [ruta, n] : symbols) std::printf(" %c %d", 'A' + ruta - 1, n);
    // The line boxes are what remains after frames and symbols are taken away. With 120 entries,
    // 10 frames and 78 symbols, 32 boxes remain; if their search words have 4 different stems, the
    // text reads 4 instruction lines (32 boxes).
    std::printf(
        ", %d frames, %zu instruction lines (%zu boxes)\n", frames, lines.size(),
        entries.size() - frames - [&] {
            size_t n = 0;
            for (const auto& s : symbols) n += size_t(s.second);
            return n;
        }());
    return problems.isEmpty() ? 0 : 1;
}

int Sheet(const QString& path, const QString& png, int k) {
    std::vector<DescriptionEntry> entries;
    if (!ReadDescriptions(path, entries)) return 1;
    if (!ContactSheet(entries, k).save(png)) return Fail(png + ": cannot be written");
    return 0;
}

// Indexes args without checks, because RunSymbolgen calls it only with 6 or 7 arguments; the
// seventh is the dot scale.
int Preview(const QStringList& args) {
    std::vector<DescriptionEntry> entries;
    if (!ReadDescriptions(args[2], entries)) return 1;
    std::string event;
    if (!ReadAll(args[3], event)) return Fail(args[3] + ": cannot be read");
    QImage img;
    QString error;
    // toInt gives 0 for text that is not a number, and max lifts that and negative values to 1.
    // Without the argument the scale is 2.
    const int k = args.size() == 7 ? std::max(1, args[6].toInt()) : 2;
    // Course names are compared byte by byte with the event file, so the argument has to be in
    // 1252 as well: GRÖN is five bytes in UTF-8 but four in the file.
    if (!SheetPreview(entries, event, Utf8ToCp1252(args[4].toStdString()), k, img, error))
        return Fail(error);
    if (!img.save(args[5])) return Fail(args[5] + ": cannot be written");
    return 0;
}

int SamePng(const QString& a, const QString& b) {
    const QImage x(a), y(b);
    // Without this test two unreadable files would compare as equal, since both give a null image.
    if (x.isNull() || y.isNull()) return Fail("a picture cannot be read");
    // Both are brought to one pixel format first, so a palette picture and a true-colour one with
    // the same colours are equal. Pictures of different size differ.
    if (x.convertToFormat(QImage::Format_RGB32) != y.convertToFormat(QImage::Format_RGB32))
        return Fail(a + " and " + b + " differ");
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: symbolgen generate EXTDIR OUTDIR\n"
                 "       symbolgen check FILE\n"
                 "       symbolgen sheet FILE OUT.png [dot-scale]\n"
                 "       symbolgen preview FILE EVENT COURSE OUT.png [dot-scale]\n"
                 "       symbolgen samepng A.png B.png\n");
    return 2;
}

}  // namespace

// The run of one command, named first with its arguments.
int RunSymbolgen(int argc, char** argv) {
    // Labels need fonts, fonts need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built only after the platform variable is set, because the constructor loads the platform
    // plugin.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value gives an empty string when there is no command, which then falls through to the usage
    // text.
    const QString cmd = args.value(1);
    // Each command is matched together with its exact number of arguments, so the functions can
    // index args freely. A known command with a wrong count ends in the usage text too.
    if (cmd == "generate" && args.size() == 4) return Generate(args[2], args[3]);
    if (cmd == "check" && args.size() == 3) return Check(args[2]);
    if (cmd == "sheet" && (args.size() == 4 || args.size() == 5))
        return Sheet(args[2], args[3], args.size() == 5 ? std::max(1, args[4].toInt()) : 2);
    if (cmd == "preview" && (args.size() == 6 || args.size() == 7)) return Preview(args);
    if (cmd == "samepng" && args.size() == 4) return SamePng(args[2], args[3]);
    // Usage gives 2, which a script can tell from the 1 of a command that ran and failed.
    return Usage();
}

}  // namespace bv::symbolgen

int main(int argc, char** argv) {
    return bv::symbolgen::RunSymbolgen(argc, argv);
}
