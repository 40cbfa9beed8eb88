// Helpers the window tests share.
#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "app/folders.h"
#include "qtprint/qtprinterport.h"
#include "ui/foundation/qtfoundationports.h"

// Runs act on the modal window as soon as it is up (a modal dialog or box runs
// its own loop, so the test cannot act on it after exec() returns).
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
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
