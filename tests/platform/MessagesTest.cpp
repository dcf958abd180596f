/*
 * Checks how message dialogs build their requests. ScriptedDialogs records each dialog shown and
 * answers from its queue. setMessageTextSource supplies button captions by number: MujMessageDlg
 * sets captions for Yes, No and Cancel, MujMessageDlg3 only for Yes and Retry, and SMS shows a
 * non-question titled with the application title.
 */
#include "platform/Messages.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(Messages, QuestionCaptionsComeFromTheTextSource) {
    ScriptedDialogs dialogs;
    // Each caption becomes "T" plus the number requested, so the expected captions show which text
    // number each button used.
    setMessageTextSource([](int n) { return QString("T%1").arg(n); });
    // The queued answer is what MujMessageDlg must return, whatever default is passed.
    dialogs.answers.enqueue(MsgResult::No);

    const MsgResult r = MujMessageDlg("Cap", "Save?", MsgType::Confirmation,
                                      MsgButton::Yes | MsgButton::No | MsgButton::Cancel,
                                      MsgResult::Yes);
    EXPECT_EQ(r, MsgResult::No);
    const MessageRequest& req = dialogs.shown.last().request;
    EXPECT_EQ(req.buttonCaptions.value(MsgButton::Yes), "T100001114");
    EXPECT_EQ(req.buttonCaptions.value(MsgButton::No), "T100001115");
    EXPECT_EQ(req.buttonCaptions.value(MsgButton::Cancel), "T100001116");
    EXPECT_FALSE(req.buttonCaptions.contains(MsgButton::OK));
    EXPECT_EQ(req.defaultResult, MsgResult::Yes);

    // The clipboard variant replaces only Yes and Retry.
    MujMessageDlg3("C", "M", MsgType::Information, MsgButton::Yes | MsgButton::Retry | MsgButton::No,
                   MsgResult::Yes);
    const MessageRequest& req3 = dialogs.shown.last().request;
    EXPECT_EQ(req3.buttonCaptions.value(MsgButton::Yes), "T100000232");
    EXPECT_EQ(req3.buttonCaptions.value(MsgButton::Retry), "T100000540");
    EXPECT_FALSE(req3.buttonCaptions.contains(MsgButton::No));
    // Resets the source so that later tests do not get these captions.
    setMessageTextSource({});
}

TEST(Messages, SmsUsesTheApplicationTitle) {
    ScriptedDialogs dialogs;
    setApplicationTitle("Kobez Lyravox");
    SMS("Hello");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, "Kobez Lyravox");
    EXPECT_EQ(dialogs.shown[0].text, "Hello");
    EXPECT_FALSE(dialogs.shown[0].isQuestion);
}
