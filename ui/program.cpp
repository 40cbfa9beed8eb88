/*
 * Starts Qt, shows the main window and returns the event loop's exit code.
 */
#include "ui/program.h"

#include <QApplication>
#include <QMainWindow>

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("banvimaw32");
    w.show();
    return app.exec();
}
