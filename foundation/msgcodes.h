#pragma once
// The message codes passed to ShowMsg and ShowMyMsg. A code's hundreds pick
// the kind of box and its last two digits a standard text of ShowMyMsg (see
// foundation/msgbox.h); callers and the other programs of the system know
// the codes by number, so no value may change.
#include "foundation/layer.h"

namespace bv::foundation {

enum MsgCode : int {
    // No box: the text becomes the status message.
    MsgToStatus = 1,
    // Status messages whose text ShowMyMsg sets from the catalogue.
    MsgFilesMissing = 7,  // "Datafiler saknas/ ej i aktuellt bibliotek"
    MsgFilesOpen = 31,    // "Filerna öppna...."
    MsgFilesClosed = 33,  // "Filerna stängda.."
    MsgPrintDone = 36,    // "Printerutskriften klar..!"
    MsgNoDataSet = 39,    // "Databas ej vald/ datafiler saknas!"
    // Boxes showing the text as given.
    MsgQuestion = 101,  // Yes and No
    MsgNotice = 201,    // OK
};

}  // namespace bv::foundation
