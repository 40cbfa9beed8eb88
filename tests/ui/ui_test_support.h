// Helpers the window tests share.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/settings/folders.h"
#include "foundation/mymsg.h"
#include "isam/efiler.h"
#include "printing/settings/currentsettings.h"
#include "qtprint/qtprinterport.h"
#include "registers/coursedata.h"
#include "tests/support/pdfsetup.h"
#include "ui/foundation/layer.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/printing/trapportdlg.h"

namespace bv::ui {

// How long a test waits for a dialog it expects: a way out when none comes
// (a dialog the platform drew itself, a dialog never opened), not a pace.
inline constexpr int ModalWaitLimitMs = 30000;

// Ends every modal window, the innermost first, so that each exec() returns.
inline void CloseModalWindows() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
}

// Runs act on the first visible modal window that takes (all when none is
// given) as soon as it is up: a modal dialog or box runs its own loop, so the
// test cannot act on it after exec() returns. When none comes within the
// limit, the modal windows are closed and the test goes on to fail on what
// it then finds.
inline void WhenModal(std::function<void(QWidget*)> act, std::function<bool(QWidget*)> takes = {}) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto* since = new QElapsedTimer;
    since->start();
    QObject::connect(timer, &QTimer::destroyed, [since] { delete since; });
    QObject::connect(timer, &QTimer::timeout, [timer, since, act, takes] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (!takes || takes(modal))) {
            timer->stop();
            timer->deleteLater();
            act(modal);
            return;
        }
        if (since->elapsed() < ModalWaitLimitMs) return;
        timer->stop();
        timer->deleteLater();
        qWarning("the dialog the test waits for did not come: the modal windows are closed");
        CloseModalWindows();
    });
    timer->start();
}

// The same for the first modal dialog of type T (a dialog over another modal
// one: any modal window would not do).
template <class T>
void WhenDialog(std::function<void(T*)> act) {
    WhenModal([act](QWidget* w) { act(qobject_cast<T*>(w)); },
              [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; });
}

// A caption as the user reads it: the marks of the underlined letters left
// out ("&&" stands for one "&").
inline QString CaptionText(QString caption) {
    caption.replace("&&", QString(QChar(0x1)));
    caption.remove('&');
    caption.replace(QChar(0x1), '&');
    return caption;
}

// A fresh user for a window test: home (with its settings folder in it and
// no documents folder of its own choosing) and the toolkit's forms of the
// foundation's ports and of the printers installed.
inline void StartTestUser(const QString& home) {
    setenv("HOME", home.toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").toUtf8().constData(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    InstallQtFoundationPorts();
    InstallQtPrinterPort(DocumentsFolder);
}

// Saves a picture of w as folder/name.png in the test's working folder, for a
// person to look at.
inline void SaveShot(QWidget* w, const char* folder, const char* name) {
    QDir().mkpath(folder);
    w->grab().save(QString("%1/%2.png").arg(folder, name));
}

// The toolkit's ports, with the report setting printing into PDF files in
// pdfFolder (made when missing).
inline void InstallPdfPrinting(const QString& pdfFolder) {
    InstallQtFoundationPorts();
    InstallQtPrinterPort(DocumentsFolder);
    InstalledQtPrinterPort()->SetPdfFolder(pdfFolder);
    QDir().mkpath(pdfFolder);
    InstallQtTrapportPort();
    PrintSettings().Report.PrinterSetup = PdfSetupBlock();
}

// A fresh data folder dir for a register window: a started engine, empty
// description, course and control registers in it, and the data set open.
// False when a step failed.
inline bool OpenFreshDataFolder(const std::string& dir) {
    ResetIsam();
    ResetCourseData();
    ResetMyMsg();
    CourseDataInit({});
    if (!CourseData().EngineStarted) return false;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CourseData().Place.DataDir = dir;
    for (RegisterFile f : {RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr}) {
        CreateFileBlock(allStrng(RegisterName(dir, f)), LayoutOf(f).RecLen, 1, KeyTableOf(f));
        if (!IsamSuccess()) return false;
    }
    return OpenDataSet();
}

}  // namespace bv::ui
