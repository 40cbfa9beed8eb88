#pragma once
// The statistics dialog: the record counts of the open registers.
#include <QDialog>

#include "ui/foundation/layer.h"

class QPlainTextEdit;
class QPushButton;

namespace bv::ui {

class TOlStatistikDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOlStatistikDlg(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
};

}  // namespace bv::ui
