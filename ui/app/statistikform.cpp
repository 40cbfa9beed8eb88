/*
 * Shows the record counts as read-only text in fixed-pitch type above an OK button. The counts are
 * read once, in the constructor, so an open dialog does not follow later changes. Sizes go through
 * the program's form scale, which must be set before the dialog is made.
 */
#include "ui/app/statistikform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program/menustates.h"
#include "app/program/programinit.h"
#include "app/program/windowscale.h"
#include "foundation/codepage.h"
#include "ui/foundation/uitext.h"

namespace bv::ui {

TOlStatistikDlg::TOlStatistikDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("OlStatistikDlg");
    setWindowTitle(Sv::tr("statistik"));
    const int scale = Program().FormScale;
    auto S = [scale](int v) { return Scaled(v, scale); };
    resize(S(480), S(160));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    QFont mono("Courier New");
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(S(13));
    Memo1->setFont(mono);
    // The lines come in code page 1252 and must pass through UTF-8 on their way to a QString, or
    // å, ä and ö would be garbled.
    for (const std::string& line : StatisticsLines(CurrentRegisterCounts()))
        Memo1->appendPlainText(QString::fromStdString(Cp1252ToUtf8(line)));
    OKBtn = new QPushButton(Sv::tr("&OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(OKBtn);
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1, 1);
    box->addLayout(row);
}

}  // namespace bv::ui
