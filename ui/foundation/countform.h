#pragma once
// The progress counter window and the toolkit's side of the counters: up to
// eight one-line status bars, an "avbryt" button when the run may be
// cancelled. While the outermost counter lives its owner is disabled.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

#include "foundation/counter.h"
#include "foundation/cursor.h"
#include "foundation/shortstr.h"
#include "ui/foundation/layer.h"

class QPushButton;

namespace bv::ui {

class TPanelBar;

class TCountForm : public QWidget {
    Q_OBJECT
public:
    // Init: owner, with the cancel button, hg status lines (0..8), nesting
    // depth count (1 for the outermost), caption name (1252).
    TCountForm(QWidget* Aowner, bool Acanc, int Ahg, int Acount, const allStrng& Aname);
    ~TCountForm() override;

    bool AbortedCounter() const;
    TPanelBar* bar(int i) const { return countW[size_t(i)]; }
    QPushButton* cancelButton() const { return cancelbtn; }

    bool canc;
    bool abbad = false;
    int hg;
    int count;
    allStrng name;
    CursorShape tmpcursor = CursorShape::Default;
    QPointer<QWidget> pOwner;

public slots:
    void cancelbtnClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void FormCreate();
    void FormDestroy();
    QPushButton* cancelbtn = nullptr;
    std::array<TPanelBar*, 8> countW{};
    QPixmap Backdrop;
    int Scale = 100;
};

// Installs the counter windows of the toolkit (once, at start).
void InstallQtCounterPort();

}  // namespace bv::ui
