// The texts of the course image as drawn into its picture: a height in box
// F, written by the event import with a leading blank or without, is as high
// as the code of its row in box B.
#include <QTemporaryDir>
#include <QtTest>

#include "isam/efiler.h"
#include "printing/courseimage.h"
#include "qtprint/qtimagedevice.h"
#include "registers/coursedata.h"
#include "registers/registerfiles.h"
#include "registers/registerops.h"

namespace {

// The rows from the first to the last dark one in [x0, x1) x [y0, y1).
int InkHeight(const QImage& img, int x0, int x1, int y0, int y1) {
    int top = -1, bottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

class CourseImageTextsTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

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
    void aHeightIsAsHighAsTheCodeOfItsRow() {
        ResetIsam();
        ResetCourseData();
        CourseDataInit({});
        const std::string dir = tmp.path().toStdString();
        CourseData().Place.DataDir = dir;
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr})
            CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
        QVERIFY(OpenDataSet());
        CourseData().Base.SheetScale = 12;
        // No frames in this register: the texts are the only ink.
        Add("S1", {""});
        Add("31", {"", "31", "", "", "", " 1.5"});
        Add("32", {"", "32", "", "", "", "2.5"});
        Add("M1", {""});
        TrackRec t;
        ClearRec(t);
        t.Bana = "VIT";
        for (const char* c : {"S1", "31", "32", "M1"}) t.KodNr[t.Antal++] = c;
        KlassRec k;
        SetKlassDefaults(k);
        CourseImage image(t, k);
        QtImageDevice surface(image.Width(), image.Height());
        QVERIFY(image.Draw(surface));
        const QImage& img = surface.Image();
        for (int p : {2, 3}) {
            const int y0 = image.ImgBoxY(p + 1), y1 = image.ImgBoxY(p + 2);
            const int code = InkHeight(img, image.ImgBoxX(2), image.ImgBoxX(3), y0, y1);
            const int height = InkHeight(img, image.ImgBoxX(6), image.ImgBoxX(7), y0, y1);
            QVERIFY2(code > 5, qPrintable(QString::number(code)));
            QVERIFY2(std::abs(height - code) <= code / 10,
                     qPrintable(QString("%1 beside %2").arg(height).arg(code)));
        }
        CloseDataSet();
        CourseDataDone();
        ResetIsam();
        ResetCourseData();
    }
};

QTEST_MAIN(CourseImageTextsTest)
#include "courseimage_texts_test.moc"
