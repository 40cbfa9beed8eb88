// The course image window: the picture drawn once at creation, its caption
// and size, the scrolling view, and saving on closing by the chosen name.
#include "ui/printing/banimgform.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "isam/efiler.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/courseimage.h"
#include "printing/sheets/sheettext.h"
#include "qtprint/qtimagedevice.h"
#include "registers/coursedata.h"
#include "registers/registerfiles.h"
#include "registers/registerops.h"
#include "tests/ui/ui_test_support.h"

using namespace bv::ui;

namespace {

// Answers the save dialog with the names given, one per question, then cancels.
class ScriptedChooser : public PictureSaveChooser {
public:
    // Taken from the front, one for each question; when the list is empty the answer is an empty
    // name, which means cancelled.
    QStringList answers;
    int asked = 0;
    // The name suggested at the latest question; earlier ones are overwritten.
    QString proposed;
    QString Choose(QWidget*, const QString& p) override {
        proposed = p;
        ++asked;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Makes a course with a start, a finish and control 31 repeated in between. For controls = 10 the
// loop runs while Antal is below 9 and adds 8, so S1 + 8 + M1 = 10. Fewer than 2 still gives the
// start and the finish.
TrackRec Course(const char* bana, int controls) {
    TrackRec t;
    ClearRec(t);
    t.Bana = bana;
    t.BanSize[0] = 3100;
    t.KodNr[t.Antal++] = "S1";
    while (t.Antal < controls - 1) t.KodNr[t.Antal++] = "31";
    t.KodNr[t.Antal++] = "M1";
    return t;
}

// The rows from the first to the last dark one in [x0, x1) x [y0, y1).
int InkHeight(const QImage& img, int x0, int x1, int y0, int y1) {
    // -1 stands for no dark row yet, and an area without ink gives the height 0.
    int top = -1, bottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                // One dark pixel settles the row. Light rows between dark ones still count: first
                // row 10 and last row 19 give 19 - 10 + 1 = 10.
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// A class record with nothing but its defaults, for windows that show a course without a class.
KlassRec NoClass() {
    KlassRec k;
    SetKlassDefaults(k);
    return k;
}

}  // namespace

class BanImgFormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> tmp;

    // Stores a control in the register, its boxes filled from R[0], box A, onwards; so the second
    // text is box B and the sixth box F. The record is cleared first, which leaves boxes that are
    // not given empty.
    void Add(const char* code, std::initializer_list<const char*> boxes) {
        KontrRec& k = CourseData().Kontr;
        ClearRec(k);
        k.KodNr = code;
        int i = 0;
        for (const char* b : boxes) k.R[i++] = b;
        int32_t n = 0;
        QVERIFY(AddRecSelect(Register::Kontr, true, n));
    }

private slots:
    // Builds an empty set of registers in a directory of its own for each test. The data directory
    // is set and the four files are created before OpenDataSet, which is to find them there; the
    // controls can be added only when the set is open.
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        const std::string dir = tmp->path().toStdString();
        CourseData().Place.DataDir = dir;
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr})
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
        QVERIFY(OpenDataSet());
        // The expected picture sizes below are worked out for this scale, where 440 x 12 / 10
        // gives the 528.
        CourseData().Base.SheetScale = 12;
        // The three codes that Course() uses, so that its controls are found in the register.
        Add("S1", {""});
        Add("31", {"", "31", "", "1.1"});
        Add("M1", {""});
    }
    // The directory goes last, when the files in it have been closed.
    void cleanup() {
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        ResetCourseData();
        tmp.reset();
    }

    void tenControlsGiveAPictureThirteenRowsHigh() {
        ScriptedChooser chooser;
        TbanImgForm form(nullptr, Course("H21", 10), NoClass(), &chooser);
        // ImgBoxY(13) = 12 x 57.6 truncated + 28; ImgBoxX(10) = 440 x 1.2 + 28.
        QCOMPARE(form.Picture().height(), 691 + 28);
        QCOMPARE(form.Picture().width(), 528 + 28);
        // The label holds the picture at its full size; a larger picture is scrolled, not shrunk.
        QCOMPARE(form.img->pixmap().size(), form.Picture().size());
        QVERIFY(form.scroller->widget() == form.img);
    }

    // The window follows the report setting's sheet kind: with the words
    // beside the rows the picture is a sheet's width wider, and ink stands
    // there in the control's row.
    void theWindowShowsTheWordsBesideTheRowsWhenTheSettingAsks() {
        ScriptedChooser chooser;
        // The setting is shared by the whole program. It is read when the window is created, so it
        // can be put back straight after and does not reach the later tests.
        SetSheetText(PrintSettings().Report, {SheetKind::SymbolsAndText, PhraseLanguage::English});
        TbanImgForm form(nullptr, Course("H21", 3), NoClass(), &chooser);
        SetSheetText(PrintSettings().Report, {});
        QCOMPARE(form.Picture().width(), 528 + 28 + 470);
        const QImage& picture = form.Picture();
        int ink = 0;
        // A row is 57 pixels high and the first starts at 85, so the second, that of control 31
        // after the start, covers y from 142 to 198.
        for (int y = 85 + 57; y < 85 + 2 * 57; ++y)          // the row of control 31
            for (int x = 498 + 5; x < picture.width(); ++x)  // right of the closing line
                if (qGray(picture.pixel(x, y)) < 128) ++ink;
        // A loose lower limit, since the exact number of dark pixels depends on the fonts of the
        // machine.
        QVERIFY(ink > 50);
    }

    void theCaptionOfACourseWithAnEmptyClass() {
        ScriptedChooser chooser;
        TbanImgForm form(nullptr, Course("H21", 3), NoClass(), &chooser);
        QCOMPARE(
            form.windowTitle(),
            QString::fromUtf8("H21  (48x72).   (möjlighet att spara bild på fil vid stängning)"));
    }

    // The register has no frames: the texts are the picture's only ink. A
    // height in box F, with the import's leading blank or without, is as
    // high as the code of its row in box B.
    void aHeightIsAsHighAsTheCodeOfItsRow() {
        Add("41", {"", "41", "", "", "", " 1.5"});
        Add("42", {"", "42", "", "", "", "2.5"});
        TrackRec t;
        ClearRec(t);
        t.Bana = "VIT";
        // The positions count from 1, so 41 and 42 are numbers 2 and 3, the ones measured below.
        for (const char* c : {"S1", "41", "42", "M1"}) t.KodNr[t.Antal++] = c;
        // Draws the course straight on an image surface, without a window, so that the boxes can
        // be measured from the same object that placed them.
        CourseImage image(t, NoClass());
        QtImageDevice surface(image.Width(), image.Height());
        QVERIFY(image.Draw(surface));
        for (int p : {2, 3}) {
            // The upper edge of the row and that of the next, which bound the search to this row.
            const int y0 = image.ImgBoxY(p + 1), y1 = image.ImgBoxY(p + 2);
            const int code = InkHeight(surface.Image(), image.ImgBoxX(2), image.ImgBoxX(3), y0, y1);
            const int height =
                InkHeight(surface.Image(), image.ImgBoxX(6), image.ImgBoxX(7), y0, y1);
            // Two empty boxes would both measure 0 and agree, so the code must really have been
            // drawn.
            QVERIFY2(code > 5, qPrintable(QString::number(code)));
            // Allows a tenth, rounded down: a code 20 pixels high may differ from its height by 2.
            QVERIFY2(std::abs(height - code) <= code / 10,
                     qPrintable(QString("%1 beside %2").arg(height).arg(code)));
        }
    }

    void theProposedNameIsOneEveryDiskTakes() {
        // Slash, colon and asterisk each become a hyphen, and blanks at the ends are dropped while
        // those inside stay.
        const struct {
            const char* course;
            QString want;
        } cases[] = {
            {"H21/D21", "H21-D21.jpg"}, {"A:1 *kort*", "A-1 -kort-.jpg"}, {" VIT ", "VIT.jpg"}};
        for (const auto& c : cases) {
            ScriptedChooser chooser;
            TbanImgForm form(nullptr, Course(c.course, 3), NoClass(), &chooser);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.close();
            QCOMPARE(chooser.proposed, c.want);
        }
    }

    // Closing asks once with the course's name, and an empty answer lets the window close without
    // a file. The inner block destroys the window, so the count after it shows that its end does
    // not ask again.
    void cancellingTheSaveDialogSavesNothing() {
        ScriptedChooser chooser;
        {
            TbanImgForm form(nullptr, Course("VIT", 3), NoClass(), &chooser);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.close();
            QCOMPARE(chooser.asked, 1);
            QCOMPARE(chooser.proposed, QStringLiteral("VIT.jpg"));
            QVERIFY(form.SavedFile().isEmpty());
            QCOMPARE(form.Draws(), 1);
        }
        QCOMPARE(chooser.asked, 1);  // asked on closing only, once
        QDir d(tmp->path());
        QCOMPARE(d.entryList({"*.jpg", "*.png", "*.bmp"}, QDir::Files), QStringList{});
    }

    void thePictureIsSavedInTheFormatOfItsExtension() {
        struct {
            const char* name;
            QByteArray format;
        } cases[] = {
            {"bana.jpg", "jpeg"}, {"bana.JPEG", "jpeg"}, {"bana.png", "png"}, {"bana.bmp", "bmp"}};
        // The files stay in the temporary directory after their windows are gone, which lets the
        // PNG and the BMP be compared after the loop.
        for (auto& c : cases) {
            ScriptedChooser chooser;
            const QString path = QDir(tmp->path()).filePath(c.name);
            chooser.answers = {path};
            TbanImgForm form(nullptr, Course("VIT", 3), NoClass(), &chooser);
            // Rejecting the window saves just as closing it does: the question comes on the way
            // out, whichever way is taken.
            form.reject();
            QCOMPARE(form.SavedFile(), path);
            QImageReader reader(path);
            // The format is read from the file's content and not from its name, so a JPEG named
            // .png would be found out. The extension counts in either case, as "bana.JPEG" shows.
            QCOMPARE(reader.format(), c.format);
            QCOMPARE(reader.size(), form.Picture().size());
            QCOMPARE(form.Draws(), 1);
        }
        // A lossless copy is the picture itself.
        QCOMPARE(
            QImage(QDir(tmp->path()).filePath("bana.png")).convertToFormat(QImage::Format_RGB32),
            QImage(QDir(tmp->path()).filePath("bana.bmp")).convertToFormat(QImage::Format_RGB32));
    }

    void drawingsAreSavedAsSvgAndPdfOfThePicturesSize() {
        for (const char* name : {"bana.svg", "bana.pdf"}) {
            ScriptedChooser chooser;
            const QString path = QDir(tmp->path()).filePath(name);
            chooser.answers = {path};
            TbanImgForm form(nullptr, Course("VIT", 3), NoClass(), &chooser);
            form.reject();
            QCOMPARE(form.SavedFile(), path);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QSize size = form.Picture().size();
            if (path.endsWith(".svg")) {
                // The drawing's coordinates must match the picture's pixels one to one, from 0 0
                // to its width and height.
                const QString box =
                    QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height());
                QVERIFY2(bytes.contains(box.toUtf8()), bytes.left(400).constData());
                // The course name is kept as text in the SVG, not turned into outlines.
                QVERIFY(bytes.contains("VIT</text>"));
            } else {
                QVERIFY(bytes.startsWith("%PDF-"));
            }
            // The picture on the screen stays the one drawn at creation.
            QCOMPARE(form.Draws(), 1);
        }
    }

    void theSaveDialogIsSparaBanaProposingJpg() {
        QString title, suffix, name;
        bool saving = false;
        // Set up before the window is rejected, because that call opens the file dialog and
        // returns only when it has been answered.
        WhenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            // With any other window the values stay empty and the comparisons at the end fail.
            if (!dlg) return;
            title = dlg->windowTitle();
            suffix = dlg->defaultSuffix();
            name = dlg->objectName();
            saving = dlg->acceptMode() == QFileDialog::AcceptSave;
            dlg->reject();
        });
        {
            // No chooser is passed, so the window uses the real file dialog.
            TbanImgForm form(nullptr, Course("VIT", 3), NoClass());
            form.reject();
            QVERIFY(form.SavedFile().isEmpty());
        }
        QCOMPARE(title, QStringLiteral("spara bana"));
        QCOMPARE(suffix, QStringLiteral("jpg"));
        QCOMPARE(name, QStringLiteral("saveBanaDlg"));
        QVERIFY(saving);
    }

    void anUnknownExtensionIsRefusedAndTheDialogAsksAgain() {
        ScriptedChooser chooser;
        const QString gif = QDir(tmp->path()).filePath("bana.gif");
        const QString png = QDir(tmp->path()).filePath("bana.png");
        // The GIF is refused without writing a file, and the second question gets the PNG. Had the
        // window given up after the refusal, asked would be 1.
        chooser.answers = {gif, png};
        TbanImgForm form(nullptr, Course("VIT", 3), NoClass(), &chooser);
        form.accept();
        QCOMPARE(chooser.asked, 2);
        QVERIFY(!QFile::exists(gif));
        QCOMPARE(form.SavedFile(), png);
    }
};

QTEST_MAIN(BanImgFormTest)
#include "banimgform_test.moc"
