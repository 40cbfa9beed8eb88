#pragma once
// The register windows of controls and courses, each with its edit dialog.
#include "registers/courseregs.h"
#include "ui/foundation/layer.h"
#include "ui/registers/eregformdlg.h"

namespace bv::ui {

class TKontrRegForm : public TERegFormDlg {
    Q_OBJECT
public:
    explicit TKontrRegForm(QWidget* parent);

private:
    bool Run(bool add, int32_t rec) override;
    KontrRegModel model_;
};

class TBanRegForm : public TERegFormDlg {
    Q_OBJECT
public:
    explicit TBanRegForm(QWidget* parent);

private:
    bool Run(bool add, int32_t rec) override;
    BanRegModel model_;
};

}  // namespace bv::ui
