// The toolkit's dialogs speak Swedish once the catalogue is installed.
#include "ui/foundation/qtswedish.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

using namespace bv::ui;

// One test holds all the steps, as the installed texts stay in the application and the English
// ones can be seen only before that.
class QtSwedishTest : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsAndPrintDialogTextsAreSwedish() {
        // With no translation at hand translate returns its source text, so "Print" here shows
        // that the Swedish below comes from the install.
        const QString before = QCoreApplication::translate("QPrintDialog", "Print");
        QCOMPARE(before, QStringLiteral("Print"));
        QVERIFY2(InstallSwedishToolkitTexts(*QCoreApplication::instance()),
                 "the toolkit's Swedish catalogue (qt6-translations-l10n) is not installed");
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Skriv ut"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"),
                 QString::fromUtf8("Fil&namn:"));
        // Built after the install, so that the buttons get their Swedish texts when they are
        // created.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::Open);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Avbryt"));
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QDialogButtonBox::Open)->text(), QString::fromUtf8("Öppna"));
        // Texts the catalogue lacks come from the program's own table.
        QCOMPARE(QCoreApplication::translate("QPrintWidget", "P&roperties"),
                 QStringLiteral("&Egenskaper"));
        // This text, like the one before it, is looked up by its exact English source, including
        // any "&" and colon.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Leta i:"));
    }
};

QTEST_MAIN(QtSwedishTest)
#include "qtswedish_test.moc"
