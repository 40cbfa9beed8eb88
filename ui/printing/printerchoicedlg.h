#pragma once
// The printer choice of the settings dialog's "skrivare" buttons: every
// printer the program can print on in one list (the machine's printers, the
// "PDF" printer and, where the program has a preview window,
// "Förhandsgranskning"), the paper and its orientation. The platform's own
// print dialog, for a printer's driver options, is a button away.
#include <QDialog>

#include "qtprint/qtprinterport.h"
#include "ui/foundation/layer.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace bv::ui {

class TPrinterChoiceDlg : public QDialog {
    Q_OBJECT
public:
    // Opens on the port's current printer, paper and orientation.
    explicit TPrinterChoiceDlg(QtPrinterPort& port, QWidget* parent = nullptr);

    // Makes the choice the port's current printer; false with the reason in
    // the status message when the printer is gone.
    bool Apply();

    QComboBox* cbPrinter = nullptr;
    QComboBox* cbPaper = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    QPushButton* btnProperties = nullptr;

private:
    bool ChosenIsVirtual() const;
    void ShowPropertiesState();
    void OpenPlatformDialog();
    QtPrinterPort& port_;
};

}  // namespace bv::ui
