#pragma once
// The register window of labels: each label listed by its key, and the
// print button printing the selected labels on label sheets.
#include "labels/etikettregister.h"
#include "ui/foundation/layer.h"
#include "ui/registers/eregformdlg.h"

namespace bv::ui {

class TEEtikettRegForm : public TERegFormDlg {
    Q_OBJECT
public:
    explicit TEEtikettRegForm(QWidget* parent);

protected:
    void PrintClick() override;

private:
    bool Run(bool add, int32_t rec) override;
    EtikettRegModel model_;
};

}  // namespace bv::ui
