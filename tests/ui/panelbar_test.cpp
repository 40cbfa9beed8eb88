// A message its panel cuts is shown whole: in the hint and, on a click, in a
// box of its own; a message that fits needs neither.
#include "ui/foundation/panelbar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>

using namespace bv::ui;

namespace {

// Far too long for the 300 pixels that panel 0 gets below.
const QString Long = QString::fromUtf8(
    "någonting gick fel, var vänlig prova den manuella metoden: "
    "/home/användare/Documents/banvimaw32/data är skrivskyddad");

// Finds the box by its object name among the bar's children. Only a visible one counts, as a
// closed box may still exist as a child; null means that none is showing.
QMessageBox* WholeBox(QWidget* bar) {
    for (QMessageBox* b : bar->findChildren<QMessageBox*>("WholeMessage"))
        if (b->isVisible()) return b;
    return nullptr;
}

}  // namespace

class PanelBarTest : public QObject {
    Q_OBJECT

private slots:
    void cutMessagesAreShownWholeInTheHintAndABox() {
        struct Case {
            const char* what;
            QString text;
            bool cut;
        } cases[] = {{"long", Long, true}, {"short", QString::fromUtf8("Filerna öppna"), false}};
        for (const Case& c : cases) {
            TPanelBar bar(3);
            bar.setHint(QString::fromUtf8("meddelanden"));
            bar.resize(600, 24);
            bar.setPanelWidth(0, 300);
            bar.setPanelWidth(1, 150);
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            bar.setPanelText(0, c.text);
            QCOMPARE(bar.panelCut(0), c.cut);

            // Within panel 0, which covers x from 0 to 300, and at half the height of 24.
            const QPoint inside(20, 12);
            QHelpEvent help(QEvent::ToolTip, inside, bar.mapToGlobal(inside));
            QApplication::sendEvent(&bar, &help);
            if (c.cut) {
                QTRY_VERIFY2(QToolTip::isVisible(), c.what);
                QCOMPARE(QToolTip::text(), c.text);
            }
            // Hides the hint so that it cannot linger into the next case.
            QToolTip::hideText();

            QTest::mouseClick(&bar, Qt::LeftButton, {}, inside);
            if (c.cut) {
                // The click returns while the box is still open, so the box is waited for and then
                // closed by the test.
                QTRY_VERIFY2(WholeBox(&bar), c.what);
                QCOMPARE(WholeBox(&bar)->text(), c.text);
                WholeBox(&bar)->close();
            } else {
                // Lets waiting events run first, so that a box opened a little late would be
                // caught.
                QTest::qWait(0);
                QVERIFY2(!WholeBox(&bar), c.what);
            }
        }
    }
};

QTEST_MAIN(PanelBarTest)
#include "panelbar_test.moc"
