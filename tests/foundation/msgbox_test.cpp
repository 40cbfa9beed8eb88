/*
 * Checks how a message code becomes a dialog box and how the box's answer comes back to the
 * caller. The hundreds of the code choose kind and title, while codes below 100 touch only the
 * shared MyMsg text. A scripted port stands in for the window, recording each box and giving a
 * preset answer. MyMsg and the owner stack are global, so the fixture resets them before and after
 * each test. Without a port, notices go to stderr and the answers are fixed.
 */
#include "foundation/msgbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/mymsg.h"

using namespace bv::foundation;

namespace {
// Title and text are copied so they can be checked after the call has returned; the owner is only
// compared by address.
struct Shown {
    BoxKind Kind;
    std::string Title, Text;
    void* Owner;
};

class ScriptedBox : public MessageBoxPort {
public:
    // Stays in force for each box until a test changes it.
    int Answer = MsgOk;
    std::vector<Shown> Boxes;
    int Ask(BoxKind kind, const allStrng& title, const MyMsgStrng& text, void* owner) override {
        Boxes.push_back({kind, title.Str(), text.Str(), owner});
        return Answer;
    }
};

class MsgBoxTest : public ::testing::Test {
protected:
    ScriptedBox box;
    // Declared after box so that it is destroyed first: the port is uninstalled while the box it
    // points to still exists.
    MessageBoxPortScope boxScope{&box};
    void SetUp() override {
        ResetMyMsg();
        ResetMsgOwners();
    }
    void TearDown() override {
        ResetMsgOwners();
        ResetMyMsg();
    }
};
}  // namespace

TEST_F(MsgBoxTest, CodeHundredsChooseKindAndTitle) {
    struct {
        int code;
        BoxKind kind;
        const char* title;
    } cases[] = {
        {101, BoxKind::Question, "??"}, {200, BoxKind::Notice, "info"},
        {201, BoxKind::Notice, "info"}, {300, BoxKind::Error, "error"},
        {450, BoxKind::Fatal, "error"}, {30000, BoxKind::Fatal, "error"},
    };
    for (auto& c : cases) {
        // Boxes accumulates over the whole test, so it is emptied to keep index 0 the box of this
        // case.
        box.Boxes.clear();
        ShowMsg(c.code, "x");
        ASSERT_EQ(box.Boxes.size(), 1u) << c.code;
        EXPECT_EQ(box.Boxes[0].Kind, c.kind) << c.code;
        EXPECT_EQ(box.Boxes[0].Title, c.title) << c.code;
    }
}

TEST_F(MsgBoxTest, CodesBelowHundredStoreTheTextAndShowNothing) {
    EXPECT_EQ(ShowMsg(1, "Initierar"), MsgOk);
    EXPECT_EQ(MyMsg(), "Initierar");
    EXPECT_TRUE(box.Boxes.empty());
}

// Code 1 leaves the text alone and code 0 clears it. The others load a catalogue text whose number
// differs from the code, such as 7 giving text 324.
TEST_F(MsgBoxTest, ShowMyMsgSetsStandardTextsByLastTwoDigits) {
    MyMsg() = "kvar";
    EXPECT_TRUE(ShowMyMsg(1));
    EXPECT_EQ(MyMsg(), "kvar");
    EXPECT_TRUE(ShowMyMsg(0));
    EXPECT_EQ(MyMsg(), "");
    struct {
        int code;
        int32_t number;
    } cases[] = {{7, 324}, {31, 325}, {33, 326}, {39, 330}};
    for (auto& c : cases) {
        EXPECT_TRUE(ShowMyMsg(c.code));
        EXPECT_EQ(MyMsg(), MsgText(c.number)) << c.code;
    }
    // Filled first, so that the empty text afterwards can only come from the call with 34.
    MyMsg() = "kvar";
    ShowMyMsg(34);
    EXPECT_EQ(MyMsg(), "");
    EXPECT_TRUE(box.Boxes.empty());
}

// Yes, Ok, Retry and Ignore count as true; No, Cancel and Abort count as false.
TEST_F(MsgBoxTest, ShowMyMsgMapsAnswersToTrueOrFalse) {
    MyMsg() = MsgText(504);
    box.Answer = MsgNo;
    EXPECT_FALSE(ShowMyMsg(101));
    box.Answer = MsgYes;
    EXPECT_TRUE(ShowMyMsg(101));
    EXPECT_EQ(box.Boxes.back().Text, MsgText(504).Str());
    for (int a : {MsgOk, MsgRetry, MsgIgnore}) {
        box.Answer = a;
        EXPECT_TRUE(ShowMyMsg(201)) << a;
    }
    for (int a : {MsgCancel, MsgAbort}) {
        box.Answer = a;
        EXPECT_FALSE(ShowMyMsg(300)) << a;
    }
}

// Byte 0x86 marks the text as OEM, and then the whole text is converted, so 0xB3 turns into "|"
// too. ShowMsgPlain hands the bytes on unchanged, while ShowMyMsg repairs like ShowMsg.
TEST_F(MsgBoxTest, OemLettersAreRepairedOnlyByShowMsg) {
    ShowMsg(201, "p\x86 \xB3");
    ShowMsgPlain(201, "p\x86 \xB3");
    ASSERT_EQ(box.Boxes.size(), 2u);
    EXPECT_EQ(box.Boxes[0].Text, Cp("på |"));
    EXPECT_EQ(box.Boxes[1].Text, "p\x86 \xB3");
    MyMsg() = MsgText(101);
    ShowMyMsg(201);
    EXPECT_EQ(box.Boxes.back().Text, Cp("Skrivfel på skivan"));
}

TEST_F(MsgBoxTest, TextsAreCutTo160) {
    ShowMsg(201, std::string(300, 'a'));
    EXPECT_EQ(box.Boxes[0].Text.size(), 160u);
}

TEST_F(MsgBoxTest, TheBoxIsHandedTheTopOwner) {
    int a = 0, b = 0;
    PushMsgOwner(&a);
    PushMsgOwner(&b);
    ShowMsg(201, "x");
    PopMsgOwner();
    ShowMsg(201, "x");
    EXPECT_EQ(box.Boxes[0].Owner, &b);
    EXPECT_EQ(box.Boxes[1].Owner, &a);
}

// The stack stores 33 owners but counts further pushes, so pops stay paired. At depth 34 the top
// is null, and one pop uncovers w[32], the last one stored.
TEST(MsgOwner, DeepPushesAreCountedButNotStored) {
    ResetMsgOwners();
    int w[34];
    for (int i = 0; i < 34; ++i) PushMsgOwner(&w[i]);
    EXPECT_EQ(TopMsgOwner(), nullptr);
    PopMsgOwner();
    EXPECT_EQ(TopMsgOwner(), &w[32]);
    for (int i = 0; i < 33; ++i) PopMsgOwner();
    EXPECT_EQ(TopMsgOwner(), nullptr);
    // The depth has no floor: this pop takes it from 0 to -1, so the push after it does not make
    // &w[0] the top.
    PopMsgOwner();
    PushMsgOwner(&w[0]);
    EXPECT_EQ(TopMsgOwner(), nullptr);  // depth is back at 0
    ResetMsgOwners();
}

TEST(MsgBoxUnattended, QuestionsAreAnsweredNoAndNoticesOk) {
    // A null port means that nobody can answer, so a question gets No, a notice Ok and an error
    // Abort.
    MessageBoxPortScope none(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMsg(101, "?"), MsgNo);
    EXPECT_EQ(ShowMsg(201, "notis"), MsgOk);
    EXPECT_EQ(ShowMsg(301, "fel"), MsgAbort);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("info: notis"), std::string::npos);
}
