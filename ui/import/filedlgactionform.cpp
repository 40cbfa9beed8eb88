/*
 * Lets the user gather files from one folder into a list and then runs an action on each of them.
 * ChangeDirectory is the hub: the constructor, the path field, the drive box and the folder list
 * all go through it, and it refills the views and empties the chosen list. The chosen files live
 * in entries_ and names_, two vectors that share their indexes, and ActionFilesList is redrawn
 * from entries_ after changes. Execute shows the window and, after OK, passes the entries to the
 * action one by one.
 */
#include "ui/import/filedlgactionform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "app/settings/folders.h"
#include "foundation/beep.h"
#include "foundation/codepage.h"
#include "import/filechoice.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// The directories above dir, from the root down to dir itself.
QStringList PathFromRoot(const QString& dir) {
    // Prepending while climbing puts the root first: "/home/x" gives "/", "/home", "/home/x". cdUp
    // fails at the root and ends the loop.
    QStringList chain;
    QDir d(dir);
    chain.prepend(d.absolutePath());
    while (d.cdUp()) chain.prepend(d.absolutePath());
    return chain;
}

// File systems a user keeps files on: not the kernel's and the system's own.
bool IsUserVolume(const QStorageInfo& v) {
    if (!v.isValid() || !v.isReady()) return false;
    QString root = v.rootPath();
    if (root == "/") return false;
    // The closing slashes keep "/mnt2" from passing as "/mnt"; the second comparison, with a slash
    // added, lets a volume mounted at "/home" itself through.
    static const char* userPlaces[] = {"/media/", "/mnt/", "/run/media/", "/home/", "/srv/"};
    for (const char* p : userPlaces)
        if (root.startsWith(QLatin1String(p)) || root + "/" == QLatin1String(p)) return true;
    return false;
}

}  // namespace

// The order matters: the controls must exist before they are filled, and the filters and drives
// must be in place before ChangeDirectory, which reads both. A start folder that is empty or
// refused gives way to the current directory.
TFileDlgActionForm::TFileDlgActionForm(QWidget* parent, std::string_view caption,
                                       std::string_view filter, std::string_view sorterText,
                                       std::string_view notallowedText, const NativePath& dir,
                                       FileAction action)
    : QDialog(parent), action_(std::move(action)) {
    setObjectName("FileDlgActionForm");
    sorter = sorterText;
    notallowed = OnceOnlyKinds(notallowedText);
    BuildControls();
    setWindowTitle(caption.empty() ? Sv::tr(DefaultChoiceCaption) : ShownText(caption));

    // "description|masks|description|masks...", all files last.
    QStringList parts = FromCp(ChoiceFilters(filter)).split('|');
    // Takes the parts in pairs; a last description without masks is dropped. One item and one mask
    // list are added per round, so the combo box index is also the index into masks_.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FilterComboBox1->addItem(Sv::tr(parts[i].toUtf8().constData()));
        QStringList m = parts[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& s : m)
            if (s == "*.*") s = "*";  // every file, with or without a dot
        masks_.push_back(m);
    }
    FilterComboBox1->setCurrentIndex(0);
    // Connected after the filling, because adding the first item already changes the current
    // index, and the file list would then be read before there is a folder.
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        FillFileList();
        SetButtonStates();
    });

    FillDriveList();
    if (dir.empty() || !ChangeDirectory(dir)) ChangeDirectory(NativePathOfQt(QDir::currentPath()));
}

void TFileDlgActionForm::BuildControls() {
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(640), S(420));

    editDir = new QLineEdit(QStringLiteral("*.*"), this);
    editDir->setObjectName("editDir");
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setToolTip(
        Sv::tr("mappar med systemattribut syns tyvärr inte här, använd ovanstående textinmating"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName("FileListBox1");
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox1->setToolTip(
        Sv::tr("dubbelklicka för att lägga till en fil i listan, välj med ctrl och musklick och "
               "klicka på pilen för att lägga till i listan"));
    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName("FilterComboBox1");
    ActionFilesList = new QListWidget(this);
    ActionFilesList->setObjectName("ActionFilesList");
    ActionFilesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fixed(QStringLiteral("Courier New"));
    // If the named font is missing, the hint makes Qt pick another fixed-pitch one.
    fixed.setStyleHint(QFont::Monospace);
    ActionFilesList->setFont(fixed);

    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(Sv::tr(text), this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // take Return from OK.
        b->setAutoDefault(false);
        return b;
    };
    IncludeBtn = button("IncludeBtn", ">");
    excludeBtn = button("excludeBtn", "<");
    excludeAllBtn = button("excludeAllBtn", "<<");
    // The arrows have no letter to underline: Alt and an arrow key move files.
    IncludeBtn->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    excludeBtn->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    excludeAllBtn->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Left));
    IncludeBtn->setToolTip(Sv::tr("lägg till de valda filerna (Alt+höger)"));
    excludeBtn->setToolTip(Sv::tr("ta bort de valda ur listan (Alt+vänster)"));
    excludeAllBtn->setToolTip(Sv::tr("töm listan (Alt+Skift+vänster)"));
    // Marked here because the helper calls tr() with a variable, which the catalogue tools cannot
    // read.
    btnOK = button("btnOK", QT_TRANSLATE_NOOP("Sv", "&OK"));
    btnOK->setDefault(true);
    btnCancel = button("btnCancel", QT_TRANSLATE_NOOP("Sv", "&Avbryt"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(editDir);
    left->addWidget(DriveComboBox1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(DirectoryListBox1, 1);
    lists->addWidget(FileListBox1, 1);
    left->addLayout(lists, 1);
    left->addWidget(FilterComboBox1);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    for (QPushButton* b : {IncludeBtn, excludeBtn, excludeAllBtn}) {
        b->setFixedWidth(S(36));
        arrows->addWidget(b);
    }
    arrows->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(ActionFilesList, 1);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(btnOK);
    okRow->addWidget(btnCancel);
    right->addLayout(okRow);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 5);
    body->addLayout(arrows);
    body->addLayout(right, 6);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(S(6), S(6), S(6), 0);
    all->addLayout(body, 1);
    all->addWidget(StatusBar1);

    connect(IncludeBtn, &QPushButton::clicked, this, &TFileDlgActionForm::IncludeBtnClick);
    connect(excludeBtn, &QPushButton::clicked, this, &TFileDlgActionForm::excludeBtnClick);
    connect(excludeAllBtn, &QPushButton::clicked, this, &TFileDlgActionForm::excludeAllBtnClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The selection is reduced to the clicked file first, since IncludeBtnClick adds whatever is
    // selected.
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        FileListBox1->clearSelection();
        item->setSelected(true);
        IncludeBtnClick();
    });
    connect(ActionFilesList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ActionFilesList->clearSelection();
        item->setSelected(true);
        excludeBtnClick();
    });
    connect(DirectoryListBox1, &QListWidget::itemActivated, this,
            &TFileDlgActionForm::DirectoryActivated);
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this,
            &TFileDlgActionForm::DirectoryActivated);
    connect(editDir, &QLineEdit::returnPressed, this, &TFileDlgActionForm::editDirEnter);
    // activated comes from the user's choice only, so the setCurrentIndex in ChangeDirectory does
    // not lead back here.
    connect(DriveComboBox1, &QComboBox::activated, this, [this](int i) {
        ChangeDirectory(NativePathOfQt(DriveComboBox1->itemData(i).toString()));
    });
}

// Collects label and path pairs in a fixed order: home, documents, the root, then the mounted user
// volumes. Paths that are empty or no folder are skipped.
std::vector<std::pair<QString, QString>> TFileDlgActionForm::Drives() {
    std::vector<std::pair<QString, QString>> roots;
    auto add = [&roots](const QString& label, const QString& path) {
        if (path.isEmpty() || !QFileInfo(path).isDir()) return;
        QString clean = QDir::cleanPath(path);
        // The first label wins: if the documents folder is the home folder, just the home entry
        // remains.
        for (const auto& r : roots)
            if (r.second == clean) return;
        roots.push_back({label + QStringLiteral("  ") + clean, clean});
    };
    add(Sv::tr("hem"), QDir::homePath());
    add(Sv::tr("dokument"), QtPathOf(DocumentsFolder()));
    add(Sv::tr("filsystem"), QStringLiteral("/"));
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (IsUserVolume(v))
            add(v.displayName() == v.rootPath() ? QFileInfo(v.rootPath()).fileName()
                                                : v.displayName(),
                v.rootPath());
    return roots;
}

void TFileDlgActionForm::FillDriveList() {
    DriveComboBox1->clear();
    // The path travels as item data; ChangeDirectory and the activated handler read that, not the
    // label.
    for (const auto& [label, path] : Drives()) DriveComboBox1->addItem(label, path);
}

// Moves the window to dir, or returns false and leaves folder, lists and chosen entries as they
// were. Both checks therefore come before the first assignment. A relative path is resolved
// against the current directory.
bool TFileDlgActionForm::ChangeDirectory(const NativePath& dir) {
    QFileInfo fi(QtPathOf(dir));
    if (dir.empty() || !fi.isDir()) return false;
    const NativePath target = NativePathOfQt(QDir::cleanPath(fi.absoluteFilePath()));
    std::string text;
    // The folder must also be expressible as program text, because that form is what the entries
    // and the action receive; if it is not, the status bar says so.
    if (!ProgramPathText(target, text)) {
        StatusBar1->showMessage(ShownText(UnholdableNameText(NameKind::Folder, target)));
        return false;
    }
    dir_ = target;
    dirText_ = text;
    // RunChosen passes one folder for all entries, so files chosen in the old folder cannot stay.
    // Entering the same folder again through the path field empties the list as well.
    entries_.clear();
    names_.clear();
    editDir->setText(QtPathOf(dir_));
    // The drive is the root that holds the directory most closely.
    int best = -1, bestLen = -1;
    QString d = QtPathOf(dir_);
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        QString root = DriveComboBox1->itemData(i).toString();
        // The added slash makes whole names count: "/home/x" holds "/home/x/maps" but not
        // "/home/x2". For "/home/x/maps", the root "/" scores 1 and "/home/x" scores 7, so the
        // latter is selected.
        bool holds = d == root || d.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > bestLen) {
            best = i;
            bestLen = int(root.size());
        }
    }
    // Stays -1, which shows no drive, when no root in the list holds the folder.
    DriveComboBox1->setCurrentIndex(best);
    FillDirectoryList();
    FillFileList();
    ShowEntries();
    SetButtonStates();
    return true;
}

// Draws the path from the root to the current folder, two spaces deeper per level, and then its
// subfolders one level further in. For "/home/x" the subfolders are indented by six spaces.
void TFileDlgActionForm::FillDirectoryList() {
    DirectoryListBox1->clear();
    QString d = QtPathOf(dir_);
    QStringList chain = PathFromRoot(d);
    int depth = 0;
    for (const QString& p : chain) {
        QString name = p == "/" ? QStringLiteral("/") : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, DirectoryListBox1);
        // The indented name is for the eye only; DirectoryActivated takes the full path from here.
        item->setData(Qt::UserRole, p);
        item->setIcon(style()->standardIcon(p == d ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
        if (p == d) DirectoryListBox1->setCurrentItem(item);
        ++depth;
    }
    // Hidden folders stay out of the list; the field above reaches them.
    QDir here(d);
    for (const QFileInfo& sub :
         here.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item =
            new QListWidgetItem(QString(depth * 2, ' ') + sub.fileName(), DirectoryListBox1);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
        item->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    }
}

void TFileDlgActionForm::FillFileList() {
    FileListBox1->clear();
    int f = FilterComboBox1->currentIndex();
    // Without a valid filter the mask list is empty, which QDir treats as no restriction, so all
    // files are shown.
    QStringList masks = f >= 0 && size_t(f) < masks_.size() ? masks_[size_t(f)] : QStringList{};
    QDir here(QtPathOf(dir_));
    for (const QFileInfo& file :
         here.entryInfoList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase))
        FileListBox1->addItem(file.fileName());
}

// Row i must stand for entries_[i], since excludeBtnClick erases by row number. Any change to
// entries_ has to be followed by this call.
void TFileDlgActionForm::ShowEntries() {
    ActionFilesList->clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        ActionFilesList->addItem(FromCp(entries_[i]));
    }
}

void TFileDlgActionForm::SetButtonStates() {
    // Depends on there being files, not on a selection; a click with nothing selected adds nothing
    // and then selects the first row.
    IncludeBtn->setEnabled(FileListBox1->count() > 0);
    excludeBtn->setEnabled(!entries_.empty());
    excludeAllBtn->setEnabled(!entries_.empty());
}

// Adds the selected files to the chosen list. A file that is refused gives a beep and a status
// message, and the loop goes on with the others; a later refusal replaces the earlier message.
void TFileDlgActionForm::IncludeBtnClick() {
    std::vector<int> chosen;
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected()) chosen.push_back(i);
    const int first = chosen.empty() ? 0 : chosen.front();
    // Runs from the bottom up while entries_ grows, so each file is also checked against those
    // added by the same click. If two selected files exclude each other, the lower one gets in and
    // the upper one is refused.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        const NativePath native = NativePathOfQt(FileListBox1->item(*it)->text());
        std::string name;
        if (!ProgramPathText(native, name)) {
            ShortBeep();
            StatusBar1->showMessage(ShownText(UnholdableNameText(NameKind::File, native)));
            continue;
        }
        std::string entry = FormFileEntry(sorter.View(), dirText_, name);
        if (EntryRefused(entries_, entry, notallowed.View())) {
            ShortBeep();
            StatusBar1->showMessage(ShownText(OnceOnlyRefusalText(entries_, entry)));
            continue;
        }
        // InsertEntry picks the place, so the native name must go in at the index it returns to
        // keep both vectors parallel.
        size_t at = InsertEntry(entries_, entry);
        names_.insert(names_.begin() + std::ptrdiff_t(at), native.Bytes());
    }
    ShowEntries();
    FileListBox1->setFocus();
    FileListBox1->clearSelection();
    if (FileListBox1->count() > 0) {
        // Selects the topmost row that was chosen, so the user can go on from the same place.
        int row = std::min(first, FileListBox1->count() - 1);
        FileListBox1->setCurrentRow(row);
        FileListBox1->item(row)->setSelected(true);
    }
    SetButtonStates();
}

void TFileDlgActionForm::excludeBtnClick() {
    int first = -1;
    // Going backwards keeps the remaining row numbers valid while entries are erased. The widget's
    // rows stay untouched until ShowEntries, so they can still be asked about their selection.
    for (int i = ActionFilesList->count() - 1; i >= 0; --i) {
        if (!ActionFilesList->item(i)->isSelected()) continue;
        entries_.erase(entries_.begin() + i);
        names_.erase(names_.begin() + i);
        // Ends as the topmost erased row. With rows 1 and 3 of 0 to 3 erased, first is 1 and two
        // entries remain, so row 1 is selected next.
        first = i;
    }
    ShowEntries();
    ActionFilesList->setFocus();
    if (first >= 0 && ActionFilesList->count() > 0) {
        int row = std::min(first, ActionFilesList->count() - 1);
        ActionFilesList->setCurrentRow(row);
        ActionFilesList->item(row)->setSelected(true);
    }
    SetButtonStates();
}

void TFileDlgActionForm::excludeAllBtnClick() {
    entries_.clear();
    names_.clear();
    // Also discards a path that was typed but not entered.
    editDir->setText(QtPathOf(dir_));
    ShowEntries();
    SetButtonStates();
}

void TFileDlgActionForm::editDirEnter() {
    const NativePath typed = NativePathOfQt(editDir->text().trimmed());
    // On success ChangeDirectory has already written the cleaned path; after a refusal the field
    // returns to the folder still in force.
    if (!ChangeDirectory(typed)) editDir->setText(QtPathOf(dir_));
}

void TFileDlgActionForm::DirectoryActivated(QListWidgetItem* item) {
    if (!item) return;
    const NativePath target = NativePathOfQt(item->data(Qt::UserRole).toString());
    // Activating the folder already open must do nothing, because ChangeDirectory would empty the
    // chosen list.
    if (target != dir_) ChangeDirectory(target);
}

void TFileDlgActionForm::keyPressEvent(QKeyEvent* e) {
    // Return acts on the list or field it is pressed in and closes the window
    // (OK) only elsewhere: in the directory field or list it moves to the
    // folder (see returnPressed, itemActivated), in the file list it adds the
    // chosen files (or the one under the focus frame). Delete takes the chosen entries out of the
    // list.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The field and the list have handled the key through their own signals; passing it on would
    // let QDialog press the default button, OK.
    if (enter && (editDir->hasFocus() || DirectoryListBox1->hasFocus())) return;
    if (enter && FileListBox1->hasFocus()) {
        // With nothing chosen, the file under the focus frame is meant.
        if (FileListBox1->selectedItems().isEmpty() && FileListBox1->currentItem())
            FileListBox1->currentItem()->setSelected(true);
        IncludeBtnClick();
        return;
    }
    if (e->key() == Qt::Key_Delete && ActionFilesList->hasFocus()) {
        excludeBtnClick();
        return;
    }
    // Everything else keeps the dialog's usual handling, such as Escape for cancel and Return for
    // OK.
    QDialog::keyPressEvent(e);
}

// Calls the action once per entry, in list order, with a counter from 1: three files give 1 of 3,
// 2 of 3 and 3 of 3. Afterwards the list is emptied, so a second Execute does not repeat them.
void TFileDlgActionForm::RunChosen() {
    const int n = int(entries_.size());
    // The copy keeps n and the indexes valid even if entries_ changes while an action runs.
    std::vector<std::string> entries = entries_;
    for (int i = 1; i <= n; ++i)
        if (action_) action_(dirText_, EntryFileName(entries[size_t(i - 1)]), i, n);
    entries_.clear();
    names_.clear();
    ShowEntries();
    SetButtonStates();
}

// True means that OK was pressed, not that files were handled: with an empty list no action is
// called and the result is still true. After Cancel the chosen entries stay in the list.
bool TFileDlgActionForm::Execute() {
    if (exec() != QDialog::Accepted) return false;
    RunChosen();
    return true;
}

}  // namespace bv::ui
