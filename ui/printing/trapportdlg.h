#pragma once
// The print job's progress dialog "rapport" and the toolkit's side of it:
// from the top a Cancel button, the printer and the job title, two progress
// bars (the second never moves), the page count, the item count and five
// status lines. Modeless; the job that made it destroys it. The window's
// close icon does nothing: Cancel is the way to stop a job.
#include <QPointer>
#include <QWidget>

#include "printing/engine/trapport.h"
#include "ui/foundation/layer.h"

class QProgressBar;
class QPushButton;

namespace bv::ui {

class TPanelBar;

class TrapportDlg : public QWidget {
    Q_OBJECT
public:
    explicit TrapportDlg(QWidget* owner);

    TPanelBar* sbSkrivarDevice = nullptr;
    TPanelBar* sbSkrivarJobb = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    TPanelBar* sbRapportSidor = nullptr;
    TPanelBar* sbAntal = nullptr;
    TPanelBar* StatusBar[5] = {};
    QPushButton* CancelButton = nullptr;

    bool Cancelled() const { return cancelled_; }

public slots:
    void CancelClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape is Cancel.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool cancelled_ = false;
};

class QtTrapportPort : public TrapportPort {
public:
    std::unique_ptr<TrapportWindow> MakeTrapport(void* owner) override;
    void SetOwnerEnabled(void* owner, bool enabled) override;
};

// Installs the dialog of the toolkit (once, at start).
void InstallQtTrapportPort();

}  // namespace bv::ui
