// Shows the course image window of one course of a data folder and saves
// what the window shows (its client area) as a PNG: the README's picture of
// the window, made by the window itself.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "foundation/codepage.h"
#include "registers/coursedata.h"
#include "registers/registerops.h"
#include "ui/printing/banimgform.h"

using namespace bv::ui;

namespace {

// Closing the window here saves nothing.
class NoSave : public PictureSaveChooser {
public:
    QString Choose(QWidget*, const QString&) override { return {}; }
};

bool FindCourse(const std::string& key) {
    int32_t rc = 0;
    bool exst = false, end = false;
    FixtSelect(Register::Track, FindRtn, key, rc, exst, end);
    return exst;
}

int Show(const std::string& course, const QString& out) {
    if (!OpenDataSet() || !CourseRegistersOpen()) {
        std::fprintf(stderr, "courseimagewindow: the data folder does not open\n");
        return 1;
    }
    if (!FindCourse(course)) {
        std::fprintf(stderr, "courseimagewindow: no course %s\n", course.c_str());
        return 1;
    }
    NoSave chooser;
    TbanImgForm form(nullptr, CourseData().Track, CourseData().Klass, &chooser);
    form.show();
    QApplication::processEvents();
    if (!form.grab().save(out, "PNG")) {
        std::fprintf(stderr, "courseimagewindow: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(out), form.width(), form.height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: courseimagewindow DATADIR COURSE OUT.png\n");
        return 2;
    }
    CourseDataInit({});
    CourseData().Place.DataDir = Utf8ToCp1252(argv[1]);
    CourseData().Place.ReadOnly = true;
    CourseData().Base.SheetScale = 12;
    const int rc = Show(Utf8ToCp1252(argv[2]), QString::fromLocal8Bit(argv[3]));
    CloseDataSet();
    CourseDataDone();
    return rc;
}
