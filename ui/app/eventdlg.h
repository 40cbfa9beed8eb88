#pragma once
// The dialog "tävling" of the arkiv menu: the event's name and date that the
// data set keeps (registers/eventfile.h) and the report headers print. OK
// stores them (an empty field clears its value); a date that is no day of
// the calendar, or a file that cannot be written, is said and the dialog
// stays open with what was typed.
#include <QDialog>

#include "ui/foundation/layer.h"

class QLineEdit;
class QPushButton;

namespace bv::ui {

class TEventDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEventDlg(QWidget* parent = nullptr);
    // Loads the stored event into the fields; false when the file is there
    // but unreadable (the notice has then said why, and nothing is changed).
    bool Load();
    void accept() override;

    QLineEdit* edNamn;
    QLineEdit* edDatum;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

// Shows the dialog modally over owner.
void EventCommand(QWidget* owner);

}  // namespace bv::ui
