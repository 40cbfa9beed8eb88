// The log list through the program's real printer device: on the "PDF"
// printer the pages of one log become one file in the PDF folder, gathered for
// the command line all pages become one file; the pages render and read back,
// and a file that cannot be written is a failure that leaves no file.
#include "qtprint/qtprinterdevice.h"

#include <sys/resource.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/engine/loglist.h"
#include "qtprint/qtfont.h"
#include "qtprint/qtprinterport.h"

using namespace bv::qtprint;

namespace {

// Prints the log of a run long enough for two pages of A4.
void PrintLongLog(int lines) {
    LogListStart("importlogg");
    // The first and last lines are markers by which the tests tell on which page the log begins
    // and ends.
    LogListLine("LOGGLISTA IMPORT");
    LogListLine("");
    for (int i = 1; i <= lines; ++i) LogListLine(Cp("rad ") + std::to_string(i) + Cp(" åäö ÅÄÖ"));
    LogListLine("IMPORT KLAR!");
    LogListEnd();
}

// The text of a PDF file, page by page, as pdftotext reads it.
QStringList PdfPages(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A tool that is missing, too slow or failing gives an empty list, which the callers' page
    // counts then reject.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QString all = QString::fromUtf8(p.readAllStandardOutput());
    QStringList pages = all.split(QChar('\f'));
    // pdftotext ends each page with a form feed, so the split leaves a blank tail; kept, it would
    // make two pages count as three.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Renders file to PNGs beside it (prefix-1.png, ...); their names.
QStringList RenderPng(const QString& file, const QString& prefix) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), file, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QFileInfo fi(prefix);
    // Sorted by name, so the first entry is page 1. The names come without their folder, which the
    // caller has to add.
    return QDir(fi.path()).entryList({fi.fileName() + QStringLiteral("-*.png")}, QDir::Files,
                                     QDir::Name);
}

// Tests that leave the choice of printer to the default skip unless this holds, so that their
// pages do not end up in a real queue. A port that reports no default counts as no.
bool PdfIsTheDefault(QtPrinterPort& port) {
    DefaultPrinterInfo def;
    uint32_t error = 0;
    return port.DefaultPageSetup(def, error) && def.Mode.Fixed.DeviceName() == "PDF";
}

// While it lives, a file written by this process cannot grow past bytes (a
// write beyond fails with EFBIG instead of raising a signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A caller's -1 converts to the largest rlim_t and means no limit; active_ stays false and
        // Lift does nothing.
        if (bytes == rlim_t(-1)) return;
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignoring the signal lets the write itself return an error that the device can report; by
        // default SIGXFSZ ends the process. Lift restores the size limit but leaves the signal
        // ignored.
        signal(SIGXFSZ, SIG_IGN);
        rlimit r = saved_;
        // Only the soft limit is lowered. A process may raise that again up to its hard limit
        // without privileges, and Lift depends on this.
        r.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    // May be called early and again from the destructor; the cleared active_ turns the second call
    // into nothing.
    void Lift() {
        if (active_) setrlimit(RLIMIT_FSIZE, &saved_);
        active_ = false;
    }

private:
    rlimit saved_{};
    bool active_ = false;
};

}  // namespace

class QtPrinterDeviceTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with a new port, an empty message, a reset log list and a temporary folder
    // of its own, so the files it counts can only be its own.
    void init() {
        InstallQtPrinterPort(nullptr);
        ResetMyMsg();
        ResetLogList();
        tmpDir = std::make_unique<QTemporaryDir>();
        QVERIFY(tmpDir->isValid());
        // The subfolder is not created here, so a file found in it also shows that printing made
        // the folder.
        InstalledQtPrinterPort()->SetPdfFolder(tmpDir->filePath(QStringLiteral("pdf")));
    }
    void cleanup() {
        ResetLogList();
        RemoveQtPrinterPort();
    }

    void pdfFileNamesCannotLeaveTheFolder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("want");
        QTest::newRow("continuation") << ". forts..."
                                      << "forts T.pdf";
        QTest::newRow("plain") << "importlogg"
                               << "importlogg T.pdf";
        // Separators become hyphens, the leading dots go and the inner pair shrinks to one, so the
        // result is a plain file name with no path in it.
        QTest::newRow("climbing") << "../../etc/passwd"
                                  << "-.-etc-passwd T.pdf";
        // Nothing usable is left of the title, so the fallback name takes its place, as it does
        // for an empty title.
        QTest::newRow("only dots") << ".."
                                   << "utskrift T.pdf";
        QTest::newRow("control") << "a\tb\nc"
                                 << "a-b-c T.pdf";
        QTest::newRow("print title") << "banvimaw32:banor"
                                     << "banvimaw32-banor T.pdf";
        QTest::newRow("share refuses") << "a*b?c\"d<e>f|g\\h"
                                       << "a-b-c-d-e-f-g-h T.pdf";
        QTest::newRow("empty") << ""
                               << "utskrift T.pdf";
    }
    void pdfFileNamesCannotLeaveTheFolder() {
        QFETCH(QString, title);
        QFETCH(QString, want);
        QString name = PdfFileName(Utf8ToCp1252(title.toStdString()), QStringLiteral("T"));
        QCOMPARE(name, want);
        // Checked apart from the exact name, so that a row added with a wrong expectation still
        // cannot let a separator or a leading dot through.
        for (QChar c : QStringLiteral(":*?\"<>|\\/")) QVERIFY(!name.contains(c));
        QVERIFY(!name.startsWith('.'));
    }

    void fontDescriptionsBecomeToolkitFontsAndBack() {
        FontDesc d;
        d.Face = "Courier New";
        d.SetSize(10);
        d.Style = FontBold | FontUnderline;
        d.Pitch = PitchFixed;
        QFont f = ToQFont(d);
        QCOMPARE(f.family(), QStringLiteral("Courier New"));
        QCOMPARE(f.pointSizeF(), 10.0);
        QVERIFY(f.bold() && f.underline() && !f.italic() && f.fixedPitch());
        FontDesc back = FromQFont(f, 0x0000FF);
        QCOMPARE(back.Size, 10);
        // 10 points at 96 dpi are 10 x 96 / 72 = 13.3 pixels. The minus sign marks a height of the
        // characters alone, in contrast to the positive cell height below.
        QCOMPARE(back.Height, -13);
        QCOMPARE(int(back.Style), int(FontBold | FontUnderline));
        QCOMPARE(int(back.Pitch), int(PitchFixed));
        // The lowest byte of the colour is red, so 0x0000FF comes back as pure red and not blue.
        QCOMPARE(ToQColor(back.Color), QColor(255, 0, 0));

        // A positive height is the cell, leading included: the characters are smaller.
        FontDesc cell;
        cell.Face = "Arial";
        cell.SetHeight(16);
        QFont c = ToQFont(cell);
        // 16 pixels at 96 dpi would be 12 points if the height were that of the characters; with
        // the leading taken off it must come out below that.
        QVERIFY(c.pointSizeF() < 12.0 && c.pointSizeF() > 9.0);
    }

    void pdfPrinterWritesTheLogsPagesIntoOneFile() {
        QtPrinterPort& port = *InstalledQtPrinterPort();
        if (!PdfIsTheDefault(port))
            QSKIP("a CUPS default printer would get the pages; the PDF printer is not the default");
        // With the two lines before and the one after, 73 lines are printed, more than one page
        // holds.
        PrintLongLog(70);
        QDir dir(port.PdfFolder());
        QStringList files = dir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // The two listings must agree, so a stray PDF under another title fails here and not only
        // in the count.
        QCOMPARE(files, dir.entryList({QStringLiteral("importlogg *.pdf")}, QDir::Files));
        QCOMPARE(files.size(), 1);
        // The status message names the one file.
        QString msg = QString::fromStdString(Cp1252ToUtf8(MyMsg().Str()));
        QCOMPARE(msg, QStringLiteral("PDF-fil sparad: ") + dir.filePath(files[0]));
        QStringList pages = PdfPages(dir.filePath(files[0]));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("LOGGLISTA IMPORT")));
        // The accented letters show that the log's text survives the way from its code page into
        // readable PDF text.
        QVERIFY(pages[0].contains(QStringLiteral("rad 1 åäö ÅÄÖ")));
        QVERIFY(pages[1].contains(QStringLiteral("IMPORT KLAR!")));
        QVERIFY(!pages[1].contains(QStringLiteral("LOGGLISTA IMPORT")));
        QCOMPARE(LogListFailures(), 0);
    }

    void eachLogRunOnThePdfPrinterIsAFileOfItsOwn() {
        QtPrinterPort& port = *InstalledQtPrinterPort();
        if (!PdfIsTheDefault(port)) QSKIP("the PDF printer is not the default");
        // The runs have the same title and may fall within the same second, so the second must
        // find a free name and leave the first file alone.
        PrintLongLog(3);
        PrintLongLog(3);
        QStringList files = QDir(port.PdfFolder()).entryList({QStringLiteral("importlogg *.pdf")});
        QCOMPARE(files.size(), 2);
        // One page in each file shows that neither run was added to the other's file.
        for (const QString& f : files)
            QCOMPARE(PdfPages(QDir(port.PdfFolder()).filePath(f)).size(), 1);
    }

    void twoProgramsPrintingInOneSecondEachKeepTheirFile() {
        // Both choose the first free name before either file is written, as
        // two programs printing one title in the same second do.
        const QString folder = tmpDir->filePath(QStringLiteral("same"));
        std::unique_ptr<QtPdfCollector> a = QtPdfCollector::InFolder(folder);
        std::unique_ptr<QtPdfCollector> b = QtPdfCollector::InFolder(folder);
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});
        QVERIFY(a->BeginDocument(layout, QStringLiteral("banor")));
        QVERIFY(b->BeginDocument(layout, QStringLiteral("banor")));
        // The clash is still unnoticed at this point: both collectors aim at the same path, and it
        // is settled only when they finish.
        QCOMPARE(b->Path(), a->Path());
        a->Painter()->drawText(100, 100, QStringLiteral("a"));
        b->Painter()->drawText(100, 100, QStringLiteral("b"));
        // b finishes first and gets the name. a then finds it taken and moves to the one ending in
        // -2, so a path read before Finish may not be the final one.
        QVERIFY(b->Finish());
        QVERIFY2(a->Finish(), MyMsg().Str().c_str());
        QVERIFY(a->Path() != b->Path());
        QVERIFY2(a->Path().endsWith(QStringLiteral("-2.pdf")), qPrintable(a->Path()));
        for (const QString& f : {a->Path(), b->Path()}) QCOMPARE(PdfPages(f).size(), 1);
        // Hidden files are counted too, so that a temporary file left behind would show up as a
        // third entry.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void aLogThatCannotBeWrittenFailsAndLeavesNoFile_data() {
        QTest::addColumn<QString>("why");
        QTest::newRow("the folder cannot be made") << "folder";
        QTest::newRow("the file grows past what the system allows") << "size";
    }
    void aLogThatCannotBeWrittenFailsAndLeavesNoFile() {
        QFETCH(QString, why);
        QtPrinterPort& port = *InstalledQtPrinterPort();
        if (!PdfIsTheDefault(port)) QSKIP("the PDF printer is not the default");
        QString folder = port.PdfFolder();
        if (why == "folder") {
            // A file stands where the folder would be made.
            QFile blocker(tmpDir->filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // A path that runs through a regular file cannot be created by any user, whereas
            // withdrawn write permission would not stop root.
            folder = blocker.fileName() + QStringLiteral("/pdf");
            port.SetPdfFolder(folder);
        }
        // 4096 bytes are too few for this log, so the writing breaks off part of the way; the
        // folder case runs without a limit.
        FileSizeLimit limit(why == "size" ? 4096 : -1);
        const int before = LogListFailures();
        PrintLongLog(70);
        // The limit covers every file the process writes, which may include the test's own output,
        // so it is lifted before any check reports.
        limit.Lift();

        // The log is counted as one failure although it is long enough for two pages.
        QCOMPARE(LogListFailures(), before + 1);
        QString msg = QString::fromStdString(Cp1252ToUtf8(MyMsg().Str()));
        QVERIFY2(msg.startsWith(QStringLiteral("PDF-filen kunde inte skrivas (")), qPrintable(msg));
        QVERIFY2(msg.contains(folder), qPrintable(msg));
        // A failed log must be closed as well, so that the next one begins afresh.
        QVERIFY(!LogListStarted());
        // In the folder case the directory does not exist, and QDir then lists nothing, so one
        // check serves both rows.
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }

    void aCollectionThatCannotBeWrittenFails() {
        QtPrinterPort& port = *InstalledQtPrinterPort();
        // Nobody makes the folder "gone". Unlike the PDF folder, the parent of a collected file is
        // expected to exist already.
        QString file = tmpDir->filePath(QStringLiteral("gone/log.pdf"));
        port.CollectInto(file);
        PrintLongLog(3);
        // The failure has to come out here, since this is where the caller learns whether the
        // collected file was written.
        QVERIFY(!port.FinishCollecting());
        QString msg = QString::fromStdString(Cp1252ToUtf8(MyMsg().Str()));
        QVERIFY2(
            msg.startsWith(QStringLiteral("PDF-filen kunde inte skrivas (")) && msg.endsWith(file),
            qPrintable(msg));
        QVERIFY(!QFileInfo::exists(file));
    }

    void collectedLogIsOneFileWithAPageForEachJob() {
        QtPrinterPort& port = *InstalledQtPrinterPort();
        QString file = tmpDir->filePath(QStringLiteral("log.pdf"));
        // From here until FinishCollecting the pages are gathered for this one file, so it is
        // examined only after that call.
        port.CollectInto(file);
        PrintLongLog(70);
        QVERIFY(port.FinishCollecting());
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(QString::fromStdString(Cp1252ToUtf8(MyMsg().Str())),
                 QStringLiteral("PDF-fil sparad: ") + file);
        // Nothing went to the PDF folder meanwhile.
        QVERIFY(QDir(port.PdfFolder()).entryList({QStringLiteral("*.pdf")}).isEmpty());

        QStringList pages = PdfPages(file);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("LOGGLISTA IMPORT")));
        QVERIFY(pages[1].contains(QStringLiteral("IMPORT KLAR!")));
        // The last line of page 1 and the first of page 2 follow each other.
        int last1 = 0;
        // Finds the highest line number on page 1. The space after the number keeps "rad 1 " from
        // matching "rad 10 ".
        for (int i = 1; i <= 70; ++i)
            if (pages[0].contains(QStringLiteral("rad %1 ").arg(i))) last1 = i;
        // Page 1 must be well filled without holding the whole log; the two checks after this show
        // that the page break neither loses nor repeats a line.
        QVERIFY(last1 > 40 && last1 < 70);
        QVERIFY(pages[1].contains(QStringLiteral("rad %1 ").arg(last1 + 1)));
        QVERIFY(!pages[1].contains(QStringLiteral("rad %1 ").arg(last1)));

        QStringList pngs = RenderPng(file, tmpDir->filePath(QStringLiteral("log")));
        QCOMPARE(pngs.size(), 2);
        QImage img(tmpDir->filePath(pngs[0]));
        QVERIFY(!img.isNull());
        // A4 at 50 dpi, portrait.
        QVERIFY(qAbs(img.width() - 413) <= 2);
        // 297 mm at 50 dpi is 297 / 25.4 x 50 = 584.6; two pixels are allowed for rounding.
        QVERIFY(qAbs(img.height() - 585) <= 2);
        QString keep = qEnvironmentVariable("BV_KEEP_PDF");
        if (!keep.isEmpty()) {
            // QFile::copy does not overwrite, so an earlier kept file has to go first.
            QFile::remove(keep);
            QFile::copy(file, keep);
        }
    }

    void pdfLogUsesBoldTenPointCourierAtSixHundredDpi() {
        QtPrinterPort& port = *InstalledQtPrinterPort();
        port.CollectInto(tmpDir->filePath(QStringLiteral("m.pdf")));
        QVERIFY(port.SelectPrinter("PDF", nullptr));
        std::unique_ptr<PrinterDevice> dev = port.OpenDevice();
        QVERIFY(dev);
        FontDesc f;
        f.Face = "Courier New";
        f.SetSize(10);
        f.Style = FontBold;
        // The font is set before the document begins, and the metrics read afterwards must still
        // be those of this font.
        dev->SetFont(f);
        QVERIFY(dev->BeginDoc("m"));
        QCOMPARE(dev->ResolutionY(), 600);
        QVERIFY(qAbs(dev->PageHeight() - 7016) <= 1);  // A4: 297 mm at 600 dpi
        DeviceFontMetrics m;
        QVERIFY(dev->Metrics(m));
        // Courier's characters are 0.6 em wide; an em of 10 points is 83 pixels.
        QVERIFY2(qAbs(m.AverageCharWidth - 50) <= 2,
                 qPrintable(QString::number(m.AverageCharWidth)));
        // In a fixed-pitch face a W is as wide as the average character, so six take about 300
        // pixels, with two pixels of tolerance for each.
        QVERIFY(qAbs(dev->TextExtent("WWWWWW").Width - 6 * 50) <= 12);
        // The height covers ascent and descent and so exceeds the em of 10 / 72 x 600 = 83 pixels.
        QVERIFY(m.Height > 83 && m.Height < 110);
        // EndDoc ends the job and FinishCollecting then completes the file, so the order matters.
        QVERIFY(dev->EndDoc());
        QVERIFY(port.FinishCollecting());
    }

private:
    // Lives from init past cleanup; the next init replaces it, which deletes the old directory
    // with its files.
    std::unique_ptr<QTemporaryDir> tmpDir;
};

QTEST_MAIN(QtPrinterDeviceTest)
#include "qtprinterdevice_test.moc"
