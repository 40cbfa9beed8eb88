// Helpers the window tests share.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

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
