// Writes the program's icon, the control flag the windows draw, as the PNGs
// of the hicolor theme: OUTDIR/‹n›x‹n›/apps/‹id›.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/foundation/pictures.h"

using namespace bv::ui;

namespace {

const char* const IconName = "org.example.banvima.Banvimaw32.png";
const int IconSizes[] = {48, 128, 256};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: programicon OUTDIR\n");
        return 2;
    }
    for (int n : IconSizes) {
        const QString dir = QString::fromLocal8Bit(argv[1]) + QString("/%1x%1/apps").arg(n);
        const QString file = dir + "/" + IconName;
        if (!QDir().mkpath(dir) || !PictureControlFlag(QSize(n, n)).save(file, "PNG")) {
            std::fprintf(stderr, "programicon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
