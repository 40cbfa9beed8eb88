#pragma once
// The statistics dialog: the record counts of the open registers.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TOlStatistikDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOlStatistikDlg(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
};
