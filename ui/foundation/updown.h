#pragma once
// An up/down control: two arrow buttons that step a whole number between a
// minimum and a maximum, shown in the edit field it is bound to.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "ui/foundation/layer.h"

class QToolButton;

namespace bv::ui {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void setRange(int min, int max);
    void setIncrement(int step) { Increment = step; }
    int minimum() const { return Min; }
    int maximum() const { return Max; }
    int position() const { return Position; }
    // Sets the position, kept within the range, and shows it in the bound edit.
    void setPosition(int v);
    // Binds the edit field: its text shows the position, a number typed into
    // it becomes the position, and the Up and Down keys in it step it (the
    // arrow buttons are for the mouse and take no focus).
    void setAssociate(QLineEdit* edit);
    // Whether a text in the bound edit that is not a whole number in range
    // stays as typed, for the owner to refuse, instead of giving way to the
    // position (the default).
    void setKeepsInvalidText(bool keep) { KeepsInvalidText = keep; }

signals:
    void positionChanged(int value);

public slots:
    void stepUp() { setPosition(Position + Increment); }
    void stepDown() { setPosition(Position - Increment); }

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void takeEditText();
    QToolButton* Up;
    QToolButton* Down;
    QPointer<QLineEdit> Associate;
    // The associate's identity for the event filter; never dereferenced.
    const QObject* associateObject_ = nullptr;
    int Min = 0, Max = 100, Increment = 1, Position = 0;
    bool KeepsInvalidText = false;
};

}  // namespace bv::ui
