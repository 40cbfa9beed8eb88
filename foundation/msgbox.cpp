/*
 * Shows a text in a message box, or stores it as the status message, and returns the answer as a
 * number. ShowMsg and ShowMsgPlain prepare the text and hand it to Show, which takes the kind from
 * the code and then writes to MyMsg, asks the installed port, or with no port prints the text and
 * answers by itself. ShowMyMsg goes the same way with the text held in MyMsg.
 */
#include "foundation/msgbox.h"

#include <cstdio>
#include <string>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/messages.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/oem.h"

namespace bv::foundation {

namespace {
MessageBoxPort*& Port() {
    return CurrentCore().Part<MessageBoxPort*>(CoreSlot::MessageBoxPort);
}

std::string Cut(std::string_view s) {
    return std::string(s.substr(0, MsgBoxLimit));
}

// A box with nobody to answer it: the text goes to standard error and the
// answer is the one that changes nothing for good.
int AnswerUnattended(BoxKind kind, const allStrng& title, const MyMsgStrng& text) {
    std::fprintf(stderr, "%s: %s\n", Cp1252ToUtf8(title).c_str(), Cp1252ToUtf8(text).c_str());
    return UnansweredAnswer(kind);
}

int Show(int code, std::string text) {
    BoxKind kind = BoxKindOf(code);
    if (kind == BoxKind::None) {
        MyMsg() = text;
        return MsgOk;
    }
    allStrng title = BoxTitle(kind);
    MyMsgStrng shown(text);
    if (!Port()) return AnswerUnattended(kind, title, shown);
    return Port()->Ask(kind, title, shown, TopMsgOwner());
}
}  // namespace

int UnansweredAnswer(BoxKind kind) {
    switch (kind) {
        case BoxKind::Question:
            return MsgNo;
        case BoxKind::Error:
            return MsgAbort;
        default:
            return MsgOk;
    }
}

BoxKind BoxKindOf(int code) {
    // Codes below 100, negative ones included, are settled here, so the division sees only
    // positive codes: 207 / 100 gives 2, a notice.
    if (code < 100) return BoxKind::None;
    switch (code / 100) {
        case 1:
            return BoxKind::Question;
        case 2:
            return BoxKind::Notice;
        case 3:
            return BoxKind::Error;
        default:
            return BoxKind::Fatal;
    }
}

allStrng BoxTitle(BoxKind kind) {
    switch (kind) {
        case BoxKind::None:
            return allStrng();
        case BoxKind::Question:
            return allStrng("??");
        case BoxKind::Notice:
            return allStrng("info");
        default:
            return allStrng("error");
    }
}

void SetMessageBoxPort(MessageBoxPort* port) {
    Port() = port;
}
MessageBoxPort* GetMessageBoxPort() {
    return Port();
}

int ShowMsg(int code, std::string_view text) {
    std::string t = Cut(text);
    // Converts only when a Swedish OEM letter is present, so other text keeps its bytes; catalogue
    // entry 101 arrives with the byte 86 and leaves with E5, å.
    if (HasSwedishOemLetter(t)) t = Cut(OemToAnsiText(t));
    return Show(code, t);
}

int ShowMsgPlain(int code, std::string_view text) {
    return Show(code, Cut(text));
}

bool ShowMyMsg(int code) {
    // The last two digits pick the text and the hundreds the box, so 207 loads text 324 and shows
    // it as a notice.
    int standard = code % 100;
    switch (standard) {
        case 0:
        case 34:
            MyMsg().Clear();
            break;
        case MsgFilesMissing:
            MyMsg() = MsgText(324);
            break;
        case MsgFilesOpen:
            MyMsg() = MsgText(325);
            break;
        case MsgFilesClosed:
            MyMsg() = MsgText(326);
            break;
        case MsgPrintDone:
            MyMsg() = MsgText(329);
            break;
        case MsgNoDataSet:
            MyMsg() = MsgText(330);
            break;
        default:
            break;
    }
    std::string text = MyMsg().Str();
    int answer = ShowMsg(code, text);
    // No, Abort and Cancel give false, so an unattended question counts as refused.
    return answer == MsgOk || answer == MsgRetry || answer == MsgIgnore || answer == MsgYes;
}

}  // namespace bv::foundation
