#pragma once
// The directory dialog: a drive list (home, documents, the file system and
// the mounted volumes) above a directory tree of the chosen drive, OK and
// Cancel, and a status bar for hints. sdir is the directory chosen so far,
// tmpdir the one the dialog was opened with.
#include <QDialog>
#include <string>
#include <vector>

#include "app/settings/datadirchoice.h"
#include "ui/foundation/layer.h"

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace bv::ui {

class TPanelBar;

class Tedatadir : public QDialog {
    Q_OBJECT
public:
    // title is a program text (1252), startDir a file-system name.
    Tedatadir(QWidget* parent, const std::string& title, const std::string& startDir);

    std::string sdir, tmpdir;

    QComboBox* DriveComboBox1;
    QTreeView* DirectoryListBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    TPanelBar* StatusBar1;

    // The directory the tree stands on; the drive's root when none is current.
    std::string TreeDirectory() const;
    // Makes dir the tree's current directory (the drive list follows).
    void SetTreeDirectory(const std::string& dir);
    // sdir checked and shown in the tree.
    void CheckDir();

public slots:
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowDrive(int index);
    void ShowChosen();
    std::vector<DriveRoot> Drives;
    QFileSystemModel* Model;
    QString Problem;  // why the chosen directory cannot be shown
    bool Checking = false;
};

// Shows the dialog modally; the chosen directory after OK, empty after Cancel.
NativePath DirectoryChoice(QWidget* parent, const std::string& title, const NativePath& startDir);

}  // namespace bv::ui
