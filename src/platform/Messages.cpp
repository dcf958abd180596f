#include "platform/Messages.h"

namespace {

MessageTextSource textSource;
QString title = QStringLiteral("Kobez Lyravox");

QString text(int number) {
    return textSource ? textSource(number) : QString();
}

// Puts the language texts in place of the standard captions of the listed buttons.
MsgResult ask(const QString& caption, const QString& message, MsgType type, MsgButtons buttons,
              MsgResult defaultResult, const QMap<MsgButton, int>& captions,
              std::optional<QPoint> position = std::nullopt) {
    MessageRequest request;
    request.caption = caption;
    request.message = message;
    request.type = type;
    request.buttons = buttons;
    request.defaultResult = defaultResult;
    request.position = position;
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        const QString replacement = text(it.value());
        if (buttons.testFlag(it.key()) && !replacement.isEmpty())
            request.buttonCaptions.insert(it.key(), replacement);
    }
    return Dialogs::instance().question(request);
}

const QMap<MsgButton, int>& standardCaptions() {
    static const QMap<MsgButton, int> captions{
        {MsgButton::Yes, 100001114},    {MsgButton::No, 100001115},
        {MsgButton::Cancel, 100001116}, {MsgButton::Abort, 100001117},
        {MsgButton::Retry, 100001118},  {MsgButton::Help, 100001119},
        {MsgButton::All, 100001120},    {MsgButton::Ignore, 100001121},
    };
    return captions;
}

} // namespace

void setMessageTextSource(MessageTextSource source) {
    textSource = std::move(source);
}

void setApplicationTitle(const QString& newTitle) {
    title = newTitle;
}

QString applicationTitle() {
    return title;
}

void SMS(const QString& message) {
    Dialogs::instance().message(title, message, MsgType::Information);
}

MsgResult MujMessageDlg(const QString& caption, const QString& message, MsgType type,
                        MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult, standardCaptions());
}

MsgResult MujMessageDlgProExit(const QString& caption, const QString& message, MsgType type,
                               MsgButtons buttons, MsgResult defaultResult, int helpContext) {
    return MujMessageDlg(caption, message, type, buttons, defaultResult, helpContext);
}

MsgResult MujMessageDlgPosition(const QString& caption, const QString& message, int left, int top,
                                MsgType type, MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult, standardCaptions(),
               QPoint(left, top));
}

MsgResult MujMessageDlg3(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult,
               {{MsgButton::Yes, 100000232}, {MsgButton::Retry, 100000540}});
}

MsgResult MujMessageDlg4(const QString& caption, const QString& message, MsgType type,
                         MsgButtons buttons, MsgResult defaultResult, int) {
    return ask(caption, message, type, buttons, defaultResult,
               {{MsgButton::Yes, 100001183}, {MsgButton::Retry, 100001184}});
}

void FatalMessage(const QString& message) {
    Dialogs::instance().message(title, message, MsgType::Error);
}
