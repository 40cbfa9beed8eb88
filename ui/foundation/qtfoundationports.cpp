/*
 * Holds one object of each Qt port and gives their addresses to the core's setters. Ports builds
 * them on first use and keeps them until the program ends, so the pointers stay valid between
 * install and removal. Removal sets the ports to null and destroys nothing.
 */
#include "ui/foundation/qtfoundationports.h"

#include "ui/foundation/qtasknumber.h"
#include "ui/foundation/qtbeep.h"
#include "ui/foundation/qtcursor.h"
#include "ui/foundation/qteventpump.h"
#include "ui/foundation/qtmessagebox.h"

namespace bv::ui {

namespace {
struct QtFoundationPorts {
    QtMessageBox Box;
    QtEventPump Pump;
    QtCursor Cursor;
    QtBeep Beep;
    QtAskNumber Number;
};

QtFoundationPorts& Ports() {
    static QtFoundationPorts ports;
    return ports;
}
}  // namespace

void InstallQtFoundationPorts() {
    QtFoundationPorts& p = Ports();
    SetMessageBoxPort(&p.Box);
    SetEventPumpPort(&p.Pump);
    SetCursorPort(&p.Cursor);
    SetBeepPort(&p.Beep);
    SetAskNumberPort(&p.Number);
}

void RemoveQtFoundationPorts() {
    SetMessageBoxPort(nullptr);
    SetEventPumpPort(nullptr);
    SetCursorPort(nullptr);
    SetBeepPort(nullptr);
    SetAskNumberPort(nullptr);
}

}  // namespace bv::ui
