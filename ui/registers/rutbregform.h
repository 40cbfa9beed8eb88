#pragma once
// The register window of the descriptions: every entry with its picture,
// search word, box and text, a search field over search word and text, and
// new, change and delete of the newer register (the older one is listed
// only). The sheet's frame words are marked and asked about before they go.
#include <map>

#include "registers/descregmodel.h"
#include "registers/records.h"
#include "ui/foundation/layer.h"
#include "ui/registers/eregformdlg.h"

class QLineEdit;

namespace bv::ui {

class TRutbRegForm : public TERegFormDlg {
    Q_OBJECT
public:
    explicit TRutbRegForm(QWidget* parent);

    QLineEdit* edSearch;

private:
    bool Run(bool add, int32_t rec) override;
    void DecorateItem(QListWidgetItem* item, int ix) override;
    // Hides the lines that do not match the search field.
    void Filter();
    RutbRegModel model_;
    std::map<int32_t, Rutb24Rec> shown_;  // the records of the lines, by number
};

}  // namespace bv::ui
