#pragma once
// The pick window: the lines of a pick list, one or several to choose, with
// the all-button in multiple mode; and the toolkit's form of the pick
// window port.
#include <QDialog>
#include <memory>

#include "registers/epick.h"
#include "ui/foundation/layer.h"

class QListWidget;
class QPushButton;
class QStatusBar;

namespace bv::ui {

class TEPickForm : public QDialog {
    Q_OBJECT
public:
    TEPickForm(QWidget* parent, const QString& name, bool multi, bool sorted);

    QListWidget* EPickListBox;
    QPushButton* okBtn;
    QPushButton* allbtn;
    QPushButton* cancelBtn;
    QStatusBar* StatusBar1;

    void SetStatus();

private:
    void AllClick();
    PickFormState state_;
};

class QtPickWindow : public PickWindowPort {
public:
    bool Run(std::string_view caption, bool multi, bool sort, const std::vector<std::string>& lines,
             std::vector<bool>& selected) override;
};
// The Qt pick window, installed while the returned scope lives: the program
// holds it to its end, and the core gets its previous port back then.
[[nodiscard]] std::unique_ptr<PickWindowScope> InstallQtPickWindow();

}  // namespace bv::ui
