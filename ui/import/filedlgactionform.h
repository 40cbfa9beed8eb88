#pragma once
// The file choice window of the product family: the user puts together a list
// of files from one directory, each shown as its entry (sort number, first
// keyword, name) and kept in the order of the entries' texts; kinds of file
// the caller names may occur only once. On OK the caller's action runs on each
// chosen file in list order. The window moves through the file system's names;
// entries, captions, filters and tables are program texts (1252), and so are
// the folder and the names the action is given: a folder or file whose name
// 1252 cannot hold is refused with a message, never mangled.
#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/nativepath.h"
#include "foundation/shortstr.h"
#include "ui/foundation/layer.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;

namespace bv::ui {

class TFileDlgActionForm : public QDialog {
    Q_OBJECT
public:
    // The action on file i (from 1) of n, named within dir (both 1252).
    using FileAction =
        std::function<void(const std::string& dir, const std::string& name, int i, int n)>;

    // caption empty: "välj filer". filter: pairs "description|masks" joined by
    // "|", masks joined by ";"; all files are offered after them. sorter: each
    // keyword preceded by its two-digit sort number. notallowed: the sort
    // numbers allowed once, each followed by "*". dir: where the window opens
    // (the current directory when it does not exist).
    TFileDlgActionForm(QWidget* parent, std::string_view caption, std::string_view filter,
                       std::string_view sorter, std::string_view notallowed, const NativePath& dir,
                       FileAction action);

    // Shows the window; on OK runs the chosen files and returns true.
    bool Execute();
    // Runs the action on every entry in list order, then empties the list.
    void RunChosen();

    // The directory the directory list shows, as a program text.
    std::string Directory() const { return dirText_; }
    // The chosen entries in list order.
    const std::vector<std::string>& Entries() const { return entries_; }

    // Moves the lists to dir when it exists and 1252 can hold its name (the
    // chosen list empties); false otherwise, with the reason in the status bar.
    bool ChangeDirectory(const NativePath& dir);
    // The roots the drive list offers: home, documents, "/" and the mounted volumes.
    static std::vector<std::pair<QString, QString>> Drives();

    allStrng notallowed;  // kinds allowed once, with "99*"
    allStrng sorter;

    QLineEdit* editDir;
    QComboBox* DriveComboBox1;
    QListWidget* DirectoryListBox1;
    QListWidget* FileListBox1;
    QComboBox* FilterComboBox1;
    QListWidget* ActionFilesList;
    QPushButton* IncludeBtn;
    QPushButton* excludeBtn;
    QPushButton* excludeAllBtn;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QStatusBar* StatusBar1;

public slots:
    void IncludeBtnClick();
    void excludeBtnClick();
    void excludeAllBtnClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BuildControls();
    void FillDirectoryList();
    void FillFileList();
    void FillDriveList();
    void ShowEntries();
    void SetButtonStates();
    void editDirEnter();
    void DirectoryActivated(QListWidgetItem* item);

    NativePath dir_;
    std::string dirText_;  // dir_ as a program text
    std::vector<std::string> entries_;
    std::vector<std::string> names_;  // the file name of each entry, as the file system has it
    // Name filters of each item of the filter list.
    std::vector<QStringList> masks_;
    FileAction action_;
};

}  // namespace bv::ui
