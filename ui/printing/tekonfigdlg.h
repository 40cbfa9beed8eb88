#pragma once
// The settings dialog "inställningar": the pages "rapporter" and "etiketter",
// each with ten tabs of the report or label settings, the computer name, OK
// and a status line. A tab's setting is read from the environment file when
// the tab is chosen and written back when it is left, when its page is left
// and when the dialog closes; a refused number keeps the tab (and the dialog)
// where it is. Modal.
#include <QDialog>

#include "app/settings/konfigtabs.h"
#include "ui/foundation/layer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace bv::ui {

class TOwnerTabBar;
class TOwnerTabWidget;
class TPanelBar;

class TEKonfigDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEKonfigDlg(QWidget* parent = nullptr);

    enum Page { RapportPage = 0, EtikettPage = 1 };

    TOwnerTabWidget* KonfigPageControl = nullptr;
    QLineEdit* datornamn = nullptr;
    // The windows' language: as the system, Swedish or English; kept in a file
    // of its own beside the environment file and taken at the next start.
    QComboBox* cbSprak = nullptr;
    // The printed words' language: Swedish or English; kept in the same file
    // and taken at once.
    QComboBox* cbUtskrift = nullptr;
    QPushButton* OKButton = nullptr;
    TPanelBar* StatusBarEKonfig = nullptr;

    TOwnerTabBar* RapportTabControl = nullptr;
    QLineEdit* rapportnamn = nullptr;
    QLineEdit* fottext = nullptr;
    QPushButton* RapportDlgButton1 = nullptr;
    QPushButton* RapportDlgButton2 = nullptr;
    QLineEdit* RaSkrivarval = nullptr;
    QLineEdit* RaKolumnEdit = nullptr;
    QPushButton* RaFontButton[FontCount] = {};  // RaBitBtnStorFont, ...Mellan, ...Liten
    QLineEdit* RaFontEdit[FontCount] = {};      // RaEditStorFont, ...
    TOwnerTabWidget* BildPageControl = nullptr;
    QLabel* PrBild[SlotCount] = {};
    QCheckBox* cbAktiv[SlotCount] = {};  // 1..4
    // The layout options of the description sheet.
    QCheckBox* cbTredjeLinje = nullptr;
    QCheckBox* cbStigning = nullptr;
    QCheckBox* cbKilometer = nullptr;
    QComboBox* cbBlankettSort = nullptr;    // symboler, text, symboler och text
    QComboBox* cbBlankettSprak = nullptr;   // svenska, engelska
    QLineEdit* PrBildSize[SlotCount] = {};  // 1..4

    TOwnerTabBar* EtikettTabControl = nullptr;
    QLineEdit* etikettnamn = nullptr;
    QPushButton* etikettDlgBtn1 = nullptr;
    QPushButton* etikettDlgBtn2 = nullptr;
    QLineEdit* EtSkrivarval = nullptr;
    QPushButton* EtFontButton[FontCount] = {};   // EtBitBtnStorFont, ...
    QLineEdit* EtFontEdit[FontCount] = {};       // EtEditStorFont, ...
    QLineEdit* EtNumber[LabelNumberCount] = {};  // by LabelNumber: EtXn, Etcopies, ...

    // ChoosePicture (slot): the open-picture dialog for slot 1..4.
    void ChoosePicture(int slot);

public slots:
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeReportPage(QWidget* page);
    void MakeLanguageChoice();
    void SaveLanguageChoice();
    void MakeSheetLayoutGroup(QWidget* page);
    void MakeLabelPage(QWidget* page);
    // The group "utskriftsfonter": prefix "Ra" or "Et" names its controls.
    void MakeFontGroup(QWidget* parent, int x, int y, const char* prefix, QPushButton** buttons,
                       QLineEdit** edits);

    ReportTabView ReadReportView() const;
    LabelTabView ReadLabelView() const;
    void ShowReportView(const ReportTabView& v);
    void ShowLabelView(const LabelTabView& v);
    void ShowPictures();
    void ShowTabNames();
    // Shows a new status message in the status line, with a beep.
    void ShowStatus();

    bool SaveReport();
    bool SaveLabel();
    // The tab's setting from the file; false when the file cannot be read
    // (the controls then show the setting in memory).
    bool LoadReport();
    bool LoadLabel();
    // Shows tab index of bar without the change running its save and load.
    void SelectTab(QTabBar* bar, int index);

    void ReportTabChanged(int index);
    void LabelTabChanged(int index);
    void PageChanged(int index);
    void FontClick(Page page, int f);
    void PrinterClick(Page page);
    void PictureClick(int slot);

    // The tabs shown before the change now under way.
    int reportTab_ = 0, labelTab_ = 0, page_ = 0;
    // Set while a refused change is taken back.
    bool revert_ = false;
};

// The konfig button's command: the dialog over owner.
void KonfigExecute(QWidget* owner);

}  // namespace bv::ui
