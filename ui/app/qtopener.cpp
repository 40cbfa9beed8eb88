#include "ui/app/qtopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace bv::ui {

bool QtOpener::Open(const std::string& address) {
    // File addresses come encoded by FileUrl; the tolerant parse keeps their
    // escapes and accepts the plain space of a mail subject.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void InstallQtOpener() {
    static QtOpener opener;
    SetOpenerPort(&opener);
}

}  // namespace bv::ui
