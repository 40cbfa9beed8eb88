#pragma once
// The framework layer of the main window shared by the programs of the
// family: the status bars of data directory, settings and messages, the
// button row with the window-scale control, the link labels and the
// framework menu, and the start and end steps that belong to every program.
// The program's own window derives from it and adds its menu and commands.
#include <QColor>
#include <QCursor>
#include <QMainWindow>
#include <array>
#include <vector>

#include "app/program/statushistory.h"
#include "app/program/userguide.h"
#include "app/program/windowscale.h"
#include "app/settings/konfigrec.h"
#include "foundation/shortstr.h"
#include "ui/foundation/layer.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace bv::ui {

class TPanelBar;
class TUpDown;

class TVimaMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Until the window is first shown its frame is not known; this much is
    // kept free for it.
    static constexpr int FrameAllowanceWidth = 8, FrameAllowanceHeight = 32;

    explicit TVimaMainForm(QWidget* parent = nullptr);
    ~TVimaMainForm() override;

    // Geometry, scale and layout, background picture, cursor, message-box owner.
    void VimaFormCreate();
    // Takes the window's message-box owner away again.
    void VimaFormDestroy();
    // The environment start; false when the program must end (out of memory).
    bool ProgramInit(Tappname ApgmI);
    void ProgramExit(int scale, int left, int top, int width, int height);
    void closeExecute();
    // F10: the first menu of the menu bar that can be used opens, its first
    // usable item marked, for the arrow keys to go on from.
    void OpenMenuBar();
    // Opens a web address, mail address or document with the desktop's
    // handler; when that fails, beeps and names in a box what to open by hand.
    void doTheClick(const QString& target);
    void doTheClick(const OpenTarget& target);
    // Opens a page of the installed user guide; a box says where the guide
    // was looked for when it is not there.
    void OpenGuidePage(GuidePage page);
    // Shows txt as the newest message; the two before it move right.
    void doStatusBar(const MyMsgStrng& txt);
    // Shows MyMsg when it is not the message last shown; merges the framework menu.
    void xMyMsgUpdate();
    // The data directory and the names of the current report and label settings.
    void ShowSettingStatusBars();
    // One of the two about boxes, with equal chance, modal.
    void infoExecute();
    // The program's about box (false) or the product family's (true), modal.
    void ShowAboutBox(bool family);

    // The controls, named as in the window's design.
    TPanelBar* emainstatusbar1;
    TPanelBar* datadirstatusbar;
    TPanelBar* PrEnvStatusbar;
    TPanelBar* etikettenvstatusbar;
    TPanelBar* datastatusbar;
    QPushButton* buttonDataLib;
    QPushButton* buttonKonfig;
    QPushButton* editbutton;
    QPushButton* infobutton;
    QPushButton* quitbutton;
    QLineEdit* EditFormScale;
    TUpDown* UpDown1;
    QLabel* Label5;  // the manual
    std::array<QLabel*, 12> bg_mainframe{};
    QMenu* emainformmenu;

    QCursor saveCursor;
    QColor saveColor;
    // The background picture shown, 1..11; 0 before VimaFormCreate.
    int ShownBackground() const { return Background; }
    const StatusHistory& History() const { return Messages; }

public slots:
    void quitbuttonClick();
    void plusgiroMenuClick();
    virtual void postgiroMenuClick();
    virtual void bankgiroMenuClick();
    virtual void etikettMenuClick();
    virtual void infobuttonClick();
    virtual void buttonDataLibClick();
    void buttonKonfigClick();
    void editbuttonClick();

protected:
    // The size of the screen the window opens on; the scale follows it.
    virtual QSize ScreenSize() const;
    // The part of the screen under the window that windows may take (the
    // desktop's panels left out); the window is kept inside it.
    virtual QRect AvailableArea() const;
    // Where the user guide lies; the installed one unless a test says otherwise.
    virtual GuideLookup Guide() const;

    // The window's menu bar: the program's menu with the framework menu at its end.
    virtual void MergeFrameworkMenu();
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The client area that holds the controls.
    QWidget* Client;

private:
    void MakeControls();
    void PlaceControls();
    // Lowers the scale while the window is larger than the available area,
    // then moves the window inside it.
    void KeepInsideScreen();
    QSize FrameExtra() const;
    void FollowClientSize();
    void ShowHistory();
    // What a click on the link label opens: the manual.
    void LinkClick(QLabel* label);
    struct Placed {
        QWidget* Control;
        Box Place;
        int Anchor;
    };
    std::vector<Placed> Layout;
    int LayoutWidth = MainDesignWidth, LayoutHeight = MainDesignHeight;
    StatusHistory Messages;
    int Background = 0;
    bool OwnerPushed = false;
    bool HintShown = false;
    bool ShownOnce = false;
};

}  // namespace bv::ui
