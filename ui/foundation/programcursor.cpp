/*
 * Sets the drawn pointer on windows through an event filter on the application object, which
 * receives the events of its widgets before they do.
 */
#include "ui/foundation/programcursor.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "ui/foundation/pictures.h"

namespace bv::ui {

namespace {

class CursorGiver : public QObject {
public:
    explicit CursorGiver(QObject* parent)
        : QObject(parent), Pointer(PictureProgramCursor(), 0, 0) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // children without a pointer of their own take their window's
            if (w->isWindow() && !w->testAttribute(Qt::WA_SetCursor)) w->setCursor(Pointer);
        }
        // False passes the event on, so the widget still handles its own showing.
        return false;
    }

private:
    QCursor Pointer;
};

}  // namespace

void InstallProgramCursor() {
    static bool installed = false;
    // Without an application object nothing is marked, so a later call can still install.
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new CursorGiver(qApp));
}

}  // namespace bv::ui
