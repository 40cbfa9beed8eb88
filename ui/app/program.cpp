#include "ui/app/program.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/program/infooptions.h"
#include "app/program/instancelock.h"
#include "app/program/programinit.h"
#include "app/settings/folders.h"
#include "app/settings/uilanguage.h"
#include "foundation/textlanguage.h"
#include "qtprint/qtpicturereader.h"
#include "qtprint/qtprinterport.h"
#include "ui/app/aboutbox.h"
#include "ui/app/mainform.h"
#include "ui/app/qtopener.h"
#include "ui/app/splash.h"
#include "ui/foundation/countform.h"
#include "ui/foundation/letterroom.h"
#include "ui/foundation/qtfoundationports.h"
#include "ui/foundation/qtlanguage.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"
#include "ui/printing/previewform.h"
#include "ui/printing/qtprinterdialog.h"
#include "ui/printing/trapportdlg.h"
#include "ui/registers/epickform.h"

namespace bv::ui {

namespace {

// A signal only writes a byte here; the message loop reads it and closes the
// window, because nothing else may be done inside a signal handler.
int SignalPipe[2] = {-1, -1};

void OnStopSignal(int) {
    char b = 1;
    ssize_t n = ::write(SignalPipe[1], &b, 1);
    (void)n;
}

// Set once a stop signal came; the main window, once made, then closes.
bool StopRequested = false;
QPointer<TMainForm> MainWindow;

void StopOrderly() {
    StopRequested = true;
    // Dialogs and boxes end first, then the main window closes and the loop
    // ends; the end sequence runs when the window goes.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
    if (MainWindow) MainWindow->closeExecute();
    QCoreApplication::quit();
}

void CatchStopSignals(QObject* context) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        char b;
        ssize_t n = ::read(SignalPipe[0], &b, 1);
        (void)n;
        StopOrderly();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

int RunProgram(int argc, char** argv) {
    // Answered before the lock and the toolkit: no window and no display needed.
    if (std::optional<int> done = AnswerInfoOption(argc, argv, stdout)) return *done;
    const bool otherCopy = AnotherCopyHoldsLock();
    QApplication app(argc, argv);
    InstallLetterRoom(app);
    InstallWindowLanguage(app, CurrentLanguageOf(Program().PgmName.Str()));
    Languages().Printed = CurrentPrintLanguageOf(Program().PgmName.Str());
    if (otherCopy) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8("info"),
                        Sv::tr("banvima körs redan"), QMessageBox::Ok);
        box.setObjectName("info");
        box.exec();
        return 0;
    }
    if (!InstanceLockRefusal().empty()) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8("info"),
                        ShownText(InstanceLockRefusal()), QMessageBox::Ok);
        box.setObjectName("info");
        box.exec();
    }
    QApplication::setWindowIcon(QIcon(ProgramIconPicture(64)));
    CatchStopSignals(&app);
    InstallQtFoundationPorts();
    InstallQtPrinterPort(DocumentsFolder);
    InstallQtPrinterDialog();
    InstallQtPreviewPort();
    InstallQtCounterPort();
    InstallQtTrapportPort();
    InstallQtPictureReader();
    const std::unique_ptr<PickWindowScope> pickWindow = InstallQtPickWindow();
    InstallQtOpener();

    auto splash = std::make_unique<TSplashForm>();
    splash->ShowNow();
    // The application title names the program in the desktop's task list. It is
    // not made the display name: that would be appended to every box's title.
    QApplication::setApplicationName(QString::fromUtf8("banvimaw32"));

    auto window = std::make_unique<TMainForm>();
    MainWindow = window.get();
    if (!window->FormCreate()) return OutOfMemoryExitCode;
    splash.reset();
    int rc = 0;
    if (!StopRequested) {
        window->show();
        rc = app.exec();
    }
    window.reset();  // the end sequence saves the environment
    RemoveQtFoundationPorts();
    return rc;
}

}  // namespace bv::ui
