#pragma once
// The two about boxes of the info button: the program's own (name, version,
// build date, icon and the memory report) and the product family's picture page,
// which any click closes.
#include <QDialog>

#include "ui/foundation/layer.h"

class QLabel;
class QPushButton;

namespace bv::ui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;  // the memory report
    QPushButton* OKButton;
};

class TAboutBoxX : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBoxX(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    // Return, Enter and Space close it as a click does (Escape closes any dialog).
    void keyPressEvent(QKeyEvent*) override;
};

// The program's icon: the control flag.
QPixmap ProgramIconPicture(int size);

}  // namespace bv::ui
