/*
 * Connects the message box, event pump, cursor, beep and number prompt ports to their Qt
 * implementations, and disconnects them again with null.
 */
#include "ui/qtfoundationports.h"

#include "ui/qtasknumber.h"
#include "ui/qtbeep.h"
#include "ui/qtcursor.h"
#include "ui/qteventpump.h"
#include "ui/qtmessagebox.h"

namespace {
struct QtFoundationPorts {
    QtMessageBox Box;
    QtEventPump Pump;
    QtCursor Cursor;
    QtBeep Beep;
    QtAskNumber Number;
};

QtFoundationPorts& Ports() {
    // Built at the first call and kept until the process exits, so the registered addresses stay
    // valid.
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
