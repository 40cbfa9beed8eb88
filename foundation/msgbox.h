#pragma once
// Message boxes. A message code travels with a text: code / 100 selects the
// kind of box, code % 100 a standard text in ShowMyMsg.
//
//   code/100  kind      buttons                 icon         title
//          0  None      (no box; text to MyMsg)
//          1  Question  Yes, No                 none         "??"
//          2  Notice    OK                      exclamation  "info"
//          3  Error     Abort, Retry, Ignore    none         "error"
//        >=4  Fatal     OK                      stop         "error"
#include <cstdint>
#include <string_view>

#include "foundation/layer.h"
#include "foundation/msgowner.h"
#include "foundation/portscope.h"
#include "foundation/shortstr.h"

namespace bv::foundation {

enum class BoxKind { None, Question, Notice, Error, Fatal };

// The answers a box returns.
enum MsgAnswer : int {
    MsgOk = 1,
    MsgCancel = 2,
    MsgAbort = 3,
    MsgRetry = 4,
    MsgIgnore = 5,
    MsgYes = 6,
    MsgNo = 7,
};

// The most characters a box shows; longer texts are cut.
inline constexpr int MsgBoxLimit = 160;

BoxKind BoxKindOf(int code);
// "??", "info" or "error"; empty for None.
allStrng BoxTitle(BoxKind kind);
// The answer of a box nobody answered (closed without a button, or with no
// window to show it): the one that changes nothing for good.
int UnansweredAnswer(BoxKind kind);

// The window that asks or tells the user something; the toolkit implements it.
class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Shows text under title with the buttons and icon of kind, modal to the
    // application and on top of all windows; returns the answer 1..7.
    virtual int Ask(BoxKind kind, const allStrng& title, const MyMsgStrng& text, void* owner) = 0;
};

// Installs the box (null removes it). Without one, a box writes its title and
// text to standard error and answers without a user: OK for a notice, No for a
// question (nothing irreversible happens without a person's yes), Abort for an
// error.
void SetMessageBoxPort(MessageBoxPort* port);
MessageBoxPort* GetMessageBoxPort();
using MessageBoxPortScope = PortScope<MessageBoxPort, SetMessageBoxPort, GetMessageBoxPort>;

// Shows text (1252) in the box of code after repairing OEM letters; for codes
// below 100 stores the text in MyMsg and returns 1. Codes of 25600 and above
// are not valid and show the error box of codes 400 and above.
int ShowMsg(int code, std::string_view text);
// ShowMsg without the OEM letter repair.
int ShowMsgPlain(int code, std::string_view text);
// Sets MyMsg by code % 100 (00/34 empty, 07 324, 31 325, 33 326, 36 329,
// 39 330, else unchanged), then ShowMsg(code, MyMsg). True for OK, Retry,
// Ignore, Yes and when no box was shown.
bool ShowMyMsg(int code);

}  // namespace bv::foundation
