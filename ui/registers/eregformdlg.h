#pragma once
// The register window: every live record of one register as one line, with
// new, change (also a double click), delete, print and close. The logic and
// the list live in the model; the window mirrors the list and hands the
// user's selection to the model before each command.
#include <QDialog>

#include "registers/eregmodel.h"
#include "ui/foundation/layer.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class QStatusBar;

namespace bv::ui {

class TERegFormDlg : public QDialog, protected RegEditDialog {
    Q_OBJECT
public:
    TERegFormDlg(ERegModel& model, const char* caption, QWidget* parent);

    QListWidget* ERegListBox;
    QPushButton* newbtn;
    QPushButton* changebtn;
    QPushButton* deletebtn;
    QPushButton* printbtn;
    QPushButton* closebtn;
    QStatusBar* StatusBar1;

protected:
    // Reads the register into the list; the concrete window calls it when
    // its model is ready.
    void FormCreate();
    void EditEntry(bool add);
    void EraseEntry();
    // The list print of the selected entries; a register may print otherwise.
    virtual void PrintClick();
    void ListClick();
    void ShowStatus();
    // Hands the list's selection to the model.
    void TakeSelection();
    // Puts w above the list (a search field).
    void AddAboveList(QWidget* w);
    // Gives the line of entry ix more than its text (a picture); none here.
    virtual void DecorateItem(QListWidgetItem* item, int ix);
    // Mirrors the model's list in the list control.
    void ShowList();

private:
    ERegModel& model_;
    // The caption's Swedish source: the printed list is headed by it in the
    // printing language, whatever the windows show.
    const char* caption_;
    QVBoxLayout* box_ = nullptr;
    bool showing_ = false;
};

}  // namespace bv::ui
