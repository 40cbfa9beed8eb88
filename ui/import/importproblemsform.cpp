#include "ui/import/importproblemsform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/program/opener.h"
#include "ui/foundation/byhandbox.h"
#include "ui/foundation/qttext.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

namespace {

enum Column { ColFile, ColLine, ColText, ColReason, ColumnCount };

QTableWidgetItem* Cell(const QString& text, const QString& tip = QString()) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(tip.isEmpty() ? text : tip);
    return item;
}

// The file's own name; the whole path is the cell's hint.
QString ShortName(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace

TImportProblemsForm::TImportProblemsForm(const ImportProblemRows& problems, std::string logFile,
                                         QWidget* parent)
    : QDialog(parent), logFile_(std::move(logFile)) {
    setObjectName("ImportProblemsForm");
    setWindowTitle(Sv::tr("importproblem"));
    setAttribute(Qt::WA_DeleteOnClose);

    CountLabel = new QLabel(Sv::tr("%1 problem vid importen").arg(problems.size()), this);
    CountLabel->setObjectName("CountLabel");

    ProblemList = new QTableWidget(int(problems.size()), ColumnCount, this);
    ProblemList->setObjectName("ProblemList");
    ProblemList->setHorizontalHeaderLabels(
        {Sv::tr("fil"), Sv::tr("rad"), Sv::tr("text"), Sv::tr("orsak")});
    ProblemList->verticalHeader()->hide();
    ProblemList->setWordWrap(true);
    ProblemList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProblemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < int(problems.size()); ++r) {
        const ImportProblemRow& p = problems[size_t(r)];
        const QString file = FromCp(p.File);
        ProblemList->setItem(r, ColFile, Cell(ShortName(file), file));
        ProblemList->setItem(r, ColLine, Cell(p.Line > 0 ? QString::number(p.Line) : QString()));
        ProblemList->setItem(r, ColText, Cell(FromCp(p.Text)));
        ProblemList->setItem(r, ColReason, Cell(FromCp(p.Reason)));
    }
    QHeaderView* header = ProblemList->horizontalHeader();
    header->setSectionResizeMode(ColFile, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ColLine, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ColText, QHeaderView::Stretch);
    header->setSectionResizeMode(ColReason, QHeaderView::Stretch);
    // Long texts and reasons wrap within their column: rows grow to hold them.
    ProblemList->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    btnLogg = new QPushButton(Sv::tr("visa &loggen"), this);
    btnLogg->setObjectName("btnLogg");
    if (logFile_.empty()) {
        btnLogg->setEnabled(false);
        btnLogg->setToolTip(Sv::tr("loggen skrevs ut på skrivaren, ingen fil finns"));
    } else {
        btnLogg->setToolTip(QtPathOf(NativePath::FromSystem(logFile_)));
    }
    connect(btnLogg, &QPushButton::clicked, this, &TImportProblemsForm::OpenLog);
    btnClose = new QPushButton(Sv::tr("&Stäng"), this);
    btnClose->setObjectName("btnClose");
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnLogg);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CountLabel);
    layout->addWidget(ProblemList, 1);
    layout->addLayout(buttons);
    const QSize room = screen()->availableGeometry().size() * 0.8;
    resize(std::min(860, room.width()), std::min(420, room.height()));
}

void TImportProblemsForm::OpenLog() {
    OpenOrTellByHand(this, FileTarget(logFile_));
}

TImportProblemsForm* ShowImportProblems(QWidget* owner, const ImportProblemRows& problems,
                                        const std::string& logFile) {
    if (problems.empty()) return nullptr;
    auto* form = new TImportProblemsForm(problems, logFile, owner);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

}  // namespace bv::ui
