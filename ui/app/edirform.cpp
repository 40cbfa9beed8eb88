/*
 * A dialog for choosing a folder from a list of drives and a tree of directories. The chosen
 * folder is kept in sdir: a move in the tree or a new drive sets it from the tree, CheckDir then
 * tests it and either moves the tree to it or keeps a message, and ShowChosen puts the result in
 * the status bar. Since CheckDir itself moves the tree, the flag Checking keeps that from starting
 * another round. Cancelling puts back the folder the dialog began with.
 */
#include "ui/app/edirform.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "app/settings/folders.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/syserror.h"
#include "ui/foundation/panelbar.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

// Folder names are held as the system's bytes and become QString only for Qt; these two functions
// are the way there and back.
QString Native(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}
std::string FromNative(const QString& name) {
    return QFile::encodeName(name).toStdString();
}
const char* const DialogHint = QT_TRANSLATE_NOOP("Sv", "väljer biblioteket som  är öppnat");

// A drive root's label in the windows' language: the words of the named
// roots (app/datadirchoice.cpp: "hem  /home/anna") translated, a volume's
// name as it is.
QString ShownLabel(const DriveRoot& d) {
    static const char* const Named[] = {QT_TRANSLATE_NOOP("Sv", "hem"),
                                        QT_TRANSLATE_NOOP("Sv", "dokument"),
                                        QT_TRANSLATE_NOOP("Sv", "filsystem")};
    // A label counts as named only if it is the word, two blanks and the drive's own path, as in
    // "hem  /home/anna". A volume that merely begins with such a word keeps its name.
    for (const char* word : Named)
        if (d.Label == std::string(word) + "  " + d.Path)
            return Sv::tr(word) + QStringLiteral("  ") + Native(d.Path);
    return Native(d.Label);
}

}  // namespace

Tedatadir::Tedatadir(QWidget* parent, const std::string& title, const std::string& startDir)
    : QDialog(parent) {
    setObjectName("edatadir");
    setWindowTitle(ShownText(title));
    setToolTip(Sv::tr(DialogHint));
    setStatusTip(Sv::tr(DialogHint));
    setModal(true);
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(360), S(400));
    QFont f = font();
    f.setPixelSize(S(12));
    setFont(f);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    DriveComboBox1->setStatusTip(Sv::tr("enheter och monterade volymer"));
    Model = new QFileSystemModel(this);
    Model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    Model->setReadOnly(true);
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setModel(Model);
    // Hides all columns but the name, leaving a plain tree of folders.
    for (int c = 1; c < Model->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setStatusTip(Sv::tr("mappar på den valda enheten"));
    DirectoryListBox1->installEventFilter(this);
    OKBtn = new QPushButton(Sv::tr("&OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    OKBtn->setStatusTip(Sv::tr("öppna den valda mappen"));
    CancelBtn = new QPushButton(Sv::tr("&Avbryt"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setStatusTip(Sv::tr("behåll mappen som var öppen"));
    StatusBar1 = new TPanelBar(1, this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(S(19));
    StatusBar1->setElideMode(Qt::ElideMiddle);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(S(8), S(8), S(8), 0);
    box->addWidget(DriveComboBox1);
    box->addWidget(DirectoryListBox1, 1);
    box->addLayout(buttons);
    box->addWidget(StatusBar1);

    Drives = MachineDriveRoots();
    for (const DriveRoot& d : Drives) DriveComboBox1->addItem(ShownLabel(d), Native(d.Path));
    // The activated signal comes only from the user's choice, so the setCurrentIndex in ShowDrive
    // does not lead back here.
    connect(DriveComboBox1, &QComboBox::activated, this, [this](int i) {
        ShowDrive(i);
        sdir = TreeDirectory();
        CheckDir();
    });
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] {
                // CheckDir moves the current row itself; without this test each such move would
                // call it again from within.
                if (Checking) return;
                sdir = TreeDirectory();
                CheckDir();
            });
    connect(OKBtn, &QPushButton::clicked, this, &Tedatadir::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &Tedatadir::reject);

    // tmpdir keeps the starting folder untouched for reject, while sdir follows the user.
    sdir = tmpdir = startDir;
    // Gives the tree a root before the start folder is checked. CheckDir then changes to another
    // drive if the folder lies there.
    ShowDrive(0);
    CheckDir();
    // the user comes to pick a folder: the tree takes the keys first
    DirectoryListBox1->setFocus();
}

void Tedatadir::ShowDrive(int index) {
    if (index < 0 || index >= int(Drives.size())) return;
    QString root = Native(Drives[size_t(index)].Path);
    DriveComboBox1->setCurrentIndex(index);
    Model->setRootPath(root);
    DirectoryListBox1->setRootIndex(Model->index(root));
    // With no current row TreeDirectory answers with the drive's root, which is what a newly
    // chosen drive should give.
    DirectoryListBox1->setCurrentIndex(QModelIndex());
}

// The current row's path, or the root shown when no row is current.
std::string Tedatadir::TreeDirectory() const {
    QModelIndex i = DirectoryListBox1->currentIndex();
    if (i.isValid()) return FromNative(Model->filePath(i));
    return FromNative(Model->filePath(DirectoryListBox1->rootIndex()));
}

void Tedatadir::SetTreeDirectory(const std::string& dir) {
    QString d = QDir::cleanPath(Native(dir));
    int drive = DriveOf(Drives, FromNative(d));
    // The drive must be changed first, because ShowDrive clears the current row that is set
    // further down. It is skipped when the drive is already shown, which keeps the tree as the
    // user left it.
    if (drive >= 0 && drive != DriveComboBox1->currentIndex()) ShowDrive(drive);
    QModelIndex i = Model->index(d);
    // A folder the model does not know leaves the tree where it was.
    if (!i.isValid()) return;
    DirectoryListBox1->setCurrentIndex(i);
    DirectoryListBox1->expand(i);
    DirectoryListBox1->scrollTo(i);
}

// Replaces sdir by what CheckedDirectory makes of it, then tries to list it. On an error the tree
// stays put and Problem holds the system's text with the path; otherwise Problem is empty and the
// tree goes to the folder. An empty sdir is neither tried nor shown in the tree.
void Tedatadir::CheckDir() {
    Checking = true;
    Problem.clear();
    sdir = CheckedDirectory(sdir);
    if (!sdir.empty()) {
        if (int err = DirectoryListable(sdir)) {
            MyMsg() = SysErrorText(err);
            MyMsg().Append(" \"" + ShownPathText(NativePath::FromSystem(sdir)) + "\"");
            Problem = FromCp(MyMsg().View());
        } else {
            SetTreeDirectory(sdir);
        }
    }
    // Cleared only after the tree has been moved, since the signals from that move must still find
    // it set.
    Checking = false;
    ShowChosen();
}

void Tedatadir::ShowChosen() {
    // A problem takes the place of the folder's name until the next check clears it.
    StatusBar1->setPanelText(0, !Problem.isEmpty() ? Problem : Native(sdir));
}

void Tedatadir::accept() {
    // Takes the folder from the tree once more, so the answer is the row that is marked when OK is
    // pressed.
    sdir = TreeDirectory();
    QDialog::accept();
}

void Tedatadir::reject() {
    sdir = tmpdir;
    QDialog::reject();
}

bool Tedatadir::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        // An empty tip means the pointer has left the widget, so the folder or problem comes back
        // in the bar. Returning true keeps the tip from going on to the main window's own status
        // line.
        if (tip.isEmpty())
            ShowChosen();
        else
            StatusBar1->setPanelText(0, tip);
        return true;
    }
    return QDialog::event(e);
}

bool Tedatadir::eventFilter(QObject* watched, QEvent* e) {
    // When the tree gets the focus, the folder is taken from it and checked again, as its state
    // may have changed meanwhile. The event itself still goes on to the tree.
    if (watched == DirectoryListBox1 && e->type() == QEvent::FocusIn && !Checking) {
        sdir = TreeDirectory();
        CheckDir();
    }
    return QDialog::eventFilter(watched, e);
}

NativePath DirectoryChoice(QWidget* parent, const std::string& title, const NativePath& startDir) {
    Tedatadir dlg(parent, title, startDir.Bytes());
    // An empty path means that the user cancelled, so callers must test for it before using the
    // answer.
    if (dlg.exec() != QDialog::Accepted) return {};
    return NativePath::FromSystem(dlg.sdir);
}

}  // namespace bv::ui
