#include "platform/Dialogs.h"

#include <QStringList>
#include <cstdio>

MsgResult resultOf(MsgButton button) {
    switch (button) {
    case MsgButton::Yes:
        return MsgResult::Yes;
    case MsgButton::No:
        return MsgResult::No;
    case MsgButton::OK:
        return MsgResult::OK;
    case MsgButton::Cancel:
        return MsgResult::Cancel;
    case MsgButton::Abort:
        return MsgResult::Abort;
    case MsgButton::Retry:
        return MsgResult::Retry;
    case MsgButton::Ignore:
        return MsgResult::Ignore;
    case MsgButton::All:
        return MsgResult::All;
    case MsgButton::Help:
        return MsgResult::None;
    }
    return MsgResult::None;
}

namespace {

// Used where no window system is wanted (command-line tool, headless tests).
class ConsoleDialogs final : public Dialogs {
public:
    void message(const QString& caption, const QString& text, MsgType) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    }
    MsgResult question(const MessageRequest& request) override {
        message(request.caption, request.message, request.type);
        return request.defaultResult;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QStringList openFileNames(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
};

Dialogs* installed = nullptr;

} // namespace

Dialogs& Dialogs::instance() {
    static ConsoleDialogs console;
    return installed ? *installed : console;
}

void Dialogs::install(Dialogs* dialogs) {
    installed = dialogs;
}

QString qtNameFilter(const QString& delphiFilter) {
    const QStringList parts = delphiFilter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}
